// What the sync asks of a CalDAV calendar collection. Each call returns the
// HTTP status, or 0 when no answer came (server down, DNS, timeout, refused
// certificate), with a message that names the cause and never a credential.
// Resources are named by the last segment of their path, as the server
// wrote it, inside the one collection the client was made for.
#pragma once

#include <string>
#include <vector>

namespace zel {

struct TDavMember {
  std::string Name;  // e.g. "zelmora-event-3-1a2b3c4d.ics"
  std::string ETag;  // as the server wrote it, quotes included; empty when gone
  bool Gone = false;  // a sync report's removed member
};

struct TDavListing {
  // true: only what changed since the token given (a sync report);
  // false: every member of the collection.
  bool Delta = false;
  std::string Token;  // the collection's sync token now, empty when none
  std::vector<TDavMember> Members;
};

struct TDavResult {
  int Status = 0;  // HTTP status; 0 when no answer came
  std::string Message;  // why, when Status is 0 or the answer could not be read
  std::string ETag;  // of a PUT or GET answer, when the server gave one
  std::string Body;  // of a GET answer
};

class DavClient {
 public:
  virtual ~DavClient() = default;
  // A sync report (RFC 6578) from the token (empty: from the start); where
  // the server does not offer one or refuses the token, every member's ETag
  // (PROPFIND, depth 1). A listing that could not be read gives Status 0.
  virtual TDavResult List(const std::string& token, TDavListing& out) = 0;
  virtual TDavResult Get(const std::string& name) = 0;
  // ifMatch empty: only when no such resource exists (If-None-Match: *).
  virtual TDavResult Put(const std::string& name, const std::string& body,
                         const std::string& ifMatch) = 0;
  virtual TDavResult Delete(const std::string& name, const std::string& ifMatch) = 0;
};

}  // namespace zel
