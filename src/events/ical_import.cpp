/*
 * Reads an iCalendar file into the program's event records and adds them to the event table.
 * ReadIcs parses the lines once to collect every VTIMEZONE into Reader::zones, then walks them
 * again, gathers the properties of each VEVENT directly inside the VCALENDAR and hands them to
 * ReadEvent. ReadEvent rebuilds a record from our own X- properties (RestoreOwn) or maps a foreign
 * event (MapForeign, which uses LocalStart for the zone and ReadRule then MapRule for RRULE);
 * otherwise it records the event as skipped, with a reason. ImportIcs puts the read events into
 * free slots of a copy of the store's table under its lock and writes the copy back only when
 * something was added. Props hold pointers into the parsed line vector, so they are valid only
 * while ReadIcs keeps that vector alive.
 */
#include "events/ical_import.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <map>
#include <optional>

#include "events/calendar.h"
#include "events/event_table.h"
#include "events/ical_export.h"
#include "events/ical_text.h"
#include "toolkit/codepage.h"
#include "toolkit/text_utils.h"

namespace zel {
namespace {

// The properties of one component, in file order (a dozen or so: a scan is
// the quickest look-up).
using Props = std::vector<const TIcalLine*>;

// Returns the first match only. ParseLine upper-cases property names, so callers must pass names
// in upper case.
const TIcalLine* Prop(const Props& props, std::string_view name) {
  for (const TIcalLine* l : props)
    if (l->Name == name) return l;
  return nullptr;
}

// Every match in file order, for where repeats matter: counting RRULEs and reading all RDATE
// lines.
std::vector<const TIcalLine*> All(const Props& props, std::string_view name) {
  std::vector<const TIcalLine*> all;
  for (const TIcalLine* l : props)
    if (l->Name == name) all.push_back(l);
  return all;
}

// ASCII only: bytes outside a-z, including those of UTF-8 sequences, pass through unchanged.
std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// Keeps empty pieces: "a,,b" gives three strings, "" gives one empty string, and a trailing
// separator gives a trailing empty piece.
std::vector<std::string> Split(std::string_view s, char sep) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    size_t at = s.find(sep, start);
    out.emplace_back(s.substr(start, at == std::string_view::npos ? s.npos : at - start));
    if (at == std::string_view::npos) return out;
    start = at + 1;
  }
}

// A whole decimal number, optionally signed, within lo..hi.
std::optional<long> Number(std::string_view s, long lo, long hi) {
  // Empty text and anything longer than eleven characters (a sign and ten digits) are refused
  // before parsing. The range is checked after, so Number("13", 1, 12) gives nullopt.
  if (s.empty() || s.size() > 11 || s.find_first_of(" $") != std::string_view::npos) return std::nullopt;
  auto n = ParseInt32(s);
  if (!n || *n < lo || *n > hi) return std::nullopt;
  return *n;
}

// ---- time zones described in the file -------------------------------------

// One STANDARD or DAYLIGHT part: from its onsets on, the offset is OffsetTo.
struct Observance {
  TIcalTime Start;
  int OffsetFrom = 0, OffsetTo = 0;  // minutes east of UTC
  // RuleWeek may be negative, counting back from the month's end as in NthWeekday.
  int RuleMonth = 0, RuleWeek = 0, RuleWeekday = 0;  // 0 = no yearly rule
  // Same minute scale as TIcalTime::Minutes: the UNTIL time's own clock, with no zone applied.
  std::optional<std::int64_t> Until;
  std::vector<std::int64_t> Dates;  // RDATE onsets
};

// Followable is cleared when any observance fails to read or the zone has none. LocalStart then
// refuses events in this zone by name.
struct Zone {
  bool Followable = true;
  std::vector<Observance> Parts;
};

// Accepts ±HHMM or ±HHMMSS. The seconds digits are checked but dropped, so "-0500" and "-050030"
// both give -300.
std::optional<int> Offset(std::string_view v) {
  if (v.size() != 5 && v.size() != 7) return std::nullopt;
  if (v[0] != '+' && v[0] != '-') return std::nullopt;
  int total = 0;
  for (size_t i = 1; i < v.size(); ++i)
    if (v[i] < '0' || v[i] > '9') return std::nullopt;
  int h = (v[1] - '0') * 10 + (v[2] - '0'), m = (v[3] - '0') * 10 + (v[4] - '0');
  if (h > 23 || m > 59) return std::nullopt;
  total = h * 60 + m;
  return v[0] == '-' ? -total : total;
}

// Numbers match GregorianWeekday (1 = MO .. 7 = SU). Only exact upper-case codes match; anything
// else gives 0.
int WeekdayCode(std::string_view s) {
  static constexpr const char* kCodes[7] = {"MO", "TU", "WE", "TH", "FR", "SA", "SU"};
  for (int i = 0; i < 7; ++i)
    if (s == kCodes[i]) return i + 1;
  return 0;
}

// 1 = Monday .. 7 = Sunday, in the Gregorian calendar.
int GregorianWeekday(std::int64_t days) {
  // Day 0 gives (0+3)%7 = 3, so 4 = Thursday. C++ % keeps the sign of negative days, which the
  // next line corrects.
  std::int64_t w = (days + 3) % 7;  // 1970-01-01 was a Thursday
  if (w < 0) w += 7;
  return static_cast<int>(w) + 1;
}

