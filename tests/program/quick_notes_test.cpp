// The quick-notes window of the running program: catching the clipboard,
// filing the note on top of flash.txt, saving it under its subject, the
// subject history, and the English window's own ways.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "core/settings_records.h"
#include "core/win32/app_messages.h"
#include "driver.h"
#include "notes/quick_notes_model.h"
#include "support/message_box_answer.h"
#include "toolkit/codepage.h"
#include "support/pause.h"

namespace zel::test {
namespace {

// Tests the quick-notes window of the running program, opened from the bar's menu command with
// text or a picture put on the clipboard. The fixture installs an edition, optionally with
// accumulating switched on. It starts the program once and reopens the window, which catches the
// clipboard again each time. It reads the note through its edit control, sets the subject through
// the combo box's edit, and presses the window's areas by command. Each test then checks the note,
// the message boxes answered through MessageBoxAnswer, and the bytes of flash.txt, the
// subject-named files and the history flash.sav.
void PutPicture() {
  HDC screen = GetDC(nullptr);
  HBITMAP picture = CreateCompatibleBitmap(screen, 8, 8);
  ReleaseDC(nullptr, screen);
  // Another program may still hold the clipboard, so opening is retried until it succeeds.
  ASSERT_TRUE(WaitFor([] { return OpenClipboard(nullptr) != FALSE; }));
  EmptyClipboard();
  // The clipboard is left holding only a bitmap, with no text format, for the catch to find.
  SetClipboardData(CF_BITMAP, picture);
  CloseClipboard();
}

// The fixture holds one program per test; tests that install more than once reset it before they
// open the window again.
class QuickNotes : public testing::Test {
 protected:
  void SetUp() override {
    DeleteFileW(SysTuningPath().c_str());
    SetClock("2026-03-05 10:20:30");
  }
  void TearDown() override { DeleteFileW(SysTuningPath().c_str()); }

  // Install always writes Russian default tuning with accumulating on, whatever the edition.
  void Install(Ed edition, bool accumulate = false) {
    ed = edition;
    install = FreshInstall(edition);
    if (accumulate) {
      TTuning t{};
      DefaultTuning(Edition::Russian, t);
      t.FlashAccumulate = 1;
      WriteFileBytes(install + L"vell.tun", &t, sizeof t);
    }
  }
  std::wstring Data(const wchar_t* name) { return install + L"userdata\\" + name; }

