/*
 * Tests code-page conversion: the Russian edition always uses Windows-1251, and the English one
 * uses the page set by UseEnglishCodePage, 1252 by default. Ten single-byte pages have portable
 * tables that round-trip all 256 bytes. A page without a table converts only through an OS seam
 * that decodes and encodes it, and UseEnglishCodePage refuses it when there is none. The tests
 * also cover case mapping in the current page, malformed UTF-8, the per-edition text tables, and
 * NameOrNumber's bounds.
 */
#include <gtest/gtest.h>

#include <set>

#include "support/test_seam.h"
#include "toolkit/codepage.h"
#include "toolkit/text_utils.h"
#include "resources/texts.h"

namespace zel {
namespace {

TEST(CodePage, EveryByteRoundTripsThroughUnicode) {
  for (Edition e : {Edition::Russian, Edition::English}) {
    // All 256 byte values in both editions must return unchanged through both UTF-16 and UTF-8.
    for (int b = 0; b < 256; ++b) {
      std::string one(1, static_cast<char>(b));
      EXPECT_EQ(FromUtf16(e, ToUtf16(e, one)), one) << b;
      EXPECT_EQ(FromUtf8(e, ToUtf8(e, one)), one) << b;
    }
  }
}

TEST(CodePage, KnownLetters) {
  EXPECT_EQ(Utf8ToCp1251("Ёё Яя"), "\xA8\xB8 \xDF\xFF");
  EXPECT_EQ(Cp1251ToUtf8("\xC0\xE0\xB9"), "Аа№");
  EXPECT_EQ(Utf16ToPage(1252, Utf8ToUtf16("é€")), "\xE9\x80");
  // A character the page cannot hold is encoded as a single "?".
  EXPECT_EQ(Utf8ToCp1251("é"), "?");  // not in the page
}

// Each of these pages must report a portable table; the test after this relies on that.
constexpr int kSingleBytePages[] = {874, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258};

// Sets the English edition's page for one test and puts 1252 back after it.
class EnglishPage {
 public:
  // Accepted holds UseEnglishCodePage's answer. The destructor sets 1252 back without a seam, so a
  // failed ASSERT inside the scope cannot leave another page behind for later tests.
  explicit EnglishPage(int page, OsSeam* system = nullptr)
      : Accepted(UseEnglishCodePage(page, system)) {}
  ~EnglishPage() { UseEnglishCodePage(1252); }
  const bool Accepted;
};

TEST(CodePage, EverySingleBytePageRoundTripsEveryByte) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  for (int page : kSingleBytePages) {
    ASSERT_TRUE(HasPortableTable(page)) << page;
    const std::u16string wide = PageToUtf16(page, all);
    ASSERT_EQ(wide.size(), 256u) << page;
    // 256 distinct UTF-16 units mean no two bytes decode to the same character, so encoding back
    // is unambiguous.
    EXPECT_EQ(std::set<char16_t>(wide.begin(), wide.end()).size(), 256u) << page;
    EXPECT_EQ(Utf16ToPage(page, wide), all) << page;
  }
}

TEST(CodePage, KnownWordsOfEachPage) {
  const struct {
    int page;
    const char* utf8;
    const char* bytes;
  } cases[] = {
      {874, "สวัสดี", "\xCA\xC7\xD1\xCA\xB4\xD5"}, {1250, "Łódź", "\xA3\xF3\x64\x9F"},
      {1251, "Привет", "\xCF\xF0\xE8\xE2\xE5\xF2"}, {1252, "Café", "Caf\xE9"},
      {1253, "Ωμέγα", "\xD9\xEC\xDD\xE3\xE1"},      {1254, "İş", "\xDD\xFE"},
      {1255, "שלום", "\xF9\xEC\xE5\xED"},            {1256, "سلام", "\xD3\xE1\xC7\xE3"},
      {1257, "Ąžuolas", "\xC0\xFEuolas"},              {1258, "Đà", "\xD0\xE0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf16ToPage(c.page, Utf8ToUtf16(c.utf8)), c.bytes) << c.page;
    EXPECT_EQ(Utf16ToUtf8(PageToUtf16(c.page, c.bytes)), c.utf8) << c.page;
  }
}

// The English edition stores texts in the system's ANSI page; the Russian
// edition keeps Windows-1251 whatever the system.
TEST(CodePage, TheEnglishEditionFollowsThePageDecidedAtStart) {
  EXPECT_EQ(TextCodePage(Edition::English), 1252);
  {
    EnglishPage page(1251);
    ASSERT_TRUE(page.Accepted);
    EXPECT_EQ(FromUtf8(Edition::English, "Привет"), "\xCF\xF0\xE8\xE2\xE5\xF2");
    EXPECT_EQ(ToUtf8(Edition::English, "\xCF\xF0\xE8\xE2\xE5\xF2"), "Привет");
    EXPECT_EQ(UpperText(Edition::English, "\xEF\xF0\xE8"), "\xCF\xD0\xC8");  // при
    // The English text table does not change when the page does.
    EXPECT_EQ(TextsOf(Edition::English).ExitQuestion, "Really exit ?");
  }
  {
    EnglishPage page(1250);
    EXPECT_EQ(UpperText(Edition::English, "\xB3\xF3" "d\x9F"), "\xA3\xD3" "D\x8F");  // łódź
    // While English uses 1250, the Russian edition still gives the same 1251 bytes as in the 1251
    // block.
    EXPECT_EQ(FromUtf8(Edition::Russian, "Привет"), "\xCF\xF0\xE8\xE2\xE5\xF2");
  }
  {
    EnglishPage page(1253);
    EXPECT_EQ(LowerText(Edition::English, "\xD9\xC1"), "\xF9\xE1");  // Ωα
  }
  EXPECT_EQ(TextCodePage(Edition::English), 1252);
}

// A page without a portable table converts through the system where the
// OS seam can, and is refused where nothing can convert it.
TEST(CodePage, PagesWithoutATableGoThroughTheSystem) {
  // A fake system that knows only page 932: "Z" followed by one byte stands for one wide
  // character, and any other byte stands for itself.
  struct DoubleByteSystem : test::TestSeam {
    // Stands in for a double-byte page: each pair of bytes "Zx" is x + 0x3000.
    std::optional<std::u16string> DecodeCodePage(int page, std::string_view bytes) override {
      if (page != 932) return std::nullopt;
      std::u16string text;
      for (std::size_t i = 0; i < bytes.size(); ++i)
        text.push_back(bytes[i] == 'Z' && i + 1 < bytes.size()
                           ? char16_t(0x3000 + static_cast<unsigned char>(bytes[++i]))
                           : char16_t(static_cast<unsigned char>(bytes[i])));
      return text;
    }
    std::optional<std::string> EncodeCodePage(int page, std::u16string_view text) override {
      if (page != 932) return std::nullopt;
      std::string bytes;
      for (char16_t ch : text) {
        if (ch >= 0x3000) bytes.push_back('Z');
        bytes.push_back(static_cast<char>(ch >= 0x3000 ? ch - 0x3000 : ch));
      }
      return bytes;
    }
  } system;
  // Without a seam, 932 is refused and the English page stays 1252.
  EXPECT_FALSE(UseEnglishCodePage(932));
  EXPECT_EQ(TextCodePage(Edition::English), 1252);
  EnglishPage page(932, &system);
  ASSERT_TRUE(page.Accepted);
  // Traced: 'a' stays U+0061, and "Zb" becomes 0x3000 + 0x62 = U+3062; going back, U+3062 gives
  // "Zb" and 'x' gives "x".
  EXPECT_EQ(ToUtf16(Edition::English, "aZb"), u"a\u3062");
  EXPECT_EQ(FromUtf16(Edition::English, u"\u3062x"), "Zbx");
  // Case mapping works on characters, never on the bytes of one.
  EXPECT_EQ(UpperText(Edition::English, "aZb"), "AZb");
}

TEST(CodePage, MalformedUtf8BecomesReplacementCharacter) {
  // A lead byte with nothing after it gives one replacement character, and an overlong three-byte
  // form gives one per byte. A four-byte sequence goes through UTF-16 and back to UTF-8 unchanged.
  EXPECT_EQ(Utf8ToUtf16("a\xC3"), u"a\uFFFD");
  EXPECT_EQ(Utf8ToUtf16("\xE0\x80\x80"), u"\uFFFD\uFFFD\uFFFD");  // overlong
  EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16("\xF0\x9F\x98\x80")), "\xF0\x9F\x98\x80");
}

