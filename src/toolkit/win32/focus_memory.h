// What every dialog-like window does on WM_ACTIVATE: the control that had
// the focus when the window was deactivated gets it back when the window is
// activated again (Alt+Tab back, a click on its caption), instead of the
// window itself keeping it.
#pragma once

#include <windows.h>

namespace zel {

class TFocusMemory {
 public:
  // Call after the default handling of WM_ACTIVATE with its WParam's low
  // word. `fallback` gets the focus when none was remembered (or it is gone).
  // Answers the control that has the focus now (nullptr on deactivation).
  HWND Activated(HWND window, WORD state, HWND fallback);

 private:
  HWND saved_ = nullptr;
};

}  // namespace zel
