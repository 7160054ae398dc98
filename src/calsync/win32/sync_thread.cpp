#include "calsync/win32/sync_thread.h"

#include <windows.h>

#include <atomic>
#include <memory>
#include <mutex>

#include "calsync/dav_address.h"
#include "calsync/dav_transport.h"
#include "calsync/sync_pass.h"
#include "calsync/sync_result.h"
#include "calsync/sync_state.h"
#include "calsync/sync_texts.h"
#include "calsync/win32/credentials.h"
#include "core/win32/win_app.h"
#include "events/calendar.h"
#include "events/ical_export.h"
#include "events/ical_import.h"
#include "events/work_file.h"
#include "resources/texts.h"
#include "toolkit/codepage.h"
#include "toolkit/win32/thread.h"

namespace zel {
namespace {

// How often the thread looks whether the table changed, and how long a
// change is left to settle (an editor's several steps) before a pass.
constexpr DWORD kWatchMs = 1000;
constexpr ULONGLONG kSettleMs = 2000;
constexpr ULONGLONG kRetryMs = 10000;
// The exit waits this long for a pass under way; its requests time out by
// themselves, and a pass left unfinished is finished by the next one.
constexpr DWORD kStopWaitMs = 5000;

struct SyncShared {
  std::mutex Lock;
  TSyncSettings Settings;  // under Lock
  std::string Result;      // under Lock
  std::atomic<bool> Stop{false};
  std::atomic<bool> Asked{false};
  HANDLE Wake = CreateEventW(nullptr, FALSE, FALSE, nullptr);
};

SyncShared& Shared() {
  static SyncShared shared;
  return shared;
}

void SetResult(const std::string& text) {
  std::lock_guard<std::mutex> g(Shared().Lock);
  Shared().Result = text;
}

// Taken every second: the raw bytes, not each record's exchange line, so
// the table's lock is held only for a quick sum.
std::uint64_t TableDigest(TEventStore& store) {
  std::lock_guard<std::recursive_mutex> g(store.TableLock);
  return TableBytesDigest(store.Work);
}

class TSyncThread : public TThread {
 public:
  explicit TSyncThread(TApp& app) : app_(app) {}

  DWORD Execute() override {
    SyncShared& s = Shared();
    ULONGLONG nextPass = 0;  // a pass at start
    ULONGLONG changedAt = 0;
    bool retrySoon = false;
    std::uint64_t synced = TableDigest(app_.Core.Store);
    while (!s.Stop) {
      const TSyncSettings settings = SyncSettingsNow();
      const bool asked = s.Asked.exchange(false);
      if (!settings.Url.empty()) {
        const ULONGLONG now = GetTickCount64();
        bool pass = asked || now >= nextPass;
        if (TableDigest(app_.Core.Store) != synced) {
          if (changedAt == 0) changedAt = now;
          if (now - changedAt >= kSettleMs) pass = true;
        } else {
          changedAt = 0;
        }
        if (pass) {
          const bool later = RunPass(settings);
          synced = TableDigest(app_.Core.Store);
          changedAt = 0;
          // What the pass left for the next one (an event edited meanwhile)
          // gets one more pass soon, not after the whole interval.
          retrySoon = later && !retrySoon;
          nextPass = GetTickCount64() +
                     (retrySoon ? kRetryMs : ULONGLONG(settings.IntervalMinutes) * 60000);
        }
      }
      WaitForSingleObject(s.Wake, kWatchMs);
    }
    return 0;
  }

