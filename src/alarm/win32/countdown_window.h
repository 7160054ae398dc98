// The full-screen reboot and shutdown countdown MyEndWin.
#pragma once

namespace zel {

struct TApp;

// Opens the countdown unless one is already counting (the first request wins).
void OpenCountdown(TApp& app, bool isShutdown);

}  // namespace zel
