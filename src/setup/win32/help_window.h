// The help window MyHelpWindow: the titles of one topic file of help\ and
// the text of the chosen title (the file format: setup/help_topics.h).
#pragma once

#include <windows.h>

#include <string>

namespace zel {

struct TApp;

// Opens the window (or raises the open one) and shows the titles of the
// topic file of that number (THelpTopic). Other numbers show nothing new.
void OpenHelp(TApp& app, int topic);

// The product's home page and the author's mail, for when the link files of
// the help folder cannot be started.
inline constexpr char kHomePageAddress[] = "https://zelmora.example.org/";
inline constexpr char kAuthorMailAddress[] = "mailto:author@zelmora.example.org";

// Starts a file or an address through the shell; false when that failed.
bool ShellOpen(HWND owner, const std::string& path, int show);
// The help folder's homep.url, or else the home page itself.
void HomePageFallback(HWND owner, const std::string& helpDir);

}  // namespace zel
