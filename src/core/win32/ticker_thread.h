// The ticker thread TGt: a Win32 thread around the portable ticker's passes.
#pragma once

namespace zel {

struct TApp;

// The pause between the ticker's passes, about a second. The reboot and
// shutdown countdowns count passes, not seconds: a shorter pass shortens
// them too.
inline constexpr unsigned kTickerPassMs = 1000;

// Creates the thread suspended and resumes it; it ends the program with
// the orderly exit once Quitting is set.
void StartTicker(TApp& app);
// Ends the ticker's wait between passes at once (Quitting is already set).
void WakeTicker();

}  // namespace zel
