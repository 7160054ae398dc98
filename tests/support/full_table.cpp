#include "support/full_table.h"

#include <string>

#include "support/make_event.h"

namespace zel::test {

TWorkRecord FullTable(int year, int month, int day) {
  TWorkRecord work{};
  for (int n = 1; n <= kSlotCount; ++n) {
    const int period = n % 11;
    // Hours 1..23 and minutes 1..59: none of them at the starting minute.
    const int hour = 1 + n * 7 % 23, minute = 1 + n * 13 % 59;
    TEventRec e = period == kPeriodOnce
                      ? MakeEvent(year, month, day + n % 2, hour, minute, period, kActionNone, {}, n)
                      : MakeEvent(year - 1 - n % 20, 1 + n % 12, 1 + n % 28, hour, minute, period,
                                  kActionNone, {}, n);
    e.Message.Set("Event " + std::to_string(n));
    e.WeekMask = static_cast<std::uint8_t>(1 + n % 127);
    e.Cycle = period == kPeriodHours ? 2 + n % 23 : 2 + n % 6;
    e.Category = static_cast<std::uint8_t>(n % 11);
    e.DeleteAfterUse = 0;
    work.Events[n - 1] = e;
  }
  return work;
}

}  // namespace zel::test
