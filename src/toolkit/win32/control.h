// A wrapper object that owns one child control and takes the control's own
// notifications. The window system sends a control's WM_COMMAND and
// WM_NOTIFY to its parent window; the parent's Dispatch (TLiteFrame) hands
// them to the wrapper first, and only what the wrapper leaves reaches the
// parent's handlers. List and tree views built on this keep their own
// notification handling beside their own operations.
#pragma once

#include <windows.h>

#include "toolkit/win32/lite_window.h"

namespace zel {

class TControl {
 public:
  TControl() = default;
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;
  virtual ~TControl();

  // Makes `control` this wrapper's control; its notifications reach
  // OnCommand and OnNotify from then on.
  void AttachControl(HWND control);
  // The control's notifications go to its parent's handlers again.
  void DetachControl();

  // The wrapper of a control, or nullptr.
  static TControl* Of(HWND control);

  // True when the wrapper took the notification; `result` is then the
  // parent's answer to WM_NOTIFY.
  virtual bool OnCommand(const TCommandArgs&) { return false; }
  virtual bool OnNotify(const TNotifyArgs&, LRESULT& /*result*/) { return false; }

  HWND Handle = nullptr;
};

}  // namespace zel
