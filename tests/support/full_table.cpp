/*
 * Fills every slot from 1 to kSlotCount with an event whose fields all come from the slot number
 * by remainders. Periods, actions, categories, week masks and cycles therefore recur across the
 * table. Periods equal to kPeriodDays or kPeriodHours get an earlier year than the rest. Each
 * event is then stored at index n - 1.
 */
#include "support/full_table.h"

#include <string>

#include "support/make_event.h"

namespace zel::test {

TWorkRecord FullTable(bool ru) {
  TWorkRecord work{};
  const char* words[] = {"Совещание", "Позвонить", "Оплатить", "Забрать", "Встреча", "Купить"};
  const char* englishWords[] = {"Meeting", "Call", "Pay", "Pick up", "Meet", "Buy"};
  for (int n = 1; n <= kSlotCount; ++n) {
    const int period = n % 11;
    const int year = period == kPeriodDays || period == kPeriodHours ? 2016 : 2026;
    std::string message = std::string(ru ? words[n % 6] : englishWords[n % 6]) + " #" + std::to_string(n);
    TEventRec e = MakeEvent(year, 1 + n % 12, 1 + n % 28, n % 24, (n * 7) % 60, period,
                            n % 12, message, n);
    e.RealTime = kTrue;
    e.Category = static_cast<std::uint8_t>(n % 11);
    e.WeekMask = static_cast<std::uint8_t>(n % 128);
    e.Cycle = 2 + n % 30;
    // Every thirteenth slot is disabled (13, 26, and so on), so the table mixes enabled and
    // disabled events.
    e.Disabled = BoolByte(n % 13 == 0);
    work.Events[n - 1] = e;
  }
  return work;
}

}  // namespace zel::test