 private:
  // True when the pass left something for the next one.
  bool RunPass(const TSyncSettings& settings) {
    TApp& app = app_;
    TEventRec now{};
    ResetEvent(now);
    GetNow(app.Seam, now);
    std::string password, error;
    ReadSyncPassword(password);  // none: the server refuses, and the result says so
    std::unique_ptr<DavClient> dav = MakeDavTransport(kProgramEdition, settings.Url, settings.User, password, error);
    SecureZeroMemory(password.data(), password.size());
    if (!dav) {
      TSyncReport refused;
      refused.Stopped = true;
      refused.StopReason = error;
      SetResult(SyncResultText(kProgramEdition, refused, now));
      return false;
    }
    TSyncSetup setup;
    setup.edition = kProgramEdition;
    setup.url = settings.Url;
    setup.statePath = SyncStatePath(app.Core.Paths.WorkFile);
    setup.now = now;
    setup.stampUtc = UtcStampNow();
    setup.toLocal = SystemUtcToLocal;
    // The program's own save of the work file; a failed one stays marked
    // changed, so the ticker tries again and tells the user.
    setup.saveTable = [&app] {
      std::lock_guard<std::recursive_mutex> g(app.Core.Store.TableLock);
      if (!SaveWorkQuietly(app.Core.Store, app.Core.Os, app.Core.Paths.WorkFile).empty()) return true;
      app.Core.Store.TableChanged = false;
      return false;
    };
    // The event the dialog edits is left for a later pass: its OK would
    // write the dialog's copy over what the sync put in.
    setup.slotBusy = [&app](int slot) {
      return app.EventDialog.Open.load() && app.Core.Store.EditBuffer.Slot == slot;
    };
    const TSyncReport r = RunSyncPass(app.Core.Store, app.Core.Os, *dav, setup);
    SetResult(SyncResultText(kProgramEdition, r, now));
    if (r.Received > 0 || r.RemovedHere > 0) {
      app.Core.Windows.PostEditorReload();
      if (HWND bar = app.Main.OpenHandle()) InvalidateRect(bar, nullptr, FALSE);
    }
    if (!r.Conflicts.empty()) {
      std::string text;
      for (const std::string& c : r.Conflicts) text += FromUtf8(kProgramEdition, c) + "\n";
      app.Seam.ShowLater(true, text, TextsOf(kProgramEdition).SyncConflictCaption,
                         MB_ICONWARNING);
    }
    return !r.Stopped && !r.Later.empty();
  }

  TApp& app_;
};

TSyncThread* thread = nullptr;

std::string SettingsPath(TApp& app) { return SyncSettingsPath(app.Core.Paths.WorkFile); }

}  // namespace

void StartSync(TApp& app) {
  TSyncSettings settings;
  AsideResult aside;
  const std::string path = SettingsPath(app);
  if (LoadSyncSettings(app.Core.Os, path, settings, &aside) == SyncSettingsLoad::Damaged)
    app.Seam.ShowLater(true, TextsOf(kProgramEdition).SyncSettingsDamaged +
                                 FromUtf8(kProgramEdition, aside.Aside),
                       TextsOf(kProgramEdition).AppCaption, MB_ICONERROR);
  if (app.Core.WorkLoadDamaged && ForgetSyncState(app.Core.Os, SyncStatePath(app.Core.Paths.WorkFile)))
    settings.Url.clear();  // no pass may run against the state of another table
  {
    std::lock_guard<std::mutex> g(Shared().Lock);
    Shared().Settings = settings;
    Shared().Result = SyncIdleText(kProgramEdition, !settings.Url.empty());
  }
  thread = new TSyncThread(app);
  thread->Resume();
}

void StopSync(TApp&) {
  if (!thread) return;
  Shared().Stop = true;
  SetEvent(Shared().Wake);
  // A thread that is still in a request is left to the process's end.
  if (WaitForSingleObject(thread->ThreadHandle, kStopWaitMs) == WAIT_OBJECT_0) delete thread;
  thread = nullptr;
}

TSyncSettings SyncSettingsNow() {
  std::lock_guard<std::mutex> g(Shared().Lock);
  return Shared().Settings;
}

std::string ChangeSyncSettings(TApp& app, const TSyncSettings& settings,
                               const std::string& password) {
  if (!settings.Url.empty()) {
    TDavAddress address;
    if (const auto refused = ParseDavAddress(settings.Url, address))
      return SyncSentence(kProgramEdition, *refused);
  }
  if (SaveSyncSettings(app.Core.Os, SettingsPath(app), settings))
    return SyncSentence(kProgramEdition, SyncSay::FileNotWritten);
  if (settings.Url.empty()) ForgetSyncPassword();
  else if (!password.empty() && StoreSyncPassword(settings.User, password))
    return SyncSentence(kProgramEdition, SyncSay::PasswordNotStored);
  {
    std::lock_guard<std::mutex> g(Shared().Lock);
    Shared().Settings = settings;
    Shared().Result = SyncIdleText(kProgramEdition, !settings.Url.empty());
  }
  SyncNow();
  return std::string();
}

void SyncNow() {
  Shared().Asked = true;
  SetEvent(Shared().Wake);
}

std::string LastSyncResult() {
  std::lock_guard<std::mutex> g(Shared().Lock);
  return Shared().Result;
}

}  // namespace zel
