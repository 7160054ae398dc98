// Quick notes on disk: the filed block, the running file kept byte for
// byte below it, the names a note may be saved under, and saves that fail
// without losing anything.
#include <gtest/gtest.h>

#include <string>

#include "notes/note_files.h"
#include "support/test_seam.h"
#include "toolkit/codepage.h"

namespace zel {
namespace {

// NoteHeader zero-pads the month, day, hour and minute, leaves out the seconds, and puts four
// spaces before the > and the subject. NoteBlock starts each line with one space, so a note line
// beginning with = moves off the first column where headers begin. It keeps a bare LF as it is and
// ends the block with CRLF, so an empty note becomes " \r\n" and a note that ends in CRLF gains
// one blank indented line.
TEST(NoteFiles, TheHeaderAndTheBlockOfAFiledNote) {
  EXPECT_EQ(NoteHeader({2005, 3, 7, 9, 5, 0}, "shopping"), "=2005/03/07 - 09:05    > shopping");
  EXPECT_EQ(NoteHeader({2026, 12, 13, 23, 59, 0}, ""), "=2026/12/13 - 23:59    > ");
  struct Case {
    const char* Note;
    const char* Block;
  };
  for (const Case& c : {Case{"", " \r\n"}, Case{"one", " one\r\n"},
                        Case{"=a\r\n=b\r\n", " =a\r\n =b\r\n \r\n"}, Case{"a\nb", " a\n b\r\n"}})
    EXPECT_EQ(NoteBlock(c.Note), c.Block) << c.Note;
}

// FileNoteOnTop returns false on success and true on failure, as the later tests show.
TEST(NoteFiles, FilingPutsEachNoteOnTopAndKeepsTheOldNotesByteForByte) {
  test::TempDir dir;
  test::TestSeam os;
  const std::string notes = dir.File("flash.txt"), temp = dir.File("tflash.txt");
  // The new file is written as tflash.txt; a stale one, even read-only,
  // is no obstacle.
  test::WriteAll(temp, "stale");
  // A read-only leftover temp file must still be overwritten, or filing would fail on the first
  // run after a crash.
  os.SetAttributes(temp, kAttrReadOnly);
  std::vector<std::string> written;
  // Every path opened for writing is recorded. Only the temp file may show up, so the notes file
  // itself is never opened for writing and is replaced from the temp file.
  os.OnOpen = [&](const std::string& path, const char* mode) {
    if (mode[0] == 'w') written.push_back(path);
  };
  // A Ctrl+Z, a zero byte, a line of 100 KB and no line end at the end: a
  // text-mode, line-by-line copy would cut or change each.
  std::string old = "=2001/01/01 - 00:00    > old\r\n first\x1A still\r\n";
  // The zero byte is added on its own because a C string literal would end at it.
  old += std::string(1, '\0') + std::string(100 * 1024, 'x') + "\n tail";
  test::WriteAll(notes, old);

  ASSERT_FALSE(FileNoteOnTop(os, notes, temp, NoteHeader({2026, 3, 5, 10, 20, 0}, "first"), "one"));
  ASSERT_FALSE(FileNoteOnTop(os, notes, temp, NoteHeader({2026, 3, 5, 10, 21, 0}, "second"), "two\r\nlines"));
  // The second filing goes above the first, and the old bytes follow unchanged.
  EXPECT_EQ(test::ReadAll(notes),
            "=2026/03/05 - 10:21    > second\r\n two\r\n lines\r\n"
            "=2026/03/05 - 10:20    > first\r\n one\r\n" + old);
  EXPECT_TRUE(os.Boxes.empty());
  EXPECT_EQ(written, (std::vector<std::string>{temp, temp}));
  // The temp file is gone after each filing, and the stale one has been replaced too.
  EXPECT_EQ(test::Entries(dir.Path()), std::vector<std::string>{"flash.txt"});
}

TEST(NoteFiles, AMissingNotesFileIsMadeWithTheNoteAlone) {
  test::TempDir dir;
  test::TestSeam os;
  // With no notes file, the result is just the header, CRLF, and the note's block.
  ASSERT_FALSE(FileNoteOnTop(os, dir.File("flash.txt"), dir.File("tflash.txt"), "=h", "n"));
  EXPECT_EQ(test::ReadAll(dir.File("flash.txt")), "=h\r\n n\r\n");
}

// A notes file that is there but cannot be read (another program holds it)
// is never taken for an empty one, and a file the system will not replace
// stays as it was: each failure is told, and nothing is written over.
TEST(NoteFiles, AFailedFilingLeavesTheNotesFileWholeAndSaysWhichStepFailed) {
  // Locked makes reading the existing notes fail. Unwritable makes replacing them fail at the temp
  // file's close step. Each case expects one message naming that step.
  struct Case {
    bool Locked, Unwritable;
    const char* Step;
  };
  for (const Case& c : {Case{true, false, "[Flash Read Work File]"},
                        Case{false, true, "[Flash Close Temp File]"}}) {
    test::TempDir dir;
    test::TestSeam os;
    const std::string notes = dir.File("flash.txt");
    test::WriteAll(notes, "=old\r\n kept\r\n");
    if (c.Locked) os.Locked.insert(notes);
    if (c.Unwritable) os.Unwritable.insert(notes);
    EXPECT_TRUE(FileNoteOnTop(os, notes, dir.File("tflash.txt"), "=new", "note")) << c.Step;
    EXPECT_EQ(test::ReadAll(notes), "=old\r\n kept\r\n") << c.Step;
    ASSERT_EQ(os.Boxes.size(), 1u) << c.Step;
    EXPECT_NE(os.Boxes[0].Text.find(c.Step), std::string::npos) << os.Boxes[0].Text;
    // Even a failed filing removes its temp file.
    EXPECT_EQ(test::Entries(dir.Path()), std::vector<std::string>{"flash.txt"}) << c.Step;
  }
}

TEST(NoteFiles, NamesANoteMayNotBeSavedUnder) {
  for (const char* name : {"", "   ", "a+b", "50%", "why?", "a/b", "a|b", "a\\b", "a*", "<a>",
                           "\"q\"", "Re: meeting", "c:", "NUL", "nul", "con", "Prn.txt",
                           "aux.tar.gz", "COM1", "com9.log", "LPT1", "lpt9", " nul ", "CON .txt"})
    EXPECT_TRUE(IsRefusedNoteName(name)) << '"' << name << '"';
  // Names that only begin with a device name, and COM0 or COM10, are allowed.
  for (const char* name : {"shopping", "Notes 2026", "console", "nullable", "COM0", "COM10",
                           "LPT", "com1x", "a.b.c", "auxiliary"})
    EXPECT_FALSE(IsRefusedNoteName(name)) << '"' << name << '"';
  // Code-page letters at or above 0x80 are not refused.
  EXPECT_FALSE(IsRefusedNoteName(Utf8ToCp1251("Покупки")));
  // The folder already ends with its separator, and .txt is appended to the name.
  EXPECT_EQ(NamedNotePath("C:\\Z\\flash\\", "plan"), "C:\\Z\\flash\\plan.txt");
}

TEST(NoteFiles, ANoteSavedUnderItsSubjectIsNewReplacedOrAppended) {
  test::TempDir dir;
  test::TestSeam os;
  const std::string path = dir.File("plan.txt");
  // New writes the note alone and ignores the divider. Append puts the divider between the old
  // text and the new. Overwrite replaces everything.
  ASSERT_FALSE(SaveNamedNote(os, path, "first", NamedSave::New, "--"));
  EXPECT_EQ(test::ReadAll(path), "first");
  ASSERT_FALSE(SaveNamedNote(os, path, "second", NamedSave::Append, "\r\n\r\n"));
  EXPECT_EQ(test::ReadAll(path), "first\r\n\r\nsecond");
  ASSERT_FALSE(SaveNamedNote(os, path, "third", NamedSave::Overwrite, "--"));
  EXPECT_EQ(test::ReadAll(path), "third");
  EXPECT_TRUE(os.Boxes.empty());
  EXPECT_EQ(test::Entries(dir.Path()), std::vector<std::string>{"plan.txt"});
}

TEST(NoteFiles, AFailedSaveUnderASubjectLeavesNoHalfWrittenFile) {
  for (NamedSave how : {NamedSave::Overwrite, NamedSave::Append}) {
    test::TempDir dir;
    test::TestSeam os;
    const std::string path = dir.File("plan.txt");
    test::WriteAll(path, "as it was");
    os.Unwritable.insert(path);
    // Each mode reports failure, leaves the old text as it was, shows one message and leaves no
    // temp file behind.
    EXPECT_TRUE(SaveNamedNote(os, path, "new note", how, "\r\n"));
    EXPECT_EQ(test::ReadAll(path), "as it was");
    EXPECT_EQ(os.Boxes.size(), 1u);
    EXPECT_EQ(test::Entries(dir.Path()), std::vector<std::string>{"plan.txt"});
  }
  test::TempDir dir;
  test::TestSeam os;
  os.NoNewFiles = true;
  // When no file may be created, New fails and the folder stays empty.
  EXPECT_TRUE(SaveNamedNote(os, dir.File("new.txt"), "note", NamedSave::New, ""));
  EXPECT_TRUE(test::Entries(dir.Path()).empty());
}

TEST(NoteFiles, TheDividerIsTheFileByteForByteOrAnEmptyLine) {
  test::TempDir dir;
  test::TestSeam os;
  // A missing divider file gives the default "\r\n\r\n".
  EXPECT_EQ(LoadDivider(os, dir.File("flash_str_divider.txt")), "\r\n\r\n");
  // The explicit length of 12 keeps the Ctrl+Z and the zero byte in the string. They must come
  // back exactly.
  const std::string divider = std::string("\r\n---\x1A\0---\r\n", 12);
  test::WriteAll(dir.File("flash_str_divider.txt"), divider);
  EXPECT_EQ(LoadDivider(os, dir.File("flash_str_divider.txt")), divider);
  test::WriteAll(dir.File("empty.txt"), "");
  // An empty file gives an empty divider, not the default.
  EXPECT_EQ(LoadDivider(os, dir.File("empty.txt")), "");
}

TEST(NoteFiles, TextsThePageCannotHoldAreFoundBeforeTheyBecomeQuestionMarks) {
  // The euro sign, Cyrillic letters and CRLF all fit the Russian page. The CJK characters and é do
  // not, and an empty text always fits.
  EXPECT_TRUE(PageHoldsAll(Edition::Russian, u"Привет, мир! \u20AC\r\n"));
  EXPECT_FALSE(PageHoldsAll(Edition::Russian, u"Привет \u65E5\u672C"));
  EXPECT_FALSE(PageHoldsAll(Edition::Russian, u"caf\u00E9"));
  EXPECT_TRUE(PageHoldsAll(Edition::Russian, u""));
}

}  // namespace
}  // namespace zel
