#include "notebook/book_links.h"

#include <cctype>

namespace zel {
namespace {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
  return text;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

// Blanks, control characters, quotes and backslashes have no place in an
// address and could change what the shell makes of it.
bool HasUnsafeCharacter(std::string_view text) {
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c <= ' ' || c == 127 || ch == '"' || ch == '\'' || ch == '\\' || ch == '<' || ch == '>' ||
        ch == '`')
      return true;
  }
  return false;
}

// "name:" at the start, as a URL scheme is written (a letter, then letters,
// digits, "+", "-" or "."), unless what follows the colon is a port number.
bool HasScheme(std::string_view text) {
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos || colon == 0) return false;
  if (!std::isalpha(static_cast<unsigned char>(text[0]))) return false;
  for (std::size_t i = 1; i < colon; ++i) {
    const char c = text[i];
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
      return false;
  }
  std::size_t end = colon + 1;
  while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
  const bool port = end > colon + 1 && (end == text.size() || text[end] == '/');
  return !port;
}

}  // namespace

std::optional<std::string> SiteAddress(std::string_view site) {
  site = Trimmed(site);
  if (site.empty() || HasUnsafeCharacter(site)) return std::nullopt;
  if (StartsWithNoCase(site, "http://") || StartsWithNoCase(site, "https://"))
    return std::string(site);
  if (HasScheme(site)) return std::nullopt;
  return "http://" + std::string(site);
}

std::optional<std::string> MailAddress(std::string_view mail) {
  mail = Trimmed(mail);
  if (StartsWithNoCase(mail, "mailto:")) mail.remove_prefix(7);
  mail = Trimmed(mail.substr(0, mail.find_first_of("?&")));
  if (mail.empty() || HasUnsafeCharacter(mail)) return std::nullopt;
  return "mailto:" + std::string(mail);
}

}  // namespace zel
