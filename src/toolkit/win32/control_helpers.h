// One creation function per control kind the windows use, each taking an
// argument struct (parent, place, text and the few style choices as named
// flags), and one-line wrappers for the control messages. Texts are UTF-16
// here; callers convert code-page texts with win_text.h.
#pragma once

#include <windows.h>

#include <string>

namespace zel {

// WS_EX_CLIENTEDGE | WS_EX_WINDOWEDGE.
constexpr DWORD kEdgeStyle = 0x300;
enum class EditAlign { Left = 0, Right = 1, Centre = 2 };

// Where a control goes: its parent's client coordinates and its size.
struct TRect {
  int X = 0, Y = 0, Width = 0, Height = 0;
};

// Every helper makes a visible child of `parent`; a null `instance` takes
// the parent's. "edge" is kEdgeStyle.

// A static showing a bitmap resource of the instance; it takes the
// bitmap's size. Without a bitmap name it starts empty (SetBitmapStaticImage
// gives it one). The control never deletes the bitmap it loads: windows
// make their pictures with TPictures (picture_quad.h), which owns them.
struct TBitmapStaticArgs {
  HWND parent = nullptr;
  HINSTANCE instance = nullptr;
  const wchar_t* bitmap = nullptr;
  int x = 0, y = 0;
  bool edge = false;
};
HWND CreateBitmapStatic(const TBitmapStaticArgs& args);

// Centred text.
struct TStaticTextArgs {
  HWND parent = nullptr;
  HINSTANCE instance = nullptr;
  TRect rect{};
  std::wstring text{};
  bool edge = false;
};
HWND CreateStaticText(const TStaticTextArgs& args);

struct TButtonArgs {
  HWND parent = nullptr;
  HINSTANCE instance = nullptr;
  TRect rect{};
  std::wstring text{};
  bool edge = false;
  bool flat = false;
};
HWND CreatePushButton(const TButtonArgs& args);
// A round indicator used as an on/off box.
HWND CreateCheckButton(const TButtonArgs& args);

// Always scrolls automatically both ways, keeps the selection shown and
// has a vertical scroll bar; `textLimit` 0 is the control's largest.
struct TEditArgs {
  HWND parent = nullptr;
  HINSTANCE instance = nullptr;
  TRect rect{};
  std::wstring text{};
  bool readOnly = false;
  bool multiLine = false;  // with Enter taken as a line break
  bool edge = false;
  EditAlign align = EditAlign::Left;
  int textLimit = 0;
};
HWND CreateEdit(const TEditArgs& args);

// Always a vertical scroll bar and automatic horizontal scrolling. Lower
// and upper case together cancel each other.
struct TComboBoxArgs {
  HWND parent = nullptr;
  HINSTANCE instance = nullptr;
  TRect rect{};  // the height includes the dropped list
  std::wstring text{};
  int textLimit = 0;
  bool noIntegralHeight = false;
  bool sorted = false;
  bool lowerCase = false;
  bool upperCase = false;
  bool dropDownList = false;
  bool simple = false;  // the list always shown; else a drop-down
};
HWND CreateComboBox(const TComboBoxArgs& args);

// Always both scroll bars and notifications to the parent.
struct TListBoxArgs {
  HWND parent = nullptr;
  HINSTANCE instance = nullptr;
  TRect rect{};
  std::wstring text{};
  bool sunken = false;  // WS_EX_CLIENTEDGE alone
  bool noIntegralHeight = false;
  bool sorted = false;
  bool tabStops = false;
  bool multipleSel = false;
  bool multiColumn = false;
  bool extendedSel = false;
};
HWND CreateListBox(const TListBoxArgs& args);

// Switches the picture of a bitmap static without recreating it. The caller
// loads its bitmaps once and keeps owning them.
// Answers the picture shown before, which stays the caller's (or, for the
// first switch, the control's own copy of its resource).
HBITMAP SetBitmapStaticImage(HWND picture, HBITMAP bitmap);

// Combo boxes.
int ComboAdd(HWND combo, const std::wstring& text);
int ComboInsertAt(HWND combo, int index, const std::wstring& text);
void ComboClear(HWND combo);
int ComboSelectedIndex(HWND combo);
void ComboSelectIndex(HWND combo, int index);
int ComboCount(HWND combo);  // 0 when the control answers CB_ERR
std::wstring ComboItemText(HWND combo, int index);

// List boxes.
int ListAdd(HWND list, const std::wstring& text);
void ListClear(HWND list);
int ListSelectedIndex(HWND list);
void ListSelectIndex(HWND list, int index);
void ListSetSelection(HWND list, int index, bool selected);
bool ListItemSelected(HWND list, int index);
int ListCount(HWND list);
std::wstring ListItemText(HWND list, int index);

// Any control.
std::wstring ControlText(HWND control);
void SetControlText(HWND control, const std::wstring& text);
bool ControlVisible(HWND control);
bool ControlEnabled(HWND control);
void EnableControl(HWND control, bool enabled);

// Check buttons: "on" is the indeterminate state, as the program always drew it.
bool CheckButtonOn(HWND button);
void SetCheckButton(HWND button, bool on);

}  // namespace zel
