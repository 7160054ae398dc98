// The help window MyHelpWindow: the titles of one topic file of help\ and
// the text of the chosen title (the file format: setup/help_topics.h).
#pragma once

namespace zel {

struct TApp;

// Opens the window (or raises the open one) and shows the titles of the
// topic file of that number (THelpTopic). Other numbers show nothing new.
void OpenHelp(TApp& app, int topic);

}  // namespace zel
