// Texts at the window boundary: records and files keep code-page bytes (or
// UTF-8 paths), the window system takes UTF-16.
#pragma once

#include <string>
#include <string_view>

#include "seam/win32/wide_path.h"
#include "toolkit/codepage.h"
#include "toolkit/edition.h"

namespace zel {

inline std::wstring WideFromPage(Edition edition, std::string_view bytes) {
  const std::u16string w = ToUtf16(edition, bytes);
  return std::wstring(w.begin(), w.end());
}
inline std::string PageFromWide(Edition edition, std::wstring_view text) {
  return FromUtf16(edition, std::u16string(text.begin(), text.end()));
}

}  // namespace zel
