/*
 * Builds child controls by turning each argument struct's flags into window styles, and wraps
 * combo, list, button and general window messages as plain calls. Every creator goes through
 * MakeChild, which adds WS_CHILD and WS_VISIBLE and fills in the instance. The item readers share
 * ItemText, which asks for the length first and then the text. No state is kept between calls.
 */
#include "toolkit/win32/control_helpers.h"

#include <vector>

namespace zel {
namespace {

// A null instance is taken from the parent window; the child gets no menu handle, so its control
// ID is 0.
HWND MakeChild(const wchar_t* className, const wchar_t* text, DWORD style, DWORD exStyle,
               HWND parent, HINSTANCE instance, const TRect& rect) {
  if (!instance && parent)
    instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE));
  return CreateWindowExW(exStyle, className, text, WS_CHILD | WS_VISIBLE | style, rect.X, rect.Y,
                         rect.Width, rect.Height, parent, nullptr, instance, nullptr);
}

// Reads an item of `length` characters with one message.
std::wstring ItemText(HWND control, UINT lengthMsg, UINT textMsg, int index) {
  const LRESULT length = SendMessageW(control, lengthMsg, index, 0);
  // A bad index answers LB_ERR or CB_ERR, both negative, so it yields an empty text, just as an
  // empty item does.
  if (length <= 0) return {};
  // One extra place holds the terminating zero the control writes: a 5-character item needs a
  // 6-element buffer.
  std::vector<wchar_t> buffer(static_cast<std::size_t>(length) + 1, L'\0');
  const LRESULT got = SendMessageW(control, textMsg, index, reinterpret_cast<LPARAM>(buffer.data()));
  return got > 0 ? std::wstring(buffer.data(), static_cast<std::size_t>(got)) : std::wstring();
}

}  // namespace

HWND CreateBitmapStatic(const TBitmapStaticArgs& a) {
  // The 10 by 10 size stands only until a bitmap loads and the control resizes to it.
  return MakeChild(L"STATIC", a.bitmap ? a.bitmap : L"", SS_BITMAP, a.edge ? kEdgeStyle : 0,
                   a.parent, a.instance, {a.x, a.y, 10, 10});
}

HWND CreateStaticText(const TStaticTextArgs& a) {
  return MakeChild(L"STATIC", a.text.c_str(), SS_CENTER, a.edge ? kEdgeStyle : 0, a.parent,
                   a.instance, a.rect);
}

HWND CreatePushButton(const TButtonArgs& a) {
  return MakeChild(L"BUTTON", a.text.c_str(), BS_PUSHBUTTON | (a.flat ? BS_FLAT : 0),
                   a.edge ? kEdgeStyle : 0, a.parent, a.instance, a.rect);
}

HWND CreateCheckButton(const TButtonArgs& a) {
  return MakeChild(L"BUTTON", a.text.c_str(), BS_RADIOBUTTON | (a.flat ? BS_FLAT : 0),
                   a.edge ? kEdgeStyle : 0, a.parent, a.instance, a.rect);
}

HWND CreateEdit(const TEditArgs& a) {
  // Every edit gets these styles, a single-line one included.
  DWORD style = ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_NOHIDESEL | WS_VSCROLL;
  if (a.align == EditAlign::Right) style |= ES_RIGHT;
  if (a.align == EditAlign::Centre) style |= ES_CENTER;
  if (a.readOnly) style |= ES_READONLY;
  if (a.multiLine) style |= ES_MULTILINE | ES_WANTRETURN;
  HWND edit = MakeChild(L"EDIT", a.text.c_str(), style, a.edge ? kEdgeStyle : 0, a.parent,
                        a.instance, a.rect);
  // The limit is set by message after creation, since CreateWindowExW takes none.
  SendMessageW(edit, EM_LIMITTEXT, a.textLimit, 0);
  return edit;
}

HWND CreateComboBox(const TComboBoxArgs& a) {
  // CBS_DROPDOWNLIST holds the bits of both CBS_SIMPLE and CBS_DROPDOWN, so dropDownList overrides
  // `simple` when both are set.
  DWORD style = WS_VSCROLL | CBS_AUTOHSCROLL | (a.simple ? CBS_SIMPLE : CBS_DROPDOWN);
  if (a.dropDownList) style |= CBS_DROPDOWNLIST;
  if (a.sorted) style |= CBS_SORT;
  if (a.lowerCase && !a.upperCase) style |= CBS_LOWERCASE;
  if (a.upperCase && !a.lowerCase) style |= CBS_UPPERCASE;
  if (a.noIntegralHeight) style |= CBS_NOINTEGRALHEIGHT;
  // Combos take no edge style, unlike the other creators.
  HWND combo = MakeChild(L"COMBOBOX", a.text.c_str(), style, 0, a.parent, a.instance, a.rect);
  SendMessageW(combo, CB_LIMITTEXT, a.textLimit, 0);
  return combo;
}

