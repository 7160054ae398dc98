/*
 * Checks the help helpers: HelpLines splits a help file's bytes into lines, HelpTitles and
 * HelpTopicText read the =Title sections out of those lines, and HelpTopicFile maps a window's
 * help number to its file name.
 */
#include "setup/help_topics.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

// Lines before the first title belong to no topic. A bare "=" is listed as the title "=".
// HelpTopicText joins every section with exactly that title, skips empty lines, and ends each line
// with CRLF.
TEST(HelpTopics, TitlesAndTopicTextsSkipEmptyLinesAndJoinRepeatedTitles) {
  const std::vector<std::string> lines = {"before",   "=Start", "Line one", "", "Line two",
                                          "=Next",    "Other",  "=Start",  "More", "="};
  EXPECT_EQ(HelpTitles(lines), (std::vector<std::string>{"Start", "Next", "Start", "="}));
  EXPECT_EQ(HelpTopicText(lines, "Start"), "Line one\r\nLine two\r\nMore\r\n");
  EXPECT_EQ(HelpTopicText(lines, "Next"), "Other\r\n");
  EXPECT_EQ(HelpTopicText(lines, "Missing"), "");
  EXPECT_EQ(HelpTopicText(lines, "start"), "");  // letter case counts
}

TEST(HelpTopics, FileLinesEndAtLfOrCrLfAndALastLineCounts) {
  const struct {
    const char* bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"=A\r\ntext\r\n", {"=A", "text"}},
      {"=A\ntext", {"=A", "text"}},
      {"one\r\n\r\ntwo\n", {"one", "", "two"}},
      {"cr\rinside\n", {"crinside"}},
  };
  // A line ends at LF, with an optional CR before it. A CR anywhere else is dropped ("cr\rinside"
  // gives "crinside"). Text after the last LF is a line, but a final LF adds no empty line, and
  // empty input has no lines.
  for (const auto& c : cases) EXPECT_EQ(HelpLines(c.bytes), c.lines) << c.bytes;
}

TEST(HelpTopics, EachWindowsNumberNamesItsFile) {
  const struct {
    int topic;
    const char* file;
  } cases[] = {{kHelpSettings, "w_setup.txt"},     {kHelpEventDialog, "w_dal.txt"},
               {kHelpEditor, "w_eedit.txt"},       {kHelpReminder, "w_meswin.txt"},
               {kHelpNotebook, "w_noteb.txt"},     {kHelpPerson, "w_pdlg.txt"},
               {kHelpOrganization, "w_odlg.txt"},  {kHelpFlash, "w_flash.txt"},
               {-1, ""},                           {8, ""}};
  // Numbers outside the table, here -1 and 8, give an empty file name.
  for (const auto& c : cases) EXPECT_EQ(HelpTopicFile(c.topic), c.file) << c.topic;
  EXPECT_EQ(kHelpReminder, 3);  // the number other windows and tests ask for
}

}  // namespace
}  // namespace zel