// The week-th (negative: from the end) weekday of a month, as a day number.
std::optional<std::int64_t> NthWeekday(std::int64_t year, int month, int week, int weekday) {
  if (week > 0) {
    std::int64_t first = GregorianDays(year, static_cast<unsigned>(month), 1);
    // Example: week 2, weekday 7 (Sunday), with the 1st a Wednesday (3): (7-3+7)%7 = 4, so the
    // first Sunday is the 5th and the second is the 12th.
    std::int64_t d = first + (weekday - GregorianWeekday(first) + 7) % 7 + 7 * (week - 1);
    std::int64_t y;
    unsigned m, dd;
    GregorianDate(d, y, m, dd);
    // A fifth weekday can run into the next month. That year then has no such day.
    if (static_cast<int>(m) != month) return std::nullopt;
    return d;
  }
  unsigned nm = month == 12 ? 1 : static_cast<unsigned>(month + 1);
  std::int64_t last = GregorianDays(month == 12 ? year + 1 : year, nm, 1) - 1;
  // Week -1 adds nothing: if the last day is a Tuesday (2) and Sunday is wanted, (2-7+7)%7 = 2
  // gives the day two days earlier. Week -2 goes back another seven days.
  std::int64_t d = last - (GregorianWeekday(last) - weekday + 7) % 7 + 7 * (week + 1);
  std::int64_t y;
  unsigned m, dd;
  GregorianDate(d, y, m, dd);
  if (static_cast<int>(m) != month) return std::nullopt;
  return d;
}

// Only ever clears ok, so the caller must pass it in as true. DTSTART and TZOFFSETTO are required;
// a missing TZOFFSETFROM takes TZOFFSETTO's value.
Observance ReadObservance(const Props& p, bool& ok) {
  Observance o;
  const TIcalLine* start = Prop(p, "DTSTART");
  const TIcalLine* to = Prop(p, "TZOFFSETTO");
  const TIcalLine* from = Prop(p, "TZOFFSETFROM");
  std::optional<TIcalTime> t = start ? ParseIcalTime(start->Value) : std::nullopt;
  std::optional<int> offTo = to ? Offset(to->Value) : std::nullopt;
  std::optional<int> offFrom = from ? Offset(from->Value) : offTo;
  if (!t || !offTo || !offFrom) {
    ok = false;
    return o;
  }
  o.Start = *t;
  o.OffsetTo = *offTo;
  o.OffsetFrom = *offFrom;
  std::vector<const TIcalLine*> rules = All(p, "RRULE");
  // Several RRULEs make the observance unusable, but the first one is still read into o.
  if (rules.size() > 1) ok = false;
  if (!rules.empty()) {
    // Only the shape FREQ=YEARLY;BYMONTH=m;BYDAY=nWD passes, with optional UNTIL and INTERVAL=1.
    // Any other key or value clears ok.
    for (const std::string& part : Split(rules[0]->Value, ';')) {
      size_t eq = part.find('=');
      std::string key = Upper(part.substr(0, eq)), value = eq == part.npos ? "" : Upper(part.substr(eq + 1));
      if (key == "FREQ") {
        ok = ok && value == "YEARLY";
      } else if (key == "BYMONTH") {
        auto m = Number(value, 1, 12);
        ok = ok && m.has_value();
        o.RuleMonth = m.value_or(0);
      } else if (key == "BYDAY") {
        // One weekday with its week: 1SU, -1SU, +2MO.
        size_t letters = value.size() >= 2 ? value.size() - 2 : 0;
        // For "-1SU", letters is 2, so the week text is "-1" and the day is "SU". A bare "SU"
        // leaves empty week text, which Number refuses.
        auto week = Number(value.substr(0, letters), -5, 5);
        int day = WeekdayCode(std::string_view(value).substr(letters));
        ok = ok && week && *week != 0 && day != 0;
        o.RuleWeek = static_cast<int>(week.value_or(0));
        o.RuleWeekday = day;
      } else if (key == "UNTIL") {
        auto u = ParseIcalTime(value);
        ok = ok && u.has_value();
        if (u) o.Until = u->Minutes();
      } else if (key != "INTERVAL" || value != "1") {
        ok = false;
      }
    }
    // A rule must give both a month and a weekday to produce onsets.
    ok = ok && o.RuleMonth != 0 && o.RuleWeekday != 0;
  }
  // Each RDATE line may list several comma-separated onsets. One unreadable onset makes the zone
  // unusable.
  for (const TIcalLine* rdate : All(p, "RDATE"))
    for (const std::string& v : Split(rdate->Value, ',')) {
      auto d = ParseIcalTime(v);
      if (!d) ok = false;
      else o.Dates.push_back(d->Minutes());
    }
  return o;
}

