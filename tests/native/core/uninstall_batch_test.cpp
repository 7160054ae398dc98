/*
 * Tests for the uninstall batch and the uninstall flow. BuildUninstallBatch turns the user's
 * choices and the program's paths into CRLF batch text in a given OEM code page, or gives no text
 * and names the path it could not write. Uninstall drives this inside AppCore. It first checks
 * that the chosen places may be changed, and saves the work table when user data is kept. It then
 * writes the batch to a first place or a fallback, starts it in the temporary folder and reports
 * what the caller must do next. A fake system records started batches, their working folders,
 * message boxes and beeps, and refuses chosen paths. On Windows, two tests run the batch in the
 * real command interpreter.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <chrono>
#include <future>
#include <thread>

#include "core/app_core.h"
#include "toolkit/codepage.h"
#include "core/uninstall_batch.h"
#include "resources/texts.h"
#include "support/make_event.h"
#include "native/core/places_seam.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

// Paths of an installation in `programDir` (Windows names), data beside it.
TPaths InstallPaths(const std::string& programDir, const std::string& exe = "ORG.EXE") {
  // The data folder is the program folder, and the system tuning file sits in the Windows folder;
  // MakePaths derives the help, sounds and other paths from these.
  DataPlaces d;
  d.ModulePath = programDir + exe;
  d.ProgramDir = d.DataDir = programDir;
  d.WindowsDir = "C:\\WINDOWS\\";
  d.SysTuningFile = d.SysTuningSource = "C:\\WINDOWS\\vellsys.tun";
  return MakePaths(d);
}

// Prints the offending path when no batch is built, and returns an empty string so the exact
// comparisons then fail visibly.
std::string Batch(const UninstallChoices& c, const TPaths& p, int page = 437) {
  BatchText b = BuildUninstallBatch(c, p, "c:\\vellunin.bat", page);
  EXPECT_TRUE(b.Text) << b.BadPath;
  return b.Text.value_or("");
}

// All seven choices are on.
UninstallChoices Everything() { return {true, true, true, true, true, true, true}; }

// The whole installation: the program's own files by name, the folders in
// their order, a bounded retry for the program file, the folder itself only
// when empty, and the batch's self-deletion without a final line end.
TEST(UninstallBatch, EverythingChosenDeletesEachPartByNameAndTheFolderWhenEmpty) {
  // Settings files go with their .bad, *.bad and zel-*.tmp leftovers. Content folders are removed
  // with /s /q, but flash and the program folder only with a plain rmdir, which removes a folder
  // only when it is empty. The program file is retried until it is gone or 30 tries have failed,
  // with ping -n 2 as a pause of about a second, so about half a minute at most. The self-deletion
  // comes last, without a line end.
  EXPECT_EQ(Batch(Everything(), InstallPaths("C:\\ORG\\")),
            "del \"C:\\ORG\\vell.tun\"\r\n"
            "del \"C:\\ORG\\vell.tun.bad\"\r\n"
            "del \"C:\\ORG\\vell.tun.*.bad\"\r\n"
            "del \"C:\\ORG\\vell.tun.zel-*.tmp\"\r\n"
            "del \"C:\\WINDOWS\\vellsys.tun\"\r\n"
            "del \"C:\\WINDOWS\\vellsys.tun.bad\"\r\n"
            "del \"C:\\WINDOWS\\vellsys.tun.*.bad\"\r\n"
            "del \"C:\\WINDOWS\\vellsys.tun.zel-*.tmp\"\r\n"
            "rmdir /s /q \"C:\\ORG\\help\"\r\n"
            "rmdir /s /q \"C:\\ORG\\userdata\"\r\n"
            "rmdir /s /q \"C:\\ORG\\sounds\"\r\n"
            "rmdir /s /q \"C:\\ORG\\melodys\"\r\n"
            "rmdir /s /q \"C:\\ORG\\iconslib\"\r\n"
            "rmdir /s /q \"C:\\ORG\\batchs\"\r\n"
            "del \"C:\\ORG\\music.dll\"\r\n"
            "del \"C:\\ORG\\icons.dll\"\r\n"
            "del \"C:\\ORG\\deltree.exe\"\r\n"
            "rmdir \"C:\\ORG\\flash\"\r\n"
            "set /a zeltries=0\r\n"
            ":try\r\n"
            "del \"C:\\ORG\\ORG.EXE\"\r\n"
            "if not exist \"C:\\ORG\\ORG.EXE\" goto gone\r\n"
            "set /a zeltries+=1\r\n"
            "if %zeltries% geq 30 goto gone\r\n"
            "ping -n 2 127.0.0.1 > nul\r\n"
            "goto try\r\n"
            ":gone\r\n"
            "rmdir \"C:\\ORG\"\r\n"
            "cls\r\n"
            "@del \"c:\\vellunin.bat\" > nul");
}

// Choices not set default to false, so only the sounds folder is named.
TEST(UninstallBatch, OnlySoundFilesGiveOneFolderLineClsAndTheSelfDeletion) {
  UninstallChoices c;
  c.Sounds = true;
  EXPECT_EQ(Batch(c, InstallPaths("C:\\ORG\\")),
            "rmdir /s /q \"C:\\ORG\\sounds\"\r\ncls\r\n@del \"c:\\vellunin.bat\" > nul");
}

TEST(UninstallBatch, ProgramAndHelpKeepTheSettingsLinesBeforeTheHelpFolder) {
  UninstallChoices c;
  c.Program = c.Help = true;
  const std::string b = Batch(c, InstallPaths("C:\\ORG\\"));
  // rfind with position 0 tests for a prefix: the batch must start with the eight settings lines,
  // then the help folder, then music.dll.
  EXPECT_EQ(b.rfind("del \"C:\\ORG\\vell.tun\"\r\ndel \"C:\\ORG\\vell.tun.bad\"\r\n"
                    "del \"C:\\ORG\\vell.tun.*.bad\"\r\n"
                    "del \"C:\\ORG\\vell.tun.zel-*.tmp\"\r\ndel \"C:\\WINDOWS\\vellsys.tun\"\r\n"
                    "del \"C:\\WINDOWS\\vellsys.tun.bad\"\r\n"
                    "del \"C:\\WINDOWS\\vellsys.tun.*.bad\"\r\n"
                    "del \"C:\\WINDOWS\\vellsys.tun.zel-*.tmp\"\r\n"
                    "rmdir /s /q \"C:\\ORG\\help\"\r\ndel \"C:\\ORG\\music.dll\"",
                    0),
            0u)
      << b;
  EXPECT_EQ(b.find("rmdir \"C:\\ORG\""), std::string::npos);  // the folder stays
}

// Inside double quotes the command interpreter takes & ^ ! literally (it
// runs without delayed expansion); % would still expand and is doubled.
TEST(UninstallBatch, CharactersSpecialToBatchFilesStayPartOfTheQuotedPath) {
  UninstallChoices c;
  c.Help = true;
  // % is doubled to %%, so the command interpreter does not expand PATH; & ^ and ! stay as they
  // are inside the quotes.
  EXPECT_EQ(Batch(c, InstallPaths("C:\\A&B %PATH% ^C!\\")),
            "rmdir /s /q \"C:\\A&B %%PATH%% ^C!\\help\"\r\ncls\r\n@del \"c:\\vellunin.bat\" > nul");
}

TEST(UninstallBatch, PathsAreWrittenInTheOemPageOrNotAtAll) {
  UninstallChoices c;
  c.Program = true;
  const TPaths russian = InstallPaths("C:\\Программы\\");
  // Page 866 turns the Cyrillic folder name into its OEM bytes.
  const std::string b = Batch(c, russian, 866);
  EXPECT_NE(b.find("del \"C:\\\x8F\xE0\xAE\xA3\xE0\xA0\xAC\xAC\xEB\\vell.tun\""),
            std::string::npos);
  // In page 437 the accented letter becomes the single byte 0x82.
  EXPECT_NE(Batch(c, InstallPaths("C:\\Café\\"), 437).find("\"C:\\Caf\x82\\ORG.EXE\""),
            std::string::npos);
  // A character the page lacks would become a wildcard: no batch.
  for (auto [path, page] : {std::pair<const char*, int>{"C:\\Café\\", 866},
                            {"C:\\Программы\\", 437}, {"C:\\日本\\", 932}}) {
    // Each pair names a path with a letter the page cannot hold.
    BatchText bad = BuildUninstallBatch(c, InstallPaths(path), "c:\\vellunin.bat", page);
    EXPECT_FALSE(bad.Text) << path;
    // BadPath names the first line's path for these choices, the user settings file.
    EXPECT_EQ(bad.BadPath, std::string(path) + "vell.tun");
  }
}

// A chosen folder that is no folder of its own (an empty path, a drive's
// root) would delete what nobody chose: no batch.
TEST(UninstallBatch, AFolderThatIsADriveOrNothingWritesNoBatch) {
  // Each of these strings would make rmdir /s /q reach beyond a folder of the program's own;
  // BadPath reports the string exactly as given.
  for (const char* folder : {"", "C:\\", "D:", "\\"}) {
    TPaths p = InstallPaths("C:\\ORG\\");
    p.SoundsDir = folder;
    UninstallChoices c;
    c.Sounds = true;
    BatchText b = BuildUninstallBatch(c, p, "c:\\vellunin.bat", 437);
    EXPECT_FALSE(b.Text) << folder;
    EXPECT_EQ(b.BadPath, folder);
  }
}

// Gives the batch a first place (root) and a fallback (temp), and creates both folders, so writing
// succeeds unless a test removes them. The fake's temporary folder is temp.
struct UninstallFixture {
  // app is declared after dir and os, and members are built in declaration order, so os already
  // exists when app receives it.
  explicit UninstallFixture(Edition e = Edition::Russian) : app(e, os, os) {
    app.Paths = InstallPaths(dir.Path());
    app.Paths.UninstallBatch = dir.File("root/vellunin.bat");
    app.Paths.UninstallBatchFallback = dir.File("temp/vellunin.bat");
    fs::create_directories(dir.File("root"));
    fs::create_directories(dir.File("temp"));
    fs::create_directories(app.Paths.UserDataDir);
    os.Temp = dir.File("temp");
  }
  test::TempDir dir;
  test::PlacesSeam os;
  AppCore app;
};

TEST(Uninstall, NothingChosenDoesNothing) {
  UninstallFixture f;
  // Empty choices: nothing is saved, written or started.
  UninstallOutcome o = Uninstall(f.app, {}, 7);
  EXPECT_FALSE(o.Started || o.EndProgram || o.CloseSettings || o.SavedWork);
  EXPECT_TRUE(f.os.Started.empty());
  EXPECT_FALSE(test::Exists(f.app.Paths.UninstallBatch));
}

TEST(Uninstall, KeepingTheUserDataSavesTheTableAndTheProgramEnds) {
  UninstallFixture f;
  UninstallChoices c;
  c.Program = true;
  UninstallOutcome o = Uninstall(f.app, c, 7);
  EXPECT_TRUE(o.SavedWork);
  // The kept table is written as one TWorkRecord.
  EXPECT_EQ(test::ReadAll(f.app.Paths.WorkFile).size(), sizeof(TWorkRecord));
  // With the program chosen, the caller is asked to end the program and to switch autostart off.
  EXPECT_TRUE(o.Started && o.EndProgram && o.SwitchAutostartOff);
  EXPECT_FALSE(o.CloseSettings);
  ASSERT_EQ(f.os.Started, std::vector<std::string>{f.app.Paths.UninstallBatch});
  const std::string text = test::ReadAll(f.app.Paths.UninstallBatch);
  EXPECT_NE(text.find(":try\r\n"), std::string::npos);
  // The last five characters show that the self-deletion line has no line end after it.
  EXPECT_EQ(text.substr(text.size() - 5), "> nul");
}

// The ticker may be saving at the same moment: the uninstaller's save takes
// the table lock, and the batch starts in the temporary folder, which it
// never deletes.
TEST(Uninstall, TheTableIsSavedUnderItsLockAndTheBatchRunsInTheTemporaryFolder) {
  UninstallFixture f;
  bool saved = false, lockedMeanwhile = false;
  // The hook sees every open; it acts only on write opens of the work file or of a name that
  // begins with it.
  f.os.OnOpen = [&](const std::string& path, const char* mode) {
    if (mode[0] != 'w' || path.rfind(f.app.Paths.WorkFile, 0) != 0) return;
    saved = true;
    // The lock is tried from another thread, because the question is whether some other thread
    // could take it while the save runs; a successful try is undone at once.
    lockedMeanwhile = !std::async(std::launch::async, [&] {
                         const bool got = f.app.Store.TableLock.try_lock();
                         if (got) f.app.Store.TableLock.unlock();
                         return got;
                       }).get();
  };
  UninstallChoices c;
  c.Program = true;
  EXPECT_TRUE(Uninstall(f.app, c, 7).SavedWork);
  EXPECT_TRUE(saved);
  EXPECT_TRUE(lockedMeanwhile);
  // The batch's working folder is the temporary folder.
  EXPECT_EQ(f.os.StartedIn, std::vector<std::string>{f.dir.File("temp")});
}

TEST(Uninstall, WithoutTheProgramTheProgramGoesOnAndTheSettingsWindowCloses) {
  UninstallFixture f;
  UninstallChoices c;
  c.Sounds = c.UserData = true;
  UninstallOutcome o = Uninstall(f.app, c, 7);
  // Without the program, the program keeps running and autostart is left alone.
  EXPECT_FALSE(o.SavedWork || o.EndProgram || o.SwitchAutostartOff);
  EXPECT_TRUE(o.Started && o.CloseSettings);
  // With the user data chosen, no work file is saved.
  EXPECT_FALSE(test::Exists(f.app.Paths.WorkFile));
  // The batch starts with a folder removal, since no settings lines are written without the
  // program.
  EXPECT_EQ(test::ReadAll(f.app.Paths.UninstallBatch).find("rmdir /s /q"), 0u);
}

TEST(Uninstall, ARefusedFirstPlaceMovesTheBatchToTheTemporaryFolder) {
  UninstallFixture f;
  // Removing root makes writing the batch there fail.
  fs::remove_all(f.dir.File("root"));  // the system refuses the first place
  UninstallOutcome o = Uninstall(f.app, Everything(), 7);
  EXPECT_TRUE(o.Started && o.EndProgram);
  ASSERT_EQ(f.os.Started, std::vector<std::string>{f.app.Paths.UninstallBatchFallback});
  const std::string text = test::ReadAll(f.app.Paths.UninstallBatchFallback);
  // The self-deletion line names the fallback path, the file actually started.
  const std::string last = "@del \"" + f.app.Paths.UninstallBatchFallback + "\" > nul";
  EXPECT_EQ(text.substr(text.size() - last.size()), last);  // it deletes itself there
  EXPECT_EQ(f.os.Beeps, 0);
}

// Nothing was deleted, and the user hears so: the settings stay open and
// autostart stays as it was.
TEST(Uninstall, ABatchThatCannotBeWrittenAnywhereSaysNothingWasDeletedAndTheProgramGoesOn) {
  UninstallFixture f;
  // With both folders gone, the batch can be written nowhere.
  fs::remove_all(f.dir.File("root"));
  fs::remove_all(f.dir.File("temp"));
  UninstallOutcome o = Uninstall(f.app, Everything(), 7);
  EXPECT_TRUE(f.os.Started.empty());
  // None of the flags is set, so the settings window stays open and autostart is unchanged.
  EXPECT_FALSE(o.Started || o.EndProgram || o.CloseSettings || o.SwitchAutostartOff);
  ASSERT_EQ(f.os.Boxes.size(), 1u);
  EXPECT_EQ(f.os.Boxes[0].Text.find(TextsOf(Edition::Russian).UninstallBatchFailed), 0u);
  // The message names the batch file.
  EXPECT_NE(f.os.Boxes[0].Text.find("vellunin.bat"), std::string::npos);
}

// Kept user data that could not be saved first: no batch, the program goes
// on, the user is told.
TEST(Uninstall, AFailedSaveOfTheKeptUserDataWritesNoBatch) {
  UninstallFixture f;
  // Writing the work file fails, so the kept user data cannot be saved first.
  f.os.Unwritable.insert(f.app.Paths.WorkFile);
  UninstallChoices c;
  c.Program = true;
  UninstallOutcome o = Uninstall(f.app, c, 7);
  EXPECT_FALSE(o.Started || o.EndProgram || o.CloseSettings || o.SwitchAutostartOff || o.SavedWork);
  EXPECT_TRUE(f.os.Started.empty());
  EXPECT_FALSE(test::Exists(f.app.Paths.UninstallBatch));
  ASSERT_FALSE(f.os.Boxes.empty());
  // The last box is checked, because the failed save may show messages of its own first.
  EXPECT_EQ(f.os.Boxes.back().Text, TextsOf(Edition::Russian).UninstallSaveFailed);
}

// A place the user may not change (a program under Program Files without
// rights) is named before anything is written or deleted.
TEST(Uninstall, APlaceTheUserMayNotChangeIsToldAndNothingIsDeleted) {
  // The refused place is once the program folder and once a chosen content folder.
  for (bool program : {true, false}) {
    UninstallFixture f;
    UninstallChoices c;
    if (program) {
      c.Program = true;
      f.os.Refused.insert(f.app.Paths.ProgramDir);
    } else {
      c.Sounds = true;
      // The sounds folder is created so that the check for rights finds a real folder.
      fs::create_directories(f.app.Paths.SoundsDir);
      f.os.Refused.insert(f.app.Paths.SoundsDir);
    }
    UninstallOutcome o = Uninstall(f.app, c, 7);
    EXPECT_FALSE(o.Started || o.EndProgram || o.CloseSettings || o.SavedWork);
    EXPECT_FALSE(test::Exists(f.app.Paths.UninstallBatch));
    ASSERT_EQ(f.os.Boxes.size(), 1u);
    const std::string refused = program ? f.app.Paths.ProgramDir : f.app.Paths.SoundsDir;
    // The single message names the refused folder.
    EXPECT_NE(f.os.Boxes[0].Text.find(refused), std::string::npos) << f.os.Boxes[0].Text;
  }
}

// The user data goes with its files: the table and history in memory are
// dropped, so the exit has nothing to write back.
TEST(Uninstall, ChosenUserDataIsDroppedFromMemoryWithItsFiles) {
  UninstallFixture f;
  // A filled event with a nonzero slot and a changed table stand in for user data held in memory.
  f.app.Store.Work.Events[0] = test::MakeEvent(2026, 1, 5, 10, 30, 0);
  f.app.Store.Work.Events[0].Slot = 1;
  f.app.Store.TableChanged = true;
  UninstallChoices c;
  c.UserData = true;
  ASSERT_TRUE(Uninstall(f.app, c, 7).Started);
  // After the uninstall the slot is 0 and nothing is marked changed, so the exit writes nothing
  // back.
  EXPECT_EQ(f.app.Store.Work.Events[0].Slot, 0);
  EXPECT_FALSE(f.app.Store.TableChanged);
  EXPECT_TRUE(f.app.UserDataRemoved);
}

TEST(Uninstall, APathTheOemPageLacksWritesNoBatchAndTellsTheUser) {
  for (Edition ed : {Edition::Russian, Edition::English}) {
    UninstallFixture f(ed);
    // The program path holds a letter that page 437 lacks, so no batch can be built.
    f.os.OemPage = 437;
    f.app.Paths.ModulePath = f.dir.File("Ж.exe");
    UninstallChoices c;
    c.Program = c.UserData = true;
    UninstallOutcome o = Uninstall(f.app, c, 7);
    EXPECT_FALSE(o.Started || o.EndProgram);
    EXPECT_TRUE(f.os.Started.empty());
    EXPECT_FALSE(test::Exists(f.app.Paths.UninstallBatch));
    EXPECT_EQ(f.os.Beeps, 0);
    ASSERT_EQ(f.os.Boxes.size(), 1u);
    // The box text is in the edition's code page, so it is converted to UTF-8 before the temporary
    // folder's path is searched for.
    EXPECT_NE(ToUtf8(ed, f.os.Boxes[0].Text).find(f.dir.Path()), std::string::npos);
    EXPECT_EQ(f.os.Boxes[0].Flags, kMbIconError);
  }
}

#ifdef _WIN32
// The command interpreter itself runs a batch for a folder whose name holds
// & % ^ and !: exactly the chosen folder goes.
TEST(Uninstall, TheCommandInterpreterDeletesExactlyTheChosenFolder) {
  test::TempDir dir;
  // The folder name holds & % ^ and !.
  const std::string program = dir.File("a&b %PATH% ^c!\\");
  fs::create_directories(program + "help");
  fs::create_directories(program + "sounds");
  // A sibling named "a" is the folder an & splitting the command would have reached; it must
  // survive.
  fs::create_directories(dir.File("a"));
  test::WriteAll(program + "help\\page.htm", "x");
  test::WriteAll(program + "sounds\\bell.wav", "x");
  UninstallChoices c;
  c.Help = true;
  const std::string batch = dir.File("vellunin.bat");
  BatchText b = BuildUninstallBatch(c, InstallPaths(program), batch, 437);
  ASSERT_TRUE(b.Text) << b.BadPath;
  test::WriteAll(batch, *b.Text);
  // /d skips AutoRun commands and /v:off turns delayed expansion off. The doubled outer quotes are
  // stripped by /c, leaving the quoted batch path.
  ASSERT_EQ(std::system(("cmd /d /v:off /c \"\"" + batch + "\"\" > nul 2>&1").c_str()), 0);
  EXPECT_FALSE(fs::exists(program + "help"));
  EXPECT_TRUE(fs::exists(program + "sounds\\bell.wav"));
  EXPECT_TRUE(fs::exists(dir.File("a")));
  // The batch deleted itself.
  EXPECT_FALSE(fs::exists(batch));
}

// Everything chosen, started as the program starts it (the program's working
// folder is its own folder): no folder of the installation and none of the
// program's leftovers stays behind.
TEST(Uninstall, EverythingLeavesNoFolderBehind) {
  test::TempDir dir;
  const std::string program = dir.File("prog\\"), windows = dir.File("windows\\");
  const std::string temp = dir.File("temp");
  // Every folder the full batch names is created, together with a flash folder inside userdata.
  for (const char* sub : {"help", "userdata\\flash", "sounds", "melodys", "iconslib", "batchs",
                          "flash"})
    fs::create_directories(program + sub);
  fs::create_directories(windows);
  fs::create_directories(temp);
  // Besides the program's files come leftovers of both settings files: .bad copies and zel-*.tmp
  // names.
  for (const char* file : {"ORG.EXE", "music.dll", "icons.dll", "vell.tun", "vell.tun.bad",
                           "vell.tun.zel-0123abcd.tmp", "help\\page.htm",
                           "userdata\\vell.rwo", "userdata\\flash\\flash.txt"})
    test::WriteAll(program + file, "x");
  for (const char* file : {"vellsys.tun", "vellsys.tun.bad", "vellsys.tun.zel-89abcdef.tmp"})
    test::WriteAll(windows + file, "x");
  DataPlaces d;
  d.ModulePath = program + "ORG.EXE";
  d.ProgramDir = d.DataDir = program;
  d.WindowsDir = windows;
  d.SysTuningFile = d.SysTuningSource = windows + "vellsys.tun";
  const std::string batch = temp + "\\vellunin.bat";
  BatchText b = BuildUninstallBatch(Everything(), MakePaths(d), batch, 437);
  ASSERT_TRUE(b.Text) << b.BadPath;
  test::WriteAll(batch, *b.Text);

  test::TestSeam os;
  const fs::path before = fs::current_path();
  // The program's own folder is made the current folder while the batch starts, as when the
  // program starts it; it is restored at once, so nothing later runs inside a folder the batch
  // deletes.
  fs::current_path(program);
  // The batch is given the temporary folder to run in.
  const int started = os.StartHiddenBatch(batch, temp);
  fs::current_path(before);
  ASSERT_EQ(started, 0);
  // Waits up to 600 × 50 ms = 30 s for the batch to delete itself.
  for (int i = 0; i < 600 && fs::exists(batch); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(fs::exists(batch));
  EXPECT_FALSE(fs::exists(program));
  // The Windows folder must be left empty: the system tuning file and its leftovers are all gone.
  EXPECT_TRUE(test::Entries(windows).empty());
}
#endif

}  // namespace
}  // namespace zel
