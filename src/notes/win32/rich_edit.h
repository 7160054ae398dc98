// The program's thin wrapper of the system's rich-edit control, holding
// plain text: what is set is never read as formatting, whatever it starts
// with. Without the rich-edit library the wrapper has no window, and its
// text is empty.
#pragma once

#include <windows.h>

#include <string>

#include "toolkit/win32/control_helpers.h"

namespace zel {

struct TRichEditArgs {
  HWND parent = nullptr;
  HINSTANCE instance = nullptr;
  TRect rect{};
  DWORD style = 0;
  DWORD exStyle = 0;
  int id = 0;
};

class TRichEdit {
 public:
  void Create(const TRichEditArgs& args);
  void SetBounds(int x, int y, int width, int height);
  void SetText(const std::wstring& text);
  // The text with CR LF line ends; a length the control answers two ways
  // is shown to the user (and what was read returned).
  std::wstring GetText(const std::wstring& errorText, const std::wstring& errorCaption);

  HWND Parent = nullptr;
  int X = 0, Y = 0, Width = 0, Height = 0;
  DWORD Style = 0, ExStyle = 0;
  int Id = 0;
  HWND Handle = nullptr;
};

// Loads the rich-edit library once for the program's life; false when the
// system has none.
bool LoadRichEditLibrary();

}  // namespace zel
