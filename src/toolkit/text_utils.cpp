/*
 * Maps case for code-page text and UTF-8, parses and prints integers, and splits and checks file
 * names. Case mapping goes through UTF-16: MapText decodes with the edition's page, maps each
 * character with ToUpper16 or ToLower16, keeps a change only when the page holds the new
 * character, and encodes once more. UpperUtf8 uses the same maps on UTF-8 with no page involved.
 */
#include "toolkit/text_utils.h"

#include <cctype>

#include "toolkit/codepage.h"

namespace zel {
namespace {

// Simple case mapping of the letters the Windows single-byte pages hold:
// Latin (with Latin Extended-A and the Vietnamese letters), Greek and
// Cyrillic. Pairs in Latin Extended-A alternate upper, lower.
bool InPairs(char16_t c, char16_t first, char16_t last) { return c >= first && c <= last; }

char16_t ToUpper16(char16_t c) {
  if (c >= u'a' && c <= u'z') return c - 32;
  // Latin-1 lower letters move down 32; 0xF7 is skipped because it is a sign, not a letter.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  // The upper form of 0xFF lies outside Latin-1, at 0x178.
  if (c == 0xFF) return 0x178;
  // Dotless i upper-cases to plain ASCII I, so lowering the result gives a dotted i.
  if (c == 0x131) return u'I';
  // In these ranges an odd code is the lower letter, as in 0x101 becoming 0x100; the ranges on the
  // next line pair the other way round.
  if ((InPairs(c, 0x100, 0x12F) || InPairs(c, 0x132, 0x137) || InPairs(c, 0x14A, 0x177)) &&
      c % 2 == 1)
    return c - 1;
  if ((InPairs(c, 0x139, 0x148) || InPairs(c, 0x179, 0x17E)) && c % 2 == 0) return c - 1;
  if (c == 0x192) return 0x191;
  if (c == 0x1A1 || c == 0x1B0) return c - 1;
  if (c == 0x3AC) return 0x386;
  // Greek lower vowels with tonos move to their capitals, as in 0x3AD becoming 0x388.
  if (c >= 0x3AD && c <= 0x3AF) return c - 37;
  if (c == 0x3CC) return 0x38C;
  if (c == 0x3CD || c == 0x3CE) return c - 63;
  // Final sigma upper-cases to the one capital sigma, which lower-cases to 0x3C3, so the pair does
  // not round-trip.
  if (c == 0x3C2) return 0x3A3;
  if ((c >= 0x3B1 && c <= 0x3C1) || (c >= 0x3C3 && c <= 0x3CB)) return c - 32;
  if (c >= 0x430 && c <= 0x44F) return c - 32;
  // The Cyrillic range 0x450 to 0x45F maps onto 0x400 to 0x40F.
  if (c >= 0x450 && c <= 0x45F) return c - 80;
  if (c == 0x491) return 0x490;
  return c;
}

char16_t ToLower16(char16_t c) {
  if (c >= u'A' && c <= u'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  if (c == 0x178) return 0xFF;
  if (c == 0x130) return u'i';
  if ((InPairs(c, 0x100, 0x12F) || InPairs(c, 0x132, 0x137) || InPairs(c, 0x14A, 0x177)) &&
      c % 2 == 0)
    return c + 1;
  if ((InPairs(c, 0x139, 0x148) || InPairs(c, 0x179, 0x17E)) && c % 2 == 1) return c + 1;
  if (c == 0x191) return 0x192;
  if (c == 0x1A0 || c == 0x1AF) return c + 1;
  if (c == 0x386) return 0x3AC;
  if (c >= 0x388 && c <= 0x38A) return c + 37;
  if (c == 0x38C) return 0x3CC;
  if (c == 0x38E || c == 0x38F) return c + 63;
  if ((c >= 0x391 && c <= 0x3A1) || (c >= 0x3A3 && c <= 0x3AB)) return c + 32;
  if (c >= 0x410 && c <= 0x42F) return c + 32;
  if (c >= 0x400 && c <= 0x40F) return c + 80;
  if (c == 0x490) return 0x491;
  return c;
}

// Maps each character of a code-page text; a character whose mapped form
// the page lacks stays as it is.
template <typename Map>
std::string MapText(Edition edition, std::string_view text, Map map) {
  const int page = TextCodePage(edition);
  std::u16string wide = PageToUtf16(page, text);
  for (char16_t& ch : wide) {
    const char16_t m = map(ch);
    if (m == ch) continue;
    const std::u16string one(1, m);
    // Each changed character is tried on its own; for example, 0xFF upper-cased to 0x178 in a page
    // without 0x178 is left as 0xFF.
    if (PageToUtf16(page, Utf16ToPage(page, one)) == one) ch = m;
  }
  return Utf16ToPage(page, wide);
}

}  // namespace

std::string UpperText(Edition e, std::string_view t) { return MapText(e, t, ToUpper16); }
std::string LowerText(Edition e, std::string_view t) { return MapText(e, t, ToLower16); }

bool SameUpperText(Edition e, std::string_view a, std::string_view b) {
  // Only a is upper-cased; b is compared as given, so the two match only when b is already in
  // upper case.
  return a.size() == b.size() && UpperText(e, a) == b;
}

std::string UpperUtf8(std::string_view utf8) {
  std::u16string wide = Utf8ToUtf16(utf8);
  // No page is consulted, so every mapped character is kept.
  for (char16_t& ch : wide) ch = ToUpper16(ch);
  return Utf16ToUtf8(wide);
}

std::string IntText(long long n) { return std::to_string(n); }

std::optional<std::int32_t> ParseInt32(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  // Leading spaces are skipped but trailing ones are not, so "12 " fails.
  if (i == s.size()) return std::nullopt;
  // A hex number takes no sign.
  if (s[i] == '$') {
    ++i;
    if (i == s.size()) return std::nullopt;
    std::uint64_t v = 0;
    int significant = 0;
    for (; i < s.size(); ++i) {
      char c = s[i];
      int d = c >= '0' && c <= '9'   ? c - '0'
              : c >= 'a' && c <= 'f' ? c - 'a' + 10
              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                     : -1;
      if (d < 0) return std::nullopt;
      // Leading zeros do not count, so "$000000001" is accepted while nine significant digits are
      // refused.
      if (significant > 0 || d != 0) ++significant;
      if (significant > 8) return std::nullopt;
      v = v * 16 + static_cast<unsigned>(d);
    }
    // Eight hex digits wrap into the signed range: "$FFFFFFFF" gives -1 and "$80000000" gives
    // -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
  }
  bool negative = false;
  if (s[i] == '+' || s[i] == '-') {
    negative = s[i] == '-';
    ++i;
  }
  if (i == s.size()) return std::nullopt;
  std::int64_t v = 0;
  for (; i < s.size(); ++i) {
    char c = s[i];
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
    // The limit lets "-2147483648" through and stops v long before an int64 could overflow.
    if (v > 2147483648LL) return std::nullopt;
  }
  if (negative) v = -v;
  // The positive form 2147483648 passed the loop and is refused here.
  if (v > 2147483647LL) return std::nullopt;
  return static_cast<std::int32_t>(v);
}

std::int32_t TextToIntOr(std::string_view text, std::int32_t fallback) {
  return ParseInt32(text).value_or(fallback);
}

std::string TrimText(std::string_view t) {
  size_t b = 0, e = t.size();
  while (b < e && static_cast<unsigned char>(t[b]) <= 32) ++b;
  while (e > b && static_cast<unsigned char>(t[e - 1]) <= 32) --e;
  return std::string(t.substr(b, e - b));
}

bool IsBadFileName(std::string_view text) {
  std::string t = TrimText(text);
  // Text that is empty once trimmed is refused, as is text holding any of the listed characters.
  return t.empty() || t.find_first_of("+%?/|\\*<>\"") != std::string::npos;
}

bool IsDeviceName(std::string_view name) {
  // Only the part before the first dot counts, with trailing spaces and dots dropped and case
  // folded, so "con.txt" and "Com1 ." both match.
  std::string base(name.substr(0, name.find('.')));
  while (!base.empty() && (base.back() == ' ' || base.back() == '.')) base.pop_back();
  for (char& c : base) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (base == "NUL" || base == "CON" || base == "PRN" || base == "AUX") return true;
  // COM and LPT match only with a digit from 1 to 9, so COM0 and COM10 do not.
  return base.size() == 4 && (base.compare(0, 3, "COM") == 0 || base.compare(0, 3, "LPT") == 0) &&
         base[3] >= '1' && base[3] <= '9';
}

std::string FolderOf(std::string_view path) {
  // The folder ends at the last backslash or colon, separator included, so "C:file" gives "C:"; a
  // slash does not count here.
  size_t p = path.find_last_of("\\:");
  return p == std::string_view::npos ? std::string() : std::string(path.substr(0, p + 1));
}

std::string FileNameOf(std::string_view path) {
  size_t p = path.find_last_of("\\:");
  return std::string(p == std::string_view::npos ? path : path.substr(p + 1));
}

std::string BareName(std::string_view path) {
  // Unlike FolderOf, this takes a slash as a separator but not a colon; only the last dot of the
  // name starts the extension, so "a.b.txt" gives "a.b".
  size_t p = path.find_last_of("\\/");
  std::string_view name = p == std::string_view::npos ? path : path.substr(p + 1);
  size_t dot = name.rfind('.');
  return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

}  // namespace zel
