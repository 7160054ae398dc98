#include "toolkit/win32/single_window.h"

namespace zel {

TSingleWindow::TSingleWindow(TWindowSlot& slot, HWND owner) : slot_(slot), owner_(owner) {
  // The slot is cleared there; a subclass cannot bind it over.
  BindSealed(WM_NCDESTROY, &TSingleWindow::OnNcDestroy);
}

void TSingleWindow::Open() {
  Create(owner_);
  slot_.Object = this;
  slot_.Handle = Handle;
  slot_.Open = true;
}

void TSingleWindow::ClearSlot() {
  if (slot_.Object != this) return;
  slot_.Open = false;
  slot_.Handle = nullptr;
  slot_.Object = nullptr;
}

void TSingleWindow::Release() {
  ClearSlot();
  TLiteWindow::Release();
}

// A window the system destroys without its object (its owner went first)
// is no longer open either.
void TSingleWindow::OnNcDestroy(TMessage& message) {
  ClearSlot();
  DefaultHandler(message);
}

void RaiseWindow(HWND window) {
  if (IsIconic(window)) ShowWindow(window, SW_SHOWNORMAL);
  BringWindowToTop(window);
  SetForegroundWindow(window);
}

}  // namespace zel
