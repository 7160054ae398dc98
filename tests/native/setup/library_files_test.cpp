// A library chosen in the settings replaces music.dll or icons.dll whole
// or not at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "setup/library_files.h"
#include "support/test_seam.h"

namespace zel {
namespace {

TEST(LibraryFiles, AChosenLibraryReplacesTheOneInUseWholeOrNotAtAll) {
  test::TempDir dir;
  test::TestSeam os;
  const std::string music = dir.File("music.dll"), chosen = dir.File("classics.mus");
  const std::string old = std::string("MZ old\0\x1A library", 17), fresh = std::string("MZ\0new", 6);
  test::WriteAll(music, old);
  test::WriteAll(chosen, fresh);

  os.Unwritable.insert(music);  // the system will not replace it (in use)
  EXPECT_TRUE(ReplaceLibrary(os, chosen, music));
  EXPECT_EQ(test::ReadAll(music), old);
  os.Unwritable.clear();
  EXPECT_TRUE(ReplaceLibrary(os, dir.File("gone.mus"), music));
  EXPECT_EQ(test::ReadAll(music), old);
  EXPECT_TRUE(os.Boxes.empty());  // the window says it, once

  os.SetAttributes(music, kAttrReadOnly);
  EXPECT_FALSE(ReplaceLibrary(os, chosen, music));
  EXPECT_EQ(test::ReadAll(music), fresh);
  EXPECT_EQ(test::Entries(dir.Path()), (std::vector<std::string>{"classics.mus", "music.dll"}));
}

TEST(LibraryFiles, AnAddedLibraryKeepsItsOwnName) {
  EXPECT_EQ(AddedLibraryPath("C:\\Z\\melodys\\", "D:\\music\\folk.mus"), "C:\\Z\\melodys\\folk.mus");
  EXPECT_EQ(AddedLibraryPath("/z/melodys/", "/home/u/rock.mus"), "/z/melodys/rock.mus");
  EXPECT_EQ(AddedLibraryPath("C:\\Z\\melodys\\", "jazz.mus"), "C:\\Z\\melodys\\jazz.mus");
}

}  // namespace
}  // namespace zel
