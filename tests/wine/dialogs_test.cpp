/*
 * Drives the toolkit's modal input box and file dialogs through DialogWatch, which runs a callback
 * on the dialog with the given caption while the modal call is running; each test expects Join to
 * report true. The input box tests read the prompt and button texts (controls 2, 4 and 5), type
 * into the edit (control 3), and close the box with Enter, Esc or the close button. Another test
 * checks that a dialog call failing early leaves no object bound to the next window. The file
 * dialog test checks that save accepts a new name, while open rejects a missing file and then
 * yields nothing when cancelled.
 */
#include <gtest/gtest.h>

#include "support/dialog_watch.h"
#include "support/host_window.h"
#include "toolkit/win32/file_dialog.h"
#include "toolkit/win32/input_box.h"

namespace zel {
namespace {

using test::DialogWatch;

constexpr wchar_t kCaption[] = L"Input file name (no extention)";

// These arguments are shared by the input box tests, and maxLength 8 caps the typed text. For
// example, "longer than eight" keeps "longer t", and InputCase::Upper then makes it "LONGER T".
TInputArgs Args(HWND owner, InputCase mode = InputCase::AsTyped, unsigned maxLength = 8) {
  return {.owner = owner, .caption = kCaption, .prompt = L"Name:", .caseMode = mode,
          .maxLength = maxLength, .cancelText = L"Cancel", .okText = L"OK"};
}

HWND Edit(HWND dialog) { return GetDlgItem(dialog, 3); }

void Type(HWND edit, const std::wstring& text) {
  // Sending one WM_CHAR per character makes the edit apply its text limit to each character as it
  // would to typing, unlike SetWindowTextW.
  for (wchar_t c : text) SendMessageW(edit, WM_CHAR, c, 0);
}

std::wstring TextOf(HWND control) {
  wchar_t text[64] = {};
  GetWindowTextW(control, text, 64);
  return text;
}

class DialogsTest : public test::HostWindowTest<> {};

TEST_F(DialogsTest, EnterAcceptsEscDoesNothingAndTheTextIsLimited) {
  std::wstring prompt, ok, cancel;
  DialogWatch watch(kCaption, [&](HWND d) {
    prompt = TextOf(GetDlgItem(d, 2));
    ok = TextOf(GetDlgItem(d, 4));
    cancel = TextOf(GetDlgItem(d, 5));
    // The field is emptied first so that only the typed text counts toward the eight-character
    // limit.
    SetWindowTextW(Edit(d), L"");
    Type(Edit(d), L"longer than eight");
    // Esc is ignored: the box stays.
    SendMessageW(d, WM_COMMAND, IDCANCEL, 0);
    // This waits for IDCANCEL to be handled. If the box closed anyway, the callback stops here and
    // the later value checks fail.
    Sleep(100);
    if (!IsWindow(d)) return;
    // Enter on the edit field presses the default button, OK.
    PostMessageW(Edit(d), WM_KEYDOWN, VK_RETURN, 0);
    // The key-up lParam 0xC0000000 sets bits 30 and 31, meaning the key was down before and is now
    // being released.
    PostMessageW(Edit(d), WM_KEYUP, VK_RETURN, 0xC0000000);
  });
  std::wstring value = L"old";
  EXPECT_TRUE(InputString(Args(Parent(), InputCase::Upper), value));
  EXPECT_TRUE(watch.Join());
  EXPECT_EQ(value, L"LONGER T");
  EXPECT_EQ(prompt, L"Name:");
  EXPECT_EQ(ok, L"OK");
  EXPECT_EQ(cancel, L"Cancel");
}

TEST_F(DialogsTest, TheCloseButtonCancelsAndTheValueStillComesBackInItsCase) {
  std::wstring shown;
  DialogWatch watch(kCaption, [&](HWND d) {
    shown = TextOf(Edit(d));
    Type(Edit(d), L"zzz");
    PostMessageW(d, WM_SYSCOMMAND, SC_CLOSE, 0);
  });
  std::wstring value = L"run";
  EXPECT_FALSE(InputString(Args(Parent(), InputCase::Upper), value));
  EXPECT_TRUE(watch.Join());
  EXPECT_EQ(shown, L"run");
  // The typed "zzz" is dropped on cancel, yet the original "run" still comes back converted by
  // InputCase::Upper.
  EXPECT_EQ(value, L"RUN");
}

// A dialog call that fails before its first message must leave nothing
// bound: the next window reaching the toolkit's procedure gets no object.
TEST_F(DialogsTest, AFailedDialogBindsNothing) {
  class Box : public TLiteFrame {
   public:
    INT_PTR RunMissing() {
      // The template name does not exist, so DialogBoxParamW fails and returns -1 without creating
      // a dialog.
      return RunBound([] {
        return DialogBoxParamW(GetModuleHandleW(nullptr), L"NO_SUCH_TEMPLATE", nullptr,
                               StdDlgProc, 0);
      });
    }
  };
  {
    Box box;
    EXPECT_EQ(box.RunMissing(), -1);
  }
  // This class uses the toolkit's window procedure with no object of its own. If the failed dialog
  // had left its Box bound, this window would be given to that Box, which is already destroyed.
  WNDCLASSW plain{};
  plain.lpfnWndProc = TLiteFrame::StdWndProc;
  plain.hInstance = GetModuleHandleW(nullptr);
  plain.lpszClassName = L"ZelPlainProbe";
  RegisterClassW(&plain);
  HWND window = CreateWindowExW(0, L"ZelPlainProbe", L"", WS_OVERLAPPED, 0, 0, 10, 10, nullptr,
                                nullptr, plain.hInstance, nullptr);
  ASSERT_TRUE(window);
  EXPECT_EQ(TLiteFrame::ObjectOf(window), nullptr);
  DestroyWindow(window);
  UnregisterClassW(L"ZelPlainProbe", plain.hInstance);
}

std::wstring TempPath(const wchar_t* name) {
  wchar_t dir[MAX_PATH];
  // GetTempPathW returns the folder with a trailing backslash, so the name can be appended
  // directly.
  GetTempPathW(MAX_PATH, dir);
  return std::wstring(dir) + name;
}

// The file dialogs' file name field (a combo box's edit, or an edit).
void SetFileName(HWND dialog, const std::wstring& name) {
  HWND field = GetDlgItem(dialog, 0x47c);  // cmb13
  if (!field) field = GetDlgItem(dialog, 0x480);  // edt1
  SetWindowTextW(field, name.c_str());
}

TEST_F(DialogsTest, SaveTakesANewNameOpenWantsAnExistingFileCancelGivesNothing) {
  const std::wstring fresh = TempPath(L"zel dialog new.txt");
  // Any leftover copy is deleted so the save dialog sees a new name and the open dialog later
  // finds no such file.
  DeleteFileW(fresh.c_str());
  MyFileDlg save;
  {
    DialogWatch watch(L"Save export", [&](HWND d) {
      SetFileName(d, fresh);
      PostMessageW(d, WM_COMMAND, IDOK, 0);
    });
    EXPECT_TRUE(save.RunFileDialog({.owner = Parent(), .title = L"Save export", .save = true,
                                    .defaultExtension = L"TXT", .filter = kTextFilesFilter}));
    EXPECT_TRUE(watch.Join());
  }
  // FileNameText must equal the full path typed; because the name already has an extension, the
  // default one is not appended.
  EXPECT_EQ(save.FileNameText, fresh);

  // Open refuses the missing file (the dialog says so and stays), then is
  // cancelled: nothing chosen, no name.
  MyFileDlg open;
  {
    DialogWatch watch(L"Open import", [&](HWND d) {
      SetFileName(d, fresh);
      PostMessageW(d, WM_COMMAND, IDOK, 0);
      // This gives the open dialog time to show its complaint box before the loop looks for it.
      Sleep(300);
      // The complaint about the missing file is a box of its own.
      for (HWND box; (box = FindWindowW(L"#32770", nullptr)) && box != d;) {
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        Sleep(100);
      }
      PostMessageW(d, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_FALSE(open.RunFileDialog({.owner = Parent(), .title = L"Open import",
                                     .defaultExtension = L"TXT", .filter = kTextFilesFilter}));
    EXPECT_TRUE(watch.Join());
  }
  EXPECT_EQ(open.FileNameText, L"");
  EXPECT_FALSE(DocumentsFolder().empty());
}

}  // namespace
}  // namespace zel
