// A multistatus answer read by the system's XmlLite: no document type
// (so no entity can grow the answer), a bounded depth, and the element
// limits of MultistatusReader.
#pragma once

#include <string>

#include "calsync/dav_client.h"
#include "toolkit/edition.h"

namespace zel {

// Empty when read, else why not (out is then left empty).
std::string ReadMultistatusXml(Edition edition, const std::string& body, TDavListing& out);

}  // namespace zel
