// The collection's address as the transport takes it, and the rules it
// keeps: https anywhere, plain http only to this computer (the password
// would cross the network readable), redirects only to the same scheme and
// host, no credentials inside the address.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calsync/sync_texts.h"

namespace zel {

struct TDavAddress {
  bool Secure = false;
  std::string Host;  // as written; an IPv6 address without its brackets
  int Port = 0;
  std::string Path;  // of the collection, starting and ending with '/'
};

// None when the address is usable, else why not.
std::optional<SyncSay> ParseDavAddress(std::string_view url, TDavAddress& out);
bool IsLoopbackHost(std::string_view host);
// Where a redirect may go: the same scheme, host and port. `location` is
// an absolute address or a path; `path` gets the path to ask for.
bool RedirectAllowed(const TDavAddress& from, std::string_view location, std::string& path);
// A resource's name from an href of a multistatus answer: its last path
// segment; empty for the collection itself or anything with a slash after it.
std::string MemberName(std::string_view href);
std::string Base64(std::string_view bytes);
// Text for an XML element's content.
std::string XmlEscape(std::string_view text);

}  // namespace zel
