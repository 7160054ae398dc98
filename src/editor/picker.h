// The date and time picker of the event dialog: the time buttons, the year
// arrows, the day grid laid out as a calendar, the weekday column. Each
// operation changes the edited event the way the picture button or list does.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "events/event_record.h"

namespace zel {

// A clickable area of a window: its command and rectangle (client pixels,
// edges included).
struct AreaRect {
  int Command = 0;
  int X = 0, Y = 0, W = 0, H = 0;
  bool Contains(int x, int y) const { return x >= X && x <= X + W && y >= Y && y <= Y + H; }
};

// The 39 time buttons over the time picture, in area order: the minute tens
// (10-50), the minute units (101-109), "00" (100), the hours (200-223).
const std::vector<AreaRect>& TimeButtonAreas();

// Sets the minute or hour of a time button; false for any other number.
bool ApplyTimeButton(TEventRec& e, int command);

// Blank cells before day 1 in the day grid of e's month.
int WeekOffset(const TEventRec& e, bool sundayFirst);
// The day grid's items: the blank cells, then " 1" .. " n".
std::vector<std::string> DayGridItems(const TEventRec& e, bool sundayFirst);
// The day a grid index stands for; a blank cell before day 1 gives day 1.
int DayOfGridIndex(int index, int weekOffset);

// The weekday column: which of its seven rows show the mask's days, and the
// mask its selected rows make (bit 0 Monday .. bit 6 Sunday).
std::array<bool, 7> WeekMaskRows(std::uint8_t mask, bool sundayFirst);
std::uint8_t WeekMaskOfRows(const std::array<bool, 7>& rows, bool sundayFirst);

// Year + delta (±1) with the date moved to 1 January; false (nothing
// changed, the caller beeps) past the years 2 and 9998.
bool StepYear(TEventRec& e, int delta);
// Minute ±1 within the hour, hour ±1 within the day.
void StepMinute(TEventRec& e, int delta);
void StepHour(TEventRec& e, int delta);
// A new month from the month list: the date moves to its 1st.
void PickMonth(TEventRec& e, int month);

}  // namespace zel
