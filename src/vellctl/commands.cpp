/*
 * The vellctl command-line tool. RunVellctl parses the arguments into Options, sets the text code
 * page and calls one Cmd function per command. Each command checks its arguments with Expect,
 * builds a Session (an AppCore on console seams), usually loads the work file and prints to
 * stdout. Any usage or file problem is thrown as Failure and becomes a message, the usage text and
 * exit status 2. Commands themselves return 0, or 1 when some items were rejected, skipped or left
 * unsynced.
 */
#include "vellctl/commands.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <set>
#include <stdexcept>
#include <string_view>

#include "calsync/dav_transport.h"
#include "calsync/sync_pass.h"
#include "calsync/sync_state.h"
#include "core/app_core.h"
#include "toolkit/codepage.h"
#include "resources/texts.h"
#include "toolkit/whole_file.h"
#include "events/calendar.h"
#include "events/event_table.h"
#include "events/exchange.h"
#include "events/ical_export.h"
#include "events/ical_import.h"
#include "events/ical_text.h"
#include "events/occurrence.h"
#include "events/passes.h"
#include "events/work_file.h"
#include "mainwin/clock_format.h"
#include "toolkit/text_utils.h"
#include "vellctl/console_seam.h"

namespace zel {
namespace {

// Printed after every Failure message and by the help command.
constexpr const char* kUsage =
    "usage: vellctl COMMAND ARGS [--edition ru|en] [--codepage N]\n"
    "  due WORK \"YYYY-MM-DD HH:MM\" [--catch-up] [--eve]\n"
    "  today WORK \"YYYY-MM-DD\"\n"
    "  run WORK \"FROM\" \"TO\" [--twelve-hour] [--save]\n"
    "  export WORK\n"
    "  import WORK FILE [--replace]\n"
    "  ics-export WORK OUT.ics [--from \"YYYY-MM-DD HH:MM\"] [--selected SLOTS]\n"
    "  ics-import WORK IN.ics [--replace]\n"
    "  clock \"FORMAT\" \"YYYY-MM-DD HH:MM\" [--events N] [--twelve-hour]\n"
    "  history WORK\n"
    "  list WORK\n"
    "  caldav-sync WORK URL --user USER [--password-file FILE]  (password: ZEL_CALDAV_PASSWORD)\n";

// A usage or file error: exit status 2 with a message.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Everything Parse gathers: positional holds the arguments after the command in order, and flags
// holds the options that take no value.
struct Options {
  std::string command;
  std::vector<std::string> positional;
  std::set<std::string> flags;
  Edition edition = Edition::Russian;
  int codePage = 0;  // 0: the edition's usual page
  bool haveEvents = false;
  std::int32_t events = 0;
  std::string from;      // ics-export --from
  std::string selected;  // ics-export --selected
  std::string user, passwordFile;  // caldav-sync
};

// args[0] is always the command, even one starting with "--". Each later option that takes a value
// consumes the next argument, so a value may itself begin with "--". Options that apply to one
// command only are refused here; flags and --events are checked in Expect.
Options Parse(const std::vector<std::string>& args) {
  if (args.empty()) throw Failure("no command");
  Options o;
  o.command = args[0];
  static const std::set<std::string> known = {"--catch-up", "--eve", "--twelve-hour", "--save",
                                              "--replace"};
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--edition" || a == "--events" || a == "--codepage" || a == "--from" ||
        a == "--selected" || a == "--user" || a == "--password-file") {
      if (i + 1 >= args.size()) throw Failure(a + " needs a value");
      const std::string& v = args[++i];
      if (a == "--user" || a == "--password-file") {
        if (o.command != "caldav-sync") throw Failure(a + " does not apply to " + o.command);
        (a == "--user" ? o.user : o.passwordFile) = v;
      } else if (a == "--from" || a == "--selected") {
        if (o.command != "ics-export") throw Failure(a + " does not apply to " + o.command);
        (a == "--from" ? o.from : o.selected) = v;
      } else if (a == "--edition") {
        if (v == "ru") o.edition = Edition::Russian;
        else if (v == "en") o.edition = Edition::English;
        else throw Failure("unknown edition: " + v);
      } else if (a == "--codepage") {
        auto n = ParseInt32(v);
        // A space, '$' or '+' anywhere refuses the value even where ParseInt32 accepts it, and the
        // page must also be positive, so 0 keeps meaning "not given".
        if (!n || *n <= 0 || v.find_first_of(" $+") != std::string::npos)
          throw Failure("bad --codepage value: " + v);
        o.codePage = *n;
      } else {
        auto n = ParseInt32(v);
        if (!n || v.find_first_of(" $+") != std::string::npos) throw Failure("bad --events value: " + v);
        o.events = *n;
        o.haveEvents = true;
      }
    } else if (a.size() > 2 && a.compare(0, 2, "--") == 0) {
      if (!known.count(a)) throw Failure("unknown option: " + a);
      o.flags.insert(a);
    } else {
      o.positional.push_back(a);
    }
  }
  return o;
}

