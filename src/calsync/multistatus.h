// The meaning of a DAV multistatus answer (a PROPFIND of ETags or a sync
// report), built from the elements an XML reader hands over one by one:
// the reader parses, this decides what the elements say. Limits keep a
// hostile answer from taking the memory.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calsync/dav_client.h"
#include "calsync/sync_texts.h"
#include "toolkit/edition.h"

namespace zel {

inline constexpr std::size_t kMaxMembers = 100000;
inline constexpr std::size_t kMaxXmlText = 8192;  // href, ETag, token, status

class MultistatusReader {
 public:
  explicit MultistatusReader(Edition edition) : edition_(edition) {}
  void Start(std::string_view ns, std::string_view name);
  void Text(std::string_view text);
  void End();
  // Empty when the answer was a multistatus within the limits, else why not.
  std::string Finish(TDavListing& out);

 private:
  bool Dav(std::size_t depthFromTop, std::string_view name) const;
  struct Element {
    bool Dav;
    std::string Name;
  };
  std::vector<Element> open_;
  std::string text_;
  std::string href_, etag_, status_, propStatus_, propEtag_;
  std::vector<TDavMember> members_;
  std::string token_;
  bool sawRoot_ = false;
  Edition edition_;
  std::optional<SyncSay> fault_;  // the first fault only
  void Fault(SyncSay why) {
    if (!fault_) fault_ = why;
  }
};

// Whether the answer's text ends by closing a multistatus: an answer cut
// short must not pass for a short list (a member missing from a whole
// listing reads as deleted on the server), and an XML reader may close
// what is still open when the input ends.
bool ClosesMultistatus(std::string_view body);

// "HTTP/1.1 404 Not Found" -> 404; 0 when unreadable.
int StatusOfLine(std::string_view line);

}  // namespace zel
