/*
 * Converts events to and from a text line of TAB-separated key:value fields, and runs a whole
 * export or import for the editor. RunExchange resets the report and sends the request to one of
 * three paths: export (line format or iCalendar), iCalendar import, or line-format import. The
 * Exchange struct bundles the store, the OS seam, the window side and the edition for these paths.
 * Each path fills the ExchangeReport as it goes and returns true when something failed. A path
 * that changed the table recounts today's events; paths that changed the table reload the editor
 * when it is open.
 */
#include "events/exchange.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "toolkit/whole_file.h"
#include "events/calendar.h"
#include "events/event_table.h"
#include "events/ical_export.h"
#include "events/ical_import.h"
#include "toolkit/text_utils.h"

namespace zel {
namespace {

// The order of these keys sets the field order that EventToLine writes, and it indexes kKeys.
// kMinute through kYear must stay adjacent and in this order, because LineToEvent stores them at
// dt[k - kMinute].
enum Key {
  kInfluence, kDisable, kRealTime, kDeleteAfterUse, kShowMessage, kWeek, kMessage, kFileName,
  kCategory, kCycle, kDuration, kPeriod, kAction, kMinute, kHour, kDay, kMonth, kYear, kKeyCount
};

constexpr std::string_view kKeys[kKeyCount] = {
    "vell1_influence", "vell1_disable", "vell1_realtime", "vell1_deleteafteruse",
    "vell1_showmessage", "vell1_week", "vell1_message", "vell1_filename", "vell1_category",
    "vell1_cycle", "vell1_duration", "vell1_period", "vell1_action", "vell1_minute",
    "vell1_hour", "vell1_day", "vell1_month", "vell1_year"};

const char* Flag(std::uint8_t b) { return b ? "1" : "0"; }

// A numeric field takes the value only when it is a number within range;
// otherwise it keeps what it had. (Fields are packed: pass values, not
// references.)
std::int32_t InRange(std::string_view value, long lo, long hi, std::int32_t old) {
  // Example: with the range 0..10, "7" gives 7, while "12" or "x" keeps old, which after
  // ResetEvent is the default.
  auto n = ParseInt32(value);
  return n && *n >= lo && *n <= hi ? *n : old;
}

std::uint8_t FlagValue(std::string_view value) {
  auto n = ParseInt32(value);
  // Any nonzero number counts as set; an empty or non-numeric value counts as clear.
  return BoolByte(n && *n != 0);
}

}  // namespace

// Influence comes first and has no leading TAB; each later field is preceded by one. Message and
// file name are written as they are, so a value is cut only at a TAB.
std::string EventToLine(const TEventRec& e) {
  std::string s;
  s.reserve(200);
  auto field = [&](Key k, std::string_view v) {
    if (k != kInfluence) s.push_back('\t');
    s.append(kKeys[k]);
    s.push_back(':');
    s.append(v);
  };
  field(kInfluence, Flag(e.Influence));
  field(kDisable, Flag(e.Disabled));
  field(kRealTime, Flag(e.RealTime));
  field(kDeleteAfterUse, Flag(e.DeleteAfterUse));
  field(kShowMessage, Flag(e.ShowMessage));
  field(kWeek, std::to_string(e.WeekMask));
  field(kMessage, e.Message.View());
  field(kFileName, e.FileName.View());
  field(kCategory, std::to_string(e.Category));
  field(kCycle, std::to_string(e.Cycle));
  field(kDuration, std::to_string(e.Duration));
  field(kPeriod, std::to_string(e.Period));
  field(kAction, std::to_string(e.Action));
  field(kMinute, std::to_string(e.Minute));
  field(kHour, std::to_string(e.Hour));
  field(kDay, std::to_string(e.Day));
  field(kMonth, std::to_string(e.Month));
  field(kYear, std::to_string(e.Year));
  return s;
}

bool LineToEvent(std::string_view line, TEventRec& e) {
  // An empty line is rejected before e is touched.
  if (line.empty()) return true;
  // Starts from the defaults, so a field that is missing or out of range leaves its default.
  ResetEvent(e);
  // The reserved tail is not part of the format; a fresh record has it clear.
  std::memset(e.Reserved136, 0, sizeof e.Reserved136);
  long dt[5] = {-1, -1, -1, -1, -1};  // minute, hour, day, month, year

  size_t start = 0;
  // Splits the line on TABs. With no TAB left, start is moved past the end to stop the loop.
  // Example: in "a:1\tb:2", the first field is "a:1" and start becomes 4; no TAB follows, so the
  // field is "b:2" and start becomes 8, which ends the loop.
  while (start <= line.size()) {
    size_t tab = line.find('\t', start);
    std::string_view f = line.substr(start, tab == std::string_view::npos ? line.npos : tab - start);
    start = tab == std::string_view::npos ? line.size() + 1 : tab + 1;
    if (f.empty()) continue;
    size_t colon = f.find(':');
    // Fields with no colon, or with an empty key, are skipped. Only the first colon splits a
    // field, so a value may itself contain colons.
    if (colon == std::string_view::npos || colon == 0) continue;
    std::string_view key = f.substr(0, colon), value = f.substr(colon + 1);
    int k = 0;
    while (k < kKeyCount && kKeys[k] != key) ++k;
    switch (k) {
      case kInfluence: e.Influence = FlagValue(value); break;
      case kDisable: e.Disabled = FlagValue(value); break;
      case kRealTime: e.RealTime = FlagValue(value); break;
      case kDeleteAfterUse: e.DeleteAfterUse = FlagValue(value); break;
      case kShowMessage: e.ShowMessage = FlagValue(value); break;
      case kWeek:
        e.WeekMask = static_cast<decltype(e.WeekMask)>(InRange(value, 0, 127, e.WeekMask));
        break;
      case kMessage: e.Message.Set(value); break;
      case kFileName: e.FileName.Set(value); break;
      case kCategory:
        e.Category = static_cast<decltype(e.Category)>(InRange(value, 0, 10, e.Category));
        break;
      case kCycle:
        e.Cycle = static_cast<decltype(e.Cycle)>(InRange(value, kCycleMin, kCycleMax, e.Cycle));
        break;
      case kDuration:
        e.Duration = static_cast<decltype(e.Duration)>(InRange(value, 0, 50000, e.Duration));
        break;
      case kPeriod:
        e.Period = static_cast<decltype(e.Period)>(InRange(value, 0, kPeriodKinds - 1, e.Period));
        break;
      case kAction:
        e.Action = static_cast<decltype(e.Action)>(InRange(value, 0, 16, e.Action));
        break;
      case kMinute:
      case kHour:
      case kDay:
      case kMonth:
      // A date or time part that is absent or non-numeric stays -1, and SetDateTime judges the
      // whole date and time.
      case kYear: dt[k - kMinute] = ParseInt32(value).value_or(-1); break;
      default: break;  // unknown key
    }
  }
  return SetDateTime(e, dt[4], dt[3], dt[2], dt[1], dt[0]);
}

namespace {

// What one exchange works with.
struct Exchange {
  TEventStore& store;
  OsSeam& os;
  WindowSide& windows;
  Edition edition;
};

// The events an export takes: every one in use, or the selected slots
// that still hold one, in the selection's order.
std::vector<TEventRec> EventsToExport(const TEventStore& store, bool selected,
                                      const std::vector<int>& slots) {
  // With no selection, the events are taken in slot order; selected slots that are out of range or
  // free are dropped without notice.
  std::vector<TEventRec> events;
  if (!selected) {
    for (const TEventRec& e : store.Work.Events)
      if (e.Slot != 0) events.push_back(e);
  } else {
    for (int slot : slots)
      if (slot >= 1 && slot <= kSlotCount && SlotRec(store, slot).Slot != 0)
        events.push_back(SlotRec(store, slot));
  }
  return events;
}

bool Export(const Exchange& x, const TExchangeRequest& request, ExchangeReport& rep) {
  const std::vector<TEventRec> events =
      EventsToExport(x.store, request.SelectedOrReplace, request.Slots);
  // Accepted counts the events written, even when the write then fails.
  rep.Accepted = static_cast<int>(events.size());
  // The selected events were all freed meanwhile: an empty export must not
  // replace the file the user chose.
  if (request.SelectedOrReplace && events.empty()) {
    rep.NothingToExport = true;
    return true;
  }
  std::string text;
  if (request.ICalendar) {
    text = EventsToIcs(events, {x.edition, x.store.Today().Now, UtcStampNow()});
  } else {
    for (const TEventRec& e : events) text += EventToLine(e) + "\r\n";
  }
  // Written whole, in one step: a failed export leaves an older file intact.
  if (WriteWholeFile(x.os, request.File, text, &rep.NotOpened)) {
    rep.ReadError = !rep.NotOpened;
    return true;
  }
  CountDueToday(x.store, x.edition);
  return false;
}

// An iCalendar file: what maps is added, what does not is left out and
// counted; a file that is not iCalendar changes nothing.
bool ImportICalendar(const Exchange& x, const std::string& file, bool replace,
                     ExchangeReport& rep) {
  std::string text;
  if (!ReadFileBytes(x.os, file, text)) {
    rep.NotOpened = true;
    return true;
  }
  // Replacing or joining is done inside ImportIcs; this path only reports the result and reloads
  // the editor.
  const TIcsImportReport got = ImportIcs(x.store, x.edition, text, replace, SystemUtcToLocal);
  rep.NotICalendar = got.NotICalendar;
  rep.Accepted = got.Added;
  if (got.NotICalendar) return true;
  if (got.Added > 0 && x.windows.EditorOpen()) x.windows.PostEditorReload();
  // Events that could not be mapped make the run count as failed, even when others were added.
  return !got.Skipped.empty();
}

bool Import(const Exchange& x, const std::string& file, bool replace, ExchangeReport& rep) {
  TEventStore& store = x.store;
  // The file is opened in binary mode, so the line ends are split by hand below.
  std::FILE* f = x.os.OpenStream(file, "rb");
  if (!f) {
    rep.NotOpened = true;
    return true;
  }
  // A replacing import fills a scratch table, so that a wrong or empty file
  // cannot wipe the user's events.
  std::unique_ptr<TEventRec[]> saved;
  if (replace) {
    saved.reset(new TEventRec[kSlotCount]);
    // The saved copy is taken before ClearEvents, which frees every slot; the restore below puts
    // it back when the new table is rejected.
    std::memcpy(saved.get(), store.Work.Events, sizeof store.Work.Events);
    ClearEvents(store);
  }
  bool failed = false;
  std::string line;
  int lineNo = 0;
  int c;
  bool eof = false;
  while (!eof) {
    line.clear();
    while ((c = std::fgetc(f)) != EOF && c != '\n') line.push_back(static_cast<char>(c));
    if (c == EOF) {
      eof = true;
      if (std::ferror(f)) {
        rep.ReadError = true;
        failed = true;
        break;
      }
      if (line.empty()) break;
    }
    ++lineNo;
    // Strips one CR of a CR LF ending. Empty lines are skipped but still counted, so RejectedLines
    // stays true to the file's line numbers.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    TEventRec e;
    // A rejected line does not stop the import; it is listed and the run counts as failed.
    if (LineToEvent(line, e)) {
      rep.RejectedLines.push_back(lineNo);
      failed = true;
      continue;
    }
    // A full table stops the import; AppendEvent has already shown the limit message, owned by the
    // main window.
    if (AppendEvent(store, x.os, x.edition, e, x.os.MainWindow())) {
      rep.TableFull = true;
      failed = true;
      break;
    }
    ++rep.Accepted;
  }
  std::fclose(f);
  // The old table comes back when the replacing import accepted nothing or hit a read error. After
  // a table-full stop with some events accepted, the partial new table stays.
  if (replace && (rep.Accepted == 0 || rep.ReadError))
    std::memcpy(store.Work.Events, saved.get(), sizeof store.Work.Events);
  // A read error returns before the editor reload and the recount.
  if (rep.ReadError) return true;
  if (x.windows.EditorOpen()) x.windows.PostEditorReload();
  CountDueToday(store, x.edition);
  return failed;
}

}  // namespace

bool RunExchange(TEventStore& store, OsSeam& os, WindowSide& windows, Edition edition,
                 const TExchangeRequest& request, ExchangeReport* report) {
  ExchangeReport local;
  // A caller that passes no report still gets the result; the local report then takes the details.
  ExchangeReport& rep = report ? *report : local;
  rep = ExchangeReport{};
  // The archive attribute is set on the request's file before either direction runs.
  os.SetAttributes(request.File, kAttrArchive);
  const Exchange x{store, os, windows, edition};
  if (request.Export)
    rep.Failed = Export(x, request, rep);
  else if (request.ICalendar)
    rep.Failed = ImportICalendar(x, request.File, request.SelectedOrReplace, rep);
  else
    rep.Failed = Import(x, request.File, request.SelectedOrReplace, rep);
  return rep.Failed;
}

}  // namespace zel
