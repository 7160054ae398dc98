// The sync settings file: what is saved loads back, a damaged file is kept
// aside and gives the defaults, and a value that would break the file is
// refused instead of written.
#include <gtest/gtest.h>

#include "calsync/sync_settings.h"
#include "support/test_seam.h"

namespace zel {
namespace {

// The user name is Cyrillic UTF-8 and the interval is 30, and both must come back equal; the last
// check proves the saved text holds no "password" field.
TEST(SyncSettings, ASavedFileLoadsBackWithCyrillicUserAndTheChosenInterval) {
  test::TempDir dir;
  test::TestSeam os;
  const std::string path = dir.File("caldav.txt");
  const TSyncSettings saved{"https://cal.example.org/dav/ann/work/", "Анна", 30};
  // SaveSyncSettings returns false when it has written the file and true when it refuses, so
  // ASSERT_FALSE here means the save happened.
  ASSERT_FALSE(SaveSyncSettings(os, path, saved));
  TSyncSettings read;
  EXPECT_EQ(LoadSyncSettings(os, path, read), SyncSettingsLoad::Loaded);
  EXPECT_EQ(read, saved);
  EXPECT_EQ(test::ReadAll(path).find("password"), std::string::npos);
}

TEST(SyncSettings, AMissingFileGivesNoServer) {
  test::TempDir dir;
  test::TestSeam os;
  // read starts with non-default values, so the test proves that Missing resets it to the defaults
  // instead of leaving it as it was.
  TSyncSettings read{"x", "y", 5};
  EXPECT_EQ(LoadSyncSettings(os, dir.File("caldav.txt"), read), SyncSettingsLoad::Missing);
  EXPECT_TRUE(read.Url.empty());
  EXPECT_EQ(read.IntervalMinutes, kDefaultSyncInterval);
}

TEST(SyncSettings, ADamagedFileIsKeptAsideAndGivesTheDefaults) {
  // The damaged texts are an interval of 7, a file with no interval line, an interval of 15 with
  // its line end cut off, and bytes that lack the header.
  for (const std::string& damaged :
       {std::string("zelmora caldav settings 1\nurl=http://127.0.0.1/\nuser=a\ninterval=7\n"),
        std::string("zelmora caldav settings 1\nurl=http://127.0.0.1/\nuser=a\n"),
        std::string("zelmora caldav settings 1\nurl=http://127.0.0.1/\nuser=a\ninterval=15"),
        std::string("\x01\x02garbage")}) {
    test::TempDir dir;
    test::TestSeam os;
    const std::string path = dir.File("caldav.txt");
    test::WriteAll(path, damaged);
    TSyncSettings read;
    AsideResult aside;
    // aside reports whether the copy aside worked; that copy must match the damaged bytes exactly,
    // and read must equal a default-constructed TSyncSettings.
    EXPECT_EQ(LoadSyncSettings(os, path, read, &aside), SyncSettingsLoad::Damaged) << damaged;
    EXPECT_FALSE(aside.Failed);
    EXPECT_EQ(test::ReadAll(AsideName(path)), damaged);
    EXPECT_EQ(read, TSyncSettings{});
  }
}

TEST(SyncSettings, AValueWithALineEndIsRefusedAndTheOldFileStays) {
  test::TempDir dir;
  test::TestSeam os;
  const std::string path = dir.File("caldav.txt");
  const TSyncSettings good{"http://127.0.0.1:5232/a/cal/", "a", 5};
  ASSERT_FALSE(SaveSyncSettings(os, path, good));
  // A URL holding "\ninterval=5" would add a line of its own to the file, and an interval of 7 is
  // not accepted; both saves return true (refused) and leave the first file in place.
  EXPECT_TRUE(SaveSyncSettings(os, path, {"http://127.0.0.1/\ninterval=5", "a", 5}));
  EXPECT_TRUE(SaveSyncSettings(os, path, {"http://127.0.0.1/", "a", 7}));
  TSyncSettings read;
  EXPECT_EQ(LoadSyncSettings(os, path, read), SyncSettingsLoad::Loaded);
  EXPECT_EQ(read, good);
}

TEST(SyncSettings, TheFileLiesBesideTheWorkFile) {
  // The file name of the work file is replaced by caldav.txt, keeping its folder and separator,
  // whether that separator is a backslash or a slash.
  EXPECT_EQ(SyncSettingsPath("C:\\Zel\\userdata\\vell.rwo"), "C:\\Zel\\userdata\\caldav.txt");
  EXPECT_EQ(SyncSettingsPath("/tmp/u/vell.rwo"), "/tmp/u/caldav.txt");
}

}  // namespace
}  // namespace zel