// The page the texts of WORK and of the exchange files are in: Windows-1251
// for the Russian edition; for the English edition the system's page the
// program was run on, named by --codepage (1252 by default).
void UseCodePage(const Options& o) {
  // For the Russian edition the only page that may be named is its own, and nothing needs setting
  // up.
  if (o.edition == Edition::Russian) {
    if (o.codePage != 0 && o.codePage != TextCodePage(Edition::Russian))
      throw Failure("the Russian edition's texts are in code page 1251");
    return;
  }
  // Static, so the seam whose address is handed over lives for the rest of the process.
  static ConsoleSeam system(Edition::English);
  if (!UseEnglishCodePage(o.codePage != 0 ? o.codePage : 1252, &system))
    throw Failure("unknown code page: " + std::to_string(o.codePage));
}

// Demands an exact positional count, every flag in `allowed` and --events only for clock; an empty
// `allowed` admits no flag.
void Expect(const Options& o, size_t count, std::initializer_list<const char*> allowed) {
  if (o.positional.size() != count) throw Failure("wrong number of arguments for " + o.command);
  for (const std::string& f : o.flags) {
    bool ok = false;
    for (const char* a : allowed) ok = ok || f == a;
    if (!ok) throw Failure(f + " does not apply to " + o.command);
  }
  if (o.haveEvents && o.command != "clock") throw Failure("--events does not apply to " + o.command);
}

// Reads n decimal digits starting at `at`, or gives -1 at the first non-digit; callers have
// checked the string's length first.
int Digits(std::string_view s, size_t at, size_t n) {
  int v = 0;
  for (size_t i = at; i < at + n; ++i) {
    if (s[i] < '0' || s[i] > '9') return -1;
    v = v * 10 + (s[i] - '0');
  }
  return v;
}

// "YYYY-MM-DD HH:MM" (withTime) or "YYYY-MM-DD".
TEventRec ParseMoment(const std::string& s, bool withTime) {
  // The separators are checked at fixed positions, so each field must have its full width: a
  // one-digit month makes a "YYYY-MM-DD HH:MM" text 15 long instead of 16, and it is refused.
  const size_t len = withTime ? 16 : 10;
  bool ok = s.size() == len && s[4] == '-' && s[7] == '-' &&
            (!withTime || (s[10] == ' ' && s[13] == ':'));
  int y = ok ? Digits(s, 0, 4) : -1, mo = ok ? Digits(s, 5, 2) : -1, d = ok ? Digits(s, 8, 2) : -1;
  // A date alone keeps 00:00 as its time.
  int h = 0, mi = 0;
  if (ok && withTime) {
    h = Digits(s, 11, 2);
    mi = Digits(s, 14, 2);
  }
  if (!ok || y < 1 || !IsValidDate(y, mo, d) || h < 0 || h > 23 || mi < 0 || mi > 59)
    throw Failure("not a valid " + std::string(withTime ? "\"YYYY-MM-DD HH:MM\"" : "\"YYYY-MM-DD\"") +
                  ": " + s);
  TEventRec r{};
  // The rest of the record comes from ResetEvent; only the date and time are set here.
  ResetEvent(r);
  r.Year = static_cast<std::uint16_t>(y);
  r.Month = static_cast<std::uint8_t>(mo);
  r.Day = static_cast<std::uint8_t>(d);
  r.Hour = static_cast<std::uint8_t>(h);
  r.Minute = static_cast<std::uint8_t>(mi);
  return r;
}

// Zero-padded to the same form ParseMoment reads.
std::string MomentText(const TEventRec& t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d", t.Year, t.Month, t.Day, t.Hour,
                t.Minute);
  return buf;
}

void Print(const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
}

