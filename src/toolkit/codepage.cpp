/*
 * Converts between code-page bytes and UTF-16 in three tiers: a portable upper-half table when the
 * page has one, otherwise the OS seam's own conversion, otherwise ASCII with every other character
 * as '?'. The English page and the seam are shared state, written together by UseEnglishCodePage
 * and read by every conversion. The edition helpers pick the page through TextCodePage and pass it
 * down, going through UTF-16 when UTF-8 is wanted.
 */
#include "toolkit/codepage.h"

#include <atomic>

#include "toolkit/codepage_tables.h"

namespace zel {
namespace {

constexpr int kRussianPage = 1251;

// Decided once at start, before other threads run; read by every thread.
std::atomic<int> english_page{1252};
// Null until UseEnglishCodePage stores a seam; while null, a page without a table falls straight
// to ASCII.
std::atomic<OsSeam*> system_pages{nullptr};

std::u16string TableToUtf16(const HighHalf& high, std::string_view bytes) {
  std::u16string out;
  out.reserve(bytes.size());
  // Bytes below 0x80 are the same in every page; an upper byte indexes the half, so byte 0xC0
  // reads high[0x40].
  for (unsigned char c : bytes) out.push_back(c < 0x80 ? char16_t(c) : high[c - 0x80]);
  return out;
}

std::string Utf16ToTable(const HighHalf& high, std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  // A character the table has no byte for becomes '?'.
  for (char16_t ch : text) out.push_back(ByteOf(high, ch).value_or('?'));
  return out;
}

// ASCII alone, for a page nobody can convert.
std::u16string AsciiToUtf16(std::string_view bytes) {
  std::u16string out;
  for (unsigned char c : bytes) out.push_back(c < 0x80 ? char16_t(c) : u'?');
  return out;
}
std::string Utf16ToAscii(std::u16string_view text) {
  std::string out;
  for (char16_t ch : text) out.push_back(ch < 0x80 ? static_cast<char>(ch) : '?');
  return out;
}

}  // namespace

int TextCodePage(Edition edition) {
  // The Russian edition ignores UseEnglishCodePage and stays on 1251.
  return edition == Edition::Russian ? kRussianPage : english_page.load();
}

bool HasPortableTable(int page) { return PortableTable(page) != nullptr; }

bool UseEnglishCodePage(int page, OsSeam* system) {
  // A page with a table is accepted without asking the seam; otherwise the seam must decode the
  // probe "A". On refusal neither atomic changes.
  if (!HasPortableTable(page) && !(system && system->DecodeCodePage(page, "A"))) return false;
  // Stored even when the page has a table, so later conversions of table-less pages can still
  // reach the system.
  system_pages = system;
  english_page = page;
  return true;
}

std::u16string PageToUtf16(int page, std::string_view bytes) {
  // A table wins over the seam for every page that has one.
  if (const HighHalf* high = PortableTable(page)) return TableToUtf16(*high, bytes);
  if (OsSeam* system = system_pages.load())
    if (auto text = system->DecodeCodePage(page, bytes)) return *text;
  // Reached when no seam is set or the seam cannot decode the page.
  return AsciiToUtf16(bytes);
}

std::string Utf16ToPage(int page, std::u16string_view text) {
  if (const HighHalf* high = PortableTable(page)) return Utf16ToTable(*high, text);
  if (OsSeam* system = system_pages.load())
    if (auto bytes = system->EncodeCodePage(page, text)) return *bytes;
  return Utf16ToAscii(text);
}

std::string Cp1251ToUtf8(std::string_view b) { return Utf16ToUtf8(PageToUtf16(kRussianPage, b)); }
std::string Utf8ToCp1251(std::string_view u) { return Utf16ToPage(kRussianPage, Utf8ToUtf16(u)); }

std::string ToUtf8(Edition e, std::string_view b) {
  return Utf16ToUtf8(PageToUtf16(TextCodePage(e), b));
}
std::u16string ToUtf16(Edition e, std::string_view b) { return PageToUtf16(TextCodePage(e), b); }
std::string FromUtf8(Edition e, std::string_view u) {
  return Utf16ToPage(TextCodePage(e), Utf8ToUtf16(u));
}
std::string FromUtf16(Edition e, std::u16string_view t) { return Utf16ToPage(TextCodePage(e), t); }
// A character the page lacks comes back as '?' and makes the round trip unequal; a '?' already in
// the text survives the trip.
bool PageHoldsAll(Edition e, std::u16string_view t) { return ToUtf16(e, FromUtf16(e, t)) == t; }

}  // namespace zel
