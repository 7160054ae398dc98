/*
 * Tests how the editor builds its list: which slots each filter shows, the cell texts of a row in
 * both editions, the grouped command tree with the numbers its entries carry, and the check that
 * keeps exports off the program's own data files. A shared fixture fixes today's date and a filter
 * day. It fills five sparse slots of a work record with events of different periods.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/own_files.h"
#include "editor/editor_rows.h"
#include "editor/editor_tree.h"
#include "events/calendar.h"
#include "resources/texts.h"
#include "toolkit/codepage.h"
#include "support/test_seam.h"

namespace zel {
namespace {

using test::MakeEvent;

// Monday 2005-03-07 is "today"; the fixture's slots are sparse on purpose.
struct Fixture {
  Fixture() {
    // Today starts at 09:05, so the event in slot 2 at 23:59 is still ahead on the same day.
    view.Today = MakeEvent(2005, 3, 7, 9, 5);
    // This is a Thursday, the day the weekly event in slot 12 is set for.
    view.DayFilter = MakeEvent(2005, 3, 10, 0, 0);
    // Stores e at index slot - 1 and stamps its Slot, so FilterSlots returns the same numbers the
    // cases list.
    auto put = [&](int slot, TEventRec e) {
      e.Slot = static_cast<std::uint16_t>(slot);
      work->Events[slot - 1] = e;
    };
    put(2, MakeEvent(2005, 3, 7, 23, 59));                 // one-time, today
    put(5, MakeEvent(2005, 3, 8, 0, 0));                   // one-time, tomorrow
    // Because it started in 2001, this hourly event falls on any later day.
    put(7, MakeEvent(2001, 1, 1, 10, 30, kPeriodHourly));  // hourly
    TEventRec off = MakeEvent(2005, 3, 7, 12, 0, kPeriodDaily);
    off.Disabled = kTrue;
    put(9, off);                                           // daily, but disabled
    TEventRec weekly = MakeEvent(2005, 1, 1, 8, 0, kPeriodWeekdays);
    weekly.WeekMask = 1 << 3;  // Thursdays: 2005-03-10
    weekly.Action = kActionVoice;
    weekly.Category = 4;
    weekly.ShowMessage = kTrue;
    // Cleared so that only slot 12 drops out of the delete filter; the other four keep the flag
    // MakeEvent gives them.
    weekly.DeleteAfterUse = 0;
    put(12, weekly);
  }
  EditorView view;
  std::unique_ptr<TWorkRecord> work = std::make_unique<TWorkRecord>();
};

// Each expected list is in ascending slot order. Filters 150 and -3 have no rule of their own and
// show every slot, like kFilterAll. The disabled daily event in slot 9 never shows as due today,
// tomorrow or on the filter day. kFilterAction + 0 matches the four events left at action 0.
TEST(EditorRows, EachFilterListsItsSlots) {
  Fixture f;
  struct Case {
    int filter;
    std::vector<int> slots;
  } cases[] = {
      {kFilterAll, {2, 5, 7, 9, 12}},
      {150, {2, 5, 7, 9, 12}},  // a number without a rule of its own
      {-3, {2, 5, 7, 9, 12}},
      {kFilterToday, {2, 7}},  // hourly yes, disabled never
      {kFilterTomorrow, {5, 7}},
      {kFilterDay, {7, 12}},
      {kFilterPeriod + kPeriodOnce, {2, 5}},
      {kFilterPeriod + kPeriodDaily, {9}},
      {kFilterAction + kActionVoice, {12}},
      {kFilterAction + 0, {2, 5, 7, 9}},
      {kFilterCategory + 4, {12}},
      {kFilterDelete, {2, 5, 7, 9}},
      {kFilterDisabled, {9}},
      {kFilterRealTime, {}},
      {kFilterShowMessage, {12}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FilterSlots(f.view, c.filter, *f.work), c.slots) << "filter " << c.filter;
}

TEST(EditorRows, EnglishHourlyEventsAreDueAtEveryFullHour) {
  Fixture f;
  f.view.Edition = Edition::English;
  // Index 6 is slot 7, the hourly event; no clock minute can ever equal 75.
  f.work->Events[6].Minute = 75;  // a damaged minute: never due in Russian
  // The English edition counts an hourly event at every full hour, so the bad minute does not
  // matter and slot 7 stays listed.
  EXPECT_EQ(FilterSlots(f.view, kFilterToday, *f.work), (std::vector<int>{2, 7}));
  f.view.Edition = Edition::Russian;
  EXPECT_EQ(FilterSlots(f.view, kFilterToday, *f.work), (std::vector<int>{2}));
}

TEST(EditorRows, CellTextsOfBothEditions) {
  Fixture f;
  // A copy of the weekly event in slot 12, changed only for the cell tests.
  TEventRec e = f.work->Events[11];
  e.Disabled = kTrue;
  e.Message.Set(Utf8ToCp1251("Чай"));
  e.FileName.Set("V12");
  e.Cycle = 7;
  e.Duration = 59999;
  f.view.MelodyNames[0] = "Polka";
  auto ru = CellTexts(f.view, e);
  // The thirteen columns, in order: the message (with a "[X] " mark for a disabled event), date
  // and time, period, cycle, duration, category, action, file name, and five yes/no flags.
  const std::array<std::string, kEditorColumns> wantRu = {
      "[X] " + Utf8ToCp1251("Чай"), "2005/01/01 - 08:00", Utf8ToCp1251("Дни недели"), "7",
      "59999", Utf8ToCp1251("Развлеченье"), Utf8ToCp1251("Голос"), "V12",
      Utf8ToCp1251("Нет"), Utf8ToCp1251("Да"), Utf8ToCp1251("Нет"), Utf8ToCp1251("Нет"),
      Utf8ToCp1251("Да")};
  EXPECT_EQ(ru, wantRu);

  f.view.Edition = Edition::English;
  // With the 12-hour clock, hour 20 shows as p8.
  f.view.TwelveHour = true;
  e.Hour = 20;
  // Action 0 shows the first melody name instead of an action text.
  e.Action = 0;
  auto en = CellTexts(f.view, e);
  EXPECT_EQ(en[1], "2005/01/01 - p8:00");
  EXPECT_EQ(en[6], "Polka");
  EXPECT_EQ(en[8], "No");
  EXPECT_EQ(en[9], "Yes");
}

TEST(EditorRows, DamagedCodesAndDatesShowAsNumbers) {
  Fixture f;
  // Month 13, day 0, hour 24 and minute 60 are printed as stored, zero-padded and uncorrected.
  TEventRec e = MakeEvent(2005, 13, 0, 24, 60);
  // Codes past their name tables (period 11, action 200, category 11) show as plain numbers in
  // columns 2, 6 and 5.
  e.Period = 11;
  e.Action = 200;
  e.Category = 11;
  const auto cells = CellTexts(f.view, e);
  EXPECT_EQ(cells[1], "2005/13/00 - 24:60");
  EXPECT_EQ(cells[2], "11");
  EXPECT_EQ(cells[5], "11");
  EXPECT_EQ(cells[6], "200");
  e.Month = 0;
  // Month 0 also prints as 00.
  EXPECT_EQ(CellTexts(f.view, e)[1], "2005/00/00 - 24:60");
}

TEST(EditorTree, GroupsCarryTheirCommandNumbers) {
  EditorView view;
  // Setting one melody name shows that melody names flow into the action group.
  view.MelodyNames[3] = "Tune";
  const auto tree = EditorTree(view);
  // There are five top groups. The view group holds filter entries and submenus, and each
  // submenu's own Command is kEditorNothing.
  ASSERT_EQ(tree.size(), 5u);
  EXPECT_EQ(tree[0].Text, Utf8ToCp1251("Вид"));
  const auto& viewGroup = tree[0].Children;
  ASSERT_EQ(viewGroup.size(), 7u);
  EXPECT_EQ(viewGroup[0].Command, kFilterAll);
  EXPECT_EQ(viewGroup[1].Command, kEditorNothing);
  ASSERT_EQ(viewGroup[1].Children.size(), 11u);
  // The period submenu has 11 entries, and its last one is numbered 210.
  EXPECT_EQ(viewGroup[1].Children[10].Command, 210);
  ASSERT_EQ(viewGroup[2].Children.size(), 17u);
  // Melody names fill the action submenu by index. Its 17th entry is the fixed power-off text with
  // command 316.
  EXPECT_EQ(viewGroup[2].Children[3].Text, "Tune");
  EXPECT_EQ(viewGroup[2].Children[16].Command, 316);
  EXPECT_EQ(viewGroup[2].Children[16].Text, Utf8ToCp1251("Комп. выключить"));
  EXPECT_EQ(viewGroup[3].Children.back().Command, 410);
  EXPECT_EQ(viewGroup[4].Children.back().Command, 504);
  EXPECT_EQ(viewGroup[5].Command, kFilterToday);
  EXPECT_EQ(viewGroup[6].Command, kFilterTomorrow);
  EXPECT_EQ(tree[1].Children.back().Command, kEditorSelectAll);
  EXPECT_EQ(tree[2].Children.front().Command, kEditorExportAll);
  EXPECT_EQ(tree[2].Children.back().Command, kEditorInformation);
  EXPECT_EQ(tree[3].Command, kEditorHelp);
  EXPECT_EQ(tree[4].Command, kEditorExit);
  // Numbers inside the submenus' ranges, such as 103, 210 and 504, count as filter commands, as
  // does kEditorLastFilter. The menu, help, exit, add and export commands do not.
  for (int command : {kFilterAll, kFilterToday, 103, 210, 504, kEditorLastFilter})
    EXPECT_TRUE(IsFilterCommand(command));
  for (int command : {kEditorNothing, kEditorHelp, kEditorExit, kEditorAdd, kEditorExportAll})
    EXPECT_FALSE(IsFilterCommand(command));
}

TEST(OwnFiles, ExportsMayNotOverwriteTheProgramsDataFiles) {
  // The data paths are built from an install folder given with a trailing separator.
  TPaths paths = MakePaths(std::string("C:\\Program Files\\Zelmora\\"));
  EXPECT_TRUE(IsOwnDataFile(paths, paths.WorkFile));
  // Case and separator style do not matter when matching a data file.
  EXPECT_TRUE(IsOwnDataFile(paths, "c:/program files/zelmora/USERDATA/Vell.RWO"));
  EXPECT_TRUE(IsOwnDataFile(paths, paths.TuningFile));
  EXPECT_TRUE(IsOwnDataFile(paths, paths.PeopleBackup));
  EXPECT_TRUE(IsOwnDataFile(paths, paths.MessageHistoryFile));
  // Other files in the same folder do not count as the program's own, and neither does an empty
  // name.
  EXPECT_FALSE(IsOwnDataFile(paths, "C:\\Program Files\\Zelmora\\userdata\\events.txt"));
  EXPECT_FALSE(IsOwnDataFile(paths, ""));
  paths = MakePaths(std::string("C:\\Папка\\"));
  // Case folding also covers Cyrillic folder names.
  EXPECT_TRUE(IsOwnDataFile(paths, "c:\\ПАПКА\\userdata\\vell.rwo"));
}

}  // namespace
}  // namespace zel
