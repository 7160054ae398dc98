#include <gtest/gtest.h>

#include <set>

#include "calsync/sync_texts.h"
#include "toolkit/codepage.h"

namespace zel {
namespace {

std::set<std::string> Places(const std::string& text) {
  std::set<std::string> places;
  for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1))
    places.insert(text.substr(at, 3));
  return places;
}

// Each sentence has its words in both editions, with the same places to
// fill: a translation that lost one would drop the event's name or slot.
TEST(SyncTexts, EverySentenceHasBothEditionsWordsAndTheSamePlaces) {
  for (int i = 0; i < static_cast<int>(SyncSay::Count); ++i) {
    const auto what = static_cast<SyncSay>(i);
    const std::string ru = SyncSentence(Edition::Russian, what);
    const std::string en = SyncSentence(Edition::English, what);
    EXPECT_FALSE(ru.empty()) << i;
    EXPECT_FALSE(en.empty()) << i;
    EXPECT_NE(ru, en) << i;
    EXPECT_EQ(Places(ru), Places(en)) << i << ": " << en;
  }
}

TEST(SyncTexts, PlacesAreFilledOnceAndAFillIsNeverReadAgain) {
  EXPECT_EQ(SyncSentence(Edition::English, SyncSay::ConflictKept, {"Tea {2}", "7", "12"}),
            "\"Tea {2}\" was changed here and on the server: the server's version is in slot 7, this "
            "computer's is kept in slot 12");
  // The Russian sentence comes out as UTF-8, the event's name as it was given.
  EXPECT_EQ(SyncSentence(Edition::Russian, SyncSay::NotSent, {"Чай", "x"}), "«Чай» не отправлено: x");
  // A place without its fill stays visible rather than vanish.
  EXPECT_EQ(SyncSentence(Edition::English, SyncSay::ServerAnswered), "the server answered {1}");
}

}  // namespace
}  // namespace zel
