// Any file: the iCalendar reader never fails unsafely, and whatever events
// it takes are written back and read again to the very same records.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "events/calendar.h"
#include "events/exchange.h"
#include "events/ical_export.h"
#include "events/ical_import.h"

namespace {

// Maps any UTC value to local by adding 180 and always succeeds, so both reads convert times the
// same way.
bool FixedClock(std::int64_t utc, std::int64_t& local) {
  local = utc + 180;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view file(reinterpret_cast<const char*>(data), size);
  for (zel::Edition edition : {zel::Edition::Russian, zel::Edition::English}) {
    zel::TIcsReading first = zel::ReadIcs(edition, file, FixedClock);
    // An edition that yields no events has nothing to round-trip.
    if (first.Events.empty()) continue;
    std::vector<zel::TEventRec> events = first.Events;
    // Slots run from 1 to 1000 and then wrap: index 1000 gets slot 1 again.
    for (size_t i = 0; i < events.size(); ++i) events[i].Slot = static_cast<std::uint16_t>(i % 1000 + 1);
    zel::TEventRec from{};
    zel::ResetEvent(from);
    zel::SetDateTime(from, 2026, 12, 13, 10, 7);
    // A fixed export time and stamp make the written text depend only on the events.
    std::string again = zel::EventsToIcs(events, {edition, from, "20261213T100000Z"});
    zel::TIcsReading second = zel::ReadIcs(edition, again, FixedClock);
    // The second read must keep every event and skip none, and each event must give the same line
    // form as before.
    if (second.Events.size() != events.size() || !second.Skipped.empty()) std::abort();
    for (size_t i = 0; i < events.size(); ++i)
      if (zel::EventToLine(second.Events[i]) != zel::EventToLine(events[i])) std::abort();
  }
  return 0;
}
