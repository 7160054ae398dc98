/*
 * Implements the program's own calendar on the date and time fields of TEventRec: leap years,
 * month lengths, validation, weekday, ordering, and stepping one hour or day forward or back.
 * Weekday, DaysBetween and HoursBetween use DayNumber in closed form instead of stepping, with
 * distances taken modulo the 16-bit year cycle so a year wrap counts like the stepping functions
 * would. The setters answer true on invalid input.
 */
#include "events/calendar.h"

#include "seam/os_seam.h"
#include "resources/texts.h"

namespace zel {
namespace {

constexpr int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// Days before each month's first day in a common year; DayNumber adds one for months after
// February in leap years.
constexpr int kDaysBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

// The 16-bit year wraps, and 65536 is divisible by 4, so stepping repeats
// after this many days.
constexpr std::int64_t kYearCycle = 65536;
// 65536 * 365 + 16384 = 23937024 days in one full turn of the 16-bit year.
constexpr std::int64_t kCycleDays = kYearCycle * 365 + kYearCycle / 4;

// Days from 1 January of year 0 to the given valid date.
std::int64_t DayNumber(long y, long m, long d) {
  // (y + 3) / 4 counts the leap years 0..y-1, year 0 included; DayNumber(1, 1, 1) = 365 + 1 = 366
  // because year 0 has 366 days.
  std::int64_t n = 365LL * y + (y + 3) / 4 + kDaysBefore[m - 1] + d - 1;
  if (m > 2 && IsLeapYear(y)) ++n;
  return n;
}

bool ValidDateOf(const TEventRec& r) { return IsValidDate(r.Year, r.Month, r.Day); }

std::int64_t Mod(std::int64_t a, std::int64_t m) { return ((a % m) + m) % m; }

}  // namespace

bool IsLeapYear(long year) { return year % 4 == 0; }

int MonthLength(long year, long month) {
  // Returning 31 instead of indexing keeps a damaged Month from reading outside kMonthDays.
  if (month < 1 || month > 12) return 31;
  if (month == 2 && IsLeapYear(year)) return 29;
  return kMonthDays[month - 1];
}

bool IsValidDate(long year, long month, long day) {
  (void)year;
  return month >= 1 && month <= 12 && day >= 1 && day <= MonthLength(year, month);
}

void GetNow(OsSeam& os, TEventRec& r) {
  LocalTime t = os.Now();
  r.Year = static_cast<std::uint16_t>(t.Year);
  r.Month = static_cast<std::uint8_t>(t.Month);
  r.Day = static_cast<std::uint8_t>(t.Day);
  r.Hour = static_cast<std::uint8_t>(t.Hour);
  r.Minute = static_cast<std::uint8_t>(t.Minute);
}

// Everything but the five date-time fields comes from ResetEvent, so the probe is free (Slot 0)
// and has default settings.
void MakeProbe(const TEventRec& src, TEventRec& dst) {
  ResetEvent(dst);
  dst.Year = src.Year;
  dst.Month = src.Month;
  dst.Day = src.Day;
  dst.Hour = src.Hour;
  dst.Minute = src.Minute;
}

TEventRec MakeProbe(const TEventRec& src) {
  TEventRec p{};
  MakeProbe(src, p);
  return p;
}

// Expects minutes of the day 0..1439; 90 gives 01:30.
void SetMinuteOfDay(TEventRec& r, int minutes) {
  r.Hour = static_cast<std::uint8_t>(minutes / 60);
  r.Minute = static_cast<std::uint8_t>(minutes % 60);
}

int Weekday(long year, long month, long day) {
  // 1 January 1997 was a Wednesday (3).
  std::int64_t offset;
  if (year >= 1997) {
    // The last two terms count leap years before `year` and before 1997; for 1998 they are 500 and
    // 500, so offset is 365.
    offset = 365LL * (year - 1997) + ((year - 1) / 4 + 1) - (1996 / 4 + 1);
  } else {
    // For 1996 this is -(365 + 500 - 499) = -366, the length of leap year 1996.
    offset = -(365LL * (1997 - year) + (1996 / 4 + 1) - (year > 0 ? (year - 1) / 4 + 1 : 0));
  }
  std::int64_t inYear;
  if (IsValidDate(year, month, day)) {
    inYear = DayNumber(year, month, day) - DayNumber(year, 1, 1);
  } else {
    inYear = IsLeapYear(year) ? 366 : 365;  // never met: the walk ends a year on
  }
  // 2 is Wednesday's zero-based index; 1998: (2 + 365) mod 7 = 3, plus 1 gives 4, Thursday. Mod
  // keeps negative offsets in 0..6.
  return static_cast<int>(Mod(2 + offset + inYear, 7)) + 1;
}

int Weekday(const TEventRec& r) { return Weekday(r.Year, r.Month, r.Day); }

namespace {
// Field groups as single numbers, compared in field order.
std::uint32_t DateKey(const TEventRec& r) {
  // Year in the top 16 bits, so an invalid Month or Day still orders after every smaller year.
  return (std::uint32_t{r.Year} << 16) | (std::uint32_t{r.Month} << 8) | r.Day;
}
std::uint32_t TimeKey(const TEventRec& r) { return (std::uint32_t{r.Hour} << 8) | r.Minute; }
std::uint64_t MomentKey(const TEventRec& r) {
  // Date key shifted past the 16 time bits, so the 48-bit value orders by date first, then time.
  return (std::uint64_t{DateKey(r)} << 16) | TimeKey(r);
}
}  // namespace

bool DateBefore(const TEventRec& a, const TEventRec& b) { return DateKey(a) < DateKey(b); }
bool TimeBefore(const TEventRec& a, const TEventRec& b) { return TimeKey(a) < TimeKey(b); }
bool MomentBefore(const TEventRec& a, const TEventRec& b) { return MomentKey(a) < MomentKey(b); }
bool SameDate(const TEventRec& a, const TEventRec& b) {
  return a.Year == b.Year && a.Month == b.Month && a.Day == b.Day;
}
bool SameTime(const TEventRec& a, const TEventRec& b) {
  return a.Hour == b.Hour && a.Minute == b.Minute;
}
bool SameMoment(const TEventRec& a, const TEventRec& b) { return SameDate(a, b) && SameTime(a, b); }
bool SameMonthDay(const TEventRec& a, const TEventRec& b) {
  return a.Month == b.Month && a.Day == b.Day;
}
bool SameMonthDayTime(const TEventRec& a, const TEventRec& b) {
  return SameMonthDay(a, b) && SameTime(a, b);
}

namespace {
// Carries a day past the month's end into the month and the year.
int CarryDay(TEventRec& r, int day) {
  // Handles only a day one past the month's end; it answers the length of the month it started in.
  int len = MonthLength(r.Year, r.Month);
  if (day > len) {
    day = 1;
    int month = r.Month + 1;
    if (month > 12) {
      month = 1;
      // Year 65535 wraps to 0 through the 16-bit cast, the wrap kCycleDays accounts for.
      r.Year = static_cast<std::uint16_t>(r.Year + 1);
    }
    r.Month = static_cast<std::uint8_t>(month);
  }
  r.Day = static_cast<std::uint8_t>(day);
  return len;
}
}  // namespace

void AddHour(const TEventRec& src, TEventRec& dst) {
  dst = src;
  int hour = dst.Hour + 1;
  // A damaged Hour above 23 is treated the same: it goes to 0 and the date moves one day.
  if (hour >= 24) {
    dst.Hour = 0;
    CarryDay(dst, dst.Day + 1);
  } else {
    dst.Hour = static_cast<std::uint8_t>(hour);
  }
}

void AddMinute(TEventRec& r) {
  if (r.Minute < 59) {
    ++r.Minute;
  } else {
    r.Minute = 0;
    // Self-assignment is fine here: AddHour copies src into dst first and then works on dst alone.
    AddHour(r, r);
  }
}

int AddDay(const TEventRec& src, TEventRec& dst) {
  dst = src;
  return CarryDay(dst, dst.Day + 1);
}

void SubDay(const TEventRec& src, TEventRec& dst) {
  dst = src;
  int day = dst.Day - 1;
  // Day 1 goes back to the last day of the previous month; year 0 goes to 65535 through the cast.
  if (day <= 0) {
    int month = dst.Month - 1;
    if (month <= 0) {
      month = 12;
      dst.Year = static_cast<std::uint16_t>(dst.Year - 1);
    }
    dst.Month = static_cast<std::uint8_t>(month);
    day = MonthLength(dst.Year, dst.Month);
  }
  dst.Day = static_cast<std::uint8_t>(day);
}

bool SetDate(TEventRec& r, long year, long month, long day) {
  // Tighter than IsValidDate: the year must be 1..9000 as well.
  if (year <= 0 || year > 9000 || month < 1 || month > 12 || day <= 0 ||
      day > MonthLength(year, month))
    return true;
  r.Year = static_cast<std::uint16_t>(year);
  r.Month = static_cast<std::uint8_t>(month);
  r.Day = static_cast<std::uint8_t>(day);
  return false;
}

bool SetTime(TEventRec& r, long hour, long minute) {
  if (hour < 0 || hour > 23 || minute < 0 || minute >= 60) return true;
  r.Hour = static_cast<std::uint8_t>(hour);
  r.Minute = static_cast<std::uint8_t>(minute);
  return false;
}

bool SetDateTime(TEventRec& r, long year, long month, long day, long hour, long minute) {
  // Time is checked and set before the date.
  if (SetTime(r, hour, minute)) return true;
  return SetDate(r, year, month, day);
}

std::int64_t DaysBetween(const TEventRec& from, const TEventRec& to) {
  // Step a damaged start until it is a real date (a bounded number of steps),
  // then count in closed form.
  TEventRec cur = from;
  std::int64_t steps = 0;
  while (!ValidDateOf(cur)) {
    // A damaged date equal to `to` is reached in the steps taken so far.
    if (SameDate(cur, to)) return steps;
    AddDay(cur, cur);
    ++steps;
  }
  if (!ValidDateOf(to)) return -1;
  std::int64_t diff = DayNumber(to.Year, to.Month, to.Day) - DayNumber(cur.Year, cur.Month, cur.Day);
  // A `to` earlier than cur yields a negative diff; Mod turns it into the distance going forward
  // through the year wrap.
  return steps + Mod(diff, kCycleDays);
}

std::int64_t HoursBetween(const TEventRec& from, const TEventRec& to) {
  TEventRec cur = from;
  std::int64_t steps = 0;
  // A damaged Hour above 23 is also stepped until AddHour brings it into 0..23.
  while (!ValidDateOf(cur) || cur.Hour > 23) {
    if (SameDate(cur, to) && cur.Hour == to.Hour) return steps;
    AddHour(cur, cur);
    ++steps;
  }
  if (!ValidDateOf(to) || to.Hour > 23) return -1;
  std::int64_t diff =
      (DayNumber(to.Year, to.Month, to.Day) - DayNumber(cur.Year, cur.Month, cur.Day)) * 24 +
      to.Hour - cur.Hour;
  // Same forward wrap as DaysBetween, counted in hours.
  return steps + Mod(diff, kCycleDays * 24);
}

std::string TwoDigits(long n) {
  std::string s = std::to_string(n);
  // Pads only 0..9: 7 gives "07", while -5 stays "-5" and 123 stays "123".
  return n >= 0 && n < 10 ? "0" + s : s;
}

std::string HourText(Edition edition, bool twelveHour, int hour) {
  if (!twelveHour) return TwoDigits(hour);
  const auto& marks = TextsOf(edition).AmPmMarks;
  // Hour 0 is the morning mark with 12, 12 the evening mark with 12, and 13 the evening mark with
  // 1.
  if (hour == 0) return marks[0] + "12";
  if (hour < 12) return marks[0] + std::to_string(hour);
  if (hour == 12) return marks[1] + "12";
  return marks[1] + std::to_string(hour - 12);
}

}  // namespace zel
