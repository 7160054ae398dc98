// UTF-8 <-> UTF-16. Paths cross the seam as UTF-8; the Win32 side hands the
// system UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace zel {

// Malformed UTF-8 sequences become U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace zel
