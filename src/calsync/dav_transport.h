// The system's HTTP client for one collection (WinHTTP and XmlLite on
// Windows; the native build has none). The password stays inside the
// transport: no message it gives names it.
#pragma once

#include <memory>
#include <string>

#include "calsync/dav_client.h"
#include "toolkit/edition.h"

namespace zel {

// Null with the reason when the address is refused (see dav_address.h).
// Its messages are in the edition's words.
std::unique_ptr<DavClient> MakeDavTransport(Edition edition, const std::string& url, const std::string& user,
                                            const std::string& password, std::string& error);

}  // namespace zel
