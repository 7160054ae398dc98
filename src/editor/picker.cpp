/*
 * Turns picker clicks into changes of the edited event's date and time. It also lays out the day
 * grid and weekday column so that list indices map back to days and mask bits. Index translation
 * needs WeekOffset of the same event. The column's row order depends on whether the week starts on
 * Sunday.
 */
#include "editor/picker.h"

#include "events/calendar.h"

namespace zel {

const std::vector<AreaRect>& TimeButtonAreas() {
  // 39 areas: five tens at x 297, the nine units in two columns at x 339 and 364, the 00 button
  // under the second column, and the 24 hours four to a row.
  static const std::vector<AreaRect> areas = [] {
    std::vector<AreaRect> a;
    const int tensY[5] = {14, 36, 60, 84, 106};
    for (int i = 0; i < 5; ++i) a.push_back({10 * (i + 1), 297, tensY[i], 30, 20});
    const int unitsY[5] = {12, 36, 60, 84, 106};
    for (int i = 0; i < 5; ++i) a.push_back({101 + i, 339, unitsY[i], 24, 20});
    for (int i = 0; i < 4; ++i) a.push_back({106 + i, 364, unitsY[i], 24, 20});
    a.push_back({100, 364, 106, 24, 20});
    const int hourX[4] = {403, 437, 471, 503};
    const int hourY[6] = {14, 36, 60, 87, 111, 134};
    for (int h = 0; h < 24; ++h) a.push_back({200 + h, hourX[h % 4], hourY[h / 4], 25, 20});
    return a;
  }();
  return areas;
}

bool ApplyTimeButton(TEventRec& e, int command) {
  if (command >= 10 && command <= 50 && command % 10 == 0) {
    e.Minute = static_cast<std::uint8_t>(command);
  } else if (command == 100) {
    e.Minute = 0;
  } else if (command >= 101 && command <= 109) {
    // A units button keeps the tens: minute 37 with command 104 becomes 34.
    e.Minute = static_cast<std::uint8_t>(e.Minute / 10 * 10 + (command - 100));
  } else if (command >= 200 && command <= 223) {
    e.Hour = static_cast<std::uint8_t>(command - 200);
  } else {
    return false;
  }
  return true;
}

int WeekOffset(const TEventRec& e, bool sundayFirst) {
  const int d = Weekday(e.Year, e.Month, 1);
  if (!sundayFirst) return d - 1;
  // A first day whose Weekday is 7 gets no blanks when Sunday comes first and six when Monday
  // does.
  return d == 7 ? 0 : d;
}

std::vector<std::string> DayGridItems(const TEventRec& e, bool sundayFirst) {
  std::vector<std::string> items(static_cast<size_t>(WeekOffset(e, sundayFirst)));
  const int n = MonthLength(e.Year, e.Month);
  for (int day = 1; day <= n; ++day) items.push_back(std::string(" ").append(std::to_string(day)));
  return items;
}

int DayOfGridIndex(int index, int weekOffset) {
  // Example: with offset 3, index 9 gives day 7.
  return index < weekOffset ? 1 : index - weekOffset + 1;
}

// Row r of the column stands for weekday bit RowBit(r).
static int RowBit(int row, bool sundayFirst) {
  if (!sundayFirst) return row;
  // With Sunday first, row 0 is bit 6 and row r is bit r-1. So a mask with bits 0 and 6 shows rows
  // 0 and 1.
  return row == 0 ? 6 : row - 1;
}

std::array<bool, 7> WeekMaskRows(std::uint8_t mask, bool sundayFirst) {
  std::array<bool, 7> rows{};
  for (int r = 0; r < 7; ++r) rows[static_cast<size_t>(r)] = (mask >> RowBit(r, sundayFirst)) & 1;
  return rows;
}

std::uint8_t WeekMaskOfRows(const std::array<bool, 7>& rows, bool sundayFirst) {
  std::uint8_t mask = 0;
  for (int r = 0; r < 7; ++r)
    if (rows[static_cast<size_t>(r)]) mask = static_cast<std::uint8_t>(mask | 1 << RowBit(r, sundayFirst));
  return mask;
}

bool StepYear(TEventRec& e, int delta) {
  // Years stay within 2..9998. Moving to 1 January keeps the day valid in any year.
  if ((delta > 0 && e.Year > 9997) || (delta < 0 && e.Year < 3)) return false;
  e.Year = static_cast<std::uint16_t>(e.Year + delta);
  e.Month = 1;
  e.Day = 1;
  return true;
}

void StepMinute(TEventRec& e, int delta) {
  // Wraps within the hour; the hour is not carried.
  if (delta > 0)
    e.Minute = static_cast<std::uint8_t>(e.Minute >= 59 ? 0 : e.Minute + 1);
  else
    e.Minute = static_cast<std::uint8_t>(e.Minute == 0 ? 59 : e.Minute - 1);
}

void StepHour(TEventRec& e, int delta) {
  if (delta > 0)
    e.Hour = static_cast<std::uint8_t>(e.Hour >= 23 ? 0 : e.Hour + 1);
  else
    e.Hour = static_cast<std::uint8_t>(e.Hour == 0 ? 23 : e.Hour - 1);
}

void PickMonth(TEventRec& e, int month) {
  e.Month = static_cast<std::uint8_t>(month);
  e.Day = 1;
}

}  // namespace zel
