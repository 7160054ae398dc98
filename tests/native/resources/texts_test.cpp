#include <gtest/gtest.h>

#include "resources/texts.h"
#include "toolkit/codepage.h"

namespace zel {
namespace {

bool Ascii(const std::string& text) {
  for (unsigned char c : text)
    if (c >= 0x80) return false;
  return true;
}

// The table written once: every text is listed, the Russian edition's come
// out in Windows-1251 (no UTF-8 left), the English edition's in ASCII (the
// same in every code page), and exactly the entries marked as missing from
// the English edition are empty there.
TEST(TextTable, EveryTextIsListedAndBothEditionsConvert) {
  const Texts& ru = TextsOf(Edition::Russian);
  const Texts& en = TextsOf(Edition::English);
  std::size_t slots = 0;
  for (const TextSource& text : ListTexts()) {
    if (text.Index == 0) slots += text.Count;
    const std::string where = std::string(text.Name) + "[" + std::to_string(text.Index) + "]";
    const std::string& russian = text.Of(ru);
    EXPECT_FALSE(russian.empty()) << where;
    EXPECT_EQ(russian, Utf8ToCp1251(text.Russian)) << where;
    EXPECT_EQ(Cp1251ToUtf8(russian), text.Russian) << where;
    if (!Ascii(text.Russian)) {
      EXPECT_LT(russian.size(), std::string(text.Russian).size()) << where;
    }

    const std::string& english = text.Of(en);
    EXPECT_TRUE(Ascii(english)) << where;
    if (text.English) {
      EXPECT_EQ(english, text.English) << where;
      EXPECT_FALSE(english.empty()) << where;
    } else {
      EXPECT_TRUE(english.empty()) << where;
    }
  }
  EXPECT_EQ(slots, TextSlots());
}

TEST(TextTable, TheEnglishActionNamesAreEnglish) {
  const Texts& en = TextsOf(Edition::English);
  EXPECT_EQ(en.ActionNames[4], "Run *.BAT file");
  for (const std::string& name : en.ActionNames) EXPECT_TRUE(Ascii(name)) << name;
}

}  // namespace
}  // namespace zel
