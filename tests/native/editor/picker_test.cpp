/*
 * Tests the picker that edits an event's date and time. It covers the minute and hour buttons and
 * where they lie in the picture, the month's day grid and its weekday order, the weekday column of
 * a week mask, and the year, month, minute and hour steps. Each call either changes a TEventRec in
 * place or returns plain values.
 */
#include <gtest/gtest.h>

#include "editor/picker.h"
#include "events/calendar.h"
#include "support/test_seam.h"

namespace zel {
namespace {

using test::MakeEvent;

TEST(Picker, MinuteAndHourButtons) {
  TEventRec e = MakeEvent(2005, 3, 7, 9, 37);
  // Starting from minute 37, the steps give 50, 54, 0, 8, 30 and 39. Buttons 30 and 50 set the
  // minute outright. Buttons 104, 108 and 109 set the last digit and keep the tens. Button 100
  // yields 0 here.
  const struct { int command, minute; } steps[] = {{50, 50}, {104, 54}, {100, 0}, {108, 8},
                                                   {30, 30}, {109, 39}};
  for (const auto& s : steps) {
    ASSERT_TRUE(ApplyTimeButton(e, s.command));
    EXPECT_EQ(e.Minute, s.minute) << "after " << s.command;
  }
  // Hour buttons 200 to 223 set the hour to command - 200.
  ASSERT_TRUE(ApplyTimeButton(e, 223));
  EXPECT_EQ(e.Hour, 23);
  // 110, 224 and 15 are not buttons, so the call reports false.
  EXPECT_FALSE(ApplyTimeButton(e, 110));
  EXPECT_FALSE(ApplyTimeButton(e, 224));
  EXPECT_FALSE(ApplyTimeButton(e, 15));
}

TEST(Picker, TimeButtonAreasLieWhereThePictureLabelsThem) {
  const auto& areas = TimeButtonAreas();
  ASSERT_EQ(areas.size(), 39u);
  // Returns the first area with the given command, or an empty area after recording a failure.
  auto at = [&](int command) {
    for (const AreaRect& a : areas)
      if (a.Command == command) return a;
    ADD_FAILURE() << "no area " << command;
    return AreaRect{};
  };
  // The hour buttons run four to a row, from x 403 in the first column to x 503 in the fourth.
  EXPECT_EQ(at(200).X, 403);
  EXPECT_EQ(at(203).X, 503);
  EXPECT_EQ(at(204).Y, 36);
  // Fourth row, first column: labelled 12 in the 12-hour picture.
  EXPECT_EQ(at(212).X, 403);
  EXPECT_EQ(at(212).Y, 87);
  // Button 223, in the sixth row, lies at y 134.
  EXPECT_EQ(at(223).Y, 134);
  EXPECT_EQ(at(100).Y, 106);
  EXPECT_EQ(at(100).X, 364);
  // Contains includes the right and bottom edges, 30 and 20 past the area's origin.
  EXPECT_TRUE(at(10).Contains(297 + 30, 14 + 20));  // edges count
  EXPECT_FALSE(at(10).Contains(297 + 31, 14));
}

TEST(Picker, DayGridStartsOnTheMonthsWeekday) {
  // Each row gives the year, the month, whether the week starts on Sunday, the expected count of
  // leading blanks (-1 leaves it unchecked) and the month's length.
  const struct { int year, month; bool sunday; int offset, days; } cases[] = {
      {2005, 3, false, 1, 31},  // March 2005 begins on a Tuesday
      {2005, 3, true, 2, 31},
      {2005, 5, false, 6, 31},  // May 2005 begins on a Sunday
      {2005, 5, true, 0, 31},
      {2005, 8, false, 0, 31},  // a Monday
      {2005, 8, true, 1, 31},
      {1900, 2, false, -1, 29}, // every fourth year is a leap year here
      {2100, 2, false, -1, 29},
      {2005, 2, false, -1, 28},
  };
  for (const auto& c : cases) {
    // The 15th is used so the row check below always has the same day to test.
    TEventRec e = MakeEvent(c.year, c.month, 15, 0, 0);
    const auto items = DayGridItems(e, c.sunday);
    const int offset = WeekOffset(e, c.sunday);
    if (c.offset >= 0) {
      EXPECT_EQ(offset, c.offset) << c.year << "-" << c.month;
    }
    // The grid holds one blank for each leading weekday, then every day of the month.
    ASSERT_EQ(items.size(), static_cast<size_t>(offset + c.days));
    for (int i = 0; i < offset; ++i) EXPECT_EQ(items[i], "");
    EXPECT_EQ(items[offset], " 1");
    // Each day text starts with a space, so 31 shows as " 31".
    EXPECT_EQ(items.back(), std::string(" ").append(std::to_string(c.days)));
    // Each cell's row is its weekday in the column's order.
    const int row = (offset + 14) % 7;  // the 15th
    // Weekday gives 1 for Monday through 7 for Sunday, so a Sunday-first column puts Sunday (7 %
    // 7) at row 0. For March 2005 in Monday-first order the offset is 1, so (1 + 14) % 7 = 1; 15
    // March is a Tuesday, and 2 - 1 = 1 as well.
    const int weekday = Weekday(c.year, c.month, 15);
    EXPECT_EQ(row, c.sunday ? weekday % 7 : weekday - 1);
  }
  // DayOfGridIndex maps a cell to its day as index - offset + 1, never below 1: for example, 32 -
  // 2 + 1 = 31.
  EXPECT_EQ(DayOfGridIndex(0, 2), 1);  // a blank cell picks the 1st
  EXPECT_EQ(DayOfGridIndex(2, 2), 1);
  EXPECT_EQ(DayOfGridIndex(32, 2), 31);
}

TEST(Picker, WeekdayColumnInBothOrders) {
  std::array<bool, 7> top{true, false, false, false, false, false, false};
  // Bit 0 is Monday and bit 6 is Sunday; the Sunday-first order puts Sunday in the top row.
  EXPECT_EQ(WeekMaskOfRows(top, true), 64);  // Sunday
  EXPECT_EQ(WeekMaskOfRows(top, false), 1);  // Monday
  // All 128 seven-day masks survive a round trip in both orders.
  for (int mask = 0; mask < 128; ++mask)
    for (bool sunday : {false, true})
      EXPECT_EQ(WeekMaskOfRows(WeekMaskRows(static_cast<std::uint8_t>(mask), sunday), sunday), mask);
  const auto rows = WeekMaskRows(1 << 6 | 1, true);
  // In Sunday-first order, Monday plus Sunday (65) fills the top two rows.
  EXPECT_EQ(rows, (std::array<bool, 7>{true, true, false, false, false, false, false}));
  // Bit 7 is never set, and a mask with it shows only its seven days.
  EXPECT_EQ(WeekMaskOfRows(WeekMaskRows(0xFF, false), false), 0x7F);
}

TEST(Picker, YearStepsStopAtTheirLimitsAndStartTheYear) {
  TEventRec e = MakeEvent(9998, 6, 15, 10, 20);
  // 9998 is the upper limit, so the step is refused and the event is left unchanged.
  EXPECT_FALSE(StepYear(e, +1));
  EXPECT_EQ(e.Year, 9998);
  EXPECT_EQ(e.Month, 6);
  // A successful step moves to 1 January of the new year and keeps the time.
  EXPECT_TRUE(StepYear(e, -1));
  EXPECT_EQ(e.Year, 9997);
  EXPECT_EQ(e.Month, 1);
  EXPECT_EQ(e.Day, 1);
  EXPECT_EQ(e.Hour, 10);
  e.Year = 2;
  // Year 2 cannot step down, but it can step up to 3.
  EXPECT_FALSE(StepYear(e, -1));
  EXPECT_TRUE(StepYear(e, +1));
  EXPECT_EQ(e.Year, 3);
  // Picking a month also resets the day to the 1st.
  PickMonth(e, 2);
  EXPECT_EQ(e.Month, 2);
  EXPECT_EQ(e.Day, 1);
}

TEST(Picker, MinuteAndHourStepsWrapWithinTheirUnit) {
  TEventRec e = MakeEvent(2005, 12, 31, 23, 59);
  // Minute steps wrap within the hour and never carry into the hour.
  StepMinute(e, +1);
  EXPECT_EQ(e.Minute, 0);
  EXPECT_EQ(e.Hour, 23);
  StepMinute(e, -1);
  EXPECT_EQ(e.Minute, 59);
  // Hour steps wrap within the day without changing the date.
  StepHour(e, +1);
  EXPECT_EQ(e.Hour, 0);
  EXPECT_EQ(e.Day, 31);
  StepHour(e, -1);
  EXPECT_EQ(e.Hour, 23);
  TEventRec next;
  // AddDay carries from the last day of 2005 into 1 January 2006.
  AddDay(e, next);  // the sun button
  EXPECT_EQ(next.Year, 2006);
  EXPECT_EQ(next.Month, 1);
  EXPECT_EQ(next.Day, 1);
}

}  // namespace
}  // namespace zel