// Declaration order matters: os and windows are built before app, which takes them, and app is
// destroyed first.
struct Session {
  explicit Session(const Options& o)
      : os(o.edition), app(std::make_unique<AppCore>(o.edition, os, windows)) {}
  ConsoleSeam os;
  ConsoleWindows windows;
  std::unique_ptr<AppCore> app;
  TEventStore& store() { return app->Store; }

  // Reads WORK, which must exist (unless mayBeMissing) and hold a whole record.
  void Load(const std::string& path, bool mayBeMissing = false) {
    // The path is recorded before reading so that Save writes back to the same file.
    app->Paths.WorkFile = path;
    int closeCode = 0;
    switch (ReadExactFile(os, path, &store().Work, sizeof(TWorkRecord), closeCode)) {
      case ReadOutcome::Ok: return;
      case ReadOutcome::Missing:
        // A missing file is accepted only when allowed and FileStamp answers -1; the work record
        // then starts empty.
        if (mayBeMissing && os.FileStamp(path) == -1) {
          store().Work = TWorkRecord{};
          return;
        }
        throw Failure("cannot read " + path);
      case ReadOutcome::BadSize:
        throw Failure(path + " is not a work file (" + std::to_string(sizeof(TWorkRecord)) +
                      " bytes)");
    }
  }
  void Save() {
    // A nonzero answer from SaveWork means the write failed.
    if (SaveWork(store(), os, app->Paths.WorkFile))
      throw Failure("cannot write " + app->Paths.WorkFile);
  }
};

// "?" covers a value outside the four named forms.
const char* FormName(FireForm f) {
  switch (f) {
    case FireForm::CatchUp: return "catchup";
    case FireForm::Eve: return "eve";
    case FireForm::Midnight: return "midnight";
    case FireForm::Scan: return "scan";
  }
  return "?";
}

// The moment is parsed before the file is read, so a bad moment is reported even when the file is
// missing. Each due slot's number is printed on its own line, from 1 to kSlotCount.
int CmdDue(const Options& o) {
  Expect(o, 2, {"--catch-up", "--eve"});
  Session s(o);
  TEventRec probe = MakeProbe(ParseMoment(o.positional[1], true));
  s.Load(o.positional[0]);
  const bool catchUp = o.flags.count("--catch-up") > 0, eve = o.flags.count("--eve") > 0;
  for (int n = 1; n <= kSlotCount; ++n)
    if (IsDue(o.edition, SlotRec(s.store(), n), probe, catchUp, eve)) Print(std::to_string(n));
  return 0;
}

int CmdToday(const Options& o) {
  Expect(o, 2, {});
  Session s(o);
  TEventRec day = ParseMoment(o.positional[1], false);
  s.Load(o.positional[0]);
  // The date carries 00:00 as its time (ParseMoment).
  s.store().SetNow(day);
  CountDueToday(s.store(), o.edition);
  Print(std::to_string(s.store().Today().EventsToday));
  return 0;
}

// Simulates the clock: a startup pass at FROM, then for every minute from FROM to TO inclusive a
// midnight pass at 00:00 and a minute scan, printing each firing as "moment slot form". FROM equal
// to TO gives a single minute. The work file changes only with --save.
int CmdRun(const Options& o) {
  Expect(o, 3, {"--twelve-hour", "--save"});
  Session s(o);
  TEventRec from = ParseMoment(o.positional[1], true), to = ParseMoment(o.positional[2], true);
  if (MomentBefore(to, from)) throw Failure("FROM is later than TO");
  s.Load(o.positional[0]);
  TEventStore& store = s.store();
  const bool twelveHour = o.flags.count("--twelve-hour") > 0;
  // OnFire captures now by reference, so each printed line carries the minute being simulated.
  TEventRec now = from;
  s.windows.OnFire = [&](int slot, const TEventRec&, FireForm form) {
    Print(MomentText(now) + " " + std::to_string(slot) + " " + FormName(form));
  };
  // The clock runs minute by minute from FROM to TO.
  store.SetNow(now);
  StartupPass(store, s.windows, o.edition, now, twelveHour);
  for (;; AddMinute(now)) {
    store.SetNow(now);
    if (now.Hour == 0 && now.Minute == 0)
      MidnightPass(store, s.windows, o.edition, now, twelveHour);
    MinuteScan(store, s.windows, o.edition, now, twelveHour);
    // Checked after the scan so that TO itself is scanned.
    if (SameMoment(now, to)) break;
  }
  if (o.flags.count("--save")) s.Save();
  return 0;
}

