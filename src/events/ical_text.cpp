/*
 * Low-level iCalendar text handling shared by the reader and the writer. ParseIcalLines strips a
 * BOM, unfolds continuation lines and parses each into a name, parameters and a value. Escaping
 * and folding serve TEXT values and output lines. The Gregorian day-number conversions define the
 * minute scale of TIcalTime that the importer uses, and ParseIcalTime reads DATE and DATE-TIME
 * values.
 */
#include "events/ical_text.h"

#include <cstdio>

namespace zel {
namespace {

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool IsNameChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

// Parses one unfolded line; false when it is no content line.
bool ParseLine(std::string_view s, TIcalLine& out) {
  size_t i = 0;
  while (i < s.size() && IsNameChar(s[i])) out.Name.push_back(Upper(s[i++]));
  if (out.Name.empty()) return false;
  while (i < s.size() && s[i] == ';') {
    ++i;
    std::string name;
    while (i < s.size() && IsNameChar(s[i])) name.push_back(Upper(s[i++]));
    // A parameter without '=' rejects the whole line.
    if (i >= s.size() || s[i] != '=') return false;
    ++i;
    // A parameter may hold several values; the first one counts here.
    std::string value;
    bool first = true;
    for (;;) {
      std::string v;
      if (i < s.size() && s[i] == '"') {
        size_t close = s.find('"', i + 1);
        if (close == std::string_view::npos) return false;
        // A quoted value keeps its content without the quotes, so ';', ':' and ',' inside it do
        // not end it.
        v = std::string(s.substr(i + 1, close - i - 1));
        i = close + 1;
      } else {
        while (i < s.size() && s[i] != ';' && s[i] != ':' && s[i] != ',') v.push_back(s[i++]);
      }
      if (first) value = v;
      first = false;
      if (i < s.size() && s[i] == ',') {
        ++i;
        continue;
      }
      break;
    }
    out.Params.emplace_back(std::move(name), std::move(value));
  }
  // The value is everything after the first colon outside parameters, further colons included. A
  // line without one is dropped.
  if (i >= s.size() || s[i] != ':') return false;
  out.Value = std::string(s.substr(i + 1));
  return true;
}

}  // namespace

// The name must be upper case, as stored. An absent parameter and an empty value both give "".
std::string TIcalLine::Param(std::string_view name) const {
  for (const auto& p : Params)
    if (p.first == name) return p.second;
  return {};
}

std::vector<TIcalLine> ParseIcalLines(std::string_view file) {
  // Strips a UTF-8 byte order mark.
  if (file.substr(0, 3) == "\xEF\xBB\xBF") file.remove_prefix(3);
  std::vector<TIcalLine> lines;
  std::string logical;
  bool have = false;
  auto flush = [&] {
    TIcalLine l;
    // Lines that are not content lines, blank ones included, are dropped without notice.
    if (have && ParseLine(logical, l)) lines.push_back(std::move(l));
    logical.clear();
    have = false;
  };
  size_t pos = 0;
  while (pos < file.size()) {
    size_t end = file.find('\n', pos);
    std::string_view raw = file.substr(pos, end == std::string_view::npos ? file.npos : end - pos);
    pos = end == std::string_view::npos ? file.size() : end + 1;
    // Accepts both CRLF and bare LF line ends.
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    if (!raw.empty() && (raw[0] == ' ' || raw[0] == '\t')) {
      // One leading space or tab is removed and the rest joined without a break. A continuation
      // before any line is dropped at the next flush, because have is still false.
      logical.append(raw.substr(1));  // a folded continuation
      continue;
    }
    flush();
    logical.assign(raw);
    have = true;
  }
  flush();
  return lines;
}

// Escapes backslash, ';', ',' and newline. Other control bytes except tab are dropped, CR
// included; ':' is left as is.
std::string EscapeIcalText(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size() + 8);
  for (char c : utf8) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case ';': out += "\\;"; break;
      case ',': out += "\\,"; break;
      case '\n': out += "\\n"; break;
      default:
        // TEXT has no other control characters.
        if ((static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) || c == '\t') out.push_back(c);
    }
  }
  return out;
}

std::string UnescapeIcalText(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '\\' || i + 1 == value.size()) {
      out.push_back(value[i]);
      continue;
    }
    // Any escaped character stands for itself, except n or N, which become a newline. A lone
    // trailing backslash is kept.
    char c = value[++i];
    out.push_back(c == 'n' || c == 'N' ? '\n' : c);
  }
  return out;
}

