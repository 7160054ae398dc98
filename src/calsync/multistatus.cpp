/*
 * Turns the element events of an XML reader into a DAV listing. Start pushes each element onto a
 * stack of open elements, Text gathers the content of the innermost one, and End reads that
 * content by the element's depth and its parents before popping it. A response's href, status and
 * the ETag of a propstat answered 200 are held until the response closes, and then they become a
 * member, or a removed member when the response's status is 404. Finish is called after the last
 * event, and the first fault recorded along the way becomes its message.
 */
#include "calsync/multistatus.h"

#include "calsync/dav_address.h"

namespace zel {

// Reads the three digits after the first space. For "HTTP/1.1 404 Not Found" the space is at 8 and
// the size is 22, at least 12, so the digits give 404. Fewer than three characters after the
// space, or a non-digit among them, gives 0.
int StatusOfLine(std::string_view line) {
  const std::size_t sp = line.find(' ');
  if (sp == std::string_view::npos || line.size() < sp + 4) return 0;
  int v = 0;
  for (std::size_t i = sp + 1; i < sp + 4; ++i) {
    if (line[i] < '0' || line[i] > '9') return 0;
    v = v * 10 + (line[i] - '0');
  }
  return v;
}

// Takes the last "</" before the final '>' and compares the tag without any namespace prefix. For
// example, "...</D:multistatus>\r\n" gives "D:multistatus" and then "multistatus". Whitespace
// before the '>' is trimmed off the tag.
bool ClosesMultistatus(std::string_view body) {
  const std::size_t last = body.find_last_not_of(" \t\r\n");
  if (last == std::string_view::npos || body[last] != '>') return false;
  const std::size_t open = body.rfind("</", last);
  if (open == std::string_view::npos) return false;
  std::string_view tag = body.substr(open + 2, last - open - 2);
  tag = tag.substr(0, tag.find_last_not_of(" \t\r\n") + 1);
  const std::size_t colon = tag.find(':');
  return (colon == std::string_view::npos ? tag : tag.substr(colon + 1)) == "multistatus";
}

// fromTop 0 is the innermost open element. It counts only in the DAV: namespace, so a same-named
// element of another namespace never matches.
bool MultistatusReader::Dav(std::size_t fromTop, std::string_view name) const {
  if (open_.size() <= fromTop) return false;
  const Element& e = open_[open_.size() - 1 - fromTop];
  return e.Dav && e.Name == name;
}

void MultistatusReader::Start(std::string_view ns, std::string_view name) {
  if (open_.empty()) {
    // Only the root is checked; a second element at the top counts as not a multistatus even after
    // a proper first one.
    if (sawRoot_ || ns != "DAV:" || name != "multistatus") Fault(SyncSay::NotMultistatus);
    sawRoot_ = true;
  }
  // Once a fault is set, this and every later event is ignored, so the stack stays as it was.
  if (open_.size() >= 64) Fault(SyncSay::NestsTooDeep);
  if (fault_) return;
  open_.push_back({ns == "DAV:", std::string(name)});
  text_.clear();
  // Only a response directly under the root clears the per-response values, so one response's href
  // or ETag never carries into the next.
  if (Dav(0, "response") && open_.size() == 2) href_.clear(), etag_.clear(), status_.clear();
  // Each propstat starts empty, so an ETag is only judged by the status of its own propstat.
  if (Dav(0, "propstat")) propStatus_.clear(), propEtag_.clear();
}

void MultistatusReader::Text(std::string_view text) {
  if (fault_) return;
  if (text_.size() + text.size() > kMaxXmlText) {
    Fault(SyncSay::TextTooLong);
    return;
  }
  text_.append(text);
}

void MultistatusReader::End() {
  // An End after a fault, or one with nothing open, changes nothing.
  if (fault_ || open_.empty()) return;
  const std::size_t depth = open_.size();
  auto trimmed = [this] {
    const std::size_t a = text_.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return std::string();
    return text_.substr(a, text_.find_last_not_of(" \t\r\n") - a + 1);
  };
  // Depths count from the root at 1: response 2, its href, status and propstat 3, the propstat's
  // status and prop 4, getetag 5. sync-token is taken only directly under the root.
  if (depth == 3 && Dav(0, "href") && Dav(1, "response")) href_ = trimmed();
  else if (depth == 3 && Dav(0, "status") && Dav(1, "response")) status_ = trimmed();
  else if (depth == 2 && Dav(0, "sync-token")) token_ = trimmed();
  else if (depth == 4 && Dav(0, "status") && Dav(1, "propstat")) propStatus_ = trimmed();
  else if (depth == 5 && Dav(0, "getetag") && Dav(1, "prop") && Dav(2, "propstat")) propEtag_ = trimmed();
  else if (depth == 3 && Dav(0, "propstat")) {
    // Only an ETag under a 200 propstat is kept; a later such propstat in the same response
    // overwrites an earlier one.
    if (StatusOfLine(propStatus_) == 200 && !propEtag_.empty()) etag_ = propEtag_;
  } else if (depth == 2 && Dav(0, "response")) {
    const std::string name = MemberName(href_);
    // An href naming the collection itself gives an empty name and adds nothing; a response with
    // neither a 404 status nor an ETag is dropped too.
    if (!name.empty()) {
      if (members_.size() >= kMaxMembers) {
        Fault(SyncSay::TooManyEvents);
      } else if (StatusOfLine(status_) == 404) {
        members_.push_back({name, "", true});
      } else if (!etag_.empty()) {
        members_.push_back({name, etag_, false});
      }
    }
  }
  open_.pop_back();
  text_.clear();
}

std::string MultistatusReader::Finish(TDavListing& out) {
  // An answer with no root, or one still open at the end, fails even when no event faulted.
  if (!fault_ && !sawRoot_) Fault(SyncSay::NotMultistatus);
  if (!fault_ && !open_.empty()) Fault(SyncSay::EndsEarly);
  if (fault_) return SyncSentence(edition_, *fault_);
  out.Members = std::move(members_);
  out.Token = token_;
  return {};
}

}  // namespace zel
