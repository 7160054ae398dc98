/*
 * Writes and reads the sync settings file: a fixed header line, then url=, user= and interval=
 * lines, each ending in a newline. Saving refuses any value the reader would reject, so a file
 * written here always parses back. Loading parses into a local copy and hands it out only when the
 * whole file is good; otherwise it resets to the defaults and keeps the file aside.
 */
#include "calsync/sync_settings.h"

#include <algorithm>
#include <iterator>

namespace zel {
namespace {

constexpr const char* kHeader = "zelmora caldav settings 1";
constexpr SaveSteps kSettingsSteps{"[Rewrite Sync Settings]", "[Write Sync Settings]",
                                   "[Close Sync Settings]", true};

bool KnownInterval(int minutes) {
  return std::find(std::begin(kSyncIntervals), std::end(kSyncIntervals), minutes) !=
         std::end(kSyncIntervals);
}

// A value is one line: a line end inside would make another key.
bool OneLine(const std::string& s) { return s.find_first_of("\r\n") == std::string::npos; }

}  // namespace

std::string SyncSettingsText(const TSyncSettings& s) {
  return std::string(kHeader) + "\nurl=" + s.Url + "\nuser=" + s.User +
         "\ninterval=" + std::to_string(s.IntervalMinutes) + "\n";
}

bool ParseSyncSettings(const std::string& text, TSyncSettings& out) {
  TSyncSettings read;
  bool url = false, user = false, interval = false;
  std::size_t at = 0;
  bool first = true;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) return false;  // cut short
    std::string line = text.substr(at, end - at);
    at = end + 1;
    // A trailing carriage return is dropped, so a file whose lines end in CR LF reads the same.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (first) {
      if (line != kHeader) return false;
      first = false;
      continue;
    }
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos) return false;
    const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
    // Each key is taken once: a second url line, an unknown key or a line without '=' makes the
    // whole file damaged. The value is everything after the first '=', so it may itself hold '='.
    if (key == "url" && !url) {
      read.Url = value;
      url = true;
    } else if (key == "user" && !user) {
      read.User = value;
      user = true;
    } else if (key == "interval" && !interval) {
      // At most four digits and no sign, so stoi cannot overflow; "0015" reads as 15, and 20 then
      // fails the known-interval check.
      if (value.empty() || value.size() > 4 ||
          value.find_first_not_of("0123456789") != std::string::npos)
        return false;
      read.IntervalMinutes = std::stoi(value);
      if (!KnownInterval(read.IntervalMinutes)) return false;
      interval = true;
    } else {
      return false;
    }
  }
  // An empty text never gets past the header stage and fails here, as does a file that lacks any
  // of the three keys.
  if (first || !url || !user || !interval) return false;
  out = read;
  return true;
}

SyncSettingsLoad LoadSyncSettings(OsSeam& os, const std::string& path, TSyncSettings& out,
                                  AsideResult* aside) {
  out = TSyncSettings{};
  std::string text;
  if (!ReadFileBytes(os, path, text)) return SyncSettingsLoad::Missing;
  if (!ParseSyncSettings(text, out)) {
    out = TSyncSettings{};
    const AsideResult kept = KeepAside(os, path);
    if (aside) *aside = kept;
    return SyncSettingsLoad::Damaged;
  }
  return SyncSettingsLoad::Loaded;
}

bool SaveSyncSettings(OsSeam& os, const std::string& path, const TSyncSettings& settings) {
  // Values that could not be read back count as a failure before anything is written.
  if (!OneLine(settings.Url) || !OneLine(settings.User) || !KnownInterval(settings.IntervalMinutes))
    return true;
  return !SaveWholeFileQuietly(os, path, SyncSettingsText(settings), kSettingsSteps).empty();
}

std::string SyncSettingsPath(const std::string& workFile) {
  const std::size_t slash = workFile.find_last_of("\\/");
  // Cuts after the last slash or backslash: "C:\cal\work.dat" gives "C:\cal\caldav.txt", and a
  // bare name gives "caldav.txt".
  return (slash == std::string::npos ? std::string() : workFile.substr(0, slash + 1)) + "caldav.txt";
}

}  // namespace zel
