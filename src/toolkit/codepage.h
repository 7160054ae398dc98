// Conversions between the code pages texts are stored in and Unicode.
// Records and files keep code-page bytes; the window layer and console
// output convert at the boundary. The single-byte Windows pages (874,
// 1250-1258) have portable tables; any other page (the double-byte ones)
// converts through the system, where the OS seam can.
#pragma once

#include <string>
#include <string_view>

#include "seam/os_seam.h"
#include "seam/utf.h"
#include "toolkit/edition.h"

namespace zel {

// The page of each edition's texts: Windows-1251 for the Russian edition;
// for the English edition the system's ANSI page, decided once at start
// (Windows-1252 until then).
int TextCodePage(Edition edition);
// Decides the English edition's page, before any other thread runs.
// `system` converts a page without a portable table; it must live as long
// as the process. A page neither can convert is refused (false; nothing
// changes).
bool UseEnglishCodePage(int page, OsSeam* system = nullptr);
bool HasPortableTable(int page);

// Characters a page lacks become '?'.
std::u16string PageToUtf16(int page, std::string_view bytes);
std::string Utf16ToPage(int page, std::u16string_view text);

// Windows-1251, whatever the system.
std::string Cp1251ToUtf8(std::string_view bytes);
std::string Utf8ToCp1251(std::string_view utf8);

// The edition's own page.
std::string ToUtf8(Edition edition, std::string_view bytes);
std::u16string ToUtf16(Edition edition, std::string_view bytes);
std::string FromUtf8(Edition edition, std::string_view utf8);
std::string FromUtf16(Edition edition, std::u16string_view text);
// Whether every character of the text has a place in the edition's page
// (nothing would become '?').
bool PageHoldsAll(Edition edition, std::u16string_view text);

}  // namespace zel
