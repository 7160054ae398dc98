// The settings window MySetupWindow: eight pages of options and the
// uninstall panel. Every option changes the settings in memory at once;
// they reach the disk at exit.
#pragma once

namespace zel {

struct TApp;

// Opens the window, or brings the open one forward.
void OpenSettings(TApp& app);

}  // namespace zel