// The zone's offset at a wall-clock minute: that of the latest onset before
// it (onsets are taken on the wall clock; the hour around a change is
// ambiguous anyway).
int ZoneOffset(const Zone& z, std::int64_t wall) {
  // Candidates are each observance's DTSTART, its RDATEs and, for a yearly rule, its day in the
  // wall clock's year and the year before, so a late-autumn onset still counts in January. The
  // latest candidate not after wall wins. Example: DAYLIGHT in March (-240) and STANDARD in
  // November (-300); in July, this March beats last November, giving -240. With no candidate, the
  // OffsetFrom of the earliest-starting observance is used.
  std::optional<std::int64_t> best;
  int offset = 0;
  std::int64_t earliest = INT64_MAX;
  int before = 0;
  for (const Observance& o : z.Parts) {
    std::int64_t start = o.Start.Minutes();
    if (start < earliest) {
      earliest = start;
      before = o.OffsetFrom;
    }
    auto consider = [&](std::int64_t onset) {
      // Onsets before the observance's DTSTART are ignored. An onset up to one day after UNTIL
      // still counts.
      if (onset <= wall && onset >= start && (!o.Until || onset <= *o.Until + 24 * 60) &&
          (!best || onset > *best)) {
        best = onset;
        offset = o.OffsetTo;
      }
    };
    consider(start);
    for (std::int64_t d : o.Dates) consider(d);
    if (o.RuleMonth) {
      std::int64_t year = TIcalTime::FromMinutes(wall).Year;
      for (std::int64_t y = year - 1; y <= year; ++y)
        if (auto day = NthWeekday(y, o.RuleMonth, o.RuleWeek, o.RuleWeekday))
          consider(*day * 1440 + o.Start.Hour * 60 + o.Start.Minute);
    }
  }
  return best ? offset : before;
}

// Compared case-insensitively. These names count as UTC even when the file has no VTIMEZONE for
// them.
bool IsUtcName(std::string name) {
  name = Upper(name);
  return name == "UTC" || name == "ETC/UTC" || name == "GMT" || name == "ETC/GMT" || name == "Z" ||
         name == "ZULU" || name == "UNIVERSAL" || name == "COORDINATED UNIVERSAL TIME";
}

// ---- rules -----------------------------------------------------------------

struct Rule {
  // Freq is upper case. ReadRule sorts and de-duplicates every list, so element [0] is the
  // smallest.
  std::string Freq;
  long Interval = 1;
  std::vector<long> Minutes, Hours, MonthDays, Months;
  std::vector<std::pair<long, int>> Days;  // (week, weekday 1..7); week 0 = every
};

