/*
 * Checks and splits a calendar server address, and holds small helpers for the DAV exchange.
 * ParseDavAddress accepts only http and https. It rejects credentials, a query or fragment, a
 * broken host or port, and plain http to a host that is not loopback. It returns the reason as a
 * SyncSay, or nullopt on success. RedirectAllowed reuses the parser to keep a redirect on the same
 * scheme, host and port. MemberName, Base64 and XmlEscape prepare names, credentials and request
 * text.
 */
#include "calsync/dav_address.h"

#include <cctype>

namespace zel {
namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  // The cast to unsigned char keeps tolower's argument in range for bytes above 127.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

bool IsLoopbackHost(std::string_view host) {
  const std::string h = Lower(host);
  if (h == "localhost" || h == "::1") return true;
  if (h.compare(0, 4, "127.") != 0) return false;
  return h.find_first_not_of("0123456789.") == std::string::npos;
}

std::optional<SyncSay> ParseDavAddress(std::string_view url, TDavAddress& out) {
  out = TDavAddress{};
  // Only the first eight characters are lowered, so the scheme is case-insensitive while the host
  // and path keep their case.
  const std::string lower = Lower(url.substr(0, 8));
  std::string_view rest;
  if (lower.compare(0, 8, "https://") == 0) {
    out.Secure = true;
    out.Port = 443;
    rest = url.substr(8);
  } else if (lower.compare(0, 7, "http://") == 0) {
    out.Port = 80;
    rest = url.substr(7);
  } else {
    return SyncSay::AddressScheme;
  }
  const std::size_t slash = rest.find('/');
  std::string_view authority = rest.substr(0, slash);
  // Without a slash the path is "/"; for authority host:8443 and path /dav the slash splits the
  // two.
  out.Path = slash == std::string_view::npos ? "/" : std::string(rest.substr(slash));
  if (authority.find('@') != std::string_view::npos)
    return SyncSay::AddressHoldsCredentials;
  if (out.Path.find_first_of("?#") != std::string::npos) return SyncSay::AddressHoldsQuery;
  std::string_view port;
  // A bracketed IPv6 host is stored without its brackets; after ']' only ":port" may follow.
  if (!authority.empty() && authority[0] == '[') {
    const std::size_t close = authority.find(']');
    if (close == std::string_view::npos) return SyncSay::BrokenHost;
    out.Host = std::string(authority.substr(1, close - 1));
    if (close + 1 < authority.size()) {
      if (authority[close + 1] != ':') return SyncSay::BrokenHost;
      port = authority.substr(close + 2);
    }
  } else {
    const std::size_t colon = authority.find(':');
    out.Host = std::string(authority.substr(0, colon));
    if (colon != std::string_view::npos) port = authority.substr(colon + 1);
  }
  if (out.Host.empty()) return SyncSay::NoHost;
  // A colon with nothing after it counts as a broken port; at most five digits keeps stoi from
  // overflowing before the 1 to 65535 check.
  if (!port.empty() || authority.find(':') != std::string_view::npos) {
    if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string_view::npos)
      return SyncSay::BrokenPort;
    out.Port = std::stoi(std::string(port));
    if (out.Port < 1 || out.Port > 65535) return SyncSay::BrokenPort;
  }
  // Plain http is allowed only to a loopback host.
  if (!out.Secure && !IsLoopbackHost(out.Host))
    return SyncSay::PlainHttpOnlyHere;
  // The stored path always ends with '/', as a collection path.
  if (out.Path.back() != '/') out.Path.push_back('/');
  return std::nullopt;
}

bool RedirectAllowed(const TDavAddress& from, std::string_view location, std::string& path) {
  if (!location.empty() && location[0] == '/') {
    // A location starting with "//" names another host.
    if (location.size() > 1 && location[1] == '/') return false;  // another host, scheme kept
    path = std::string(location);
    return true;
  }
  TDavAddress to;
  // A returned reason means the location did not parse; hosts are compared lowered, since the
  // parser keeps their case.
  if (ParseDavAddress(location, to) || to.Secure != from.Secure || Lower(to.Host) != Lower(from.Host) ||
      to.Port != from.Port)
    return false;
  // ParseDavAddress ends the path with '/'; a resource keeps its own.
  const std::size_t start = location.find('/', location.find("//") + 2);
  // The path is taken from the first '/' after the host, so a resource path keeps its own ending.
  path = std::string(location.substr(start));
  return true;
}

std::string MemberName(std::string_view href) {
  // Collections (a trailing '/'), "." and "..", and names holding a tab, CR, LF, '?' or '#' give
  // an empty name; "/cal/a.ics" gives "a.ics".
  if (href.empty() || href.back() == '/') return {};
  const std::size_t slash = href.rfind('/');
  std::string name(slash == std::string_view::npos ? href : href.substr(slash + 1));
  if (name == "." || name == ".." || name.find_first_of("\t\r\n?#") != std::string::npos) return {};
  return name;
}

std::string Base64(std::string_view bytes) {
  static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  std::size_t i = 0;
  // Each three bytes become four characters, so "Man" gives "TWFu"; after the loop, one byte left
  // gives two characters and "==", and two bytes give three characters and "=", so "Ma" gives
  // "TWE=".
  for (; i + 2 < bytes.size(); i += 3) {
    const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 |
                       static_cast<unsigned char>(bytes[i + 1]) << 8 | static_cast<unsigned char>(bytes[i + 2]);
    out += {kDigits[v >> 18], kDigits[v >> 12 & 63], kDigits[v >> 6 & 63], kDigits[v & 63]};
  }
  if (i < bytes.size()) {
    const bool two = i + 1 < bytes.size();
    const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 |
                       (two ? static_cast<unsigned char>(bytes[i + 1]) << 8 : 0u);
    out += {kDigits[v >> 18], kDigits[v >> 12 & 63], two ? kDigits[v >> 6 & 63] : '=', '='};
  }
  return out;
}

std::string XmlEscape(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      // Only &, < and > are escaped and quotes pass through, so the result is meant for element
      // content.
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out.push_back(c);
    }
  }
  return out;
}

}  // namespace zel
