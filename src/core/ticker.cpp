#include "core/ticker.h"

#include <mutex>

#include "core/app_core.h"
#include "core/damaged_files.h"
#include "events/calendar.h"
#include "events/event_table.h"
#include "events/exchange.h"
#include "events/passes.h"
#include "events/work_file.h"
#include "resources/texts.h"
#include "toolkit/codepage.h"
#include "toolkit/file_error.h"
#include "toolkit/file_utils.h"
#include "toolkit/text_utils.h"

namespace zel {
namespace {

using Guard = std::lock_guard<std::recursive_mutex>;

std::string LastPart(const std::string& path) {
  size_t p = path.find_last_of("\\/:");
  return p == std::string::npos ? path : path.substr(p + 1);
}

// A save that keeps failing is retried quietly at every pass; the user hears
// of it once, and again only after a save has succeeded in between.
void SaveIfChanged(AppCore& app) {
  Guard g(app.Store.TableLock);
  if (!app.Store.TableChanged) return;
  app.Store.TableChanged = false;
  const std::string_view failed = SaveWorkQuietly(app.Store, app.Os, app.Paths.WorkFile);
  if (failed.empty()) {
    app.SaveFailureShown = false;
    return;
  }
  app.Store.TableChanged = true;  // try again at the next pass
  // A held file: the user heard of it when it was read.
  if (failed == kHeldStep || app.SaveFailureShown) return;
  app.SaveFailureShown = true;
  ReportFileError(app.Os, 1, failed);
}

void ScanMinute(AppCore& app, const TEventRec& minute) {
  const bool twelveHour = app.TwelveHour();
  if (minute.Hour == 0 && minute.Minute == 0)
    MidnightPass(app.Store, app.Windows, app.Edition, minute, twelveHour);
  MinuteScan(app.Store, app.Windows, app.Edition, minute, twelveHour);
}

// A clock set back by no more than this (summer time ending, a corrected
// drift) is the same clock: the minutes it shows again were scanned once.
constexpr int kSetBackHours = 2;

// Scans the minutes from the one after the last scan up to now, in order.
// A day change starts again at 00:00 of today: earlier days are the start-up
// catch-up's business. A clock set back scans nothing until it passes the
// last minute scanned, so that no minute fires twice; one set back further
// is taken for a new clock and scans its current minute. The clock shows
// `now` throughout: the replayed minutes are the scans' own.
void ScanSinceLast(AppCore& app, const TEventRec& now) {
  if (app.Scanned && !MomentBefore(app.LastScan, now)) {
    TEventRec held = now;
    for (int h = 0; h < kSetBackHours; ++h) AddHour(held, held);
    if (!MomentBefore(held, app.LastScan)) return;
    app.Scanned = false;
  }
  TEventRec from = now;
  if (app.Scanned) {
    if (SameDate(app.LastScan, now)) {
      from = app.LastScan;
      AddMinute(from);
    } else {
      from.Hour = 0;
      from.Minute = 0;
    }
  }
  for (TEventRec t = from;; AddMinute(t)) {
    ScanMinute(app, t);
    if (SameMoment(t, now)) break;
  }
  app.LastScan = MakeProbe(now);
  app.Scanned = true;
}

void RunExchangeRequest(AppCore& app) {
  if (!app.Windows.EditorOpen() || app.Windows.EventDialogOpen()) return;  // dropped
  ExchangeReport report;
  {
    Guard g(app.Store.TableLock);
    RunExchange(app.Store, app.Os, app.Windows, app.Edition, app.Exchange, &report);
  }
  if (report.Failed) {
    const Texts& t = TextsOf(app.Edition);
    const std::string& text = report.NothingToExport ? t.NothingExported
                              : report.NotICalendar  ? t.NotICalendarFile
                                                     : t.NotAllImported;
    app.Os.ShowBoxFromTicker(text, t.AppCaption, kMbIconWarning);
  }
}

// Reads the clock into the store's current minute.
TEventRec ReadClock(AppCore& app) {
  TEventRec now = app.Store.Today().Now;
  GetNow(app.Os, now);
  app.Store.SetNow(now);
  return now;
}

}  // namespace

void TickerStart(AppCore& app) {
  app.Scanned = false;
  app.SaveFailureShown = false;
  app.EditorDeleteRequest = false;
  app.PurgeRequest = false;
  app.RebootRequested = false;
  app.PowerOffRequested = false;
  app.ExchangeRequest = false;
  app.SoundPurgeRequest = false;
  const TEventRec now = ReadClock(app);
  AsideResult aside;
  app.WorkLoadDamaged = LoadWork(app.Store, app.Os, app.Paths.WorkFile, &aside) == WorkLoad::Damaged;
  TellIfNotKeptAside(app, app.Paths.WorkFile, aside);
  {
    Guard g(app.Store.TableLock);
    app.Store.TableChanged = false;  // what was just read needs no writing back
  }
  StartupPass(app.Store, app.Windows, app.Edition, now, app.TwelveHour());
  SaveIfChanged(app);
}

void TickerPass(AppCore& app) {
  const TEventRec now = ReadClock(app);
  app.Windows.RepaintClock();
  ScanSinceLast(app, now);
  if (app.EditorDeleteRequest.exchange(false)) app.Windows.SendEditorDelete();
  if (app.PurgeRequest.exchange(false)) PurgeExpired(app.Store, app.Windows, app.Edition);
  if (app.RebootRequested || app.PowerOffRequested) app.Windows.PostShutdownRun();
  app.Windows.PostCountdownTick();
  if (app.ExchangeRequest.exchange(false)) RunExchangeRequest(app);
  if (app.SoundPurgeRequest.exchange(false)) PurgeSounds(app);
  SaveIfChanged(app);
}

void PurgeSounds(AppCore& app) {
  const std::string& dir = app.Paths.SoundsDir;
  // Hidden, system and archive files; read-only ones are never found.
  constexpr std::uint32_t kMask = kAttrHidden | kAttrSystem | kAttrArchive;
  // Asked before the table lock is taken: the windows answer on their thread.
  std::vector<std::string> held;
  for (const std::string& name : app.Windows.HeldSoundFiles())
    held.push_back(UpperText(app.Edition, name));
  TSearchRec rec;
  for (int rc = StartSearch(app.Os, dir + "*.wav", kMask, rec); rc == 0; rc = NextMatch(rec)) {
    if (rec.Attributes & (kAttrReadOnly | kAttrDirectory)) continue;
    // A voice event may name the file by its long or its 8.3 name (short
    // names are often switched off, and then the short name is the long one).
    // The records hold names in the edition's page, the file system in UTF-8.
    const std::string longName = UpperText(app.Edition, FromUtf8(app.Edition, rec.Name));
    const std::string shortName = UpperText(
        app.Edition, FromUtf8(app.Edition, LastPart(app.Os.ShortPathName(dir + rec.Name))));
    bool used = false;
    for (const std::string& name : held) used = used || name == longName || name == shortName;
    if (!used) {
      Guard g(app.Store.TableLock);
      for (const TEventRec& e : app.Store.Work.Events) {
        if (e.Slot == 0 || e.Action != kActionVoice) continue;
        const std::string name = UpperText(app.Edition, e.FileName.Get() + ".wav");
        if (name == longName || name == shortName) {
          used = true;
          break;
        }
      }
    }
    if (!used) app.Os.RemoveFile(dir + rec.Name);
  }
  EndSearch(rec);
}

}  // namespace zel
