// The upper halves (bytes 0x80-0xFF) of the single-byte Windows code pages
// 874 and 1250-1258, as UTF-16.
#pragma once

#include <array>

namespace zel {

using HighHalf = std::array<char16_t, 128>;

// The page's table, or nullptr for a page without one.
const HighHalf* PortableTable(int page);

}  // namespace zel