// Empty when it reads; else why the rule cannot be followed.
std::string ReadRule(std::string_view text, Rule& r) {
  std::map<std::string, std::string> parts;
  for (const std::string& part : Split(text, ';')) {
    if (part.empty()) continue;
    size_t eq = part.find('=');
    if (eq == std::string::npos) return "a malformed rule";
    std::string key = Upper(part.substr(0, eq));
    if (!parts.emplace(key, Upper(part.substr(eq + 1))).second) return "a malformed rule";
  }
  // Returns true when the key is absent. Example: BYHOUR=18,6,12,6 becomes {6,12,18}.
  auto list = [&](const char* key, long lo, long hi, std::vector<long>& out) {
    auto it = parts.find(key);
    if (it == parts.end()) return true;
    for (const std::string& v : Split(it->second, ',')) {
      auto n = Number(v, lo, hi);
      if (!n) return false;
      out.push_back(*n);
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return true;
  };
  for (const auto& [key, value] : parts) {
    if (key == "COUNT" || key == "UNTIL") return "a rule that ends (" + key + ")";
    if (key == "BYSETPOS") return "a rule that picks occurrences by position (BYSETPOS)";
    if (key == "BYSECOND") {
      // BYSECOND is accepted only as exactly "0".
      if (value != "0") return "a rule by seconds";
      continue;
    }
    if (key != "FREQ" && key != "INTERVAL" && key != "BYMINUTE" && key != "BYHOUR" &&
        key != "BYDAY" && key != "BYMONTHDAY" && key != "BYMONTH" && key != "WKST")
      return "a rule part the program cannot follow (" + key + ")";
  }
  if (!parts.count("FREQ")) return "a malformed rule";
  r.Freq = parts["FREQ"];
  if (parts.count("INTERVAL")) {
    auto n = Number(parts["INTERVAL"], 1, 100000);
    if (!n) return "a malformed rule";
    r.Interval = *n;
  }
  if (!list("BYMINUTE", 0, 59, r.Minutes) || !list("BYHOUR", 0, 23, r.Hours) ||
      !list("BYMONTHDAY", -31, 31, r.MonthDays) || !list("BYMONTH", 1, 12, r.Months))
    return "a malformed rule";
  // 0 passes the -31..31 range but is not a day of the month.
  if (std::find(r.MonthDays.begin(), r.MonthDays.end(), 0) != r.MonthDays.end()) return "a malformed rule";
  if (parts.count("BYDAY")) {
    // Each item is a two-letter weekday with an optional signed week before it: "2MO" gives (2,1)
    // and "MO" gives (0,1).
    for (const std::string& v : Split(parts["BYDAY"], ',')) {
      if (v.size() < 2) return "a malformed rule";
      std::string_view sv(v);
      int day = WeekdayCode(sv.substr(sv.size() - 2));
      long week = 0;
      if (sv.size() > 2) {
        auto n = Number(sv.substr(0, sv.size() - 2), -53, 53);
        if (!n || *n == 0) return "a malformed rule";
        week = *n;
      }
      if (!day) return "a malformed rule";
      r.Days.emplace_back(week, day);
    }
  }
  return {};
}

// A mapped event: its kind and its stored fields.
struct Mapped {
  std::uint8_t Period = kPeriodOnce;
  TIcalTime Start;
  int WeekMask = 0;
  int Cycle = kCycleMin;
};

// Goes through the minute count so days, months and years roll over: 23:30 plus 60 is 00:30 the
// next day.
TIcalTime AddMinutes(const TIcalTime& t, std::int64_t minutes) {
  return TIcalTime::FromMinutes(t.Minutes() + minutes);
}

// The first minute at or after `start` with the given time of day.
TIcalTime NextAt(const TIcalTime& start, int hour, int minute) {
  // Example: start 10:30, NextAt(start, 9, 0) would be 09:00 that day, which is earlier, so the
  // result is 09:00 the next day.
  TIcalTime t = start;
  t.Hour = hour;
  t.Minute = minute;
  if (t.Minutes() < start.Minutes()) t = AddMinutes(t, 1440);
  return t;
}

// Returns empty with m filled when the rule fits one of the kinds, else a reason. Only the first
// BYMINUTE and BYHOUR value sets the time of day, and several minutes are always refused.
std::string MapRule(Edition edition, const Rule& r, const TIcalTime& start, Mapped& m) {
  const int minute = r.Minutes.empty() ? start.Minute : static_cast<int>(r.Minutes[0]);
  const int hour = r.Hours.empty() ? start.Hour : static_cast<int>(r.Hours[0]);
  auto single = [](const std::vector<long>& v) { return v.size() <= 1; };
  const std::string every = std::to_string(r.Interval);
  if (!single(r.Minutes)) return "several minutes of the hour";
  m.Start = start;
  if (r.Freq == "HOURLY") {
    if (!r.Hours.empty() || !r.Days.empty() || !r.MonthDays.empty() || !r.Months.empty())
      return "an hourly rule limited to some hours or days";
    TIcalTime first = start;
    first.Minute = minute;
    // Example: start 10:40 with BYMINUTE=15 gives 10:15, which is earlier, so the first occurrence
    // is 11:15.
    if (first.Minutes() < start.Minutes()) first = AddMinutes(first, 60);
    m.Start = first;
    if (r.Interval == 1) {
      // In the English edition, hourly events fall due only on the hour, so any other minute is
      // refused.
      if (edition == Edition::English && minute != 0)
        return "hourly at minute " + std::to_string(minute) +
               " (this edition's hourly events are due on the hour)";
      m.Period = kPeriodHourly;
      return {};
    }
    if (r.Interval > kCycleMax) return "a cycle of " + every + " hours";
    m.Period = kPeriodHours;
    m.Cycle = static_cast<int>(r.Interval);
    return {};
  }
  if (r.Freq == "DAILY") {
    if (!r.Months.empty()) return "a daily rule limited to some months";
    if (r.Interval > 1 && (!r.Days.empty() || !r.MonthDays.empty() || !single(r.Hours)))
      return "a rule every " + every + " days limited to some days or hours";
    if (r.Hours.size() > 1) {
      // Hours evenly spread over the day: a cycle of hours.
      long step = r.Hours[1] - r.Hours[0];
      bool even = step >= kCycleMin && 24 % step == 0 && static_cast<long>(r.Hours.size()) * step == 24;
      for (size_t i = 1; even && i < r.Hours.size(); ++i) even = r.Hours[i] - r.Hours[i - 1] == step;
      if (!even || !r.Days.empty() || !r.MonthDays.empty()) return "hours of the day not evenly spread";
      TIcalTime first = NextAt(start, static_cast<int>(r.Hours[0]), minute);
      // The cycle starts at whichever listed hour comes first at or after start.
      for (long h : r.Hours) {
        TIcalTime t = NextAt(start, static_cast<int>(h), minute);
        if (t.Minutes() < first.Minutes()) first = t;
      }
      m.Period = kPeriodHours;
      m.Cycle = static_cast<int>(step);
      m.Start = first;
      return {};
    }
    m.Start.Hour = hour;
    m.Start.Minute = minute;
    if (!r.Days.empty()) {
      if (!r.MonthDays.empty()) return "a rule by weekdays and days of the month";
      // Bit 0 is Monday and bit 6 is Sunday. A numbered weekday such as "1MO" has no meaning in a
      // daily rule.
      for (auto [week, day] : r.Days) {
        if (week != 0) return "a malformed rule";
        m.WeekMask |= 1 << (day - 1);
      }
      m.Period = kPeriodWeekdays;
      return {};
    }
    if (!r.MonthDays.empty()) {
      std::vector<long> evens, odds;
      for (long d = 2; d <= 30; d += 2) evens.push_back(d);
      for (long d = 1; d <= 31; d += 2) odds.push_back(d);
      // The sorted list must match exactly: every even day 2..30, or every odd day 1..31. A single
      // positive day makes a monthly kind; a negative day is refused.
      if (r.MonthDays == evens) m.Period = kPeriodEvenDays;
      else if (r.MonthDays == odds) m.Period = kPeriodOddDays;
      else if (r.MonthDays.size() == 1 && r.MonthDays[0] > 0) {
        // The kind reads only the day; January has every day.
        m.Period = kPeriodMonthDay;
        m.Start.Day = static_cast<int>(r.MonthDays[0]);
        m.Start.Month = 1;
      } else {
        return "days of the month other than all even, all odd or one";
      }
      return {};
    }
    if (r.Interval == 1) {
      m.Period = kPeriodDaily;
      return {};
    }
    if (r.Interval > kCycleMax) return "a cycle of " + every + " days";
    m.Period = kPeriodDays;
    m.Cycle = static_cast<int>(r.Interval);
    // Every n days, counted from the first wanted time of day at or after start.
    m.Start = NextAt(start, hour, minute);
    return {};
  }
  // Weekly, monthly and yearly rules allow only one time of day.
  if (!single(r.Hours)) return "several hours of the day";
  TIcalTime at = start;
  at.Hour = hour;
  at.Minute = minute;
  if (r.Freq == "WEEKLY") {
    if (!r.MonthDays.empty() || !r.Months.empty()) return "a weekly rule limited to some months or days";
    int mask = 0;
    for (auto [week, day] : r.Days) {
      if (week != 0) return "a malformed rule";
      mask |= 1 << (day - 1);
    }
    const std::int64_t startDay = GregorianDays(start.Year, start.Month, start.Day);
    // With no BYDAY, the rule repeats on the start's own weekday.
    if (mask == 0) mask = 1 << (GregorianWeekday(startDay) - 1);
    m.Start = at;
    if (r.Interval == 1) {
      m.Period = kPeriodWeekdays;
      m.WeekMask = mask;
      return {};
    }
    // mask & (mask-1) is nonzero when more than one bit is set.
    if ((mask & (mask - 1)) != 0) return "every " + every + " weeks on more than one day";
    if (7 * r.Interval > kCycleMax) return "a cycle of " + every + " weeks";
    // Every n weeks on one day: a cycle of 7n days from the first such day.
    int weekday = 1;
    while (!(mask >> (weekday - 1) & 1)) ++weekday;
    TIcalTime first = NextAt(start, hour, minute);
    std::int64_t day = GregorianDays(first.Year, first.Month, first.Day);
    // Example: every 2 weeks on Wednesday (3), start Monday 09:00: first is Monday 09:00,
    // (3-1+7)%7 = 2 days later is Wednesday, and the cycle is 14 days.
    first = AddMinutes(first, 1440 * ((weekday - GregorianWeekday(day) + 7) % 7));
    m.Period = kPeriodDays;
    m.Cycle = static_cast<int>(7 * r.Interval);
    m.Start = first;
    return {};
  }
  if (r.Freq == "MONTHLY") {
    // Only the start's day or one positive BYMONTHDAY fits. Weekday positions and other intervals
    // are refused.
    if (!r.Days.empty()) return "monthly by weekday";
    if (r.Interval != 1) return "every " + every + " months";
    if (!r.Months.empty()) return "a monthly rule limited to some months";
    if (r.MonthDays.size() > 1) return "several days of the month";
    if (!r.MonthDays.empty() && r.MonthDays[0] < 0) return "days counted from the month's end";
    m.Period = kPeriodMonthDay;
    m.Start = at;
    if (!r.MonthDays.empty()) {
      // The stored date only carries the day: a month that has it.
      m.Start.Day = static_cast<int>(r.MonthDays[0]);
      m.Start.Month = 1;
    }
    return {};
  }
  if (r.Freq == "YEARLY") {
    if (!r.Days.empty()) return "yearly by weekday";
    if (r.Interval != 1) return "every " + every + " years";
    if (r.Months.size() > 1 || r.MonthDays.size() > 1) return "several days of the year";
    if (!r.MonthDays.empty() && r.MonthDays[0] < 0) return "days counted from the month's end";
    m.Period = kPeriodAnnual;
    m.Start = at;
    // With no BYMONTH or BYMONTHDAY, the month and day come from start.
    if (!r.Months.empty()) m.Start.Month = static_cast<int>(r.Months[0]);
    if (!r.MonthDays.empty()) m.Start.Day = static_cast<int>(r.MonthDays[0]);
    // The kind ignores the year; a leap year holds every day.
    if (!IsValidDate(m.Start.Year, m.Start.Month, m.Start.Day)) m.Start.Year -= m.Start.Year % 4;
    // A date such as 31 April stays invalid after the year change and is refused.
    if (!IsValidDate(m.Start.Year, m.Start.Month, m.Start.Day)) return "a day its month does not have";
    return {};
  }
  // Reached for MINUTELY, SECONDLY or any unknown frequency.
  return "a rule repeating " + r.Freq;
}

// ---- events ----------------------------------------------------------------

struct Reader {
  // toLocal is held by reference, so the caller's function must outlive the reading. zones is
  // keyed by the TZID text exactly as written.
  Edition edition;
  const TUtcToLocal& toLocal;
  std::map<std::string, Zone> zones;
};

// DTSTART on the local wall clock, or why not.
std::string LocalStart(const Reader& rd, const TIcalLine& line, TIcalTime& out) {
  auto t = ParseIcalTime(line.Value);
  if (!t) return "a start (DTSTART) that is no date";
  out = *t;
  if (t->DateOnly) return {};
  std::string zone = line.Param("TZID");
  std::optional<std::int64_t> utc;
  if (t->Utc) utc = t->Minutes();
  else if (!zone.empty()) {
    auto it = rd.zones.find(zone);
    if (it != rd.zones.end()) {
      if (!it->second.Followable) return "a time zone the program cannot follow (" + zone + ")";
      utc = t->Minutes() - ZoneOffset(it->second, t->Minutes());
    } else if (IsUtcName(zone)) {
      utc = t->Minutes();
    } else {
      return "a time zone the file does not describe (" + zone + ")";
    }
  }
  if (utc) {
    std::int64_t local = 0;
    // An empty toLocal function refuses every UTC or zoned time.
    if (!rd.toLocal || !rd.toLocal(*utc, local)) return "a time the local clock cannot show";
    out = TIcalTime::FromMinutes(local);
  }
  return {};
}

// True when the moment cannot be stored, as the callers read it.
bool SetMoment(TEventRec& e, const TIcalTime& t) {
  return SetDateTime(e, t.Year, t.Month, t.Day, t.Hour, t.Minute);
}

// Unescapes the TEXT, then converts from UTF-8 for the edition. Empty when the property is absent.
std::string Text(const Reader& rd, const Props& p, const char* name) {
  const TIcalLine* l = Prop(p, name);
  return l ? FromUtf8(rd.edition, UnescapeIcalText(l->Value)) : std::string();
}

// Our own record back from its X- properties.
std::string RestoreOwn(const Reader& rd, const Props& p, TEventRec& e) {
  // Gives the fallback when the property is absent and nullopt when it is present but not a number
  // in range, which refuses the whole event.
  auto number = [&](const char* name, long lo, long hi, long fallback) -> std::optional<long> {
    const TIcalLine* l = Prop(p, name);
    if (!l) return fallback;
    return Number(l->Value, lo, hi);
  };
  auto period = number(kXPeriod, 0, kPeriodKinds - 1, 0);
  auto week = number(kXWeek, 0, 127, 0);
  auto cycle = number(kXCycle, kCycleMin, kCycleMax, kCycleMin);
  auto duration = number(kXDuration, 0, INT32_MAX, 0);
  auto action = number(kXAction, 0, 16, 0);
  auto category = number(kXCategory, 0, 10, 0);
  if (!period || !week || !cycle || !duration || !action || !category)
    return "a value of our own properties out of range";
  const TIcalLine* stored = Prop(p, kXStored);
  auto t = stored ? ParseIcalTime(stored->Value) : std::nullopt;
  // If the stored value is not a Gregorian date-time, or storing it fails, the digits are read
  // directly. So 1900-02-29, which IsGregorianDate refuses, can still be stored when the program's
  // calendar has that day.
  if (!t || t->DateOnly || SetMoment(e, *t)) {
    // The program's calendar has 29 February in every fourth year.
    std::string_view v = stored ? std::string_view(stored->Value) : std::string_view();
    auto y = v.size() >= 8 ? Number(v.substr(0, 4), 1, 9000) : std::nullopt;
    auto mo = v.size() >= 8 ? Number(v.substr(4, 2), 1, 12) : std::nullopt;
    auto d = v.size() >= 8 ? Number(v.substr(6, 2), 1, 31) : std::nullopt;
    auto h = v.size() >= 15 && v[8] == 'T' ? Number(v.substr(9, 2), 0, 23) : std::nullopt;
    auto mi = v.size() >= 15 ? Number(v.substr(11, 2), 0, 59) : std::nullopt;
    if (!y || !mo || !d || !h || !mi || SetDateTime(e, *y, *mo, *d, *h, *mi))
      return "a stored date (" + std::string(kXStored) + ") the program does not have";
  }
  e.Period = static_cast<std::uint8_t>(*period);
  e.WeekMask = static_cast<std::uint8_t>(*week);
  e.Cycle = static_cast<std::int32_t>(*cycle);
  e.Duration = static_cast<std::int32_t>(*duration);
  e.Action = static_cast<std::uint8_t>(*action);
  e.Category = static_cast<std::uint8_t>(*category);
  // Flags start cleared. Only the four names listed set one, and unknown names are ignored.
  e.DeleteAfterUse = e.RealTime = e.ShowMessage = e.Influence = 0;
  if (const TIcalLine* f = Prop(p, kXFlags)) {
    for (const std::string& flag : Split(Upper(f->Value), ',')) {
      if (flag == "DELETEAFTERUSE") e.DeleteAfterUse = kTrue;
      else if (flag == "REALTIME") e.RealTime = kTrue;
      else if (flag == "SHOWMESSAGE") e.ShowMessage = kTrue;
      else if (flag == "INFLUENCE") e.Influence = kTrue;
    }
  }
  if (const TIcalLine* f = Prop(p, kXFileName)) {
    auto bytes = BytesOfHex(f->Value);
    // The program's file name holds at most eight bytes.
    if (!bytes || bytes->size() > 8) return "a file name (" + std::string(kXFileName) + ") that is not hex";
    e.FileName.Set(*bytes);
  }
  // Raw message bytes from hex take precedence over SUMMARY, so text not in UTF-8 comes back
  // unchanged.
  if (const TIcalLine* m = Prop(p, kXMessageBytes)) {
    auto bytes = BytesOfHex(m->Value);
    if (!bytes) return "a message (" + std::string(kXMessageBytes) + ") that is not hex";
    e.Message.Set(*bytes);
  } else {
    e.Message.Set(Text(rd, p, "SUMMARY"));
  }
  return {};
}

// A foreign event mapped to a kind.
std::string MapForeign(const Reader& rd, const Props& p, TEventRec& e) {
  // Features no kind can carry are refused before the start is read. Without an RRULE the event
  // stays one-time at its local start.
  if (Prop(p, "RECURRENCE-ID")) return "a changed occurrence of a repeating event (RECURRENCE-ID)";
  if (Prop(p, "RDATE")) return "extra dates (RDATE)";
  if (Prop(p, "EXDATE")) return "excluded dates (EXDATE)";
  if (All(p, "RRULE").size() > 1) return "more than one rule";
  const TIcalLine* start = Prop(p, "DTSTART");
  if (!start) return "no start (DTSTART)";
  TIcalTime t;
  std::string why = LocalStart(rd, *start, t);
  if (!why.empty()) return why;
  Mapped m;
  m.Start = t;
  if (const TIcalLine* rule = Prop(p, "RRULE")) {
    Rule r;
    why = ReadRule(rule->Value, r);
    if (why.empty()) why = MapRule(rd.edition, r, t, m);
    if (!why.empty()) return why;
  }
  if (SetMoment(e, m.Start)) return "a date outside the years 1 to 9000";
  e.Period = m.Period;
  e.WeekMask = static_cast<std::uint8_t>(m.WeekMask);
  e.Cycle = m.Cycle;
  e.Message.Set(Text(rd, p, "SUMMARY"));
  // A calendar's event is its text: show it when it falls due.
  e.ShowMessage = kTrue;
  return {};
}

// Our anniversary's eve, also in a copy another calendar wrote without our
// own properties: it comes with the anniversary.
bool IsOwnEve(const Props& p) {
  // The UID test needs at least one digit between prefix and suffix, because of the length check,
  // and nothing but digits.
  if (Prop(p, kXEveOf)) return true;
  const TIcalLine* uid = Prop(p, "UID");
  if (!uid) return false;
  std::string_view v(uid->Value);
  if (v.size() <= kIcsUidPrefix.size() + kIcsEveSuffix.size() || v.substr(0, kIcsUidPrefix.size()) != kIcsUidPrefix ||
      v.substr(v.size() - kIcsEveSuffix.size()) != kIcsEveSuffix)
    return false;
  v = v.substr(kIcsUidPrefix.size(), v.size() - kIcsUidPrefix.size() - kIcsEveSuffix.size());
  return v.find_first_not_of("0123456789") == std::string_view::npos;
}

void ReadEvent(Reader& rd, const Props& p, int ordinal, TIcsReading& out) {
  // Eves are dropped without a skip entry: the anniversary they belong to brings them back.
  if (IsOwnEve(p)) return;
  TEventRec e;
  ResetEvent(e);
  // Clears the reserved bytes as well as the fields ResetEvent sets.
  std::memset(e.Reserved136, 0, sizeof e.Reserved136);
  std::string why = Prop(p, kXPeriod) ? RestoreOwn(rd, p, e) : MapForeign(rd, p, e);
  if (why.empty()) {
    // STATUS applies on both paths and overrides any flag restored before it: only CANCELLED
    // disables the event.
    if (const TIcalLine* s = Prop(p, "STATUS")) e.Disabled = BoolByte(Upper(s->Value) == "CANCELLED");
    out.Events.push_back(e);
    return;
  }
  std::string name;
  // The skipped name stays in UTF-8, unlike the stored message. Then the raw UID, then "event N",
  // where N counts top-level VEVENTs from 1.
  if (const TIcalLine* s = Prop(p, "SUMMARY")) name = UnescapeIcalText(s->Value);
  if (name.empty())
    if (const TIcalLine* u = Prop(p, "UID")) name = u->Value;
  if (name.empty()) name = "event " + std::to_string(ordinal);
  out.Skipped.push_back({name, why});
}

}  // namespace

