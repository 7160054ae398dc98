/*
 * Tests the English hint line: the date, with zero-padded month and day each followed by its
 * English name, then the event count and a fixed dotted separator.
 */
#include "english/hint_text.h"

#include <gtest/gtest.h>

#include "events/event_record.h"

namespace zel {
namespace {

TEST(HintText, DateNamesAndCountThenTheSeparator) {
  const struct {
    int year, month, day, events;
    const char* text;
  } cases[] = {
      {2003, 5, 12, 3, "2003/05(May)/12(Monday) Events:3 . . . "},
      {2026, 1, 4, 0, "2026/01(January)/04(Sunday) Events:0 . . . "},
      {2024, 2, 29, 12, "2024/02(February)/29(Thursday) Events:12 . . . "},
      {1999, 12, 31, 1, "1999/12(December)/31(Friday) Events:1 . . . "},
  };
  for (const auto& c : cases) {
    // Only the date fields are set; every other field stays zero.
    TEventRec day{};
    day.Year = static_cast<std::uint16_t>(c.year);
    day.Month = static_cast<std::uint8_t>(c.month);
    day.Day = static_cast<std::uint8_t>(c.day);
    EXPECT_EQ(BuildHintText(day, c.events), c.text);
  }
}

TEST(HintText, AMonthOutsideTheYearNeverIndexesPastTheNames) {
  TEventRec day{};
  day.Year = 2026;
  day.Month = 13;
  day.Day = 1;
  // Month 13 still yields a month name, January's.
  EXPECT_NE(BuildHintText(day, 0).find("(January)"), std::string::npos);
}

}  // namespace
}  // namespace zel
