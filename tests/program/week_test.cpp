// A week of the real program: every minute of it shown on the controlled
// clock, with a night and a day of sleep, the clock set back an hour, and
// summer time beginning and ending. What fired is held against `vellctl run`
// over the same week; what the process holds at each day's end against the
// first day's. The test build of the program (Vell32x.exe) runs with a short
// pass and counts its clock reads, so that the test knows when a minute has
// been worked through.
#include <gtest/gtest.h>
#include <windows.h>
#include <winternl.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "alarm/win32/reminder_window.h"
#include "driver.h"
#include "events/calendar.h"
#include "exit_log_seam.h"
#include "support/gdi_count.h"
#include "support/wine_paths.h"
#include "support/pause.h"

namespace zel::test {
namespace {

// The ticker's pass in this run; the shipped second is the other tests'.
constexpr const wchar_t* kPassMs = L"5";

// The week: Monday 23 to Sunday 29 March 2026, one month, so that a history
// line's day and time name its minute.
TEventRec At(int day, int hour, int minute) { return MakeProbe(MakeEvent(2026, 3, day, hour, minute)); }

std::string Text(const TEventRec& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", t.Year, t.Month, t.Day, t.Hour,
                t.Minute);
  return text;
}

// What the clock shows, minute after minute: the whole week, with the turns
// a user's machine and the calendar give it.
std::vector<TEventRec> Clock() {
  struct Turn {
    TEventRec after, next;
  };
  const Turn turns[] = {
      {At(24, 15, 30), At(24, 14, 30)},  // the user sets the clock back an hour
      {At(25, 9, 0), At(26, 7, 30)},     // asleep for the rest of a day and the night
      {At(27, 2, 59), At(27, 2, 0)},     // summer time ends: 03:00 is 02:00 again
      {At(29, 1, 59), At(29, 3, 0)},     // summer time begins: 02:00 is 03:00
  };
  std::vector<TEventRec> shown;
  std::set<std::string> turned;
  for (TEventRec t = At(23, 0, 0);;) {
    shown.push_back(t);
    if (SameMoment(t, At(29, 23, 59))) return shown;
    bool jumped = false;
    for (const Turn& turn : turns)
      if (SameMoment(t, turn.after) && turned.insert(Text(t)).second) {
        t = turn.next;
        jumped = true;
        break;
      }
    if (!jumped) AddMinute(t);
  }
}

// Every kind of event, three hourly ones, one in each of the turns; each
// shows its message "slot NN", so that a history line names its event.
TWorkRecord WeekTable() {
  TWorkRecord work{};
  auto put = [&](int slot, TEventRec e) -> TEventRec& {
    char message[16];
    std::snprintf(message, sizeof message, "slot %02d", slot);
    e.Slot = static_cast<std::uint16_t>(slot);
    e.Action = kActionNone;
    e.Message.Set(message);
    e.ShowMessage = kTrue;
    return work.Events[slot - 1] = e;
  };
  auto event = [](int day, int hour, int minute, int period) {
    return MakeEvent(2026, 3, day, hour, minute, period);
  };
  put(1, event(23, 10, 15, kPeriodOnce));
  put(2, event(25, 20, 0, kPeriodOnce));  // while asleep: the day is over at the wake-up
  put(3, event(26, 3, 10, kPeriodOnce));  // while asleep, on the day of the wake-up
  put(4, event(23, 0, 5, kPeriodHourly));
  put(5, event(23, 0, 30, kPeriodHourly));  // at the minute the clock is set back to
  put(6, event(23, 0, 47, kPeriodHourly));
  put(7, event(23, 1, 20, kPeriodHours)).Cycle = 3;
  put(8, event(1, 7, 0, kPeriodDaily));
  put(9, event(1, 2, 30, kPeriodDaily));  // in the hour summer time skips and repeats
  put(10, event(1, 8, 45, kPeriodWeekdays)).WeekMask = 0x15;  // Monday, Wednesday, Friday
  put(11, event(26, 12, 0, kPeriodMonthDay));
  put(12, event(1, 18, 0, kPeriodEvenDays));
  put(13, event(1, 6, 15, kPeriodOddDays));
  put(14, MakeEvent(2020, 3, 24, 15, 0, kPeriodAnnual));  // in the hour set back
  put(15, MakeEvent(1990, 3, 28, 9, 0, kPeriodJubilee));   // its eve at midnight of the 27th
  put(16, event(23, 21, 10, kPeriodDays)).Cycle = 2;
  put(17, event(1, 12, 34, kPeriodDaily)).Disabled = kTrue;
  put(18, event(1, 23, 59, kPeriodDaily));
  put(19, event(1, 0, 0, kPeriodDaily));
  put(20, event(28, 11, 11, kPeriodOnce)).RealTime = kTrue;
  put(21, event(1, 16, 40, kPeriodDaily)).Action = kActionBeep;
  return work;
}

constexpr int kSlots = 21;

// One firing: its minute and event, and the minute the clock showed when
// the program told of it.
std::string Firing(const std::string& minute, int slot, const TEventRec& shown) {
  char text[64];
  std::snprintf(text, sizeof text, "%s slot %02d told at %s", minute.c_str(), slot,
                Text(shown).c_str());
  return text;
}

// The program's history, newest first: "YYYY / month / DD - HH:MM    slot NN".
std::vector<std::string> History(const std::wstring& install) {
  std::vector<std::string> lines;
  const TWorkRecord work = ReadWork(install);
  for (const auto& line : work.ReminderLog)
    if (line.Size() > 0) lines.push_back(line.Get());
  return lines;
}

// The minute ("YYYY-03-DD HH:MM") and the slot of a history line.
std::pair<std::string, int> Parse(const std::string& line) {
  const size_t dash = line.find(" - ");
  const size_t slot = line.rfind("slot ");
  if (dash == std::string::npos || dash < 2 || slot == std::string::npos) return {line, 0};
  return {line.substr(0, 4) + "-03-" + line.substr(dash - 2, 2) + " " + line.substr(dash + 3, 5),
          std::atoi(line.c_str() + slot + 5)};
}

// What the process holds at a day's end. Wine answers 0 to GetGuiResources
// and to GetProcessHandleCount: the GDI objects come from the process's GDI
// table, the handles and threads from the system's lists, and the USER
// objects counted are the process's windows (the only ones this program
// makes as it runs; Wine keeps a process's menus and icons to it).
struct Figures {
  int Gdi = 0, Dcs = 0, User = 0;
  ULONG Handles = 0, Threads = 0;
  SIZE_T Resident = 0;
};

BOOL CALLBACK CountChild(HWND, LPARAM count) {
  ++*reinterpret_cast<int*>(count);
  return TRUE;
}

int UserObjects(HANDLE process, DWORD pid) {
  if (DWORD n = GetGuiResources(process, GR_USEROBJECTS)) return static_cast<int>(n);
  int count = 0;
  for (HWND parent : {HWND(nullptr), HWND_MESSAGE})
    for (HWND w = nullptr; (w = FindWindowExW(parent, w, nullptr, nullptr)) != nullptr;) {
      DWORD owner = 0;
      GetWindowThreadProcessId(w, &owner);
      if (owner != pid) continue;
      ++count;
      EnumChildWindows(w, CountChild, reinterpret_cast<LPARAM>(&count));
    }
  return count;
}

// A system information class into a buffer large enough for it.
std::vector<char> SystemInformation(int what) {
  ULONG size = 1 << 16;
  std::vector<char> list;
  NTSTATUS status;
  do {
    list.resize(size *= 2);
    status = NtQuerySystemInformation(static_cast<SYSTEM_INFORMATION_CLASS>(what), list.data(),
                                      static_cast<ULONG>(list.size()), nullptr);
  } while (status == static_cast<NTSTATUS>(0xC0000004));  // STATUS_INFO_LENGTH_MISMATCH
  if (status != 0) list.clear();
  return list;
}

ULONG ThreadCount(DWORD pid) {
  const std::vector<char> list = SystemInformation(SystemProcessInformation);
  for (size_t at = 0; at < list.size();) {
    const auto* p = reinterpret_cast<const SYSTEM_PROCESS_INFORMATION*>(list.data() + at);
    if (reinterpret_cast<ULONG_PTR>(p->UniqueProcessId) == pid) return p->NumberOfThreads;
    if (p->NextEntryOffset == 0) break;
    at += p->NextEntryOffset;
  }
  return 0;
}

// The process's handles in the system's list of every open handle (the
// process list's count is the size of its handle table).
ULONG HandleCount(DWORD pid) {
  struct Entry {
    ULONG Process;
    UCHAR Type, Attributes;
    USHORT Value;
    PVOID Object;
    ACCESS_MASK Access;
  };
  struct Handles {
    ULONG Count;
    Entry Entries[1];
  };
  const std::vector<char> list = SystemInformation(16);  // SystemHandleInformation
  if (list.empty()) return 0;
  const auto* handles = reinterpret_cast<const Handles*>(list.data());
  ULONG count = 0;
  for (ULONG i = 0; i < handles->Count; ++i) count += handles->Entries[i].Process == pid;
  return count;
}

Figures MeasureOnce(const Program& program) {
  Figures f;
  const HANDLE process = program.Info.hProcess;
  f.Gdi = GdiObjectCount(process);
  f.Dcs = GdiObjectCount(process, 1);
  f.User = UserObjects(process, program.Info.dwProcessId);
  f.Handles = HandleCount(program.Info.dwProcessId);
  f.Threads = ThreadCount(program.Info.dwProcessId);
  PROCESS_MEMORY_COUNTERS memory{};
  GetProcessMemoryInfo(process, &memory, sizeof memory);
  f.Resident = memory.WorkingSetSize;
  return f;
}

// The lowest of a few readings: a paint in progress holds a region for a
// moment, an ending thread its handle.
Figures Measure(const Program& program) {
  Figures low = MeasureOnce(program);
  for (int i = 0; i < 4; ++i) {
    Pause(20);
    const Figures f = MeasureOnce(program);
    low = {std::min(low.Gdi, f.Gdi), std::min(low.Dcs, f.Dcs), std::min(low.User, f.User),
           std::min(low.Handles, f.Handles), std::min(low.Threads, f.Threads),
           std::min(low.Resident, f.Resident)};
  }
  return low;
}

// The test build's count of clock reads.
class ClockReads {
 public:
  explicit ClockReads(DWORD pid) {
    WaitFor([&] {
      map_ = OpenFileMappingW(FILE_MAP_READ, FALSE, TestClockReadsName(pid).c_str());
      return map_ != nullptr;
    });
    if (map_) reads_ = static_cast<volatile LONG*>(MapViewOfFile(map_, FILE_MAP_READ, 0, 0, 0));
  }
  ~ClockReads() {
    if (reads_) UnmapViewOfFile(const_cast<LONG*>(reads_));
    if (map_) CloseHandle(map_);
  }
  bool Ready() const { return reads_ != nullptr; }
  // Waits until the clock as it is now has been worked through: the pass
  // that begins after this call reads it, and has ended once the next one
  // begins. A machine busy with other work may hold a pass for seconds.
  bool WaitPass() const {
    const LONG start = *reads_;
    const DWORD began = GetTickCount();
    while (*reads_ - start < 2) {
      if (GetTickCount() - began > 60000) return false;
      Pause(1);
    }
    return true;
  }
  // Waits for the ticker's first pass to begin: the program reads the clock
  // once as it starts and the ticker once as it loads the table, and
  // neither is a pass that WaitPass could count on.
  bool WaitTicking() const {
    return WaitFor([&] { return *reads_ >= 3; });
  }
  LONG Count() const { return *reads_; }

