// Windows that exist at most once (the clock bar, the reminder window, the
// help window...). Each kind has a slot in the application's registry of
// open windows; the window itself publishes itself there once it exists and
// clears the slot when it goes, so no window repeats that bookkeeping.
//
// Adding a window (the event editor is the model):
// - a TWindowSlot for it in TApp (core/win32/win_app.h);
// - a class on TSingleWindow whose constructor lists its Bind* handlers,
//   whose CreateParams calls TSingleWindow::CreateParams (its direct base)
//   first, and whose CreateControls makes the controls;
// - one open function that calls OpenSingle and then RaiseWindow on it, so
//   a second request brings the open window forward.
// The base binds WM_NCDESTROY to clear the slot and seals it: a subclass
// that needs to act when its window goes does so in its WM_DESTROY or its
// destructor.
#pragma once

#include <windows.h>

#include <atomic>
#include <utility>

#include "toolkit/win32/lite_window.h"

namespace zel {

class TSingleWindow;

// One window kind's entry. Only the main thread writes it; other threads
// (the ticker posting to a window, the hint thread) read Open and Handle.
struct TWindowSlot {
  std::atomic<bool> Open{false};
  std::atomic<HWND> Handle{nullptr};
  TSingleWindow* Object = nullptr;  // main thread only

  // The window while it is open, else nullptr; for any thread.
  HWND OpenHandle() const { return Open.load() ? Handle.load() : nullptr; }
};

class TSingleWindow : public TLiteWindow {
 public:
  // `owner` becomes the window's parent (or owner) when it is created.
  TSingleWindow(TWindowSlot& slot, HWND owner);

  // Creates the window (TLiteWindow::Create), then publishes the object,
  // the handle and, last, the open flag.
  void Open();
  TWindowSlot& Slot() const { return slot_; }

 protected:
  // Clears the slot (the open flag first), then releases the window.
  void Release() override;

 private:
  void OnNcDestroy(TMessage& message);
  void ClearSlot();

  TWindowSlot& slot_;
  HWND owner_;
};

// The slot's open window, or a new one of class W made from `args` and
// opened. `created` tells which.
template <class W, class... Args>
W& OpenSingle(TWindowSlot& slot, bool& created, Args&&... args) {
  created = slot.Object == nullptr;
  if (!created) return static_cast<W&>(*slot.Object);
  auto* window = new W(std::forward<Args>(args)...);
  window->Open();
  return *window;
}

template <class W, class... Args>
W& OpenSingle(TWindowSlot& slot, Args&&... args) {
  bool created = false;
  return OpenSingle<W>(slot, created, std::forward<Args>(args)...);
}

// Restores a minimised window, brings it to the top and makes it the
// foreground window: what the open-or-raise operations do with the window
// they opened or found.
void RaiseWindow(HWND window);

}  // namespace zel
