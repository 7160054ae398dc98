/*
 * Builds the single-line hint text from a date and today's event count, in the form year/MM(month
 * name)/DD(weekday name) Events:N followed by a " . . . " separator.
 */
#include "english/hint_text.h"

#include "events/calendar.h"
#include "events/event_record.h"

namespace zel {

std::string BuildHintText(const TEventRec& now, int eventsToday) {
  static const char* const kMonths[12] = {"January", "February", "March",     "April",
                                          "May",     "June",     "July",      "August",
                                          "September", "October", "November", "December"};
  static const char* const kDays[7] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                       "Friday", "Saturday", "Sunday"};
  // A month outside 1..12 indexes the January name, while the printed number is still the raw
  // Month.
  const int month = now.Month >= 1 && now.Month <= 12 ? now.Month : 1;
  // Weekday answers 1..7, so this is 0..6 into kDays; anything else falls back to Monday.
  const int day = Weekday(now) - 1;  // Monday first
  return std::to_string(now.Year) + "/" + TwoDigits(now.Month) + "(" + kMonths[month - 1] +
         ")/" + TwoDigits(now.Day) + "(" + kDays[day >= 0 && day < 7 ? day : 0] +
         ") Events:" + std::to_string(eventsToday) + " . . . ";
}

}  // namespace zel
