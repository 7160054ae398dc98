// One event as one calendar object resource. A resource holds exactly one
// UID, so an anniversary goes without the eve companion of the export (the
// other copy of the program makes the eve from the anniversary itself).
#pragma once

#include <string>
#include <string_view>

#include "events/event_record.h"
#include "events/ical_import.h"
#include "toolkit/edition.h"

namespace zel {

// The export of e with `uid` in place of the slot's UID: the slot number is
// this computer's, so a synced event carries a UID of its own.
std::string CalendarObjectOf(Edition edition, const TEventRec& e, const std::string& uid,
                             const TEventRec& from, const std::string& stampUtc);

struct TObjectReading {
  bool Maps = false;
  TEventRec Event{};  // Slot 0
  std::string Uid;
  std::string Label;   // SUMMARY (UTF-8), else the UID
  std::string Reason;  // why it does not map
};

// The object of a resource, as the import reads it. One that is no
// iCalendar, holds no event, more than one, or one the table's kinds cannot
// follow, does not map.
TObjectReading ReadCalendarObject(Edition edition, std::string_view body,
                                  const TUtcToLocal& toLocal);

// A UID no other event has: the slot it was made in and a random part, so
// that a slot freed and used again, or the same slot on another computer,
// never names the same resource.
std::string NewEventUid(int slot);

}  // namespace zel