TEST(TextTable, RussianTextsAreWindows1251Bytes) {
  const Texts& ru = TextsOf(Edition::Russian);
  EXPECT_EQ(ru.MonthNames[2], "\xCC\xE0\xF0\xF2");  // "Март"
  // A table entry holding a backslash and a line end equals the 1251 conversion of the same UTF-8
  // text.
  EXPECT_EQ(ru.OutdatedQuestion, Utf8ToCp1251("Устаревшие дата\\время\nВсё равно продолжить ?"));
  EXPECT_EQ(ru.AppCaption, "Zelmora");
}

// Entries the English edition lacks are empty strings, such as index 10 of the hotkey command
// names.
TEST(TextTable, EnglishEditionLacksSomeEntries) {
  const Texts& en = TextsOf(Edition::English);
  EXPECT_EQ(en.AmPmMarks[0], "a");
  EXPECT_TRUE(en.FlashAccumulateText.empty());
  EXPECT_TRUE(en.DefaultClockFormat.empty());
  EXPECT_EQ(en.ActionNames[4], "Run *.BAT file");
  EXPECT_EQ(en.HotkeyCommandNames[9], "Options");
  EXPECT_TRUE(en.HotkeyCommandNames[10].empty());
}

TEST(TextTable, NameOrNumberNeverIndexesPastTheTable) {
  const Texts& en = TextsOf(Edition::English);
  // NameOrNumber gives the entry's name where there is one, and otherwise the index as decimal
  // text, negatives included: 10 gives "Period hours", while 11 and -1 give "11" and "-1".
  EXPECT_EQ(NameOrNumber(en.PeriodNames, 10), "Period hours");
  EXPECT_EQ(NameOrNumber(en.PeriodNames, 11), "11");
  EXPECT_EQ(NameOrNumber(en.PeriodNames, -1), "-1");
}

}  // namespace
}  // namespace zel
