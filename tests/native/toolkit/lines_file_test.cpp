// The histories and file lists of the windows, over the seam.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/test_seam.h"
#include "toolkit/lines_file.h"

namespace zel {
namespace {

struct LinesFixture {
  test::TempDir dir;
  test::TestSeam os;
  std::string file = dir.File("history.sav");
};

TEST(LinesFile, SaveWritesTheItemsPaddedOrNot) {
  const struct {
    std::vector<std::string> items;
    int count;
    bool pad;
    const char* bytes;
  } cases[] = {
      {{"a", "b", "c"}, 0, false, "a\r\nb\r\nc"},  // all items, the last without a line end
      {{"a", "b", "c"}, 2, false, "a\r\nb"},
      {{"a", "b"}, 4, true, "a\r\nb\r\n\r\n"},  // padded with empty lines up to the count
      {{"a", "b"}, 4, false, "a\r\nb\r\n"},     // stops after the items
      {{}, 3, true, "\r\n\r\n"},
  };
  for (const auto& c : cases) {
    LinesFixture f;
    EXPECT_FALSE(SaveLines(f.os, f.file, c.items, c.count, c.pad, true));
    EXPECT_EQ(test::ReadAll(f.file), c.bytes) << c.count << c.pad;
  }
}

// A history is replaced in one step, like every whole file: a save the
// system refuses leaves the old history as it was, and nothing behind.
TEST(LinesFile, ASaveReplacesTheFileInOneStepOrNotAtAll) {
  LinesFixture f;
  test::WriteAll(f.file, "old\r\nlines");
  test::WriteAll(f.file + ".tmp", "the user's own");
  f.os.Unwritable.insert(f.file);
  EXPECT_TRUE(SaveLines(f.os, f.file, {"new"}, 0, false, true));
  EXPECT_EQ(test::ReadAll(f.file), "old\r\nlines");
  f.os.Unwritable.clear();
  EXPECT_FALSE(SaveLines(f.os, f.file, {"new"}, 0, false, true));
  EXPECT_EQ(test::ReadAll(f.file), "new");
  EXPECT_EQ(test::ReadAll(f.file + ".tmp"), "the user's own");
  EXPECT_EQ(test::Entries(f.dir.Path()),
            (std::vector<std::string>{"history.sav", "history.sav.tmp"}));
}

TEST(LinesFile, SaveLeavesFilesAloneWhenAskedOrWhenThereIsNothing) {
  LinesFixture f;
  test::WriteAll(f.file, "old");
  EXPECT_FALSE(SaveLines(f.os, f.file, {"new"}, 0, false, false));
  EXPECT_EQ(test::ReadAll(f.file), "old");
  f.os.SetAttributes(f.file, kAttrReadOnly);
  EXPECT_FALSE(SaveLines(f.os, f.file, {"new"}, 0, false, true));
  EXPECT_EQ(test::ReadAll(f.file), "new");  // read-only was cleared first
  const std::string none = f.dir.File("none.txt");
  EXPECT_FALSE(SaveLines(f.os, none, {}, 0, false, true));
  EXPECT_FALSE(test::Exists(none));
  EXPECT_TRUE(SaveLines(f.os, f.dir.File("no/such/folder.txt"), {}, 2, true, true));
}

TEST(LinesFile, LoadReadsLinesWithOrWithoutAFixedCount) {
  LinesFixture f;
  test::WriteAll(f.file, "one\r\ntwo\nthree\r");
  const struct {
    int count;
    bool fixed;
    std::vector<std::string> want;
  } cases[] = {
      {5, true, {"one", "two", "three", "", ""}},  // a short file is filled up
      {2, true, {"one", "two"}},
      {0, false, {"one", "two", "three"}},
      {2, false, {"one", "two"}},
      {9, false, {"one", "two", "three"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> lines{"stale"};
    EXPECT_FALSE(LoadLines(f.os, f.file, c.count, c.fixed, lines));
    EXPECT_EQ(lines, c.want) << c.count << c.fixed;
  }
  std::vector<std::string> lines{"stale"};
  EXPECT_TRUE(LoadLines(f.os, f.dir.File("missing.txt"), 3, true, lines));
  EXPECT_TRUE(lines.empty());
}

TEST(LinesFile, FolderListsShowUpperCaseBareNamesOfPlainFiles) {
  LinesFixture f;
  for (const char* name : {"alpha.wav", "Beta.Long.wav", ".hidden.wav", "other.txt", "ёлка.wav"})
    test::WriteAll(f.dir.File(name), "x");
  f.os.MakeFolder(f.dir.File("folder.wav"));
  std::vector<std::string> names = ListFolderNames(f.os, f.dir.Path(), "*.wav", false);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"ALPHA", "BETA.LONG", "ЁЛКА"}));
}

}  // namespace
}  // namespace zel
