// The program's help files: one text file per window in help\, divided into
// titled topics. Lines starting with "=" are titles, the non-empty lines
// after one are its text; lines before the first title belong to none.
// Texts are the file's code-page bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zel {

// The topic files by the number the windows ask for.
enum THelpTopic : int {
  kHelpSettings = 0,      // w_setup
  kHelpEventDialog = 1,   // w_dal
  kHelpEditor = 2,        // w_eedit
  kHelpReminder = 3,      // w_meswin
  kHelpNotebook = 4,      // w_noteb
  kHelpPerson = 5,        // w_pdlg
  kHelpOrganization = 6,  // w_odlg
  kHelpFlash = 7,         // w_flash
};

// The file name of a topic number with its ".txt", or "" for a number
// outside 0..7.
std::string HelpTopicFile(int topic);

// A file's lines without their line ends (LF, CR LF; any CR is dropped); a
// last line without an end counts when it is not empty.
std::vector<std::string> HelpLines(std::string_view bytes);

// The titles in file order ("=" alone is the title "=").
std::vector<std::string> HelpTitles(const std::vector<std::string>& lines);
// The text of every occurrence of `title`, each line ending in CR LF.
std::string HelpTopicText(const std::vector<std::string>& lines, const std::string& title);

}  // namespace zel