HWND CreateListBox(const TListBoxArgs& a) {
  DWORD style = WS_VSCROLL | WS_HSCROLL | LBS_NOTIFY;
  if (a.noIntegralHeight) style |= LBS_NOINTEGRALHEIGHT;
  if (a.sorted) style |= LBS_SORT;
  if (a.tabStops) style |= LBS_USETABSTOPS;
  if (a.multipleSel) style |= LBS_MULTIPLESEL;
  if (a.multiColumn) style |= LBS_MULTICOLUMN;
  if (a.extendedSel) style |= LBS_EXTENDEDSEL;
  return MakeChild(L"LISTBOX", a.text.c_str(), style, a.sunken ? WS_EX_CLIENTEDGE : 0, a.parent,
                   a.instance, a.rect);
}

HBITMAP SetBitmapStaticImage(HWND picture, HBITMAP bitmap) {
  // STM_SETIMAGE answers the previous image handle; nothing here deletes it.
  return reinterpret_cast<HBITMAP>(
      SendMessageW(picture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)));
}

int ComboAdd(HWND combo, const std::wstring& text) {
  return static_cast<int>(
      SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())));
}
// An index of -1 appends; the item goes where asked even in a sorted combo.
int ComboInsertAt(HWND combo, int index, const std::wstring& text) {
  return static_cast<int>(
      SendMessageW(combo, CB_INSERTSTRING, index, reinterpret_cast<LPARAM>(text.c_str())));
}
void ComboClear(HWND combo) { SendMessageW(combo, CB_RESETCONTENT, 0, 0); }
// CB_ERR (-1) when nothing is selected.
int ComboSelectedIndex(HWND combo) {
  return static_cast<int>(SendMessageW(combo, CB_GETCURSEL, 0, 0));
}
void ComboSelectIndex(HWND combo, int index) { SendMessageW(combo, CB_SETCURSEL, index, 0); }
int ComboCount(HWND combo) {
  const LRESULT count = SendMessageW(combo, CB_GETCOUNT, 0, 0);
  // Mapping CB_ERR to 0 lets loops over the count simply run zero times.
  return count == CB_ERR ? 0 : static_cast<int>(count);
}
std::wstring ComboItemText(HWND combo, int index) {
  return ItemText(combo, CB_GETLBTEXTLEN, CB_GETLBTEXT, index);
}

int ListAdd(HWND list, const std::wstring& text) {
  return static_cast<int>(
      SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())));
}
void ListClear(HWND list) { SendMessageW(list, LB_RESETCONTENT, 0, 0); }
int ListSelectedIndex(HWND list) { return static_cast<int>(SendMessageW(list, LB_GETCURSEL, 0, 0)); }
void ListSelectIndex(HWND list, int index) { SendMessageW(list, LB_SETCURSEL, index, 0); }
void ListSetSelection(HWND list, int index, bool selected) {
  // LB_SETSEL takes the flag in wParam and the index in lParam, the reverse of most list messages;
  // index -1 applies to every item.
  SendMessageW(list, LB_SETSEL, selected ? TRUE : FALSE, index);
}
// LB_ERR is negative, so a bad index reads as unselected.
bool ListItemSelected(HWND list, int index) { return SendMessageW(list, LB_GETSEL, index, 0) > 0; }
int ListCount(HWND list) { return static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0)); }
std::wstring ListItemText(HWND list, int index) {
  return ItemText(list, LB_GETTEXTLEN, LB_GETTEXT, index);
}

std::wstring ControlText(HWND control) {
  // GetWindowTextLengthW may count more than WM_GETTEXT then copies, so the result is cut to the
  // copied count.
  const int length = GetWindowTextLengthW(control);
  if (length == 0) return {};
  std::vector<wchar_t> buffer(static_cast<std::size_t>(length) + 1, L'\0');
  const LRESULT got = SendMessageW(control, WM_GETTEXT, buffer.size(),
                                   reinterpret_cast<LPARAM>(buffer.data()));
  return std::wstring(buffer.data(), static_cast<std::size_t>(got > 0 ? got : 0));
}
void SetControlText(HWND control, const std::wstring& text) {
  SetWindowTextW(control, text.c_str());
}
bool ControlVisible(HWND control) { return IsWindowVisible(control) != FALSE; }
bool ControlEnabled(HWND control) { return IsWindowEnabled(control) != FALSE; }
void EnableControl(HWND control, bool enabled) { EnableWindow(control, enabled ? TRUE : FALSE); }

bool CheckButtonOn(HWND button) { return SendMessageW(button, BM_GETCHECK, 0, 0) != 0; }
void SetCheckButton(HWND button, bool on) {
  // BST_INDETERMINATE draws the third state; CheckButtonOn counts any nonzero state as on, so the
  // two agree.
  SendMessageW(button, BM_SETCHECK, on ? BST_INDETERMINATE : BST_UNCHECKED, 0);
}

}  // namespace zel
