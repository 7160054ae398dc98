// MyFileDlg: the system's open and save dialogs for one file.
#pragma once

#include <windows.h>

#include <string>

namespace zel {

struct TFileDialogArgs {
  HWND owner = nullptr;
  HINSTANCE instance = nullptr;
  const wchar_t* title = nullptr;  // nullptr: the system's
  bool save = false;
  std::wstring initialFolder{};  // empty: the system's choice
  const wchar_t* defaultExtension = nullptr;
  int filterIndex = 0;
  // Pairs of zero-terminated texts ended by an empty text, e.g.
  // L"Text Files (.TXT)\0*.txt\0"; nullptr: none.
  const wchar_t* filter = nullptr;
};

class MyFileDlg {
 public:
  // True when the user chose a file; FileNameText holds it either way (empty
  // when cancelled). A save dialog accepts a new name and asks before it
  // replaces a file; an open dialog wants a file that exists.
  bool RunFileDialog(const TFileDialogArgs& args);

  std::wstring FileNameText;

 private:
  wchar_t fileName_[MAX_PATH + 1] = {};
};

// One file asked for: its path in UTF-8, empty when the user cancelled.
std::string ChooseFile(const TFileDialogArgs& args);

// The text file filter every export and import uses.
inline constexpr wchar_t kTextFilesFilter[] = L"Text Files (.TXT)\0*.txt\0";
// The event editor's exports and imports: the program's own text format,
// or iCalendar for other calendars.
inline constexpr wchar_t kEventFilesFilter[] =
    L"Text Files (.TXT)\0*.txt\0iCalendar (*.ics)\0*.ics\0";

// The user's documents folder (where exports and imports start); empty when
// the system has none.
std::wstring DocumentsFolder();

}  // namespace zel
