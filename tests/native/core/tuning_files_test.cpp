/*
 * Tests that the user and system tuning records load and save correctly. A missing file gives
 * defaults silently, and a save writes the edition's record size. Saved records load back byte for
 * byte. A file of the wrong size is reported once, kept aside and replaced by defaults. A
 * read-only file is made writable, a failed save reports each step, and a failed save leaves the
 * old file unchanged. The save functions return false on success and true on failure. The fake
 * system's `Boxes` records every message shown.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "core/tuning_files.h"
#include "toolkit/whole_file.h"
#include "support/app_fixture.h"

namespace zel {
namespace {

using test::AppFixture;

// Points the user file and both system paths into the fixture's own directory, so no test reads or
// writes real settings.
struct TunFixture : AppFixture {
  explicit TunFixture(Edition e) : AppFixture(e) {
    app->Paths.TuningFile = dir.File("vell.tun");
    // The system file and its source share one path, so a load reads back exactly what the save
    // wrote.
    app->Paths.SysTuningFile = app->Paths.SysTuningSource = dir.File("vellsys.tun");
  }
};

TEST(TuningFiles, MissingFilesGiveDefaultsSilentlyAndTheSaveWritesTheEditionsSize) {
  // Both editions are run because each has its own record size.
  for (Edition ed : {Edition::Russian, Edition::English}) {
    TunFixture f(ed);
    // Non-default values are set first, so the checks below prove that a load of a missing file
    // resets them (Enabled to 0, PowerOff to 255).
    f.app->Tuning.Hotkeys[3].Enabled = 255;
    f.app->SysTuning.PowerOff = 0;
    EXPECT_EQ(LoadTuning(*f.app), SettingsLoad::Missing);
    EXPECT_EQ(LoadSysTuning(*f.app), SettingsLoad::Missing);
    EXPECT_TRUE(f.os.Boxes.empty());
    EXPECT_EQ(f.app->Tuning.Hotkeys[3].Enabled, 0);
    EXPECT_EQ(f.app->SysTuning.PowerOff, 255);

    // False means success here; the failure tests below get true together with message boxes.
    EXPECT_FALSE(SaveTuning(*f.app));
    EXPECT_FALSE(SaveSysTuning(*f.app));
    EXPECT_EQ(test::ReadAll(f.app->Paths.TuningFile).size(), TuningSize(ed));
    EXPECT_EQ(test::ReadAll(f.app->Paths.SysTuningFile).size(), SysTuningSize(ed));
  }
}

TEST(TuningFiles, SavedRecordsLoadBackByteForByte) {
  TunFixture f(Edition::Russian);
  DefaultTuning(Edition::Russian, f.app->Tuning);
  // Every field of one hotkey gets a value no default would give, so a field that is lost or
  // shifted shows up in the comparison.
  f.app->Tuning.Hotkeys[5] = {255, 112, 255, 0, 255, 5};
  f.app->Tuning.FlashAccumulate = 255;
  // A reserved byte is set too, because the round trip is checked over the whole record and not
  // field by field.
  f.app->Tuning.Reserved0[2] = 7;
  DefaultSysTuning(Edition::Russian, f.app->SysTuning);
  f.app->SysTuning.BarWidth = 330;
  // The bar position lives on the app and is expected inside the system record after the load, so
  // the save copies it there; -12 also checks that the sign survives.
  f.app->LastBarLeft = -12;
  f.app->LastBarTop = 640;
  ASSERT_FALSE(SaveTuning(*f.app));
  ASSERT_FALSE(SaveSysTuning(*f.app));
  const TTuning t = f.app->Tuning;
  const TSysTuning s = f.app->SysTuning;

  // Zeroing both records means a load that silently did nothing would fail the memcmp.
  std::memset(&f.app->Tuning, 0, sizeof(TTuning));
  std::memset(&f.app->SysTuning, 0, sizeof(TSysTuning));
  EXPECT_EQ(LoadTuning(*f.app), SettingsLoad::Loaded);
  EXPECT_EQ(LoadSysTuning(*f.app), SettingsLoad::Loaded);
  EXPECT_EQ(std::memcmp(&t, &f.app->Tuning, sizeof t), 0);
  EXPECT_EQ(std::memcmp(&s, &f.app->SysTuning, sizeof s), 0);
  EXPECT_EQ(int(f.app->SysTuning.BarLeft), -12);
  EXPECT_EQ(int(f.app->SysTuning.BarTop), 640);
  EXPECT_EQ(f.app->LastBarTop, 640);
  EXPECT_TRUE(f.os.Boxes.empty());
}

// A file of another size (one byte short, or the other edition's record)
// gives one message, the defaults, and a copy kept aside.
TEST(TuningFiles, AFileOfAnotherSizeIsReportedOnceKeptAsideAndGivesDefaults) {
  // One wrong-size case: the edition, whether the system file is meant, how many bytes to write,
  // and the step name the message must carry.
  struct Case {
    Edition ed;
    bool sys;
    std::size_t size;
    const char* step;
  } cases[] = {
      {Edition::Russian, false, 486, "[Read Tun File]"},
      {Edition::English, false, 487, "[Read Tun File]"},
      {Edition::English, false, 0, "[Read Tun File]"},
      {Edition::Russian, true, 52, "[Read SysTun File]"},
      {Edition::English, true, 64, "[Read SysTun File]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    TunFixture f(c.ed);
    const std::string& path = c.sys ? f.app->Paths.SysTuningFile : f.app->Paths.TuningFile;
    // Every byte is 0x01, so the kept-aside copy can be compared exactly with what was written.
    const std::string bytes(c.size, '\x01');
    test::WriteAll(path, bytes);
    SettingsLoad r = c.sys ? LoadSysTuning(*f.app) : LoadTuning(*f.app);
    EXPECT_EQ(r, SettingsLoad::Damaged);
    ASSERT_EQ(f.os.Boxes.size(), 1u);
    EXPECT_EQ(f.os.Boxes[0].Text, std::string("Error work in file: ") + c.step);
    EXPECT_EQ(f.os.Boxes[0].Caption, "Zelmora");
    EXPECT_EQ(f.os.Boxes[0].Flags, kMbIconError);
    // The copy under AsideName(path) holds the damaged bytes unchanged.
    EXPECT_EQ(test::ReadAll(AsideName(path)), bytes);
    if (c.sys) {
      // The defaults after damage: PowerOff 255 for the system record, and for the user record
      // hotkey 0 with key code 32, switched off.
      EXPECT_EQ(f.app->SysTuning.PowerOff, 255);
    } else {
      EXPECT_EQ(f.app->Tuning.Hotkeys[0].KeyCode, 32);
      EXPECT_EQ(f.app->Tuning.Hotkeys[0].Enabled, 0);
    }
  }
}

TEST(TuningFiles, AReadOnlyFileIsMadeWritableSoTheSaveSucceeds) {
  TunFixture f(Edition::Russian);
  DefaultTuning(Edition::Russian, f.app->Tuning);
  ASSERT_FALSE(SaveTuning(*f.app));
  // The fake system returns 0 when it has set the attribute.
  ASSERT_EQ(f.os.SetAttributes(f.app->Paths.TuningFile, kAttrReadOnly), 0);
  EXPECT_EQ(LoadTuning(*f.app), SettingsLoad::Loaded);
  f.app->Tuning.DefaultAction = 14;
  EXPECT_FALSE(SaveTuning(*f.app));
  EXPECT_TRUE(f.os.Boxes.empty());
  // The test expects DefaultAction at byte offset 7 of the saved record.
  EXPECT_EQ(static_cast<unsigned char>(test::ReadAll(f.app->Paths.TuningFile)[7]), 14);
}

// Every step runs after a failed one and reports, and nothing half-written
// is left behind.
TEST(TuningFiles, ASaveThatCannotCreateItsFileReportsEachStep) {
  TunFixture f(Edition::English);
  // The folder does not exist, so the file cannot be created.
  f.app->Paths.SysTuningFile = f.dir.File("missing-folder/vellsys.tun");
  // The rewrite fails, yet the write and close steps still run, and each reports on its own, in
  // that order: three boxes.
  EXPECT_TRUE(SaveSysTuning(*f.app));
  ASSERT_EQ(f.os.Boxes.size(), 3u);
  EXPECT_EQ(f.os.Boxes[0].Text, "Error work in file: [Rewrite SysTun File]");
  EXPECT_EQ(f.os.Boxes[1].Text, "Error work in file: [Write SysTun File]");
  EXPECT_EQ(f.os.Boxes[2].Text, "Error work in file: [Close SysTun File]");
}

TEST(TuningFiles, AFailedSaveLeavesTheOldFileWhole) {
  TunFixture f(Edition::Russian);
  DefaultTuning(Edition::Russian, f.app->Tuning);
  ASSERT_FALSE(SaveTuning(*f.app));
  const std::string before = test::ReadAll(f.app->Paths.TuningFile);
  f.os.NoNewFiles = true;  // blocks the new copy
  f.app->Tuning.DefaultAction = 3;
  // The save fails at its first step, the Rewrite, before the existing file is touched.
  EXPECT_TRUE(SaveTuning(*f.app));
  EXPECT_FALSE(f.os.Boxes.empty());
  EXPECT_EQ(f.os.Boxes[0].Text, "Error work in file: [Rewrite Tun File]");
  EXPECT_EQ(test::ReadAll(f.app->Paths.TuningFile), before);
}

}  // namespace
}  // namespace zel
