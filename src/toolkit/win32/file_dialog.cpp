/*
 * Shows the system's open or save dialog for one file and hands back the chosen path.
 * RunFileDialog fills an OPENFILENAMEW from the arguments around the object's own name buffer, and
 * ChooseFile wraps it to return UTF-8. DocumentsFolder asks the shell for the user's documents
 * path.
 */
#include "toolkit/win32/file_dialog.h"

#include <commdlg.h>
#include <shlobj.h>

#include "seam/win32/wide_path.h"

namespace zel {

bool MyFileDlg::RunFileDialog(const TFileDialogArgs& a) {
  // The buffer also serves as the dialog's starting name, so it is emptied first.
  fileName_[0] = L'\0';
  OPENFILENAMEW ofn{};
  // The record's size on this platform (152 bytes on x86-64).
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = a.owner;
  ofn.hInstance = a.instance;
  ofn.lpstrFilter = a.filter;
  ofn.nFilterIndex = static_cast<DWORD>(a.filterIndex);
  ofn.lpstrFile = fileName_;
  // This is one slot short of the buffer, so the last element stays free for the terminator
  // written after the dialog returns.
  ofn.nMaxFile = MAX_PATH;
  ofn.nMaxFileTitle = MAX_PATH;
  ofn.lpstrInitialDir = a.initialFolder.empty() ? nullptr : a.initialFolder.c_str();
  ofn.lpstrTitle = a.title;
  ofn.Flags = OFN_EXPLORER | OFN_NONETWORKBUTTON | OFN_EXTENSIONDIFFERENT | OFN_HIDEREADONLY |
              OFN_OVERWRITEPROMPT;
  // Only an open dialog wants an existing file: a save names a new one.
  if (!a.save) ofn.Flags |= OFN_FILEMUSTEXIST;
  ofn.lpstrDefExt = a.defaultExtension;
  const BOOL chosen = a.save ? GetSaveFileNameW(&ofn) : GetOpenFileNameW(&ofn);
  fileName_[MAX_PATH] = L'\0';
  FileNameText = chosen ? fileName_ : L"";
  return chosen != FALSE;
}

std::wstring DocumentsFolder() {
  wchar_t path[MAX_PATH] = {};
  if (SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, path) != S_OK)
    return L"";
  return path;
}

std::string ChooseFile(const TFileDialogArgs& args) {
  MyFileDlg dialog;
  return dialog.RunFileDialog(args) ? Utf8FromWide(dialog.FileNameText) : std::string();
}

}  // namespace zel
