// What the notebook's "visit site" and "write mail" hand to the shell. A
// stored value is never trusted as a command: only web and mail addresses
// leave the program.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zel {

// The site as an address: one that starts with http:// or https:// (any
// case) as it is, anything else behind "http://". Nothing (nullopt) for an
// empty value, another scheme (file:, javascript:, a drive like c:), a
// backslash (a program path or share), or blanks and quotes inside.
std::optional<std::string> SiteAddress(std::string_view site);

// "mailto:" and the address, cut at the first "?" or "&", so that a stored
// value cannot add recipients, a subject or attachments. Nothing for an
// empty address or one with blanks, quotes or a backslash.
std::optional<std::string> MailAddress(std::string_view mail);

}  // namespace zel
