// Events written as an iCalendar file for other calendars: one VEVENT per
// event, in floating local time (the program's times are the wall clock's),
// with a rule that gives exactly the program's due minutes from a chosen
// minute on. The program's calendar counts 29 February in every fourth
// year, so the two calendars part at 1 March 2100; up to then the rules are
// exact.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "events/event_record.h"
#include "toolkit/edition.h"

namespace zel {

struct TIcsExportOptions {
  Edition edition = Edition::Russian;
  TEventRec from{};       // the rules start at the first due minute from here on
  std::string stampUtc;   // DTSTAMP, YYYYMMDDTHHMMSSZ
};

// The file: a VEVENT per record given (each carries its slot number), and
// for an anniversary a second one for its eve.
std::string EventsToIcs(const std::vector<TEventRec>& events, const TIcsExportOptions& options);

// The first minute at or after `from` at which the plain due test holds for
// e (a one-time event: its own moment, whenever it is), on a date the
// Gregorian calendar has too; none when it never falls due.
std::optional<TEventRec> FirstDueMinute(Edition edition, const TEventRec& e, const TEventRec& from);
// The first 00:00 at or after `from` that is an anniversary's eve (the day
// before its stored date, in the stored year).
std::optional<TEventRec> FirstEveMinute(const TEventRec& e, const TEventRec& from);

// The same event keeps its UID from export to export: the slot number,
// which an event keeps for its whole life.
std::string IcsUid(int slot);
inline constexpr std::string_view kIcsUidPrefix = "zelmora-event-";
inline constexpr std::string_view kIcsEveSuffix = "-eve";

// Our own properties, which carry what the rule does not show.
inline constexpr const char* kXPeriod = "X-ZELMORA-PERIOD";
inline constexpr const char* kXStored = "X-ZELMORA-STORED";  // the stored date and time
inline constexpr const char* kXWeek = "X-ZELMORA-WEEK";
inline constexpr const char* kXCycle = "X-ZELMORA-CYCLE";
inline constexpr const char* kXDuration = "X-ZELMORA-DURATION";
inline constexpr const char* kXAction = "X-ZELMORA-ACTION";
inline constexpr const char* kXCategory = "X-ZELMORA-CATEGORY";
inline constexpr const char* kXFlags = "X-ZELMORA-FLAGS";
inline constexpr const char* kXFileName = "X-ZELMORA-FILENAME";  // hex of its bytes
// The message's bytes in hex, when SUMMARY cannot carry them exactly.
inline constexpr const char* kXMessageBytes = "X-ZELMORA-MESSAGE-BYTES";
inline constexpr const char* kXEveOf = "X-ZELMORA-EVE-OF";  // on the eve's companion

// DTSTAMP for an export made now: the system's UTC time.
std::string UtcStampNow();

std::string HexBytes(std::string_view bytes);
std::optional<std::string> BytesOfHex(std::string_view hex);

}  // namespace zel
