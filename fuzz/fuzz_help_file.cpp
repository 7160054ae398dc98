// Any help topic file: its lines are the file without line ends, its titles
// are its title lines, and picking a title shows the non-empty lines of
// every section headed "=" + that title, in file order, each ending in CR LF
// (so the title "=" shows the sections headed "==", and a section headed by
// a bare "=" is never shown). Checked by gathering the sections in one pass.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_app.h"
#include "setup/help_topics.h"

using zel::fuzz::Check;

namespace {

// Titles picked per input: each pick scans the whole file.
constexpr std::size_t kPicks = 64;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> lines = zel::HelpLines(bytes);

  // The lines put together again are the file without its CRs.
  std::string joined, plain;
  for (char c : bytes)
    if (c != '\r') plain += c;
  for (const std::string& line : lines) {
    Check(line.find_first_of("\r\n") == std::string::npos);
    joined += line + '\n';
  }
  if (!plain.empty() && plain.back() != '\n') joined.pop_back();
  Check(joined == plain);

  // Titles, and the text each title's sections hold.
  std::vector<std::string> titles;
  std::map<std::string, std::string> texts;
  std::string* section = nullptr;
  for (const std::string& line : lines) {
    if (line.empty()) continue;
    if (line[0] == '=') {
      titles.push_back(line == "=" ? "=" : line.substr(1));
      section = line == "=" ? nullptr : &texts[line.substr(1)];
      continue;
    }
    if (section) *section += line + "\r\n";
  }
  Check(zel::HelpTitles(lines) == titles);

  std::set<std::string> picked;
  for (const std::string& title : titles) {
    if (picked.size() == kPicks) break;
    if (!picked.insert(title).second) continue;
    Check(zel::HelpTopicText(lines, title) == texts[title]);
  }
  // A title the file does not have shows nothing.
  if (!texts.count("?")) Check(zel::HelpTopicText(lines, "?").empty());
  return 0;
}
