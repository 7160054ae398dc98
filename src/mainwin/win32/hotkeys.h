// The system-wide hotkeys of the ten commands, registered for the clock bar.
#pragma once

#include "core/win32/app_messages.h"

namespace zel {

struct TApp;

// Registers each enabled entry of ids 0-9; a refused key is reported once
// and switched off in the settings. Entries 10-30 are carried, never bound.
void RegisterHotkeys(TApp& app);
void UnregisterHotkeys(TApp& app);

// The menu command a hotkey id (0-9) runs.
TCommand HotkeyCommand(int id);

}  // namespace zel
