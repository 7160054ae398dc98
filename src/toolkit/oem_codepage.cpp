/*
 * Turns UTF-8 into bytes of an OEM page for batch lines, refusing the whole text rather than
 * writing a '?'.
 */
#include "toolkit/oem_codepage.h"

#include "seam/utf.h"
#include "toolkit/codepage_tables.h"

namespace zel {

std::optional<std::string> Utf8ToOem(int codePage, std::string_view utf8) {
  const bool oemPage = codePage == 437 || codePage == 850 || codePage == 866;
  const HighHalf* high = oemPage ? PortableTable(codePage) : nullptr;
  std::string out;
  for (char16_t ch : Utf8ToUtf16(utf8)) {
    std::optional<char> byte;
    // ASCII passes for any page; for pages other than 437, 850 and 866 high stays null, so the
    // first non-ASCII character returns nullopt.
    if (ch < 0x80)
      byte = static_cast<char>(ch);
    else if (high)
      byte = ByteOf(*high, ch);
    if (!byte) return std::nullopt;
    out.push_back(*byte);
  }
  return out;
}

int UsualOemPage(Edition edition) { return edition == Edition::Russian ? 866 : 437; }

}  // namespace zel