// Each used slot (Slot non-zero) becomes one exchange line ending in CR LF, written as raw bytes
// rather than through Print.
int CmdExport(const Options& o) {
  Expect(o, 1, {});
  Session s(o);
  s.Load(o.positional[0]);
  for (const TEventRec& e : s.store().Work.Events) {
    if (e.Slot == 0) continue;
    std::string line = EventToLine(e) + "\r\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
  }
  return 0;
}

// The work file may be missing, and it is saved even when some lines were rejected; the exit
// status is 1 only when the report says Failed.
int CmdImport(const Options& o) {
  Expect(o, 2, {"--replace"});
  Session s(o);
  s.Load(o.positional[0], true);
  ExchangeReport rep;
  RunExchange(s.store(), s.os, s.windows, o.edition,
              {.File = o.positional[1], .SelectedOrReplace = o.flags.count("--replace") > 0}, &rep);
  if (rep.NotOpened) throw Failure("cannot open " + o.positional[1]);
  if (rep.ReadError) throw Failure("read error in " + o.positional[1]);
  for (int line : rep.RejectedLines)
    std::fprintf(stderr, "vellctl: %s: line %d rejected\n", o.positional[1].c_str(), line);
  s.Save();
  return rep.Failed ? 1 : 0;
}

// "3,7,10-12": slots in the order given.
std::vector<int> ParseSlots(const std::string& text) {
  // The text is split at commas, and each piece is N or N-M. For example "3,7,10-12" gives 3, 7,
  // 10, 11, 12.
  std::vector<int> slots;
  for (size_t start = 0; start <= text.size();) {
    size_t comma = text.find(',', start);
    std::string part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    // After the last comma, start jumps beyond the end, which ends the loop after this piece.
    start = comma == std::string::npos ? text.size() + 1 : comma + 1;
    // The search starts at 1, so a leading '-' stays in the first number and is refused there.
    size_t dash = part.find('-', 1);
    auto slot = [&](const std::string& s) {
      auto n = ParseInt32(s);
      if (!n || s.find_first_of(" $+-") != std::string::npos || *n < 1 || *n > kSlotCount)
        throw Failure("not a slot list (numbers 1-" + std::to_string(kSlotCount) + "): " + text);
      return *n;
    };
    int first = slot(part.substr(0, dash)), last = dash == std::string::npos ? first : slot(part.substr(dash + 1));
    // A descending range such as 12-10 is refused.
    if (last < first) throw Failure("not a slot list: " + text);
    for (int n = first; n <= last; ++n) slots.push_back(n);
  }
  return slots;
}

// --from defaults to the current time. With --selected, slots come in the order listed, empty ones
// are dropped, and the command fails when none remains; without it, every used slot is exported.
int CmdIcsExport(const Options& o) {
  Expect(o, 2, {});
  Session s(o);
  TEventRec from{};
  if (!o.from.empty()) {
    from = ParseMoment(o.from, true);
  } else {
    ResetEvent(from);
    GetNow(s.os, from);
  }
  s.Load(o.positional[0]);
  std::vector<TEventRec> events;
  if (o.selected.empty()) {
    for (const TEventRec& e : s.store().Work.Events)
      if (e.Slot != 0) events.push_back(e);
  } else {
    for (int n : ParseSlots(o.selected))
      if (SlotRec(s.store(), n).Slot != 0) events.push_back(SlotRec(s.store(), n));
    if (events.empty()) throw Failure("none of the slots " + o.selected + " holds an event");
  }
  const TIcsExportOptions options{o.edition, from, UtcStampNow()};
  // As with SaveWork, a nonzero answer means the write failed.
  if (WriteWholeFile(s.os, o.positional[1], EventsToIcs(events, options)))
    throw Failure("cannot write " + o.positional[1]);
  return 0;
}

