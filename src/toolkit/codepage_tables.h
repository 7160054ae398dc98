// The upper halves (bytes 0x80-0xFF) of the code pages with a portable
// table, as UTF-16: the OEM pages 437, 850 and 866, and the single-byte
// Windows pages 874 and 1250-1258.
#pragma once

#include <array>
#include <optional>

namespace zel {

using HighHalf = std::array<char16_t, 128>;

// The page's table, or nullptr for a page without one.
const HighHalf* PortableTable(int page);

// The byte of a character in a page with that table; nullopt when the page
// lacks it.
std::optional<char> ByteOf(const HighHalf& high, char16_t ch);

}  // namespace zel
