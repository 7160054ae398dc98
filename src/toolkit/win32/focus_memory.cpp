/*
 * Remembers which child control had the focus when a window was deactivated and gives it back on
 * reactivation, or gives the focus to the fallback.
 */
#include "toolkit/win32/focus_memory.h"

namespace zel {

HWND TFocusMemory::Activated(HWND window, WORD state, HWND fallback) {
  if (state == WA_INACTIVE) {
    HWND focus = GetFocus();
    if (focus && IsChild(window, focus)) saved_ = focus;
    return nullptr;
  }
  HWND target = saved_ && IsWindow(saved_) && IsChild(window, saved_) ? saved_ : fallback;
  if (target) SetFocus(target);
  return target;
}

}  // namespace zel
