// UTF-8 paths and texts as the W functions of Win32 take them.
#pragma once

#include <string>
#include <string_view>

#include "seam/utf.h"

namespace zel {

inline std::wstring WideFromUtf8(std::string_view utf8) {
  const std::u16string w = Utf8ToUtf16(utf8);
  return std::wstring(w.begin(), w.end());
}
inline std::string Utf8FromWide(std::wstring_view text) {
  return Utf16ToUtf8(std::u16string(text.begin(), text.end()));
}

}  // namespace zel
