// The reminder window MyMesWin: the reminder history, blinking until the
// user accepts (clears) or closes it.
#pragma once

#include "toolkit/win32/control_helpers.h"

namespace zel {

struct TApp;

// Closes an open reminder window, then opens a fresh one on top.
void OpenReminderWindow(TApp& app);

// The picture buttons' click areas in the window's client coordinates (an
// area's edges count as inside), and the places of their pictures.
inline constexpr TRect kReminderOkArea{459, 279, 81, 28};
inline constexpr TRect kReminderCancelArea{459, 250, 81, 20};
inline constexpr TRect kReminderHelpArea{459, 10, 81, 20};
inline constexpr TRect kReminderList{10, 10, 440, 304};

}  // namespace zel
