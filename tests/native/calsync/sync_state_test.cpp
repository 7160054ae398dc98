/*
 * Tests the saved sync state of one collection: its URL, the server's sync token and one entry per
 * synced event carrying slot, name, UID, ETag, digest and note. SyncStateText and ParseSyncState
 * give the text form, and SaveSyncState and LoadSyncState write and read it on disk. Loading for a
 * URL other than the saved one gives an empty state, and damaged text is copied aside and refused.
 * RecordDigest must follow an event's content, and TableBytesDigest must notice a change in any
 * slot.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "calsync/sync_state.h"
#include "support/make_event.h"
#include "support/test_seam.h"

namespace zel {
namespace {

// The second entry has a space in its name, a weak ETag with quotes, digest 0 and a note, so the
// text form must carry spaces, quotes and free text.
TSyncState Sample() {
  TSyncState s;
  s.Url = "https://cal.example/alice/work/";
  s.Token = "http://radicale.org/ns/sync/42";
  s.Entries.push_back({3, "zelmora-event-3-00ff.ics", "zelmora-event-3-00ff", "\"e1\"", 0x0123456789abcdefull, ""});
  s.Entries.push_back({0, "phone 1.ics", "phone-1", "W/\"x\"", 0, "Book club: picks by position"});
  return s;
}

// Fields are compared one at a time so a failure names the one that differs; ASSERT on the size
// stops before indexing past the shorter list.
void ExpectSame(const TSyncState& a, const TSyncState& b) {
  EXPECT_EQ(a.Url, b.Url);
  EXPECT_EQ(a.Token, b.Token);
  ASSERT_EQ(a.Entries.size(), b.Entries.size());
  for (std::size_t i = 0; i < a.Entries.size(); ++i) {
    EXPECT_EQ(a.Entries[i].Slot, b.Entries[i].Slot);
    EXPECT_EQ(a.Entries[i].Name, b.Entries[i].Name);
    EXPECT_EQ(a.Entries[i].Uid, b.Entries[i].Uid);
    EXPECT_EQ(a.Entries[i].ETag, b.Entries[i].ETag);
    EXPECT_EQ(a.Entries[i].Digest, b.Entries[i].Digest);
    EXPECT_EQ(a.Entries[i].Note, b.Entries[i].Note);
  }
}

TEST(SyncState, SavedAndLoadedAlike) {
  test::TempDir dir;
  test::TestSeam os;
  const std::string path = dir.File("vell.rwo.sync");
  // As with the settings, false from SaveSyncState means it saved.
  ASSERT_FALSE(SaveSyncState(os, path, Sample()));
  TSyncState back;
  EXPECT_EQ(LoadSyncState(os, path, Sample().Url, back), SyncStateLoad::Loaded);
  ExpectSame(back, Sample());
}

TEST(SyncState, ServerTextNeverBreaksTheLines) {
  TSyncState s = Sample();
  s.Entries[1].Note = "two\nlines\tand a tab";
  TSyncState back;
  // Line ends and tabs in server text become spaces when the text is formed: "two\nlines\tand a
  // tab" comes back as "two lines and a tab", so a note can never split a line or add a field.
  ASSERT_TRUE(ParseSyncState(SyncStateText(s), back));
  EXPECT_EQ(back.Entries[1].Note, "two lines and a tab");
}

TEST(SyncState, AnotherCollectionsFileGivesAnEmptyState) {
  test::TempDir dir;
  test::TestSeam os;
  const std::string path = dir.File("vell.rwo.sync");
  ASSERT_FALSE(SaveSyncState(os, path, Sample()));
  TSyncState back;
  // A different URL still reports Loaded, but the state holds that URL with no token and no
  // entries, so entries from another collection are never applied.
  EXPECT_EQ(LoadSyncState(os, path, "https://other.example/cal/", back), SyncStateLoad::Loaded);
  EXPECT_EQ(back.Url, "https://other.example/cal/");
  EXPECT_TRUE(back.Entries.empty());
  EXPECT_TRUE(back.Token.empty());
}

TEST(SyncState, DamagedFileIsKeptAsideAndRefused) {
  const std::string good = SyncStateText(Sample());
  // The damaged texts are the last four characters cut off, an unknown header line, a slot "x"
  // that is not a number, slot 1001, and an extra tab before the ETag that gives an entry one
  // field too many.
  const std::string damaged[] = {
      good.substr(0, good.size() - 4),                       // cut short
      "other header\n" + good.substr(good.find('\n') + 1),   // not a state file
      [&] { std::string s = good; s.replace(s.find("entry\t3"), 7, "entry\tx"); return s; }(),
      [&] { std::string s = good; s.replace(s.find("entry\t3"), 7, "entry\t1001"); return s; }(),
      [&] { std::string s = good; s.insert(s.find("\"e1\"") , "\t"); return s; }(),
  };
  for (const std::string& text : damaged) {
    test::TempDir dir;
    test::TestSeam os;
    const std::string path = dir.File("vell.rwo.sync");
    test::WriteAll(path, text);
    TSyncState back;
    EXPECT_EQ(LoadSyncState(os, path, Sample().Url, back), SyncStateLoad::Damaged) << text;
    EXPECT_TRUE(back.Entries.empty());
    // The refused file is copied byte for byte to the same name with ".bad" added.
    EXPECT_EQ(test::ReadAll(dir.File("vell.rwo.sync.bad")), text);
  }
}

// Moving the event to slot 900 and filling its reserved bytes with 0x5A leave the digest
// unchanged, while a new message or Disabled set to kTrue changes it.
TEST(SyncState, DigestFollowsContentNotSlot) {
  TEventRec a = test::MakeEvent(2027, 3, 1, 9, 30, 4);
  TEventRec b = a;
  b.Slot = 900;
  std::memset(b.Reserved136, 0x5A, sizeof b.Reserved136);
  EXPECT_EQ(RecordDigest(a), RecordDigest(b));
  b.Message.Set("changed");
  EXPECT_NE(RecordDigest(a), RecordDigest(b));
  TEventRec c = a;
  c.Disabled = kTrue;
  EXPECT_NE(RecordDigest(a), RecordDigest(c));
}

// The sync thread's watch: any change in any slot is seen.
TEST(SyncState, TableDigestSeesAChangeInAnySlot) {
  auto work = std::make_unique<TWorkRecord>();
  const std::uint64_t empty = TableBytesDigest(*work);
  // The first and the last slot are each changed on a fresh copy of the empty table, so the digest
  // covers both ends of the table.
  for (int slot : {0, kSlotCount - 1}) {
    auto changed = std::make_unique<TWorkRecord>(*work);
    changed->Events[slot] = test::MakeEvent(2027, 3, 1, 9, 30, 4);
    EXPECT_NE(TableBytesDigest(*changed), empty) << slot;
  }
  // The untouched original still gives the empty digest, which shows the copies did not share its
  // storage.
  EXPECT_EQ(TableBytesDigest(*work), empty);
}

}  // namespace
}  // namespace zel
