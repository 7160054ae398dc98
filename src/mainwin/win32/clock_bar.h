// The clock bar MyMain: the program's one permanent window and its message
// hub (reminders, countdowns, sounds, the orderly end, hotkeys, the menu).
#pragma once

#include "core/win32/app_messages.h"

namespace zel {

struct TApp;

// Creates the bar at its stored place (brought back onto the primary
// screen's work area when that place lies on no monitor).
void CreateClockBar(TApp& app);

// A menu command, as menu items and hotkeys run it.
void RunCommand(TApp& app, TCommand command);

}  // namespace zel