// The work file is saved only when at least one event was added, and the exit status is 1 when any
// event was skipped.
int CmdIcsImport(const Options& o) {
  Expect(o, 2, {"--replace"});
  Session s(o);
  s.Load(o.positional[0], true);
  std::string text;
  if (!ReadFileBytes(s.os, o.positional[1], text)) throw Failure("cannot open " + o.positional[1]);
  TIcsImportReport rep =
      ImportIcs(s.store(), o.edition, text, o.flags.count("--replace") > 0, SystemUtcToLocal);
  if (rep.NotICalendar)
    throw Failure(o.positional[1] + " is not an iCalendar file (it does not begin with BEGIN:VCALENDAR)");
  for (const TIcsSkipped& k : rep.Skipped)
    std::fprintf(stderr, "vellctl: %s: skipped \"%s\": %s\n", o.positional[1].c_str(), k.Event.c_str(),
                 k.Reason.c_str());
  if (rep.Added > 0) s.Save();
  Print(std::to_string(rep.Added) + " added, " + std::to_string(rep.Skipped.size()) + " skipped");
  return rep.Skipped.empty() ? 0 : 1;
}

// Needs no work file: the clock text is formatted from the given moment, the --events count (0 if
// absent) and the 12-hour flag. The format arrives as UTF-8 and is converted to the edition's
// text, then back for printing.
int CmdClock(const Options& o) {
  Expect(o, 2, {"--twelve-hour"});
  Session s(o);
  s.store().SetNow(ParseMoment(o.positional[1], true));
  s.store().SetEventsToday(o.events);
  s.app->Tuning.TwelveHour = BoolByte(o.flags.count("--twelve-hour") > 0);
  Print(ToUtf8(o.edition, FormatClock(*s.app, FromUtf8(o.edition, o.positional[0]))));
  return 0;
}

int CmdHistory(const Options& o) {
  Expect(o, 1, {});
  Session s(o);
  s.Load(o.positional[0]);
  // Empty log lines are skipped.
  for (const auto& line : s.store().Work.ReminderLog)
    if (line.Size() > 0) Print(ToUtf8(o.edition, line.View()));
  return 0;
}

// Pads a UTF-8 text with spaces to a width in characters.
std::string Pad(const std::string& utf8, size_t width) {
  // Counts characters as the bytes that are not UTF-8 continuation bytes (10xxxxxx).
  size_t chars = 0;
  for (unsigned char c : utf8) chars += (c & 0xC0) != 0x80;
  // A text already at or over the width still gets one space, so columns stay apart: "slot" at
  // width 6 gets two spaces, and a 7-character text at width 6 gets one.
  return chars >= width ? utf8 + " " : utf8 + std::string(width - chars, ' ');
}

int CmdList(const Options& o) {
  Expect(o, 1, {});
  Session s(o);
  s.Load(o.positional[0]);
  const Texts& t = TextsOf(o.edition);
  auto u = [&](const std::string& b) { return ToUtf8(o.edition, b); };
  Print(Pad("slot", 6) + Pad("date and time", 18) + Pad("period", 14) + Pad("cycle", 7) +
        Pad("action", 22) + Pad("flags", 7) + "message");
  for (int n = 1; n <= kSlotCount; ++n) {
    const TEventRec& e = SlotRec(s.store(), n);
    if (e.Slot == 0) continue;
    // Actions 0 to 9 are melodies, and 10 to 16 are named from ActionNames at Action - 10;
    // anything above 16 is shown as its bare number.
    std::string action = e.Action <= 9 ? "melody " + std::to_string(e.Action)
                                       : u(NameOrNumber(t.ActionNames, long(e.Action) - 10));
    if (e.Action > 16) action = std::to_string(e.Action);
    // Voice and batch actions also show their file name.
    if (e.Action == kActionVoice || e.Action == kActionBatch)
      action.append(" ").append(u(e.FileName.Get()));
    // One letter per flag, or '-' when it is clear, always five characters.
    std::string flags;
    flags += e.DeleteAfterUse ? 'D' : '-';
    flags += e.RealTime ? 'R' : '-';
    flags += e.Disabled ? 'X' : '-';
    flags += e.ShowMessage ? 'S' : '-';
    flags += e.Influence ? 'I' : '-';
    char when[32];
    std::snprintf(when, sizeof when, "%04u-%02u-%02u %02u:%02u", unsigned(e.Year),
                  unsigned(e.Month), unsigned(e.Day), unsigned(e.Hour), unsigned(e.Minute));
    Print(Pad(std::to_string(n), 6) + Pad(when, 18) + Pad(u(NameOrNumber(t.PeriodNames, e.Period)), 14) +
          Pad(std::to_string(e.Cycle), 7) + Pad(action, 22) + Pad(flags, 7) + u(e.Message.Get()));
  }
  return 0;
}

