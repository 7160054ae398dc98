/*
 * Checks iCalendar export and import of event records. EventsToIcs writes each record as a VEVENT
 * whose DTSTART is the event's first due minute at or after a given moment and whose RRULE follows
 * its period kind. It adds a companion VEVENT for an anniversary's eve. ReadIcs maps the VEVENTs
 * of a file into records, turning UTC and zoned times into local ones through a callback and
 * listing each event it cannot map with a reason. ImportIcs applies such a reading to a
 * TEventStore by joining or replacing, and round trips compare records through EventToLine, which
 * leaves out the slot.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "events/calendar.h"
#include "events/event_store.h"
#include "events/exchange.h"
#include "events/ical_export.h"
#include "events/ical_import.h"
#include "events/ical_text.h"
#include "events/occurrence.h"
#include "toolkit/codepage.h"
#include "support/make_event.h"

namespace zel {
namespace {

using test::MakeEvent;

// The local clock of the tests: three hours east of UTC, all year.
bool Moscow(std::int64_t utc, std::int64_t& local) {
  // Times are counted in minutes, so 180 is three hours: 22:30 UTC becomes 01:30 the next day.
  local = utc + 180;
  return true;
}

TEventRec At(int y, int mo, int d, int h, int mi) { return MakeProbe(MakeEvent(y, mo, d, h, mi)); }

std::string Export(Edition edition, const std::vector<TEventRec>& events,
                   const TEventRec& from = At(2026, 12, 13, 10, 0)) {
  // Exports from 2026-12-13 10:00, a Sunday, unless told otherwise, with a fixed UTC stamp text so
  // the output does not depend on the clock.
  return EventsToIcs(events, {edition, from, "20261213T100000Z"});
}

// The one VEVENT of an exported event, unfolded, as "NAME:VALUE" lines.
std::vector<std::string> Unfolded(const std::string& file) {
  std::vector<std::string> out;
  for (const TIcalLine& l : ParseIcalLines(file)) out.push_back(l.Name + ":" + l.Value);
  return out;
}
bool Has(const std::vector<std::string>& lines, const std::string& line) {
  for (const auto& l : lines)
    if (l == line) return true;
  return false;
}

// Every field the record stores (the slot and the reserved bytes apart).
std::string Fields(const TEventRec& e) { return EventToLine(e); }

// From Sunday 2026-12-13 10:00 each kind starts at its next due minute. Daily 9:00 has passed, so
// it starts on the 14th. A mask with bit 0 (Monday) and bit 6 (Sunday) has missed today's 8:00, so
// it starts Monday the 14th. Every six hours from 22:15 divides the day into 4:15, 10:15, 16:15
// and 22:15, and 48 hours becomes every second day. Five hours from 1 December 22:15 steps 56
// times to the 13th at 14:15. English hourly events ignore the stored minute.
TEST(IcsExport, RuleOfEachKindStartsAtItsFirstDueMinute) {
  struct Case {
    const char* name;
    TEventRec event;
    Edition edition;
    const char* start;
    const char* rule;  // empty: none
  };
  auto ev = [](int y, int mo, int d, int h, int mi, int kind, int cycle = 2, int mask = 0) {
    TEventRec e = MakeEvent(y, mo, d, h, mi, kind);
    e.Cycle = cycle;
    e.WeekMask = static_cast<std::uint8_t>(mask);
    return e;
  };
  const Case cases[] = {
      {"one-shot keeps its moment", ev(2005, 3, 7, 9, 5, 0), Edition::Russian, "20050307T090500", ""},
      {"hourly at its minute", ev(1990, 1, 1, 3, 20, 1), Edition::Russian, "20261213T102000",
       "FREQ=HOURLY;BYMINUTE=20"},
      {"hourly on the hour in English", ev(1990, 1, 1, 3, 20, 1), Edition::English,
       "20261213T100000", "FREQ=HOURLY;BYMINUTE=0"},
      {"daily, today's time passed", ev(1990, 1, 1, 9, 0, 2), Edition::Russian, "20261214T090000",
       "FREQ=DAILY"},
      {"weekdays Mon+Sun", ev(1990, 1, 1, 8, 0, 3, 2, 1 | 64), Edition::Russian, "20261214T080000",
       "FREQ=WEEKLY;BYDAY=MO,SU"},
      {"day 31 skips short months", ev(1990, 1, 31, 7, 0, 4), Edition::Russian, "20261231T070000",
       "FREQ=MONTHLY;BYMONTHDAY=31"},
      {"even days", ev(1990, 1, 1, 11, 0, 5), Edition::Russian, "20261214T110000",
       "FREQ=DAILY;BYMONTHDAY=2,4,6,8,10,12,14,16,18,20,22,24,26,28,30"},
      {"odd days", ev(1990, 1, 1, 11, 0, 6), Edition::Russian, "20261213T110000",
       "FREQ=DAILY;BYMONTHDAY=1,3,5,7,9,11,13,15,17,19,21,23,25,27,29,31"},
      {"29 February only in leap years", ev(2004, 2, 29, 12, 0, 7), Edition::Russian,
       "20280229T120000", "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29"},
      {"jubilee", ev(1970, 6, 10, 12, 0, 8), Edition::Russian, "20270610T120000",
       "FREQ=YEARLY;BYMONTH=6;BYMONTHDAY=10"},
      // Started decades back: the program counts 29 February 1900 too.
      {"period days from 1899", ev(1899, 12, 31, 6, 30, 9, 7), Edition::Russian, "20261219T063000",
       "FREQ=DAILY;INTERVAL=7"},
      {"period days not started yet", ev(2027, 2, 1, 6, 30, 9, 3), Edition::Russian,
       "20270201T063000", "FREQ=DAILY;INTERVAL=3"},
      {"period hours dividing the day", ev(2026, 12, 1, 22, 15, 10, 6), Edition::Russian,
       "20261213T101500", "FREQ=DAILY;BYHOUR=4,10,16,22;BYMINUTE=15"},
      {"period hours, whole days", ev(2026, 12, 1, 22, 15, 10, 48), Edition::Russian,
       "20261213T221500", "FREQ=DAILY;INTERVAL=2"},
      {"period hours otherwise", ev(2026, 12, 1, 22, 15, 10, 5), Edition::Russian,
       "20261213T141500", "FREQ=HOURLY;INTERVAL=5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto lines = Unfolded(Export(c.edition, {c.event}));
    EXPECT_TRUE(Has(lines, std::string("DTSTART:") + c.start));
    // An empty rule means the VEVENT has no RRULE line at all.
    if (*c.rule) {
      EXPECT_TRUE(Has(lines, std::string("RRULE:") + c.rule));
    } else {
      for (const auto& l : lines) EXPECT_NE(l.rfind("RRULE:", 0), 0u) << l;
    }
    // Events that fall due at some point never carry an EXDATE.
    for (const auto& l : lines) EXPECT_NE(l.rfind("EXDATE:", 0), 0u) << l;
  }
}

// Scans minute by minute with IsDue from 27 February 2027 23:50, across the end of February, for
// up to 64 days. FirstDueMinute must give the same minute, or none when the scan finds none.
TEST(IcsExport, FirstDueMinuteIsTheFirstMinuteTheDueTestHolds) {
  // Against the due test itself, minute by minute, over nine weeks.
  const TEventRec from = At(2027, 2, 27, 23, 50);
  std::vector<TEventRec> events;
  for (int kind : {1, 2, 3, 4, 5, 6, 9, 10})
    for (int variant = 0; variant < 3; ++variant) {
      // Three variants per kind: stored in 2027, 1997 and 1967, on 28 February, 29 March and 30
      // April, at 00:00, 11:29 and 22:58.
      TEventRec e = MakeEvent(2027 - variant * 30, 2 + variant, 28 + variant, variant * 11, variant * 29, kind);
      // Masks 4, 0x20 and 0x10 pick one weekday each, and the cycles are 2, 7 and 26.
      e.WeekMask = static_cast<std::uint8_t>(variant == 0 ? 4 : 0x41 >> variant);
      e.Cycle = variant == 0 ? 2 : variant == 1 ? 7 : 26;
      events.push_back(e);
    }
  for (Edition edition : {Edition::Russian, Edition::English})
    for (const TEventRec& e : events) {
      std::optional<TEventRec> want;
      for (TEventRec p = from; DaysBetween(from, p) < 64; AddMinute(p))
        if (IsDue(edition, e, p, false, false)) {
          want = p;
          break;
        }
      auto got = FirstDueMinute(edition, e, from);
      SCOPED_TRACE(Fields(e));
      ASSERT_EQ(got.has_value(), want.has_value());
      if (want) {
        EXPECT_TRUE(SameMoment(*got, *want))
            << IcalTimeText(got->Year, got->Month, got->Day, got->Hour, got->Minute);
      }
    }
}

// A weekday event with no days, 29 February 2100 (not a leap year) and hour 25 never fall due.
// Each is written at the export moment with that same moment excluded and no RRULE, so a calendar
// shows no occurrence.
TEST(IcsExport, NeverDueEventsKeepOnlyAnExcludedStart) {
  TEventRec noDays = MakeEvent(2000, 1, 1, 8, 0, kPeriodWeekdays);
  TEventRec leap2100 = MakeEvent(2100, 2, 29, 8, 0, kPeriodOnce);
  TEventRec damaged = MakeEvent(2030, 1, 1, 8, 0, kPeriodOnce);
  damaged.Hour = 25;
  for (const TEventRec& e : {noDays, leap2100, damaged}) {
    auto lines = Unfolded(Export(Edition::Russian, {e}));
    EXPECT_TRUE(Has(lines, "DTSTART:20261213T100000"));
    EXPECT_TRUE(Has(lines, "EXDATE:20261213T100000"));
    for (const auto& l : lines) EXPECT_NE(l.rfind("RRULE:", 0), 0u) << l;
  }
}

// The eve starts at midnight of the day before the stored date, in the first year it falls due. 1
// March 2004 gives 29 February, due only in leap years, so 2028. 1 March 2005 gives 28 February
// 2027, since 2026's has passed, and 1 January gives 31 December 2026. The eve's UID holds the
// slot with an -eve suffix and points back through RELATED-TO.
TEST(IcsExport, JubileeEveIsACompanionAtMidnightOfTheStoredYearsEve) {
  struct Case {
    TEventRec event;
    const char* start;
    const char* rule;
  } cases[] = {
      // 1 March of a leap year: the eve is 29 February, in leap years only.
      {MakeEvent(2004, 3, 1, 9, 0, kPeriodJubilee, 0, "Свадьба", 7), "20280229T000000",
       "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29"},
      {MakeEvent(2005, 3, 1, 9, 0, kPeriodJubilee, 0, "Свадьба", 7), "20270228T000000",
       "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=28"},
      {MakeEvent(1970, 1, 1, 0, 0, kPeriodJubilee, 0, "Свадьба", 7), "20261231T000000",
       "FREQ=YEARLY;BYMONTH=12;BYMONTHDAY=31"},
  };
  for (const Case& c : cases) {
    auto lines = Unfolded(Export(Edition::Russian, {c.event}));
    auto eve = std::find(lines.begin(), lines.end(), "UID:zelmora-event-7-eve");
    ASSERT_NE(eve, lines.end());
    std::vector<std::string> part(eve, lines.end());
    EXPECT_TRUE(Has(part, std::string("DTSTART:") + c.start));
    EXPECT_TRUE(Has(part, std::string("RRULE:") + c.rule));
    EXPECT_TRUE(Has(part, "RELATED-TO:zelmora-event-7"));
    EXPECT_TRUE(Has(part, "SUMMARY:Завтра Юбилей: Свадьба"));
  }
}

// Each Cyrillic letter takes two bytes in UTF-8, so the 99-byte message needs several folds. Every
// physical line has at most 75 octets before its CRLF. A continuation's first byte after the space
// is never a UTF-8 continuation byte (10xxxxxx), so no character is split.
TEST(IcsExport, LinesAreFoldedAt75OctetsBetweenCharacters) {
  TEventRec e = MakeEvent(2005, 3, 7, 9, 5, 0, 0, "");
  std::string longText;
  for (int i = 0; i < 33; ++i) longText += "Жё;";
  e.Message.Set(Utf8ToCp1251(longText.substr(0, longText.size())));
  std::string file = Export(Edition::Russian, {e});
  size_t pos = 0;
  int continuations = 0;
  while (pos < file.size()) {
    size_t end = file.find("\r\n", pos);
    ASSERT_NE(end, std::string::npos);
    EXPECT_LE(end - pos, 75u);
    if (file[pos] == ' ') {
      ++continuations;
      EXPECT_NE(static_cast<unsigned char>(file[pos + 1]) & 0xC0, 0x80) << "a split character";
    }
    pos = end + 2;
  }
  EXPECT_GE(continuations, 2);
}

// Export then import gives the same records: every kind, both editions'
// texts, disabled events and the fields only our own properties carry.
TEST(IcsRoundTrip, GivesTheSameRecords) {
  for (Edition edition : {Edition::Russian, Edition::English}) {
    std::vector<TEventRec> events;
    // Semicolons, commas and backslashes are what SUMMARY has to escape.
    const std::string text = edition == Edition::Russian ? "Позвонить маме; купить хлеб, молоко\\да"
                                                         : "Call mum; buy bread, milk\\yes";
    // One event per period kind, on 29 or 28 February of a leap year, with each flag, action,
    // category, duration and file name varied by kind.
    for (int kind = 0; kind < kPeriodKinds; ++kind) {
      TEventRec e = MakeEvent(2004 + kind * 4, 2, 29 - kind % 2, kind, kind * 5, kind);
      e.Message.Set(FromUtf8(edition, text));
      e.Slot = static_cast<std::uint16_t>(kind + 1);
      e.Cycle = 2 + kind * 47;
      e.WeekMask = static_cast<std::uint8_t>(kind == kPeriodWeekdays ? 0 : kind * 11);
      e.Disabled = BoolByte(kind % 3 == 0);
      e.DeleteAfterUse = BoolByte(kind % 2 == 0);
      e.RealTime = BoolByte(kind % 4 == 1);
      e.ShowMessage = BoolByte(kind % 2 == 1);
      e.Influence = BoolByte(kind % 5 == 2);
      e.Action = static_cast<std::uint8_t>(kind + 6);
      e.Category = static_cast<std::uint8_t>(10 - kind);
      e.Duration = 59999 - kind;
      e.FileName.Set(kind % 2 ? "zvonok" : "");
      events.push_back(e);
    }
    // Texts SUMMARY cannot carry exactly: control bytes; a byte the page lacks.
    TEventRec odd = MakeEvent(2100, 2, 29, 23, 59, kPeriodOnce);
    // CR, LF, DEL and other control bytes must not reach the file raw, yet must come back
    // unchanged.
    odd.Message.Set(std::string("a\x01\rb\nc\x7f", 7));
    odd.FileName.Set(std::string("\x98\xff", 2));
    odd.Slot = 100;
    events.push_back(odd);
    // A byte the page leaves undefined still comes back through SUMMARY.
    TEventRec undefinedByte = MakeEvent(2026, 1, 1, 0, 0, kPeriodOnce);
    undefinedByte.Message.Set("x\x98y\x81");
    undefinedByte.Slot = 101;
    events.push_back(undefinedByte);
    TEventRec full = MakeEvent(2026, 1, 1, 0, 0, kPeriodDaily);
    // A message filling all 100 bytes with one letter.
    full.Message.Set(std::string(100, edition == Edition::Russian ? '\xDF' : 'W'));
    full.Slot = 1000;
    events.push_back(full);

    const std::string file = Export(edition, events);
    // Only tab, printable bytes and CR-LF pairs may appear in the file, whatever the records hold.
    for (size_t i = 0; i < file.size(); ++i) {
      unsigned char c = static_cast<unsigned char>(file[i]);
      bool lineEnd = (c == '\r' && file[i + 1] == '\n') || (c == '\n' && file[i - 1] == '\r');
      EXPECT_TRUE(c == '\t' || lineEnd || (c >= 0x20 && c != 0x7F)) << "a control byte at " << i;
    }
    TIcsReading back = ReadIcs(edition, file, Moscow);
    SCOPED_TRACE(edition == Edition::Russian ? "ru" : "en");
    for (const TIcsSkipped& k : back.Skipped) ADD_FAILURE() << k.Event << ": " << k.Reason;
    ASSERT_EQ(back.Events.size(), events.size());
    for (size_t i = 0; i < events.size(); ++i) {
      EXPECT_EQ(Fields(back.Events[i]), Fields(events[i]));
      // Records come back with every stored field equal, but with slot 0.
      EXPECT_EQ(int{back.Events[i].Slot}, 0);
    }
  }
}

// Dropping every line with the program's own X- prefix leaves only standard properties. The
// anniversary is then read as a plain yearly event on the same month, day and time, and the eve
// companion adds no event of its own.
TEST(IcsRoundTrip, ThroughACalendarThatDropsOurPropertiesAnAnniversaryStaysYearly) {
  TEventRec e = MakeEvent(2004, 3, 1, 9, 30, kPeriodJubilee, 0, "Свадьба", 7);
  std::string file = Export(Edition::Russian, {e}), copy;
  for (size_t pos = 0; pos < file.size();) {
    size_t end = file.find("\r\n", pos) + 2;
    if (file.compare(pos, 10, "X-ZELMORA-") != 0) copy += file.substr(pos, end - pos);
    pos = end;
  }
  TIcsReading r = ReadIcs(Edition::Russian, copy, Moscow);
  ASSERT_EQ(r.Events.size(), 1u);  // the eve comes with the anniversary
  EXPECT_TRUE(r.Skipped.empty());
  const TEventRec& back = r.Events[0];
  EXPECT_EQ(int{back.Period}, kPeriodAnnual);
  EXPECT_TRUE(SameMonthDayTime(back, e));
  EXPECT_EQ(back.Message.Get(), e.Message.Get());
}

// The comma is escaped in SUMMARY, and a disabled event is written as cancelled.
TEST(IcsRoundTrip, SummaryIsUtf8AndDisabledIsCancelled) {
  TEventRec e = MakeEvent(2026, 5, 1, 7, 0, kPeriodDaily, 0, "Зарядка, бег");
  e.Disabled = kTrue;
  auto lines = Unfolded(Export(Edition::Russian, {e}));
  EXPECT_TRUE(Has(lines, "SUMMARY:Зарядка\\, бег"));
  EXPECT_TRUE(Has(lines, "STATUS:CANCELLED"));
  EXPECT_TRUE(Has(lines, "UID:zelmora-event-1"));
}

// ---- files other calendars write ------------------------------------------

std::string Calendar(const std::string& body) {
  return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//Calendar//EN\r\n" + body +
         "END:VCALENDAR\r\n";
}
// Wraps properties in a VEVENT with a fixed UID and stamp, always with the summary Meeting.
std::string Event(const std::string& props) {
  return "BEGIN:VEVENT\r\nUID:x@example.com\r\nDTSTAMP:20260101T000000Z\r\n" + props +
         "SUMMARY:Meeting\r\nEND:VEVENT\r\n";
}

// A zone five hours behind UTC in winter and four behind from the second Sunday of March to the
// first Sunday of November.
const char* kNewYork =
    "BEGIN:VTIMEZONE\r\nTZID:America/New_York\r\n"
    "BEGIN:DAYLIGHT\r\nTZOFFSETFROM:-0500\r\nTZOFFSETTO:-0400\r\nDTSTART:20070311T020000\r\n"
    "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=2SU\r\nTZNAME:EDT\r\nEND:DAYLIGHT\r\n"
    "BEGIN:STANDARD\r\nTZOFFSETFROM:-0400\r\nTZOFFSETTO:-0500\r\nDTSTART:20071104T020000\r\n"
    "RRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=1SU\r\nTZNAME:EST\r\nEND:STANDARD\r\n"
    "END:VTIMEZONE\r\n";

// Times end up local at UTC+3. 09:30 New York in January is 14:30 UTC and so 17:30, and in July it
// is 13:30 UTC and so 16:30. Rules map to kinds with the stored date moved to the first
// occurrence. BYMONTHDAY=31 from 15 January gives 31 January. BYDAY=TU every second week from
// Monday 4 January gives Tuesday the 5th with a 14-day cycle. BYHOUR=2,10,18 from 05:00 gives
// 10:00 every 8 hours. A weekly rule without BYDAY takes its start's weekday: 8 January 2027 is a
// Friday, mask 16.
TEST(IcsImport, MapsWhatOtherCalendarsWrite) {
  struct Case {
    const char* name;
    std::string props;
    int kind;
    const char* stored;  // YYYY-MM-DD hh:mm
    int cycle = 2;
    int mask = 0;
  };
  const Case cases[] = {
      {"floating one-shot", "DTSTART:20270115T093000\r\n", 0, "2027-01-15 09:30"},
      {"all-day", "DTSTART;VALUE=DATE:20270115\r\nDTEND;VALUE=DATE:20270116\r\n", 0, "2027-01-15 00:00"},
      {"UTC to local", "DTSTART:20270115T223000Z\r\n", 0, "2027-01-16 01:30"},
      {"zone in winter", "DTSTART;TZID=America/New_York:20270115T093000\r\n", 0, "2027-01-15 17:30"},
      {"zone in summer", "DTSTART;TZID=\"America/New_York\":20270715T093000\r\n", 0, "2027-07-15 16:30"},
      {"named UTC zone", "DTSTART;TZID=UTC:20270115T093000\r\n", 0, "2027-01-15 12:30"},
      {"birthday", "DTSTART;VALUE=DATE:19800229\r\nRRULE:FREQ=YEARLY\r\n", 7, "1980-02-29 00:00"},
      {"yearly by month and day", "DTSTART:20270101T080000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYMONTHDAY=8\r\n",
       7, "2027-03-08 08:00"},
      {"hourly", "DTSTART:20270101T080000\r\nRRULE:FREQ=HOURLY\r\n", 1, "2027-01-01 08:00"},
      {"every 5 hours", "DTSTART:20270101T081700\r\nRRULE:FREQ=HOURLY;INTERVAL=5\r\n", 10,
       "2027-01-01 08:17", 5},
      {"daily", "DTSTART:20270101T070000\r\nRRULE:FREQ=DAILY;WKST=MO\r\n", 2, "2027-01-01 07:00"},
      {"every 3 days", "DTSTART:20270101T070000\r\nRRULE:FREQ=DAILY;INTERVAL=3\r\n", 9,
       "2027-01-01 07:00", 3},
      {"hours spread over the day", "DTSTART:20270101T050000\r\nRRULE:FREQ=DAILY;BYHOUR=2,10,18;BYMINUTE=0\r\n",
       10, "2027-01-01 10:00", 8},
      {"weekly on two days", "DTSTART:20270104T183000\r\nRRULE:FREQ=WEEKLY;BYDAY=MO,WE\r\n", 3,
       "2027-01-04 18:30", 2, 1 | 4},
      {"weekly on its start's day", "DTSTART:20270108T183000\r\nRRULE:FREQ=WEEKLY\r\n", 3,
       "2027-01-08 18:30", 2, 16},
      {"every second week", "DTSTART:20270104T183000\r\nRRULE:FREQ=WEEKLY;INTERVAL=2;BYDAY=TU\r\n", 9,
       "2027-01-05 18:30", 14},
      {"monthly by day", "DTSTART:20270115T120000\r\nRRULE:FREQ=MONTHLY;BYMONTHDAY=31\r\n", 4,
       "2027-01-31 12:00"},
      {"folded lines", "DTSTART:2027011\r\n 5T093000\r\n", 0, "2027-01-15 09:30"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TIcsReading r = ReadIcs(Edition::English, Calendar(kNewYork + Event(c.props)), Moscow);
    ASSERT_EQ(r.Events.size(), 1u) << (r.Skipped.empty() ? "" : r.Skipped[0].Reason);
    const TEventRec& e = r.Events[0];
    EXPECT_EQ(int{e.Period}, c.kind);
    char at[32];
    std::snprintf(at, sizeof at, "%04d-%02d-%02d %02d:%02d", e.Year, e.Month, e.Day, e.Hour, e.Minute);
    EXPECT_STREQ(at, c.stored);
    EXPECT_EQ(std::int32_t{e.Cycle}, c.cycle);
    EXPECT_EQ(int{e.WeekMask}, c.mask);
    EXPECT_EQ(e.Message.Get(), "Meeting");
    EXPECT_TRUE(e.ShowMessage);
  }
}

// Each event here uses something the mapping lacks and lands in Skipped, in file order, named by
// its summary and with a reason naming the cause. The plain daily event is kept, and the VTODO is
// ignored without a report. In the English edition an hourly rule must start on the hour.
TEST(IcsImport, ReportsWhatDoesNotMapAndKeepsTheRest) {
  struct Case {
    std::string props;
    const char* reason;
  } cases[] = {
      {"DTSTART:20270101T070000\r\nRRULE:FREQ=DAILY;COUNT=5\r\n", "COUNT"},
      {"DTSTART:20270101T070000\r\nRRULE:FREQ=WEEKLY;UNTIL=20270301T000000Z\r\n", "UNTIL"},
      {"DTSTART:20270101T070000\r\nRRULE:FREQ=MONTHLY;BYDAY=MO;BYSETPOS=-1\r\n", "BYSETPOS"},
      {"DTSTART:20270101T070000\r\nRRULE:FREQ=MONTHLY;BYDAY=2MO\r\n", "monthly by weekday"},
      {"DTSTART;TZID=Europe/Atlantis:20270101T070000\r\n", "Europe/Atlantis"},
      {"DTSTART:20270101T070000\r\nRRULE:FREQ=MINUTELY\r\n", "MINUTELY"},
      {"DTSTART:20270101T070000\r\nRRULE:FREQ=DAILY\r\nEXDATE:20270102T070000\r\n", "EXDATE"},
      {"DTSTART:20270101T070000\r\nRRULE:FREQ=DAILY;INTERVAL=1000\r\n", "1000 days"},
      {"DTSTART:20270101T070500\r\nRRULE:FREQ=HOURLY\r\n", "on the hour"},  // English
      {"DTSTART:2027-01-01\r\n", "DTSTART"},
      {"", "DTSTART"},
  };
  std::string body;
  for (const Case& c : cases) body += Event(c.props);
  body += Event("DTSTART:20270101T070000\r\nRRULE:FREQ=DAILY\r\n");
  body += "BEGIN:VTODO\r\nDTSTART:20270101T070000\r\nEND:VTODO\r\n";
  TIcsReading r = ReadIcs(Edition::English, Calendar(body), Moscow);
  ASSERT_EQ(r.Events.size(), 1u);
  EXPECT_EQ(int{r.Events[0].Period}, kPeriodDaily);
  ASSERT_EQ(r.Skipped.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(r.Skipped[i].Event, "Meeting");
    EXPECT_NE(r.Skipped[i].Reason.find(cases[i].reason), std::string::npos) << r.Skipped[i].Reason;
  }
}

// Fills slots 1 to 5 with daily events on 1 to 5 January. Table lists every record with its slot,
// so a test can see that nothing moved.
class IcsImportTable : public ::testing::Test {
 protected:
  TEventStore store;
  void SetUp() override {
    for (int n = 1; n <= 5; ++n) SlotRec(store, n) = MakeEvent(2026, 1, n, 9, 0, kPeriodDaily, 0, {}, n);
  }
  std::vector<std::string> Table() const {
    std::vector<std::string> t;
    for (const TEventRec& e : store.Work.Events) t.push_back(std::to_string(e.Slot) + " " + Fields(e));
    return t;
  }
};

// Files that are not calendars report NotICalendar and add nothing in both modes. A calendar whose
// only event is skipped leaves the table unchanged, even when replacing.
TEST_F(IcsImportTable, NonICalendarFilesChangeNothing) {
  const auto before = Table();
  for (std::string file : {std::string(""), std::string("vell1_minute:5\tvell1_hour:9\r\n"),
                           std::string("BEGIN:VCARD\r\nEND:VCARD\r\n"), std::string("\0\0\xff", 3)}) {
    for (bool replace : {false, true}) {
      TIcsImportReport rep = ImportIcs(store, Edition::Russian, file, replace, Moscow);
      EXPECT_TRUE(rep.NotICalendar);
      EXPECT_EQ(rep.Added, 0);
    }
  }
  // A calendar with nothing usable does not wipe the table either.
  TIcsImportReport rep =
      ImportIcs(store, Edition::Russian, Calendar(Event("RRULE:FREQ=DAILY;COUNT=2\r\n")), true, Moscow);
  EXPECT_FALSE(rep.NotICalendar);
  EXPECT_EQ(rep.Skipped.size(), 1u);
  EXPECT_EQ(Table(), before);
}

TEST_F(IcsImportTable, JoinsIntoFreeSlotsAndReportsWhatFindsNone) {
  // Fills up to slot kSlotCount - 1 and frees slot 3, so the free slots are 3 and kSlotCount. The
  // 1 January event joins slot 3, the 2 January one the last slot, and the third finds none.
  // Replacing then puts the three in slots 1 to 3 and frees slot 4.
  for (int n = 6; n <= kSlotCount - 1; ++n) SlotRec(store, n) = MakeEvent(2026, 1, 1, 9, 0, 0, 0, {}, n);
  SlotRec(store, 3).Slot = 0;
  std::string body;
  for (int i = 0; i < 3; ++i) body += Event("DTSTART:2027010" + std::to_string(i + 1) + "T070000\r\n");
  TIcsImportReport rep = ImportIcs(store, Edition::Russian, Calendar(body), false, Moscow);
  EXPECT_EQ(rep.Added, 2);
  ASSERT_EQ(rep.Skipped.size(), 1u);
  EXPECT_NE(rep.Skipped[0].Reason.find("no free slot"), std::string::npos);
  EXPECT_EQ(int{SlotRec(store, 3).Slot}, 3);
  EXPECT_EQ(int{SlotRec(store, 3).Day}, 1);
  EXPECT_EQ(int{SlotRec(store, kSlotCount).Slot}, kSlotCount);
  EXPECT_EQ(int{SlotRec(store, kSlotCount).Day}, 2);

  // Replacing puts the file's events in slots 1.. and frees the rest.
  rep = ImportIcs(store, Edition::Russian, Calendar(body), true, Moscow);
  EXPECT_EQ(rep.Added, 3);
  EXPECT_EQ(int{SlotRec(store, 3).Day}, 3);
  EXPECT_EQ(int{SlotRec(store, 4).Slot}, 0);
}

// Each file still counts as iCalendar but gives no event: one cut inside an event, a mismatched
// END, an unclosed quote with LF endings, a zone offset of +99, and an impossible yearly date with
// an unknown period.
TEST(IcsImport, DamagedFilesGiveNoHalfReadEvent) {
  std::string good = Calendar(Event("DTSTART:20270101T070000\r\n"));
  const std::string damaged[] = {
      good.substr(0, good.size() / 2),                  // cut off inside the event
      "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nEND:VTODO\r\nDTSTART:20270101T070000\r\nEND:VEVENT\r\n",
      "BEGIN:VCALENDAR\nBEGIN:VEVENT\nDTSTART;TZID=\"unclosed:20270101T070000\nEND:VEVENT\n",
      "BEGIN:VCALENDAR\r\nBEGIN:VTIMEZONE\r\nTZID:Z1\r\nBEGIN:STANDARD\r\nTZOFFSETTO:+99\r\n"
      "END:STANDARD\r\nEND:VTIMEZONE\r\nBEGIN:VEVENT\r\nDTSTART;TZID=Z1:20270101T070000\r\n"
      "END:VEVENT\r\n",
      "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART:99991231T235900\r\nRRULE:FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=30\r\n"
      "X-ZELMORA-PERIOD:99\r\nEND:VEVENT\r\n",
  };
  for (const std::string& file : damaged) {
    TIcsReading r = ReadIcs(Edition::Russian, file, Moscow);
    EXPECT_FALSE(r.NotICalendar);
    EXPECT_TRUE(r.Events.empty());
  }
}

}  // namespace
}  // namespace zel
