// The system's open and save dialogs the program shows, answered from the
// test: the folder they start in, the file given, OK.
#pragma once

#include <windows.h>

#include <string>

#include "driver.h"

namespace zel::test {

// A visible top-level dialog of the process that `isIt` accepts.
template <typename Test>
HWND DialogOf(DWORD pid, Test&& isIt) {
  for (HWND d : DialogsOf(pid))
    if (isIt(d)) return d;
  return nullptr;
}

// The file name field of the system's open and save dialogs.
HWND FileNameField(HWND dialog);
HWND FileDialogOf(DWORD pid);

// Answers the file dialog the program opens: the folder it started in, then
// the file given and OK (and yes, should it ask before it replaces a file).
// An empty folder when no dialog came.
std::wstring AnswerFileDialog(DWORD pid, const std::wstring& file);

// The user's documents folder, where the program's file dialogs start.
std::wstring DocumentsPath();

}  // namespace zel::test
