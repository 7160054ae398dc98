/*
 * Lets the top-level window see key messages before their target does, and marks a key that window
 * has already seen so that the key is not handled twice.
 */
#include "toolkit/win32/key_offering.h"

namespace zel {

bool OfferKeyToTopLevel(const MSG& message) {
  if (message.message != WM_KEYDOWN && message.message != WM_KEYUP) return false;
  HWND window = message.hwnd;
  HWND parent = GetParent(window);
  // Example: a key aimed at a button directly inside a top-level window is sent after one step up.
  // A window ten steps below the top gives false.
  for (int stepsLeft = 10;;) {
    if (!parent)
      return SendMessageW(window, message.message, message.wParam, message.lParam) == 1;
    window = parent;
    parent = GetParent(parent);
    if (--stepsLeft == 0) return false;
  }
}

namespace {
// The key message being dispatched to the window the offer already gave it.
thread_local const MSG* redispatched = nullptr;
}  // namespace

void DispatchOffered(const MSG& message) {
  const bool key = message.message == WM_KEYDOWN || message.message == WM_KEYUP;
  const MSG* outer = redispatched;
  if (key && !GetParent(message.hwnd)) redispatched = &message;
  DispatchMessageW(&message);
  // The outer mark is restored rather than cleared, so a dispatch nested inside another keeps the
  // outer mark.
  redispatched = outer;
}

bool KeyAlreadyOffered(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  return redispatched && redispatched->hwnd == window && redispatched->message == msg &&
         redispatched->wParam == wParam && redispatched->lParam == lParam;
}

}  // namespace zel