// The password from a file (its first line) or the environment; never
// echoed, never written anywhere.
std::string CalDavPassword(const Options& o, OsSeam& os) {
  // Only the first line of the file is used: the text up to the first CR or LF, or all of it when
  // there is none.
  if (!o.passwordFile.empty()) {
    std::string text;
    if (!ReadFileBytes(os, o.passwordFile, text)) throw Failure("cannot read " + o.passwordFile);
    return text.substr(0, text.find_first_of("\r\n"));
  }
  const char* env = std::getenv("ZEL_CALDAV_PASSWORD");
  if (!env) throw Failure("no password: set ZEL_CALDAV_PASSWORD or give --password-file");
  return env;
}

// The user and the password are checked first. Without the Windows transport the command fails
// only after that.
int CmdCalDavSync(const Options& o) {
  Expect(o, 2, {});
  if (o.user.empty()) throw Failure("caldav-sync needs --user");
  Session s(o);
  const std::string password = CalDavPassword(o, s.os);
#ifndef _WIN32
  (void)password;
  throw Failure("this vellctl has no CalDAV transport; the Windows build's vellctl.exe syncs");
#else
  const std::string& work = o.positional[0];
  std::string error;
  std::unique_ptr<DavClient> dav = MakeDavTransport(o.edition, o.positional[1], o.user, password, error);
  // Not the address itself: a refused one may hold a password.
  if (!dav) throw Failure("the calendar's address is refused: " + error);
  s.Load(work, true);
  TEventRec now{};
  ResetEvent(now);
  GetNow(s.os, now);
  s.store().SetNow(now);
  TSyncSetup setup;
  setup.edition = o.edition;
  setup.url = o.positional[1];
  setup.statePath = SyncStatePath(work);
  setup.now = now;
  setup.stampUtc = UtcStampNow();
  setup.toLocal = SystemUtcToLocal;
  // Saving goes back to WORK through SaveWork, as in Session::Save, but the answer is returned
  // instead of thrown.
  setup.saveTable = [&] { return SaveWork(s.store(), s.os, work); };
  const TSyncReport r = RunSyncPass(s.store(), s.os, *dav, setup);
  for (const std::string& c : r.Conflicts) std::fprintf(stderr, "vellctl: conflict: %s\n", c.c_str());
  for (const TIcsSkipped& k : r.NotMapped)
    std::fprintf(stderr, "vellctl: left on the server \"%s\": %s\n", k.Event.c_str(), k.Reason.c_str());
  for (const std::string& l : r.Later) std::fprintf(stderr, "vellctl: for the next pass: %s\n", l.c_str());
  if (r.Stopped) std::fprintf(stderr, "vellctl: the sync stopped: %s\n", r.StopReason.c_str());
  Print(std::to_string(r.Sent) + " sent, " + std::to_string(r.Received) + " received, " +
        std::to_string(r.RemovedOnServer) + " deleted on the server, " + std::to_string(r.RemovedHere) +
        " removed here, " + std::to_string(r.Conflicts.size()) + " conflicts");
  // Conflicts, unmapped events and deferred items are reported above; the status is 1 unless the
  // report says Complete.
  return r.Complete() ? 0 : 1;
#endif
}

}  // namespace

// The code page is set before the command runs, so every command reads and writes texts in it.
// help is checked after the other commands, and any other word is a Failure. Exceptions other than
// Failure are not caught here.
int RunVellctl(const std::vector<std::string>& args) {
  try {
    Options o = Parse(args);
    UseCodePage(o);
    if (o.command == "due") return CmdDue(o);
    if (o.command == "today") return CmdToday(o);
    if (o.command == "run") return CmdRun(o);
    if (o.command == "export") return CmdExport(o);
    if (o.command == "import") return CmdImport(o);
    if (o.command == "ics-export") return CmdIcsExport(o);
    if (o.command == "ics-import") return CmdIcsImport(o);
    if (o.command == "clock") return CmdClock(o);
    if (o.command == "history") return CmdHistory(o);
    if (o.command == "list") return CmdList(o);
    if (o.command == "caldav-sync") return CmdCalDavSync(o);
    if (o.command == "help" || o.command == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    throw Failure("unknown command: " + o.command);
  } catch (const Failure& f) {
    std::fprintf(stderr, "vellctl: %s\n%s", f.what(), kUsage);
    return 2;
  }
}

}  // namespace zel
