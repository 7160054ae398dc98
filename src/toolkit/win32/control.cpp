/*
 * Keeps a process-wide map from control handles to their wrappers, so that Of can find the wrapper
 * a handle belongs to.
 */
#include "toolkit/win32/control.h"

#include "toolkit/win32/handle_map.h"

namespace zel {
namespace {

THandleMap<TControl>& Wrappers() {
  static THandleMap<TControl> wrappers;
  return wrappers;
}

}  // namespace

TControl::~TControl() { DetachControl(); }

// Detaching first drops any earlier handle's entry, so a wrapper is mapped under at most one
// handle.
void TControl::AttachControl(HWND control) {
  DetachControl();
  Handle = control;
  if (Handle) Wrappers().Set(Handle, this);
}

void TControl::DetachControl() {
  if (Handle) Wrappers().Erase(Handle, this);
  Handle = nullptr;
}

TControl* TControl::Of(HWND control) {
  return control ? Wrappers().Get(control) : nullptr;
}

}  // namespace zel