  // Starts the program (once) and opens quick notes from the bar's menu
  // command; a window already open catches the clipboard again.
  HWND Open() {
    // The program is created only on the first call; later calls post the command to the same
    // program again.
    if (!program) program = std::make_unique<Program>(install);
    HWND bar = program->WaitWindow(L"MyMain:");
    if (!bar) return nullptr;
    PostMessageW(bar, WM_COMMAND, kCmdFlash, 0);
    flash = program->WaitWindow(L"MyFlash:");
    // The window counts as ready once it has a Static child.
    if (flash) WaitChild(flash, L"Static");
    return flash;
  }
  // The Russian note is a rich edit; the English note is a plain edit.
  HWND NoteField() { return ed == Ed::En ? ChildOfClass(flash, L"Edit") : ChildOfClass(flash, L"RichEdit20W"); }
  std::wstring Note() {
    HWND note = NoteField();
    // The buffer holds the length plus one for the terminator, then shrinks to the number of
    // characters WM_GETTEXT copied.
    std::wstring text(static_cast<size_t>(SendMessageW(note, WM_GETTEXTLENGTH, 0, 0)) + 1, L'\0');
    text.resize(static_cast<size_t>(
        SendMessageW(note, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    return text;
  }
  // What the note shows once a catch has been worked through.
  bool NoteBecomes(const std::wstring& text) {
    // A catch is worked through after the window appears, so the note is polled for up to 5000 ms.
    return WaitFor([&] { return Note() == text; }, 5000);
  }
  HWND SubjectEdit() { return ChildOfClass(ChildOfClass(flash, L"ComboBox"), L"Edit"); }
  void SetSubject(const std::wstring& text) {
    SendMessageW(SubjectEdit(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
  void Click(int command) {
    // Click finds the area of the command in the edition's layout and posts a release at its
    // centre. For example, an area at X 10 with W 20 is clicked at x 20. A command with no area
    // fails the test.
    for (const AreaRect& a : FlashAreas(ed == Ed::En ? Edition::English : Edition::Russian))
      if (a.Command == command) {
        PostMessageW(flash, WM_LBUTTONUP, 0, MAKELPARAM(a.X + a.W / 2, a.Y + a.H / 2));
        return;
      }
    FAIL() << "no area " << command;
  }
  void Finish() {
    program->Exit();
    EXPECT_EQ(program->WaitExit(), 0);
  }

  Ed ed = Ed::Ru;
  std::wstring install;
  std::unique_ptr<Program> program;
  HWND flash = nullptr;
};

TEST_F(QuickNotes, EachOpeningCatchesTheClipboardInPlaceOfTheNote) {
  Install(Ed::Ru);
  ASSERT_TRUE(PutClipboardText(L"one"));
  ASSERT_TRUE(Open());
  EXPECT_TRUE(NoteBecomes(L"one"));
  ASSERT_TRUE(PutClipboardText(L"two\r\nlines"));
  // A second open must give the same window rather than a new one.
  ASSERT_EQ(Open(), flash);  // the same window, caught again
  EXPECT_TRUE(NoteBecomes(L"two\r\nlines")) << Note();
  // Nothing on the clipboard but a picture: a beep, and the note stays.
  PutPicture();
  Open();
  // After 300 ms, the note still holds the last text caught.
  Pause(300);
  EXPECT_EQ(Note(), L"two\r\nlines");
  Finish();
}

// Accumulating adds each piece after the divider, as plain text even when
// it looks like formatting; the first piece into an empty note comes alone.
TEST_F(QuickNotes, AccumulatingPutsTheDividerBetweenPiecesByteForByte) {
  struct Case {
    const char* DividerFile;  // nullptr: none
    std::wstring Divider;
  };
  // With no divider file, the divider is an empty line; with one, it is that file's bytes.
  for (const Case& c : {Case{nullptr, L"\r\n\r\n"}, Case{"\r\n--8<--\r\n", L"\r\n--8<--\r\n"}}) {
    Install(Ed::Ru, /*accumulate=*/true);
    if (c.DividerFile)
      WriteFileBytes(Data(L"flash_str_divider.txt"), c.DividerFile, std::strlen(c.DividerFile));
    // Resetting drops the program from the previous case, so Open starts a new one for this
    // install.
    program.reset();
    // Text that looks like RTF must still be taken as plain text.
    ASSERT_TRUE(PutClipboardText(L"{\\rtf1 one}"));
    ASSERT_TRUE(Open());
    EXPECT_TRUE(NoteBecomes(L"{\\rtf1 one}")) << Note();
    ASSERT_TRUE(PutClipboardText(L"two\r\nthree"));
    Open();
    EXPECT_TRUE(NoteBecomes(L"{\\rtf1 one}" + c.Divider + L"two\r\nthree")) << Note();
    Click(kFlashFile);
    ASSERT_TRUE(program->WaitGone(flash));
    // Filed text starts with the date and subject line, and every line of the note is given a
    // leading space. So "two\r\nthree" is filed as " two\r\n three\r\n".
    EXPECT_EQ(ReadFileBytes(Data(L"flash.txt")),
              "=2026/03/05 - 10:20    > \r\n {\\rtf1 one}" +
                  std::string(c.DividerFile ? "\r\n --8<--\r\n " : "\r\n \r\n ") + "two\r\n three\r\n");
    Finish();
  }
}

TEST_F(QuickNotes, FilingPutsTheNoteOnTopAndKeepsTheOldNotesWhole) {
  Install(Ed::Ru);
  // The old notes hold a 0x1A byte and 100 KiB of filler; the filed file must keep them byte for
  // byte after the new note.
  std::string old = "=2026/03/04 - 08:00    > old\r\n a\x1A b\r\n " + std::string(100 * 1024, 'x');
  WriteFileBytes(Data(L"flash.txt"), old.data(), old.size());
  ASSERT_TRUE(PutClipboardText(L"Купить хлеба\r\nи молока"));
  ASSERT_TRUE(Open());
  ASSERT_TRUE(NoteBecomes(W("Купить хлеба\r\nи молока")));
  SetSubject(W("дом"));
  Click(kFlashFile);
  ASSERT_TRUE(program->WaitGone(flash));
  // The filed text is in code page 1251, so the expected bytes are converted from UTF-8.
  const std::string filed = Utf8ToCp1251("=2026/03/05 - 10:20    > дом\r\n Купить хлеба\r\n и молока\r\n");
  EXPECT_EQ(ReadFileBytes(Data(L"flash.txt")), filed + old);

  // Held by another program: told, and the notes, the note and the window
  // all stay.
  ASSERT_TRUE(PutClipboardText(L"second"));
  ASSERT_TRUE(Open());
  ASSERT_TRUE(NoteBecomes(L"second"));
  // A share mode of 0 stops the program from opening the file while the test holds it.
  HANDLE held = CreateFileW(Data(L"flash.txt").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0,
                            nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  {
    MessageBoxAnswer told(L"Zelmora", IDOK);
    Click(kFlashFile);
    EXPECT_EQ(told.Result().Text, L"Error work in file: [Flash Read Work File]");
  }
  CloseHandle(held);
  EXPECT_TRUE(IsWindow(flash));
  EXPECT_EQ(Note(), L"second");
  EXPECT_EQ(ReadFileBytes(Data(L"flash.txt")), filed + old);
  Finish();
}

TEST_F(QuickNotes, CharactersThePageLacksAreFiledOnlyWhenTheUserAgrees) {
  Install(Ed::Ru);
  // The two characters are outside code page 1251, so filing asks before it writes.
  ASSERT_TRUE(PutClipboardText(L"\u65E5\u672C"));
  ASSERT_TRUE(Open());
  ASSERT_TRUE(NoteBecomes(L"\u65E5\u672C"));
  // No comes first: nothing is written and the window stays. Yes then files the note with each
  // missing character turned into '?'.
  for (int answer : {IDNO, IDYES}) {
    MessageBoxAnswer asked(W("Молния"), answer);
    Click(kFlashFile);
    EXPECT_NE(asked.Result().Text.find(L"\"?\""), std::wstring::npos);
    if (answer == IDNO) {
      Pause(200);
      EXPECT_TRUE(IsWindow(flash));
      // After No, the notes file has not even been created.
      EXPECT_EQ(GetFileAttributesW(Data(L"flash.txt").c_str()), INVALID_FILE_ATTRIBUTES);
    }
  }
  ASSERT_TRUE(program->WaitGone(flash));
  EXPECT_EQ(ReadFileBytes(Data(L"flash.txt")), "=2026/03/05 - 10:20    > \r\n ??\r\n");
  Finish();
}

TEST_F(QuickNotes, ANoteSavedUnderItsSubjectIsNewOverwrittenOrAppendedAndBadNamesAreRefused) {
  Install(Ed::Ru);
  const std::wstring plan = Data(L"flash\\plan.txt");
  // The save helper takes an answer of 0 when no question is expected, because the subject file
  // does not exist yet.
  auto save = [&](const wchar_t* text, int answer) {
    ASSERT_TRUE(PutClipboardText(text));
    Open();
    ASSERT_TRUE(NoteBecomes(text));
    SetSubject(L"plan");
    if (answer == 0) {
      Click(kFlashSaveNamed);
    } else {
      MessageBoxAnswer asked(W("Молния"), answer);
      Click(kFlashSaveNamed);
      EXPECT_EQ(asked.Result().Text,
                W("Файл с этим именем уже существует\r\n\r\nПерезаписать его ?\r\n\r\nДа - перезаписать"
                  "\r\n\r\nНет - дописать к существующиму\r\n"));
    }
    // After Cancel, the window stays open, so the helper does not wait for it to close.
    if (answer != IDCANCEL) {
      ASSERT_TRUE(program->WaitGone(flash));
    }
  };
  save(L"first", 0);
  EXPECT_EQ(ReadFileBytes(plan), "first");
  save(L"second", IDNO);  // appended after one line end (not accumulating)
  EXPECT_EQ(ReadFileBytes(plan), "first\r\nsecond");
  save(L"third", IDCANCEL);
  EXPECT_TRUE(IsWindow(flash));
  EXPECT_EQ(ReadFileBytes(plan), "first\r\nsecond");
  // The window that Cancel left open is closed, so the next save opens a fresh one.
  program->Close(flash);
  save(L"fourth", IDYES);
  EXPECT_EQ(ReadFileBytes(plan), "fourth");

  ASSERT_TRUE(PutClipboardText(L"note"));
  Open();
  // Each bad subject must be refused with the same box while the window stays open: a colon,
  // device names with and without an extension, a star, and blanks only.
  for (const wchar_t* bad : {L"Re: meeting", L"NUL", L"com1.txt", L"a*b", L"  "}) {
    SetSubject(bad);
    MessageBoxAnswer refused(L"Zelmora", IDOK);
    Click(kFlashSaveNamed);
    EXPECT_EQ(refused.Result().Text,
              W("Имя файла должно не быть пустым и не содержать символов: +%?/|\\*<>\""))
        << bad;
  }
  EXPECT_TRUE(IsWindow(flash));
  // No file named after the text before the colon may have been made, with or without .txt.
  EXPECT_EQ(GetFileAttributesW(Data(L"flash\\Re").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetFileAttributesW(Data(L"flash\\Re.txt").c_str()), INVALID_FILE_ATTRIBUTES);
  Finish();
}

TEST_F(QuickNotes, TheSubjectHistoryPutsTheNewestFirstAndKeepsAHundredLines) {
  Install(Ed::Ru);
  std::string lines;
  for (int i = 1; i <= 100; ++i) lines += "subject " + std::to_string(i) + "\r\n";
  WriteFileBytes(Data(L"flash.sav"), lines.data(), lines.size());
  ASSERT_TRUE(PutClipboardText(L"x"));
  ASSERT_TRUE(Open());
  // All 100 lines of the history are loaded into the combo box.
  EXPECT_EQ(SendMessageW(ChildOfClass(flash, L"ComboBox"), CB_GETCOUNT, 0, 0), 100);
  SetSubject(W("новая тема"));
  Click(kFlashHistory);
  // The lines as the event dialog's history keeps them: no line end after
  // the last.
  const std::string expected =
      Utf8ToCp1251("новая тема\r\n") + lines.substr(0, lines.rfind("\r\nsubject 100"));
  EXPECT_TRUE(WaitFor([&] { return ReadFileBytes(Data(L"flash.sav")) == expected; }))
      << testing::PrintToString(ReadFileBytes(Data(L"flash.sav")).substr(0, 16)) << " ... "
      << testing::PrintToString(ReadFileBytes(Data(L"flash.sav")).substr(1170));
  Finish();
}

// The English window: a plain edit that takes a long text whole, and a
// catch that never erases the note for a clipboard without text.
TEST_F(QuickNotes, TheEnglishWindowTakesLongTextsAndPastesOnlyText) {
  Install(Ed::En);
  std::wstring text;
  for (int i = 0; text.size() < 100000; ++i) text += L"line " + std::to_wstring(i) + L"\r\n";
  // The text is cut to exactly 100000 characters, which can end in the middle of a line.
  text.resize(100000);
  ASSERT_TRUE(PutClipboardText(text));
  ASSERT_TRUE(Open());
  ASSERT_TRUE(NoteBecomes(text)) << Note().size();
  PutPicture();
  Open();
  Pause(300);
  // The picture-only catch must leave the long note whole.
  EXPECT_EQ(Note().size(), text.size());
  SetSubject(L"long");
  {
    // Enter in the subject edit with Ctrl held files the note and closes the window.
    CtrlState ctrl(flash);
    PostKey(SubjectEdit(), WM_KEYDOWN, VK_RETURN);
    PostKey(SubjectEdit(), WM_KEYUP, VK_RETURN);
    ASSERT_TRUE(program->WaitGone(flash));
  }
  std::string body = " ";
  // The text is ASCII only, so each character is narrowed to one byte, and a space is added after
  // each line feed to match the filed form.
  for (wchar_t c : text) {
    body += static_cast<char>(c);
    if (c == L'\n') body += ' ';
  }
  EXPECT_EQ(ReadFileBytes(Data(L"flash.txt")), "=2026/03/05 - 10:20    > long\r\n" + body + "\r\n");
  Finish();
}

}  // namespace
}  // namespace zel::test
