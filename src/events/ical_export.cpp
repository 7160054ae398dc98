/*
 * Writes events as iCalendar text, one VEVENT per event plus a companion VEVENT for each
 * anniversary's eve. For each event, FirstDueMinute searches from the options' minute for the
 * first minute at which the program's own due test holds on a Gregorian date. Rule turns the
 * period kind into an RRULE that starts at that minute, and When writes DTSTART and RRULE. When no
 * minute is found, When instead writes a start that EXDATE excludes. The X-ZELMORA properties
 * carry the stored fields, the flags and the file name as hex. The message is also carried as hex
 * when SUMMARY cannot give its bytes back.
 */
#include "events/ical_export.h"

#include <algorithm>
#include <ctime>

#include "events/calendar.h"
#include "events/ical_text.h"
#include "events/occurrence.h"
#include "resources/texts.h"
#include "toolkit/codepage.h"

namespace zel {
namespace {

bool InGregorian(const TEventRec& p) { return IsGregorianDate(p.Year, p.Month, p.Day); }

// e as the due test sees an event in use.
TEventRec InUse(const TEventRec& e) {
  TEventRec u = e;
  u.Slot = 1;
  u.Disabled = 0;
  return u;
}

// Moves one day or hour at a time, so the cost grows with n.
void AddDays(TEventRec& r, long n) {
  for (long i = 0; i < n; ++i) AddDay(r, r);
}
void AddHours(TEventRec& r, long n) {
  for (long i = 0; i < n; ++i) AddHour(r, r);
}

// For the cycles: the candidate, or the next ones on the cycle while a
// candidate is a day other calendars lack.
std::optional<TEventRec> OnCycle(Edition edition, const TEventRec& e, TEventRec c, bool days) {
  // Tries at most four candidates, each one cycle after the last, skipping any candidate that is
  // not a Gregorian date or fails the due test.
  for (int tries = 0; tries < 4; ++tries) {
    if (InGregorian(c) && IsDue(edition, e, c, false, false)) return c;
    if (days) AddDays(c, e.Cycle);
    else AddHours(c, e.Cycle);
  }
  return std::nullopt;
}

// Appends an item to a comma-separated list.
void Append(std::string& list, std::string_view item) {
  if (!list.empty()) list.push_back(',');
  list.append(item);
}

std::string Text(const char* name, const std::string& value) { return FoldIcalLine(std::string(name) + ":" + value); }

std::string Moment(const TEventRec& r) {
  return IcalTimeText(r.Year, r.Month, r.Day, r.Hour, r.Minute);
}

std::string Rule(Edition edition, const TEventRec& e, const TEventRec& first) {
  auto n = [](long v) { return std::to_string(v); };
  switch (e.Period) {
    case kPeriodHourly:
      // The English edition's hourly events fire at minute 0 whatever their stored minute.
      return "FREQ=HOURLY;BYMINUTE=" + n(edition == Edition::English ? 0 : e.Minute);
    case kPeriodDaily: return "FREQ=DAILY";
    case kPeriodWeekdays: {
      static constexpr const char* kDays[7] = {"MO", "TU", "WE", "TH", "FR", "SA", "SU"};
      std::string days;
      for (int b = 0; b < 7; ++b)
        if (e.WeekMask >> b & 1) Append(days, kDays[b]);
      return "FREQ=WEEKLY;BYDAY=" + days;
    }
    case kPeriodMonthDay: return "FREQ=MONTHLY;BYMONTHDAY=" + n(e.Day);
    case kPeriodEvenDays:
    case kPeriodOddDays: {
      std::string days;
      // Even days give 2,4,...,30; odd days give 1,3,...,31.
      for (int d = e.Period == kPeriodEvenDays ? 2 : 1; d <= 31; d += 2)
        Append(days, n(d));
      return "FREQ=DAILY;BYMONTHDAY=" + days;
    }
    case kPeriodAnnual:
    case kPeriodJubilee: return "FREQ=YEARLY;BYMONTH=" + n(e.Month) + ";BYMONTHDAY=" + n(e.Day);
    // Rule is only called when a first minute was found, and FirstDueMinute finds none for
    // kPeriodDays or kPeriodHours with Cycle <= 0; so Cycle is positive here and the % below
    // cannot divide by zero.
    case kPeriodDays: return "FREQ=DAILY;INTERVAL=" + n(e.Cycle);
    case kPeriodHours: {
      // Calendar programs expand a daily rule alike everywhere; an hourly
      // interval only where they agree on how to.
      if (e.Cycle % 24 == 0) return "FREQ=DAILY;INTERVAL=" + n(e.Cycle / 24);
      // Cycles that divide 24 become fixed hours of each day. Example: cycle 6 with a first hour
      // of 15 gives 15 % 6 = 3, so the hours are 3,9,15,21. Cycle 48 gives a daily interval of 2,
      // and cycle 5 gives an hourly interval of 5.
      if (24 % e.Cycle == 0) {
        std::string list;
        for (int h = first.Hour % e.Cycle; h < 24; h += e.Cycle) Append(list, n(h));
        return "FREQ=DAILY;BYHOUR=" + list + ";BYMINUTE=" + n(first.Minute);
      }
      return "FREQ=HOURLY;INTERVAL=" + n(e.Cycle);
    }
    default: return {};
  }
}

std::string Flags(const TEventRec& e) {
  std::string s;
  auto add = [&](std::uint8_t b, const char* name) {
    if (b) Append(s, name);
  };
  add(e.DeleteAfterUse, "DELETEAFTERUSE");
  add(e.RealTime, "REALTIME");
  add(e.ShowMessage, "SHOWMESSAGE");
  add(e.Influence, "INFLUENCE");
  // NONE stands for no flags, so the property is never written empty.
  return s.empty() ? "NONE" : s;
}

// Whether SUMMARY (UTF-8 TEXT, which has no control characters) gives the
// stored bytes back. Every byte of a page with a portable table comes back;
// a page the system converts is tried.
bool TextCarries(Edition edition, std::string_view bytes) {
  // Control characters other than TAB cannot be carried by SUMMARY, so they always call for the
  // hex copy.
  for (unsigned char c : bytes)
    if ((c < 0x20 && c != '\t') || c == 0x7F) return false;
  // Other bytes are carried when the code page has a portable table; otherwise the text must
  // survive the trip to UTF-8 and back unchanged.
  return HasPortableTable(TextCodePage(edition)) || FromUtf8(edition, ToUtf8(edition, bytes)) == bytes;
}

// DTSTART and RRULE from the first due minute, or a start that is excluded.
std::string When(const std::optional<TEventRec>& first, const std::string& rule,
                 const TEventRec& from) {
  if (!first) {
    // A DTSTART that EXDATE excludes gives a valid VEVENT with no occurrence at all.
    std::string at = Moment(from);
    return Text("DTSTART", at) + Text("EXDATE", at);
  }
  std::string s = Text("DTSTART", Moment(*first));
  if (!rule.empty()) s += Text("RRULE", rule);
  return s;
}

}  // namespace

std::string IcsUid(int slot) { return std::string(kIcsUidPrefix) + std::to_string(slot); }

std::string HexBytes(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string s;
  for (unsigned char c : bytes) {
    // Writes two uppercase digits per byte, high nibble first.
    s.push_back(kHex[c >> 4]);
    s.push_back(kHex[c & 15]);
  }
  return s;
}

std::optional<std::string> BytesOfHex(std::string_view hex) {
  auto nibble = [](char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  // An odd length or any non-hex digit rejects the whole string; both letter cases are accepted.
  if (hex.size() % 2) return std::nullopt;
  std::string out;
  for (size_t i = 0; i < hex.size(); i += 2) {
    int hi = nibble(hex[i]), lo = nibble(hex[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out.push_back(static_cast<char>(hi * 16 + lo));
  }
  return out;
}

std::optional<TEventRec> FirstDueMinute(Edition edition, const TEventRec& event,
                                        const TEventRec& from) {
  const TEventRec e = InUse(event);
  TEventRec p = MakeProbe(from);
  switch (e.Period) {
    case kPeriodOnce:
      // A one-time event is tested at its own moment, even when that moment lies before from.
      p = MakeProbe(e);
      if (!IsValidDate(p.Year, p.Month, p.Day) || !InGregorian(p) || p.Hour > 23 || p.Minute > 59 ||
          !IsDue(edition, e, p, false, false))
        return std::nullopt;
      return p;
    case kPeriodAnnual:
    case kPeriodJubilee:
      // The next 29 February of the program's calendar lies at most four
      // years on; eight leaves room for a year the Gregorian calendar lacks.
      for (long y = from.Year; y <= from.Year + 8; ++y) {
        // SetDateTime returning true means the date does not exist in that year, for example 29
        // February, so that year is skipped.
        if (SetDateTime(p, y, e.Month, e.Day, e.Hour, e.Minute)) continue;
        if (!MomentBefore(p, from) && InGregorian(p) && IsDue(edition, e, p, false, false)) return p;
      }
      return std::nullopt;
    case kPeriodDays: {
      if (e.Cycle <= 0 || SetTime(p, e.Hour, e.Minute)) return std::nullopt;
      // Before the stored date, the first due minute is the stored date itself; from then on, the
      // next multiple of Cycle days after it is taken.
      if (DateBefore(from, e)) {
        if (SetDate(p, e.Year, e.Month, e.Day)) return std::nullopt;
      } else {
        std::int64_t n = DaysBetween(e, p);
        if (n < 0) return std::nullopt;
        // Example: with cycle 3 and n = 7, 7 % 3 = 1, so 2 days are added, reaching day 9 from the
        // start, a multiple of 3.
        AddDays(p, static_cast<long>((e.Cycle - n % e.Cycle) % e.Cycle));
        // When that day's time has already passed from, the next cycle is taken.
        if (MomentBefore(p, from)) AddDays(p, e.Cycle);
      }
      return OnCycle(edition, e, p, true);
    }
    case kPeriodHours: {
      if (e.Cycle <= 0 || e.Minute > 59) return std::nullopt;
      if (MomentBefore(from, e)) {
        if (SetDateTime(p, e.Year, e.Month, e.Day, e.Hour, e.Minute)) return std::nullopt;
      } else {
        // The minute is moved to the stored minute, and one hour is added if that minute has
        // passed. The remaining hours to the next multiple of Cycle are then added. Example: cycle
        // 5 and n = 12 add 3 hours.
        p.Minute = e.Minute;
        if (MomentBefore(p, from)) AddHour(p, p);
        std::int64_t n = HoursBetween(e, p);
        if (n < 0) return std::nullopt;
        AddHours(p, static_cast<long>((e.Cycle - n % e.Cycle) % e.Cycle));
      }
      return OnCycle(edition, e, p, false);
    }
    default:
      // Kinds 1-6 repeat within a day, a week or two months.
      for (int day = 0; day < 64; ++day) {
        for (int h = 0; h < 24; ++h) {
          p.Hour = static_cast<std::uint8_t>(e.Period == kPeriodHourly ? h : e.Hour);
          p.Minute = e.Period == kPeriodHourly && edition == Edition::English ? 0 : e.Minute;
          // A stored hour or minute out of range can never be due, so the search ends at once.
          if (p.Hour > 23 || p.Minute > 59) return std::nullopt;
          if (!MomentBefore(p, from) && InGregorian(p) && IsDue(edition, e, p, false, false)) return p;
          if (e.Period != kPeriodHourly) break;
        }
        AddDay(p, p);
      }
      return std::nullopt;
  }
}

std::optional<TEventRec> FirstEveMinute(const TEventRec& e, const TEventRec& from) {
  TEventRec eve;
  // The eve is the day before the stored date; only its month and day are used for each year
  // tried.
  SubDay(e, eve);
  TEventRec p = MakeProbe(from);
  for (long y = from.Year; y <= from.Year + 8; ++y) {
    if (SetDateTime(p, y, eve.Month, eve.Day, 0, 0)) continue;
    if (!MomentBefore(p, from) && InGregorian(p)) return p;
  }
  return std::nullopt;
}

std::string EventsToIcs(const std::vector<TEventRec>& events, const TIcsExportOptions& o) {
  std::string s;
  s.reserve(events.size() * 600 + 200);
  s += "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Zelmora//Events//EN\r\nCALSCALE:GREGORIAN\r\n";
  // One DTSTAMP is shared by every VEVENT in the file.
  const std::string stamp = Text("DTSTAMP", o.stampUtc);
  for (const TEventRec& e : events) {
    const std::string uid = IcsUid(e.Slot);
    const std::string message = e.Message.Get();
    const std::string cancelled = e.Disabled ? "STATUS:CANCELLED\r\n" : "";
    auto first = FirstDueMinute(o.edition, e, o.from);
    s += "BEGIN:VEVENT\r\n" + Text("UID", uid) + stamp;
    // Without a first minute the rule is left empty, since When then writes the excluded start.
    s += When(first, first ? Rule(o.edition, e, *first) : std::string(), o.from);
    s += Text("SUMMARY", EscapeIcalText(ToUtf8(o.edition, message))) + cancelled;
    if (!TextCarries(o.edition, message)) s += Text(kXMessageBytes, HexBytes(message));
    s += Text(kXPeriod, std::to_string(e.Period)) + Text(kXStored, Moment(e));
    s += Text(kXWeek, std::to_string(e.WeekMask)) + Text(kXCycle, std::to_string(e.Cycle));
    s += Text(kXDuration, std::to_string(e.Duration)) + Text(kXAction, std::to_string(e.Action));
    s += Text(kXCategory, std::to_string(e.Category)) + Text(kXFlags, Flags(e));
    if (e.FileName.Size() > 0) s += Text(kXFileName, HexBytes(e.FileName.View()));
    s += "END:VEVENT\r\n";
    // Only anniversaries (kPeriodJubilee) get the eve companion.
    if (e.Period != kPeriodJubilee) continue;
    // The eve fires at 00:00 of the day before; no alarm offset says that.
    auto eve = FirstEveMinute(e, o.from);
    std::string eveRule;
    if (eve) eveRule = "FREQ=YEARLY;BYMONTH=" + std::to_string(eve->Month) +
                       ";BYMONTHDAY=" + std::to_string(eve->Day);
    std::string eveText = TextsOf(o.edition).JubileeEvePrefix + message;
    // The eve's UID is the event's UID plus kIcsEveSuffix, and RELATED-TO and X-ZELMORA-EVE-OF tie
    // it back to its event. A disabled anniversary's eve is cancelled as well.
    s += "BEGIN:VEVENT\r\n" + Text("UID", uid + std::string(kIcsEveSuffix)) + stamp + When(eve, eveRule, o.from);
    s += Text("SUMMARY", EscapeIcalText(ToUtf8(o.edition, eveText))) + cancelled;
    s += Text("RELATED-TO", uid) + Text(kXEveOf, uid) + "END:VEVENT\r\n";
  }
  s += "END:VCALENDAR\r\n";
  return s;
}

std::string UtcStampNow() {
  const std::time_t t = std::time(nullptr);
  std::tm utc{};
#ifdef _WIN32
  // gmtime_s takes its arguments in the reverse order of gmtime_r; both fill utc without shared
  // static storage.
  gmtime_s(&utc, &t);
#else
  gmtime_r(&t, &utc);
#endif
  // tm_year counts from 1900 and tm_mon from 0, hence the +1900 and the +1.
  return IcalTimeText(utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, true);
}

}  // namespace zel
