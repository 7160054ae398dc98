/*
 * Serializes the sync state as tab-separated lines: a header, a url line, a token line, one entry
 * line per resource and a closing end line. The parser accepts only this exact shape, so a text
 * cut off before end is damaged rather than read in part. Tabs and line ends in stored texts
 * become spaces on writing, which keeps the split by newline and by tab unambiguous. The digests
 * are 64-bit FNV-1a, taken over a record's exchange line or over the table's raw bytes.
 */
#include "calsync/sync_state.h"

#include <cstdio>

#include "events/exchange.h"
#include "toolkit/whole_file.h"

namespace zel {
namespace {

constexpr const char* kHeader = "zelmora caldav sync state 1";
constexpr SaveSteps kStateSteps{"[Rewrite Sync State]", "[Write Sync State]",
                                "[Close Sync State]", true};

// A field never holds a tab or a line end: a server's text that would is
// written without them.
std::string Field(const std::string& s) {
  std::string out = s;
  for (char& c : out)
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  return out;
}

std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    std::size_t tab = line.find('\t', start);
    parts.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) return parts;
    start = tab + 1;
  }
}

// Accepts lowercase digits only, so an uppercase hex digit fails, and at most sixteen digits,
// which fit in 64 bits in either base. For example, "00000000000000ff" in base 16 gives 255, and
// "5" in base 10 against a max of 4 fails.
bool ParseNumber(const std::string& s, int base, std::uint64_t max, std::uint64_t& out) {
  if (s.empty() || s.size() > 16) return false;
  out = 0;
  for (char c : s) {
    int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : 99;
    if (d >= base) return false;
    out = out * base + static_cast<std::uint64_t>(d);
  }
  return out <= max;
}

// FNV-1a.
std::uint64_t BytesDigest(const void* data, std::size_t size) {
  std::uint64_t h = 14695981039346656037ull;
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) {
    h ^= bytes[i];
    h *= 1099511628211ull;
  }
  return h;
}

}  // namespace

std::uint64_t RecordDigest(const TEventRec& e) {
  // The exchange line: every field in its canonical form (booleans as
  // booleans, texts to their length), which an iCalendar round trip keeps.
  const std::string line = EventToLine(e);
  return BytesDigest(line.data(), line.size());
}

std::uint64_t TableBytesDigest(const TWorkRecord& work) {
  // Hashes the bytes of the Events member in place, with no formatting per record.
  return BytesDigest(&work.Events, sizeof work.Events);
}

std::string SyncStateText(const TSyncState& s) {
  std::string out = std::string(kHeader) + "\nurl\t" + Field(s.Url) + "\ntoken\t" + Field(s.Token) + "\n";
  for (const TSyncEntry& e : s.Entries) {
    char digest[17];
    // Always sixteen lowercase hex digits, which is exactly the form the parser's length check and
    // ParseNumber accept.
    std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(e.Digest));
    out += "entry\t" + std::to_string(e.Slot) + "\t" + digest + "\t" + Field(e.Name) + "\t" +
           Field(e.Uid) + "\t" + Field(e.ETag) + "\t" + Field(e.Note) + "\n";
  }
  return out + "end\n";
}

bool ParseSyncState(const std::string& text, TSyncState& out) {
  out = TSyncState{};
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t nl = text.find('\n', start);
    if (nl == std::string::npos) return false;  // cut short
    lines.push_back(text.substr(start, nl - start));
    start = nl + 1;
  }
  // Four lines is the least a file can have: header, url, token and end, with no entries.
  if (lines.size() < 4 || lines[0] != kHeader || lines.back() != "end") return false;
  auto one = [](const std::string& line, const char* key, std::string& value) {
    std::vector<std::string> p = SplitTabs(line);
    if (p.size() != 2 || p[0] != key) return false;
    value = p[1];
    return true;
  };
  if (!one(lines[1], "url", out.Url) || !one(lines[2], "token", out.Token)) return false;
  // Entry lines run from the fourth line up to the one before end. Each needs seven fields, a slot
  // from 0 to kSlotCount and a non-empty name.
  for (std::size_t i = 3; i + 1 < lines.size(); ++i) {
    std::vector<std::string> p = SplitTabs(lines[i]);
    std::uint64_t slot = 0, digest = 0;
    if (p.size() != 7 || p[0] != "entry" || !ParseNumber(p[1], 10, kSlotCount, slot) ||
        p[2].size() != 16 || !ParseNumber(p[2], 16, ~0ull, digest) || p[3].empty())
      return false;
    out.Entries.push_back({static_cast<int>(slot), p[3], p[4], p[5], digest, p[6]});
  }
  return true;
}

SyncStateLoad LoadSyncState(OsSeam& os, const std::string& path, const std::string& url,
                            TSyncState& out) {
  out = TSyncState{};
  out.Url = url;
  std::string text;
  if (!ReadFileBytes(os, path, text)) return SyncStateLoad::Missing;
  TSyncState read;
  // A damaged file is kept aside, and the caller starts from the empty state for url.
  if (!ParseSyncState(text, read)) {
    KeepAside(os, path);
    return SyncStateLoad::Damaged;
  }
  // A well-formed file of another collection still counts as Loaded, but its entries are dropped.
  if (read.Url == url) out = std::move(read);
  return SyncStateLoad::Loaded;
}

bool SaveSyncState(OsSeam& os, const std::string& path, const TSyncState& state) {
  return !SaveWholeFileQuietly(os, path, SyncStateText(state), kStateSteps).empty();
}

bool ForgetSyncState(OsSeam& os, const std::string& path) {
  // Any other result from RemoveFile fails only if FileStamp still sees the file.
  if (os.RemoveFile(path) == 0) return false;
  return os.FileStamp(path) >= 0;  // a file that was not there is forgotten too
}

std::string SyncStatePath(const std::string& workFile) { return workFile + ".sync"; }

}  // namespace zel
