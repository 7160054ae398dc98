/*
 * Splits a help file's bytes into lines, lists its "=" title lines and gathers the text under a
 * chosen title. HelpLines produces the lines that both of the others read.
 */
#include "setup/help_topics.h"

namespace zel {

std::string HelpTopicFile(int topic) {
  // Indexed by the THelpTopic numbers.
  static const char* const kNames[8] = {"w_setup", "w_dal",  "w_eedit", "w_meswin",
                                        "w_noteb", "w_pdlg", "w_odlg",  "w_flash"};
  if (topic < 0 || topic > 7) return {};
  return std::string(kNames[topic]) + ".txt";
}

std::vector<std::string> HelpLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : bytes) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else if (c != '\r') {
      line.push_back(c);
    }
  }
  // A trailing line end adds no empty last line, but empty lines inside the file are kept.
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::vector<std::string> HelpTitles(const std::vector<std::string>& lines) {
  std::vector<std::string> titles;
  for (const std::string& line : lines)
    if (!line.empty() && line[0] == '=') titles.push_back(line.size() > 1 ? line.substr(1) : "=");
  return titles;
}

std::string HelpTopicText(const std::vector<std::string>& lines, const std::string& title) {
  std::string text;
  bool inside = false;
  for (const std::string& line : lines) {
    // Empty lines neither end a topic nor enter its text.
    if (line.empty()) continue;
    // The close test runs before the append and the open test after it, so neither title line
    // lands in the text. Lines "=A", "x", "=B", "y", "=A", "z" with title "A" give "x\r\nz\r\n".
    if (inside && line[0] == '=') inside = false;
    if (inside) text += line + "\r\n";
    if (line == "=" + title) inside = true;
  }
  return text;
}

}  // namespace zel