 private:
  HANDLE map_ = nullptr;
  volatile LONG* reads_ = nullptr;
};

void SetClock(const TEventRec& t) { test::SetClock((Text(t) + ":00").c_str()); }

// Differences of two sorted lists, for a failure report.
std::string Differences(const std::vector<std::string>& expected,
                        const std::vector<std::string>& actual) {
  std::multiset<std::string> missing(expected.begin(), expected.end());
  std::vector<std::string> extra;
  for (const std::string& a : actual) {
    auto found = missing.find(a);
    if (found == missing.end())
      extra.push_back(a);
    else
      missing.erase(found);
  }
  std::ostringstream report;
  report << missing.size() << " expected but not told, " << extra.size() << " told but not expected";
  int shown = 0;
  for (const std::string& m : missing)
    if (shown++ < 30) report << "\n  missing: " << m;
  shown = 0;
  for (const std::string& e : extra)
    if (shown++ < 30) report << "\n  extra:   " << e;
  return report.str();
}

TEST(SimulatedWeek, EveryEventFiresOnceAtItsMinuteAndTheProcessDoesNotGrow) {
  DeleteFileW(SysTuningPath().c_str());
  const std::vector<TEventRec> clock = Clock();
  const std::wstring ru = FreshInstall(Ed::Ru);
  ASSERT_TRUE(CopyFileW(W(WindowsPath(ZEL_EXIT_LOG_RU).c_str()).c_str(),
                        (ru + L"Vell32x.exe").c_str(), FALSE));
  const TWorkRecord table = WeekTable();
  WriteWork(ru, table);
  WriteFileBytes(ru + L"week.rwo", &table, sizeof table);

  // The oracle: the same table run minute by minute over the same week.
  std::vector<std::string> expected;
  std::set<int> firingSlots;
  {
    std::istringstream run(RunVellctl(L"run \"" + ru + L"week.rwo\" \"" + W(Text(clock.front()).c_str()) +
                                      L"\" \"" + W(Text(clock.back()).c_str()) + L"\""));
    // The minute the program tells of a firing: the first time the clock
    // shows it; a minute jumped over is worked through at the next minute
    // shown if that is on the same day, and never once the day is over.
    std::map<std::string, TEventRec> firstShown;
    for (const TEventRec& t : clock) firstShown.emplace(Text(t), t);
    std::string line;
    while (std::getline(run, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      const std::string minute = line.substr(0, 16);
      const int slot = std::atoi(line.c_str() + 17);
      ASSERT_GT(slot, 0) << line;
      firingSlots.insert(slot);
      auto shown = firstShown.find(minute);
      if (shown != firstShown.end()) {
        expected.push_back(Firing(minute, slot, shown->second));
        continue;
      }
      for (const TEventRec& t : clock)
        if (Text(t) > minute) {
          if (Text(t).substr(0, 10) == minute.substr(0, 10)) expected.push_back(Firing(minute, slot, t));
          break;
        }
    }
  }
  // A table too weak for the test would show here: every event but the
  // disabled one fires in the week.
  for (int slot = 1; slot <= kSlots; ++slot)
    EXPECT_EQ(firingSlots.count(slot), slot == 17 ? 0u : 1u) << "slot " << slot;

  SetClock(clock.front());
  SetEnvironmentVariableW(L"ZEL_TEST_PASS_MS", kPassMs);
  Program program(ru, L"", L"Vell32x.exe");
  SetEnvironmentVariableW(L"ZEL_TEST_PASS_MS", nullptr);
  ASSERT_TRUE(program.WaitWindow(L"MyMain:"));
  const ClockReads reads(program.Info.dwProcessId);
  ASSERT_TRUE(reads.Ready());
  ASSERT_TRUE(reads.WaitTicking());

  std::vector<std::string> told;
  std::vector<std::string> known;  // the history as last read
  std::vector<Figures> days;
  HWND reminder = nullptr;
  int answered = 0;
  const DWORD started = GetTickCount();

  // Accepting the reminder in front clears the history; the next pass
  // writes it so. A click may reach a reminder that a later one of the same
  // pass then replaces: the user clicks the one in front again.
  auto accept = [&] {
    for (int click = 0; click < 20; ++click) {
      HWND window = program.FindWindowOf(L"MyMesWin:");
      if (!window) return;
      PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, AreaCentre(kReminderOkArea));
      ASSERT_TRUE(program.WaitGone(window));
      ASSERT_TRUE(reads.WaitPass());
      known = History(ru);
      if (known.empty()) return;
    }
    FAIL() << known.size() << " lines after accepting";
  };

  for (size_t i = 0; i < clock.size(); ++i) {
    const TEventRec& now = clock[i];
    SetClock(now);
    ASSERT_TRUE(reads.WaitPass()) << "no pass at " << Text(now) << " (" << reads.Count()
                                  << " clock reads); " << OpenBoxText();
    const std::vector<std::string> history = History(ru);
    ASSERT_LT(history.size(), size_t{kHistoryLines}) << "the history would scroll";
    ASSERT_GE(history.size(), known.size()) << Text(now);
    const size_t fresh = history.size() - known.size();
    ASSERT_TRUE(std::equal(known.begin(), known.end(), history.begin() + fresh))
        << "the history changed under its new lines at " << Text(now);
    for (size_t n = fresh; n-- > 0;) {
      const auto [minute, slot] = Parse(history[n]);
      told.push_back(Firing(minute, slot, now));
    }
    known = history;

    if (fresh > 0) {
      // The reminder shows the whole history; a user accepts it, closes it
      // or leaves it open for the next one to replace. On the first morning
      // the user only closes it: by noon it is longer than its list, as it
      // is after the night asleep, and what that makes once is made on the
      // first day.
      HWND shown = nullptr;
      ASSERT_TRUE(WaitFor([&] {
        shown = program.FindWindowOf(L"MyMesWin:");
        if (!shown || shown == reminder) return false;
        HWND list = ChildOfClass(shown, L"ListBox");
        return list && SendMessageW(list, LB_GETCOUNT, 0, 0) == LRESULT(history.size());
      })) << "no reminder of " << history.size() << " lines at " << Text(now) << "; "
          << OpenBoxText();
      reminder = shown;
      const bool firstMorning = SameDate(now, clock.front()) && now.Hour < 12;
      switch (firstMorning ? 1 : answered++ % 3) {
        case 0: ASSERT_NO_FATAL_FAILURE(accept()); break;
        case 1: ASSERT_TRUE(program.Close(reminder)); break;
        default: break;
      }
    }

    const bool dayEnds = i + 1 == clock.size() || !SameDate(now, clock[i + 1]);
    if (!dayEnds) continue;
    // The user accepts the reminder still open before the day's figures.
    ASSERT_NO_FATAL_FAILURE(accept());
    EXPECT_TRUE(DialogsOf(program.Info.dwProcessId).empty()) << OpenBoxText();
    Pause(200);  // the reminders' flashers end on their own
    days.push_back(Measure(program));
    const Figures& f = days.back();
    std::printf("day %zu (to %s): GDI %d (DCs %d), USER %d, handles %lu, threads %lu, resident"
                " %zu KiB; %lu s in\n",
                days.size(), Text(now).c_str(), f.Gdi, f.Dcs, f.User, f.Handles, f.Threads,
                f.Resident / 1024, (GetTickCount() - started) / 1000);
    std::fflush(stdout);
  }

  std::sort(expected.begin(), expected.end());
  std::sort(told.begin(), told.end());
  EXPECT_TRUE(told == expected) << Differences(expected, told);

  ASSERT_EQ(days.size(), 7u);
  const Figures &first = days.front(), &last = days.back();
  EXPECT_GT(first.Dcs, 0);
  EXPECT_GT(first.User, 0);
  EXPECT_GT(first.Handles, 0u);
  EXPECT_GT(first.Resident, 0u);
  // Wine's DC cache keeps every DC it has made, each with two objects of its
  // own, and makes one more when more are in use at once than ever before
  // (the program's threads paint at once now and then). Every other GDI
  // object is where it was.
  EXPECT_LE(last.Dcs, first.Dcs + 8);
  EXPECT_LE(last.Gdi, first.Gdi + 3 * std::max(0, last.Dcs - first.Dcs));
  EXPECT_LE(last.User, first.User);
  // The first contended wait on a lock makes an event that then stays, and
  // when the threads first meet on one is chance (an event came so on the
  // second day of one run): one for each of the program's few locks.
  EXPECT_LE(last.Handles, first.Handles + 4);
  EXPECT_LE(last.Threads, first.Threads);
  // Under Wine the figure moves by steps of about 0.8 MiB as the reminders'
  // flasher threads come and go, up and down again, four steps apart at
  // most in ten weeks run; a leak of 400 bytes a minute, or 8 KiB a
  // reminder, would pass the slack within the week.
  constexpr SIZE_T kMemorySlack = 4 * 1024 * 1024;
  EXPECT_LE(last.Resident, first.Resident + kMemorySlack);

  program.Exit();
  EXPECT_EQ(program.WaitExit(), 0);
  DeleteFileW(SysTuningPath().c_str());
}

}  // namespace
}  // namespace zel::test
