// The clipboard's text, read as Unicode whatever program put it there.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace zel {

// nullopt when the clipboard holds no text (a picture, nothing) or stays
// busy with another program.
std::optional<std::wstring> ClipboardText(HWND owner);

}  // namespace zel
