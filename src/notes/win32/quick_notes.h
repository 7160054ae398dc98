// The quick-notes window: catches the clipboard's text into a note, files
// it on top of the running notes file or saves it under its subject.
#pragma once

namespace zel {

struct TApp;

// Opens the window (which catches the clipboard), or brings the open one
// forward and catches the clipboard again.
void OpenFlash(TApp& app);

}  // namespace zel