TIcsReading ReadIcs(Edition edition, std::string_view file, const TUtcToLocal& toLocal) {
  TIcsReading out;
  std::vector<TIcalLine> lines = ParseIcalLines(file);
  // Only the first parsed line is checked, and the value is compared case-insensitively.
  if (lines.empty() || lines[0].Name != "BEGIN" || Upper(lines[0].Value) != "VCALENDAR") {
    out.NotICalendar = true;
    return out;
  }
  Reader rd{edition, toLocal, {}};
  // Time zones first: an event may name one described further down.
  {
    std::vector<std::string> stack;
    Zone zone;
    std::string zoneName;
    Props part;
    for (const TIcalLine& l : lines) {
      if (l.Name == "BEGIN") {
        // part is cleared at every BEGIN, so it holds only the lines of the STANDARD or DAYLIGHT
        // now open.
        stack.push_back(Upper(l.Value));
        if (stack.back() == "VTIMEZONE") {
          zone = Zone{};
          zoneName.clear();
        }
        part.clear();
      } else if (l.Name == "END") {
        // This pass pops whatever is open, without comparing the END value with it.
        std::string what = stack.empty() ? "" : stack.back();
        if (!stack.empty()) stack.pop_back();
        if ((what == "STANDARD" || what == "DAYLIGHT") && !stack.empty() && stack.back() == "VTIMEZONE") {
          bool ok = true;
          Observance o = ReadObservance(part, ok);
          if (ok) zone.Parts.push_back(o);
          else zone.Followable = false;
        } else if (what == "VTIMEZONE" && !zoneName.empty()) {
          // A zone without observances is still kept, so events naming it get the "cannot follow"
          // reason rather than "not described".
          if (zone.Parts.empty()) zone.Followable = false;
          // A later VTIMEZONE with the same TZID replaces the earlier one.
          rd.zones[zoneName] = zone;
        }
      } else if (!stack.empty()) {
        if (stack.back() == "VTIMEZONE" && l.Name == "TZID") zoneName = l.Value;
        if (stack.back() == "STANDARD" || stack.back() == "DAYLIGHT") part.push_back(&l);
      }
    }
  }
  std::vector<std::string> stack;
  Props props;
  int ordinal = 0;
  for (const TIcalLine& l : lines) {
    if (l.Name == "BEGIN") {
      stack.push_back(Upper(l.Value));
      // Only VEVENTs directly inside the VCALENDAR count. A nested VALARM makes the stack deeper,
      // so its lines are not added to props.
      if (stack.back() == "VEVENT" && stack.size() == 2) {
        props.clear();
        ++ordinal;
      }
    } else if (l.Name == "END") {
      if (stack.empty()) continue;
      // An END that closes something other than what is open breaks the
      // nesting: whatever was open is dropped.
      if (Upper(l.Value) != stack.back()) {
        stack.clear();
        continue;
      }
      // An event is read only when its END arrives, so an unclosed VEVENT is dropped without a
      // skip entry.
      if (stack.back() == "VEVENT" && stack.size() == 2) ReadEvent(rd, props, ordinal, out);
      stack.pop_back();
    } else if (stack.size() == 2 && stack.back() == "VEVENT") {
      props.push_back(&l);
    }
  }
  return out;
}

