#include "notes/win32/rich_edit.h"

#include <richedit.h>

#include <algorithm>
#include <cstring>

namespace zel {

bool LoadRichEditLibrary() {
  // The 2.0 library's Unicode class: the 1.0 control keeps its text in the
  // system's ANSI page, which loses Cyrillic on any other system.
  static const HMODULE library = LoadLibraryW(L"RICHED20.DLL");
  return library != nullptr;
}

void TRichEdit::Create(const TRichEditArgs& a) {
  Parent = a.parent;
  X = a.rect.X;
  Y = a.rect.Y;
  Width = a.rect.Width;
  Height = a.rect.Height;
  Style = a.style;
  ExStyle = a.exStyle;
  Id = a.id;
  if (!LoadRichEditLibrary()) return;
  Handle = CreateWindowExW(ExStyle, RICHEDIT_CLASSW, L"", Style, X, Y, Width, Height, Parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(Id)), a.instance, nullptr);
  SetBounds(X, Y, Width, Height);
}

void TRichEdit::SetBounds(int x, int y, int width, int height) {
  X = x;
  Y = y;
  Width = width;
  Height = height;
  if (Handle) SetWindowPos(Handle, nullptr, X, Y, Width, Height, SWP_NOACTIVATE | SWP_NOZORDER);
}

namespace {

// Hands the text to the control piece by piece as plain Unicode text.
struct Streamed {
  const wchar_t* Text;
  size_t Left;  // in bytes
};

DWORD CALLBACK StreamText(DWORD_PTR cookie, LPBYTE buffer, LONG size, LONG* done) {
  auto* s = reinterpret_cast<Streamed*>(cookie);
  const size_t n = std::min<size_t>(s->Left, static_cast<size_t>(size) & ~size_t{1});
  std::memcpy(buffer, s->Text, n);
  s->Text += n / sizeof(wchar_t);
  s->Left -= n;
  *done = static_cast<LONG>(n);
  return 0;
}

}  // namespace

void TRichEdit::SetText(const std::wstring& text) {
  if (!Handle) return;
  // Streamed in as text: WM_SETTEXT would read a text starting "{\rtf" as
  // formatting.
  Streamed s{text.c_str(), text.size() * sizeof(wchar_t)};
  EDITSTREAM stream{};
  stream.dwCookie = reinterpret_cast<DWORD_PTR>(&s);
  stream.pfnCallback = StreamText;
  SendMessageW(Handle, EM_STREAMIN, SF_TEXT | SF_UNICODE, reinterpret_cast<LPARAM>(&stream));
}

std::wstring TRichEdit::GetText(const std::wstring& errorText, const std::wstring& errorCaption) {
  if (!Handle) return L"";
  const int length = GetWindowTextLengthW(Handle);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const int read = static_cast<int>(
      SendMessageW(Handle, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
  text.resize(static_cast<size_t>(std::max(0, read)));
  if (read != length) MessageBoxW(Handle, errorText.c_str(), errorCaption.c_str(), MB_ICONERROR);
  return text;
}

}  // namespace zel
