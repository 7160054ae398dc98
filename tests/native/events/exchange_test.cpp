/*
 * Checks the exchange line format and RunExchange. EventToLine writes a record as tab-separated
 * "vell1_name:value" fields, and LineToEvent reads one back, returning true when it rejects the
 * line. RunExchange either exports the table or a list of slots, one CRLF-ended line per event, or
 * imports a file. An import joins events into free slots or, with SelectedOrReplace, replaces the
 * table, and ICalendar switches it to iCalendar files. It returns true whenever its ExchangeReport
 * has something to tell: rejected lines, a full table, nothing to export, or a file not opened or
 * not iCalendar.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "toolkit/codepage.h"
#include "events/event_table.h"
#include "events/exchange.h"
#include "support/app_fixture.h"

namespace zel {
namespace {

using test::AppFixture;
using test::MakeEvent;

// The five date fields every line needs, set here to the fixture's now, 2005-03-07 09:05.
const std::string kDate =
    "vell1_minute:5\tvell1_hour:9\tvell1_day:7\tvell1_month:3\tvell1_year:2005";

// The date fields come last, minute first. A colon inside the message is written as is, since the
// reader splits only at the first colon, and a negative cycle keeps its sign.
TEST(Exchange, WritesTheEighteenFieldsInOrder) {
  TEventRec e = MakeEvent(2005, 3, 7, 9, 5, 9);
  e.Influence = 1;
  e.ShowMessage = kTrue;
  e.WeekMask = 65;
  e.Message.Set("a:b");
  e.FileName.Set("ring");
  e.Category = 4;
  e.Cycle = -7;
  e.Duration = 59999;
  e.Action = 13;
  EXPECT_EQ(EventToLine(e),
            "vell1_influence:1\tvell1_disable:0\tvell1_realtime:0\tvell1_deleteafteruse:1\t"
            "vell1_showmessage:1\tvell1_week:65\tvell1_message:a:b\tvell1_filename:ring\t"
            "vell1_category:4\tvell1_cycle:-7\tvell1_duration:59999\tvell1_period:9\t"
            "vell1_action:13\t" + kDate);
}

TEST(Exchange, ReadsWhatItWrites) {
  TEventRec e = MakeEvent(2005, 3, 7, 9, 5, 10);
  e.Message.Set(Utf8ToCp1251("Позвонить: маме"));
  e.FileName.Set("12345678");
  e.RealTime = e.Disabled = kTrue;
  e.Cycle = 480;
  e.Duration = 50000;
  e.Category = 10;
  e.Action = 16;
  e.WeekMask = 127;
  e.Slot = 0;
  TEventRec back{};  // zero, like e, past the texts' lengths
  ASSERT_FALSE(LineToEvent(EventToLine(e), back));
  // The comparison stops at byte 136, so later bytes are left out. Accepted lines come back with
  // Slot 0, which is why e's slot is cleared first.
  EXPECT_EQ(std::memcmp(&e, &back, 136), 0);
}

// Values out of range fall back instead of rejecting the line: cycle 1 becomes the default 2, week
// 200 and action 17 become 0, and duration 50001 becomes 0. Numbers may be hex after $ ($1E0 is
// 480), and the last of a repeated field wins. Empty, colonless and unknown fields are ignored.
// Only the date can reject a line: a missing, non-numeric or impossible field (29 February 2005,
// year 9001), upper-case names or an empty line. Field order does not matter.
TEST(Exchange, LineRulesTable) {
  struct Case {
    std::string line;
    bool rejected;
    // What an accepted line leaves each field at when it does not set it.
    int cycle = 0, week = 0, action = 0, category = 0, duration = 0;
    std::string message = "";
  } cases[] = {
      {kDate, false, 2, 0, 0, 0, 0, ""},
      {"vell1_cycle:1\tvell1_week:200\tvell1_action:17\t" + kDate, false, 2, 0, 0, 0, 0, ""},
      {"vell1_category:$A\tvell1_cycle:$1E0\tvell1_duration:50001\t" + kDate, false, 480, 0, 0,
       10, 0, ""},
      {"vell1_week:5\tvell1_week:6\t" + kDate, false, 2, 6, 0, 0, 0, ""},  // last one wins
      {"vell1_message:a:b:c\t\tnocolon\t:x\tother:1\t" + kDate, false, 2, 0, 0, 0, 0, "a:b:c"},
      {"vell1_message:" + std::string(120, 'm') + "\t" + kDate, false, 2, 0, 0, 0, 0,
       std::string(100, 'm')},
      {"vell1_week:  12\t" + kDate, false, 2, 12, 0, 0, 0, ""},  // leading spaces
      {"vell1_week:12 \t" + kDate, false, 2, 0, 0, 0, 0, ""},    // trailing space: no number
      {"vell1_minute:5 \tvell1_hour:9\tvell1_day:7\tvell1_month:3\tvell1_year:2005", true},
      {"VELL1_MINUTE:5\tVELL1_HOUR:9\tVELL1_DAY:7\tVELL1_MONTH:3\tVELL1_YEAR:2005", true},
      {"vell1_minute:0\tvell1_hour:0\tvell1_day:29\tvell1_month:2\tvell1_year:2005", true},
      {"vell1_minute:0\tvell1_hour:0\tvell1_day:29\tvell1_month:2\tvell1_year:2004", false, 2},
      {"vell1_minute:0\tvell1_hour:0\tvell1_day:1\tvell1_month:1\tvell1_year:9001", true},
      {"vell1_hour:0\tvell1_day:1\tvell1_month:1\tvell1_year:2004", true},
      {"vell1_year:2005\tvell1_month:3\tvell1_day:7\tvell1_hour:9\tvell1_minute:5", false, 2},
      {"", true},
  };
  for (const Case& c : cases) {
    TEventRec e;
    bool rejected = LineToEvent(c.line, e);
    EXPECT_EQ(rejected, c.rejected) << c.line;
    if (rejected || c.rejected) continue;
    EXPECT_EQ(int{e.Cycle}, c.cycle) << c.line;
    EXPECT_EQ(e.WeekMask, c.week) << c.line;
    EXPECT_EQ(e.Action, c.action) << c.line;
    EXPECT_EQ(e.Category, c.category) << c.line;
    EXPECT_EQ(int{e.Duration}, c.duration) << c.line;
    EXPECT_EQ(e.Message.Get(), c.message) << c.line;
    // No case sets deleteafteruse, yet every read event has it on and slot 0.
    EXPECT_EQ(e.DeleteAfterUse, kTrue);
    EXPECT_EQ(int{e.Slot}, 0);
  }
}

// Runs each export through a file in the fixture's directory, expects it to report nothing and
// returns what was written.
class ExchangeFile : public ::testing::Test {
 protected:
  AppFixture f;
  std::string file = f.dir.File("events.txt");
  std::string Export(bool selected = false, std::vector<int> slots = {}) {
    EXPECT_FALSE(RunExchange(f.Store(), f.os, f.os, f.Ed(),
                             {.File = file, .Export = true, .SelectedOrReplace = selected,
                              .Slots = slots}));
    return test::ReadAll(file);
  }
};

TEST_F(ExchangeFile, ExportThenReplaceBringsTheSameEventsBackInOrder) {
  TEventRec a = MakeEvent(2005, 3, 7, 9, 5, 2), b = MakeEvent(2006, 1, 1, 0, 0, 0);
  b.Duration = 59999;  // the dialog allows more than the file accepts
  TEventRec late = MakeEvent(9500, 1, 1, 0, 0, 0);  // beyond the import's years
  f.Put(a, 7);
  f.Put(late, 8);
  f.Put(b, 900);
  const std::string text = Export();
  EXPECT_EQ(text, EventToLine(f.Store().Work.Events[6]) + "\r\n" +
                      EventToLine(f.Store().Work.Events[7]) + "\r\n" +
                      EventToLine(f.Store().Work.Events[899]) + "\r\n");
  f.Put(MakeEvent(2010, 1, 1, 0, 0), 1);
  ExchangeReport rep;
  // The late one is rejected.
  EXPECT_TRUE(RunExchange(f.Store(), f.os, f.os, f.Ed(), {.File = file, .SelectedOrReplace = true},
                          &rep));
  EXPECT_EQ(rep.RejectedLines, std::vector<int>{2});
  EXPECT_EQ(CountEvents(f.Store()), 2);
  EXPECT_EQ(int{f.Store().Work.Events[0].Year}, 2005);
  EXPECT_EQ(int{f.Store().Work.Events[1].Year}, 2006);
  EXPECT_EQ(int{f.Store().Work.Events[1].Duration}, 0);
}

// Lines follow the order the slots are listed in, not slot order.
TEST_F(ExchangeFile, ExportOfTheSelectionFollowsTheEditorRows) {
  f.Put(MakeEvent(2005, 1, 1, 0, 0), 2);
  f.Put(MakeEvent(2005, 1, 2, 0, 0), 5);
  // Slot 3 is free and 1001 none: skipped.
  EXPECT_EQ(Export(true, {5, 3, 2, 1001}), EventToLine(f.Store().Work.Events[4]) + "\r\n" +
                                              EventToLine(f.Store().Work.Events[1]) + "\r\n");
}

// Selected events all freed before the export ran: the file the user chose
// keeps what it held, and the run reports it.
TEST_F(ExchangeFile, AnExportOfNothingLeavesTheFileAsItWas) {
  // An empty list and a list naming only the free slot 3 both count as nothing to export.
  test::WriteAll(file, "keep");
  for (const std::vector<int>& slots : {std::vector<int>{}, std::vector<int>{3}}) {
    ExchangeReport rep;
    EXPECT_TRUE(RunExchange(f.Store(), f.os, f.os, f.Ed(),
                            {.File = file, .Export = true, .SelectedOrReplace = true, .Slots = slots},
                            &rep));
    EXPECT_TRUE(rep.NothingToExport);
    EXPECT_EQ(test::ReadAll(file), "keep");
  }
}

// The editor's iCalendar type: the selection exported as iCalendar comes
// back as the same records; a file of another kind changes nothing.
TEST_F(ExchangeFile, AnICalendarExportComesBackAsTheSameRecordsAndOtherFilesChangeNothing) {
  const std::string ics = f.dir.File("events.ics");
  TEventRec a = MakeEvent(2005, 3, 7, 9, 5, kPeriodDaily), b = MakeEvent(2030, 1, 2, 8, 0, kPeriodOnce);
  a.Message.Set("call");
  f.Put(a, 4);
  f.Put(b, 9);
  f.Put(MakeEvent(2031, 1, 1, 0, 0), 10);
  // Slots 9 and 4 are exported in that order, and slot 10 is left out.
  ASSERT_FALSE(RunExchange(f.Store(), f.os, f.os, f.Ed(),
                           {.File = ics, .Export = true, .SelectedOrReplace = true,
                            .Slots = {9, 4}, .ICalendar = true}));
  EXPECT_EQ(test::ReadAll(ics).rfind("BEGIN:VCALENDAR", 0), 0u);
  const std::string before = EventToLine(f.Store().Work.Events[8]) + EventToLine(f.Store().Work.Events[3]);

  test::WriteAll(file, EventToLine(a) + "\r\n");  // the line format under any name
  ExchangeReport rep;
  // Importing a line-format file as iCalendar reports NotICalendar and joins nothing, so three
  // events remain.
  EXPECT_TRUE(RunExchange(f.Store(), f.os, f.os, f.Ed(), {.File = file, .ICalendar = true}, &rep));
  EXPECT_TRUE(rep.NotICalendar);
  EXPECT_EQ(CountEvents(f.Store()), 3);

  // Replacing from the iCalendar file leaves just the two exported events, in slots 1 and 2 in
  // export order, with every field as before.
  EXPECT_FALSE(RunExchange(f.Store(), f.os, f.os, f.Ed(),
                           {.File = ics, .SelectedOrReplace = true, .ICalendar = true}, &rep));
  EXPECT_EQ(rep.Accepted, 2);
  ASSERT_EQ(CountEvents(f.Store()), 2);
  EXPECT_EQ(EventToLine(f.Store().Work.Events[0]) + EventToLine(f.Store().Work.Events[1]), before);
}

// The tab is written raw, so on reading it ends the message field. "after" is then a field without
// a colon, which is ignored.
TEST_F(ExchangeFile, AMessageWithATabComesBackCut) {
  TEventRec e = MakeEvent(2005, 3, 7, 9, 5);
  e.Message.Set("before\tafter");
  f.Put(e, 1);
  Export();
  EXPECT_FALSE(RunExchange(f.Store(), f.os, f.os, f.Ed(), {.File = file, .SelectedOrReplace = true}));
  EXPECT_EQ(f.Store().Work.Events[0].Message.Get(), "before");
}

// With 995 slots taken, only five of the ten lines fit. The rest give one limit box, not one per
// line, and the editor gets a single reload.
TEST_F(ExchangeFile, JoinStopsAtAFullTableWithOneLimitMessage) {
  for (int n = 1; n <= 995; ++n) f.Put(MakeEvent(2005, 1, 1, 0, 0, 2), n);
  std::string lines;
  for (int i = 0; i < 10; ++i) lines += kDate + "\r\n";
  test::WriteAll(file, lines);
  f.os.Editor = true;
  ExchangeReport rep;
  EXPECT_TRUE(RunExchange(f.Store(), f.os, f.os, f.Ed(), {.File = file}, &rep));
  EXPECT_EQ(rep.Accepted, 5);
  EXPECT_TRUE(rep.TableFull);
  EXPECT_EQ(CountEvents(f.Store()), 1000);
  ASSERT_EQ(f.os.Boxes.size(), 1u);
  EXPECT_EQ(f.os.Boxes[0].Text, LimitMessageText(f.Ed()));
  EXPECT_EQ(f.os.ReloadPosts, 1);
}

// Lines ended by LF alone are read too. Lines past the thousandth are dropped, and the run reports
// it.
TEST_F(ExchangeFile, ReplaceWithALongFileKeepsTheFirstThousand) {
  std::string lines;
  for (int i = 0; i < 1003; ++i) lines += kDate + "\n";
  test::WriteAll(file, lines);
  EXPECT_TRUE(RunExchange(f.Store(), f.os, f.os, f.Ed(), {.File = file, .SelectedOrReplace = true}));
  EXPECT_EQ(CountEvents(f.Store()), 1000);
}

// A wrong or empty file must not wipe the table.
TEST_F(ExchangeFile, ReplaceWithNothingAcceptedKeepsTheTable) {
  f.Put(MakeEvent(2005, 1, 1, 0, 0, 2), 3);
  // An empty file, a file of blank lines only and a file whose lines are all rejected each leave
  // slot 3 in place.
  for (std::string content : {std::string(), std::string("\r\n\r\n"),
                              std::string("garbage\r\nvell1_year:2005\r\n")}) {
    test::WriteAll(file, content);
    RunExchange(f.Store(), f.os, f.os, f.Ed(), {.File = file, .SelectedOrReplace = true});
    EXPECT_EQ(CountEvents(f.Store()), 1) << content;
    EXPECT_EQ(int{f.Store().Work.Events[2].Slot}, 3);
  }
}

// A missing import file reports NotOpened and is not created. An export into a missing directory
// reports the same.
TEST_F(ExchangeFile, AFileThatCannotBeOpenedChangesNothingAndIsNotCreated) {
  f.Put(MakeEvent(2005, 1, 1, 0, 0, 2), 3);
  const std::string missing = f.dir.File("no-such.txt");
  ExchangeReport rep;
  EXPECT_TRUE(RunExchange(f.Store(), f.os, f.os, f.Ed(), {.File = missing, .SelectedOrReplace = true}, &rep));
  EXPECT_TRUE(rep.NotOpened);
  EXPECT_FALSE(test::Exists(missing));
  EXPECT_EQ(CountEvents(f.Store()), 1);
  EXPECT_TRUE(RunExchange(f.Store(), f.os, f.os, f.Ed(), {.File = f.dir.File("no-dir/x.txt"), .Export = true}, &rep));
  EXPECT_TRUE(rep.NotOpened);
}

// The fake os marks the file read-only, yet the export still replaces its old content with the one
// line.
TEST_F(ExchangeFile, ExportReplacesAReadOnlyFile) {
  test::WriteAll(file, "old");
  f.os.SetAttributes(file, kAttrReadOnly);
  f.Put(MakeEvent(2005, 1, 1, 0, 0, 2), 1);
  EXPECT_EQ(Export(), EventToLine(f.Store().Work.Events[0]) + "\r\n");
}

}  // namespace
}  // namespace zel