// Works on a copy of the table, so the store changes only at the end. Slot 0 marks a free entry;
// slots are numbered from 1.
TIcsImportReport ImportIcs(TEventStore& store, Edition edition, std::string_view file,
                           bool replace, const TUtcToLocal& toLocal) {
  TIcsImportReport rep;
  TIcsReading read = ReadIcs(edition, file, toLocal);
  rep.NotICalendar = read.NotICalendar;
  rep.Skipped = std::move(read.Skipped);
  if (read.NotICalendar) return rep;
  std::lock_guard<std::recursive_mutex> lock(store.TableLock);
  std::vector<TEventRec> table(std::begin(store.Work.Events), std::end(store.Work.Events));
  if (replace)
    for (TEventRec& e : table) e.Slot = 0;
  int next = 0;
  // next only moves forward, because entries filled here stay filled. Example: with indexes 0 and
  // 2 taken, two events go to indexes 1 and 3, as Slots 2 and 4.
  for (const TEventRec& e : read.Events) {
    while (next < kSlotCount && table[next].Slot != 0) ++next;
    if (next == kSlotCount) {
      std::string name = ToUtf8(edition, e.Message.View());
      rep.Skipped.push_back({name.empty() ? "an event" : name, "no free slot is left"});
      continue;
    }
    table[next] = e;
    table[next].Slot = static_cast<std::uint16_t>(next + 1);
    ++rep.Added;
  }
  // With nothing added the store is untouched, even with replace, so a file of nothing usable
  // cannot empty the table.
  if (rep.Added == 0) return rep;
  std::copy(table.begin(), table.end(), store.Work.Events);
  store.TableChanged = true;
  // Recounts today's due events now that the table has changed.
  CountDueToday(store, edition);
  return rep;
}

// Uses the C library's reentrant local-time call. The result is put back on the GregorianDays
// minute scale, so it compares directly with TIcalTime::Minutes. Seconds are dropped.
bool SystemUtcToLocal(std::int64_t utcMinutes, std::int64_t& localMinutes) {
  const std::time_t t = static_cast<std::time_t>(utcMinutes * 60);
  std::tm local{};
#ifdef _WIN32
  if (localtime_s(&local, &t) != 0) return false;
#else
  if (!localtime_r(&t, &local)) return false;
#endif
  localMinutes = GregorianDays(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                               static_cast<unsigned>(local.tm_mday)) * 1440 +
                 local.tm_hour * 60 + local.tm_min;
  return true;
}

}  // namespace zel