std::string FoldIcalLine(std::string_view line) {
  std::string out;
  out.reserve(line.size() + line.size() / 70 * 3 + 2);
  size_t room = 75;
  // The first line carries up to 75 bytes and each continuation up to 74 after its leading space.
  while (line.size() > room) {
    size_t cut = room;
    // Back up to the start of a UTF-8 sequence.
    while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
    // A run made only of UTF-8 continuation bytes is cut at room anyway.
    if (cut == 0) cut = room;
    out.append(line.substr(0, cut));
    out += "\r\n ";
    line.remove_prefix(cut);
    room = 74;  // the leading space counts
  }
  out.append(line);
  out += "\r\n";
  return out;
}

// Howard Hinnant's days_from_civil and civil_from_days.
std::int64_t GregorianDays(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// Inverse of GregorianDays: 10957 gives 2000-01-01.
void GregorianDate(std::int64_t days, std::int64_t& y, unsigned& m, unsigned& d) {
  days += 719468;
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(days - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
}

// Checks the month and day, with 29 February only in Gregorian leap years. The year itself is not
// bounded.
bool IsGregorianDate(long y, long m, long d) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (m < 1 || m > 12 || d < 1) return false;
  bool leap = y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
  return d <= kDays[m - 1] + (m == 2 && leap);
}

// Minutes since 1970-01-01 00:00 on this time's own clock. No zone is applied, even when Utc is
// set.
std::int64_t TIcalTime::Minutes() const {
  return GregorianDays(Year, static_cast<unsigned>(Month), static_cast<unsigned>(Day)) * 1440 +
         Hour * 60 + Minute;
}

TIcalTime TIcalTime::FromMinutes(std::int64_t minutes) {
  // Rounds toward negative infinity, so -1 gives day -1 and rest 1439, which is 1969-12-31 23:59.
  std::int64_t days = minutes >= 0 ? minutes / 1440 : -((-minutes + 1439) / 1440);
  std::int64_t rest = minutes - days * 1440;
  std::int64_t y;
  unsigned m, d;
  GregorianDate(days, y, m, d);
  TIcalTime t;
  t.Year = static_cast<int>(y);
  t.Month = static_cast<int>(m);
  t.Day = static_cast<int>(d);
  t.Hour = static_cast<int>(rest / 60);
  t.Minute = static_cast<int>(rest % 60);
  return t;
}

// Accepts "YYYYMMDD" as date-only, or "YYYYMMDDTHHMMSS" with an optional Z or z. Any other length
// fails.
std::optional<TIcalTime> ParseIcalTime(std::string_view v) {
  auto digits = [&](size_t at, size_t n, int& out) {
    if (at + n > v.size()) return false;
    out = 0;
    for (size_t i = at; i < at + n; ++i) {
      if (v[i] < '0' || v[i] > '9') return false;
      out = out * 10 + (v[i] - '0');
    }
    return true;
  };
  TIcalTime t;
  if (!digits(0, 4, t.Year) || !digits(4, 2, t.Month) || !digits(6, 2, t.Day)) return std::nullopt;
  if (!IsGregorianDate(t.Year, t.Month, t.Day)) return std::nullopt;
  if (v.size() == 8) {
    t.DateOnly = true;
    return t;
  }
  int seconds = 0;
  if (v.size() < 15 || v[8] != 'T' || !digits(9, 2, t.Hour) || !digits(11, 2, t.Minute) ||
      !digits(13, 2, seconds))
    return std::nullopt;
  // Seconds up to 60 are allowed for a leap second, then dropped.
  if (t.Hour > 23 || t.Minute > 59 || seconds > 60) return std::nullopt;
  if (v.size() == 16 && (v[15] == 'Z' || v[15] == 'z')) t.Utc = true;
  else if (v.size() != 15) return std::nullopt;
  return t;
}

std::string IcalTimeText(int y, int m, int d, int h, int mi, bool utc) {
  char buf[40];
  // Seconds are always written as 00.
  std::snprintf(buf, sizeof buf, "%04d%02d%02dT%02d%02d00%s", y, m, d, h, mi, utc ? "Z" : "");
  return buf;
}

}  // namespace zel
