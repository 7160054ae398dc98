// Events read from an iCalendar file that any calendar program wrote. What
// maps to one of the program's kinds becomes an event; what does not (a
// rule the kinds cannot follow, a time zone the file does not describe) is
// named with its reason and left out whole. Our own X- properties, when
// present, give the exported record back exactly.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "events/event_record.h"
#include "events/event_store.h"
#include "toolkit/edition.h"

namespace zel {

// Minutes since 1970-01-01 00:00 UTC to the same on the local wall clock;
// false when the system cannot tell.
using TUtcToLocal = std::function<bool(std::int64_t utcMinutes, std::int64_t& localMinutes)>;
// This system's wall clock, as the program's own clock shows it.
bool SystemUtcToLocal(std::int64_t utcMinutes, std::int64_t& localMinutes);

struct TIcsSkipped {
  std::string Event;   // its SUMMARY (UTF-8), else its UID, else its place in the file
  std::string Reason;
};

struct TIcsReading {
  bool NotICalendar = false;  // nothing read: the file does not begin a VCALENDAR
  std::vector<TEventRec> Events;  // in file order, Slot 0
  std::vector<TIcsSkipped> Skipped;
};

TIcsReading ReadIcs(Edition edition, std::string_view file, const TUtcToLocal& toLocal);

struct TIcsImportReport {
  bool NotICalendar = false;
  int Added = 0;
  std::vector<TIcsSkipped> Skipped;  // also the events no free slot was left for
};

// Adds what the file gives to the table (replace: in its place, but only
// when at least one event is added, so a file of nothing usable cannot
// wipe the table). A file that is not iCalendar changes nothing.
TIcsImportReport ImportIcs(TEventStore& store, Edition edition, std::string_view file,
                           bool replace, const TUtcToLocal& toLocal);

}  // namespace zel
