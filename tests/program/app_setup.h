// The application object of this process made ready for the program's
// windows: module, shared GDI objects, popup menu, icons, screen size, and
// the help folder of the edition's install folder. Made once.
#pragma once

#include "core/win32/win_app.h"

namespace zel::test {

TApp& WindowApp();

// Handles what is queued for this thread's windows.
void PumpMessages();

}  // namespace zel::test
