// Small helpers on texts, numbers and paths. Texts are in the edition's
// code page; case follows that page.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/edition.h"

namespace zel {

std::string UpperText(Edition edition, std::string_view text);
std::string LowerText(Edition edition, std::string_view text);
// Same length, and every character of a in upper case equals b's character
// at that place as it stands (b is not converted).
bool SameUpperText(Edition edition, std::string_view a, std::string_view b);
// A UTF-8 text (a file name) in upper case.
std::string UpperUtf8(std::string_view utf8);

std::string IntText(long long n);

// The whole text as a signed 32-bit number: optional leading spaces, then an
// optional sign and decimal digits, or "$" and up to eight significant
// hexadecimal digits (a two's-complement pattern). Nothing may follow.
std::optional<std::int32_t> ParseInt32(std::string_view text);
std::int32_t TextToIntOr(std::string_view text, std::int32_t fallback);

// Without the characters of code 32 or less at both ends.
std::string TrimText(std::string_view text);
// Empty after trimming, or holding one of + % ? / | \ * < > ".
bool IsBadFileName(std::string_view text);
// Windows opens a device instead of a file for these names: the part before
// the first dot, without spaces and dots at its end, in any case, is CON,
// PRN, AUX, NUL, COM1-9 or LPT1-9.
bool IsDeviceName(std::string_view name);

// Up to and including the last "\" or ":" (empty when none).
std::string FolderOf(std::string_view path);
// After the last "\" or ":".
std::string FileNameOf(std::string_view path);
// The file name after the last "\" or "/", without its last extension.
std::string BareName(std::string_view path);

}  // namespace zel
