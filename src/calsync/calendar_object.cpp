/*
 * Turns one table event into a calendar object with a single UID, and reads one back.
 * CalendarObjectOf runs the regular iCalendar export, cuts any second VEVENT, and swaps the slot's
 * UID line for the given UID. ReadCalendarObject counts the VEVENTs, takes UID and SUMMARY from
 * the first one, and lets the import decide whether the object maps. NewEventUid adds random hex
 * digits to the slot's UID.
 */
#include "calsync/calendar_object.h"

#include <cstdio>
#include <random>

#include "events/ical_export.h"
#include "events/ical_text.h"

namespace zel {

std::string CalendarObjectOf(Edition edition, const TEventRec& e, const std::string& uid,
                             const TEventRec& from, const std::string& stampUtc) {
  std::string s = EventsToIcs({e}, {edition, from, stampUtc});
  // The eve companion, when there is one, is the second VEVENT.
  const std::size_t first = s.find("BEGIN:VEVENT\r\n");
  const std::size_t second = s.find("BEGIN:VEVENT\r\n", first + 1);
  // Cuts from the second VEVENT up to END:VCALENDAR and keeps that end line; searching from first
  // + 1 skips the first VEVENT.
  if (second != std::string::npos) s.erase(second, s.rfind("END:VCALENDAR\r\n") - second);
  const std::string own = "\r\nUID:" + IcsUid(e.Slot) + "\r\n";
  const std::size_t at = s.find(own);
  // Matching the line breaks on both sides pins the whole UID line; the new UID is folded, since
  // it can be longer than a line allows.
  if (at != std::string::npos) s.replace(at, own.size(), "\r\n" + FoldIcalLine("UID:" + uid));
  return s;
}

TObjectReading ReadCalendarObject(Edition edition, std::string_view body,
                                  const TUtcToLocal& toLocal) {
  TObjectReading r;
  int events = 0;
  bool inEvent = false;
  for (const TIcalLine& l : ParseIcalLines(body)) {
    if (l.Name == "BEGIN" && l.Value == "VEVENT") {
      ++events;
      inEvent = true;
    } else if (l.Name == "END" && l.Value == "VEVENT") {
      inEvent = false;
    } else if (inEvent && events == 1) {
      if (l.Name == "UID" && r.Uid.empty()) r.Uid = l.Value;
      if (l.Name == "SUMMARY" && r.Label.empty()) r.Label = UnescapeIcalText(l.Value);
    }
  }
  if (r.Label.empty()) r.Label = r.Uid;
  TIcsReading read = ReadIcs(edition, body, toLocal);
  // The first reason that applies is kept; more than one VEVENT is reported before any reason the
  // import gave.
  if (read.NotICalendar) r.Reason = "not an iCalendar object";
  else if (events == 0) r.Reason = "holds no event";
  else if (events > 1) r.Reason = "holds changed occurrences of a rule, which the table cannot follow";
  else if (!read.Skipped.empty()) r.Reason = read.Skipped[0].Reason;
  else if (read.Events.size() != 1) r.Reason = "holds no event";
  if (!r.Reason.empty()) return r;
  r.Maps = true;
  r.Event = read.Events[0];
  return r;
}

std::string NewEventUid(int slot) {
  static std::random_device device;
  char random[20];
  // Two 32-bit random values as eight hex digits each: 16 characters and the terminator fit in 20.
  std::snprintf(random, sizeof random, "%08x%08x", static_cast<unsigned>(device()),
                static_cast<unsigned>(device()));
  return IcsUid(slot) + "-" + random;
}

}  // namespace zel
