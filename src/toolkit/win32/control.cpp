#include "toolkit/win32/control.h"

namespace zel {
namespace {

const wchar_t kControlProp[] = L"Zelmora.Control";

}  // namespace

TControl::~TControl() { DetachControl(); }

void TControl::AttachControl(HWND control) {
  DetachControl();
  Handle = control;
  if (Handle) SetPropW(Handle, kControlProp, this);
}

void TControl::DetachControl() {
  if (Handle && IsWindow(Handle) && GetPropW(Handle, kControlProp) == this)
    RemovePropW(Handle, kControlProp);
  Handle = nullptr;
}

TControl* TControl::Of(HWND control) {
  return control ? static_cast<TControl*>(GetPropW(control, kControlProp)) : nullptr;
}

}  // namespace zel
