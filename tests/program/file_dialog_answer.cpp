/*
 * Finds the program's open or save dialog by its file name field, reads the folder it started in,
 * types the given name, presses OK and answers Yes to any box the dialog owns until it closes.
 */
#include "file_dialog_answer.h"

#include <commdlg.h>
#include <shlobj.h>

#include <vector>

#include "remote_controls.h"

namespace zel::test {

HWND FileNameField(HWND dialog) {
  HWND field = GetDlgItem(dialog, 0x47c);  // cmb13
  return field ? field : GetDlgItem(dialog, 0x480);  // edt1
}

HWND FileDialogOf(DWORD pid) {
  return DialogOf(pid, [](HWND d) { return FileNameField(d) != nullptr; });
}

std::wstring AnswerFileDialog(DWORD pid, const std::wstring& file) {
  HWND dialog = nullptr;
  // Gives up after ten seconds with an empty folder.
  if (!WaitFor([&] { return (dialog = FileDialogOf(pid)) != nullptr; }, 10000)) return L"";
  std::wstring folder;
  {
    // The dialog writes its folder into memory of its own process, so the buffer lives there.
    RemoteBuffer buffer(dialog, MAX_PATH * sizeof(wchar_t));
    DWORD_PTR n = 0;
    SendMessageTimeoutW(dialog, CDM_GETFOLDERPATH, MAX_PATH, buffer.Param(), SMTO_NORMAL, 5000, &n);
    // One wide char more than is read keeps the text null-terminated.
    std::vector<wchar_t> chars(MAX_PATH + 1, L'\0');
    if (n > 0) buffer.Read(chars.data(), MAX_PATH * sizeof(wchar_t));
    folder = chars.data();
  }
  SendMessageTimeoutW(FileNameField(dialog), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(file.c_str()),
                      SMTO_NORMAL, 5000, nullptr);
  PostMessageW(dialog, WM_COMMAND, IDOK, 0);
  // Any box owned by the dialog, such as a replace question, gets Yes on each poll.
  WaitFor([&] {
    if (HWND ask = DialogOf(pid, [&](HWND d) { return GetWindow(d, GW_OWNER) == dialog; }))
      PostMessageW(ask, WM_COMMAND, IDYES, 0);
    return !IsWindow(dialog);
  });
  return folder;
}

std::wstring DocumentsPath() {
  wchar_t path[MAX_PATH] = {};
  SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, path);
  return path;
}

}  // namespace zel::test
