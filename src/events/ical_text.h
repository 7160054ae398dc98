// The pieces of an iCalendar file (RFC 5545) that both directions share:
// content lines (folding and unfolding, parameters), TEXT escaping, the
// Gregorian day numbers the other calendars count in, and date-time values.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zel {

// One content line: NAME;PARAM=VALUE...:VALUE. Names and parameter names
// are upper-cased; values are kept as written (TEXT still escaped).
struct TIcalLine {
  std::string Name;
  std::vector<std::pair<std::string, std::string>> Params;  // quotes removed
  std::string Value;
  // The first value of a parameter, empty when the line has none.
  std::string Param(std::string_view name) const;
};

// Unfolds the file (CR LF or LF line ends, a BOM at the start) and parses
// each logical line; lines that are no content line (no colon, no name) are
// dropped.
std::vector<TIcalLine> ParseIcalLines(std::string_view file);

// TEXT: backslash, semicolon, comma and line feed escaped, and back; the
// other control characters but TAB are left out.
std::string EscapeIcalText(std::string_view utf8);
std::string UnescapeIcalText(std::string_view value);

// A content line folded at 75 octets (never inside a UTF-8 sequence), with
// its CR LF.
std::string FoldIcalLine(std::string_view line);

// Days since 1970-01-01 in the proleptic Gregorian calendar, and back.
std::int64_t GregorianDays(std::int64_t y, unsigned m, unsigned d);
void GregorianDate(std::int64_t days, std::int64_t& y, unsigned& m, unsigned& d);
bool IsGregorianDate(long y, long m, long d);

// A DATE or DATE-TIME value. Seconds are read and dropped: the program
// counts minutes.
struct TIcalTime {
  int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0;
  bool DateOnly = false;  // VALUE=DATE: an all-day event
  bool Utc = false;       // written with Z
  // Minutes since 1970-01-01 00:00 of the same clock.
  std::int64_t Minutes() const;
  static TIcalTime FromMinutes(std::int64_t minutes);
};
std::optional<TIcalTime> ParseIcalTime(std::string_view value);
// YYYYMMDDTHHMMSS, with Z when utc.
std::string IcalTimeText(int y, int m, int d, int h, int mi, bool utc = false);

}  // namespace zel
