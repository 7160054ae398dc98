/*
 * Implements the two seams over the application object. A message box asked for off the main
 * thread goes into a queue guarded by boxesLock_. A posted kMsgShowBoxes then makes the main
 * thread drain that queue one box at a time. A box equal to one that is waiting or showing is
 * dropped. The window side reads the registry of open windows and posts or sends the matching
 * messages, with Main.Handle as the hub.
 */
#include "core/win32/win_seam.h"

#include <windows.h>

#include <algorithm>

#include "core/win32/ticker_thread.h"
#include "core/win32/win_app.h"

namespace zel {

int TWinSeam::ShowMessage(WindowRef owner, const std::string& text, const std::string& caption,
                          unsigned flags) {
  TApp& app = App();
  // While the session ends, no box is shown and the answer is always kIdOk.
  if (app.SessionEnding) return kIdOk;
  // Off the main thread a waiting box would stop the scans: the main thread
  // shows it instead. Once the orderly end runs nothing waits any more.
  if (!OnMainThread() && !app.ShutDownDone) {
    // The caller gets kIdOk at once, whatever the user later picks in the box.
    ShowLater(owner != 0, text, caption, flags);
    return kIdOk;
  }
  HWND window = reinterpret_cast<HWND>(owner);
  // A closed owner window is replaced by no owner, so the box still shows.
  if (window && !IsWindow(window)) window = nullptr;
  return MessageBoxW(window, Wide(text).c_str(), Wide(caption).c_str(), flags);
}

void TWinSeam::ShowBoxFromTicker(const std::string& text, const std::string& caption,
                                 unsigned flags) {
  ShowLater(true, text, caption, flags);
}

void TWinSeam::ShowLater(bool owned, const std::string& text, const std::string& caption,
                         unsigned flags) {
  TApp& app = App();
  if (app.SessionEnding) return;
  const Box box{owned, text, caption, flags};
  {
    std::lock_guard<std::mutex> g(boxesLock_);
    auto same = [&](const Box& b) { return b == box; };
    if (std::any_of(boxes_.begin(), boxes_.end(), same) || showing_ == box) return;
    boxes_.push_back(box);
  }
  PostMessageW(app.Main.Handle, kMsgShowBoxes, 0, 0);
}

void TWinSeam::ShowQueuedBoxes() {
  for (;;) {
    Box box;
    {
      std::lock_guard<std::mutex> g(boxesLock_);
      // A nested call from the open box's modal loop sees showing_ and returns. The outer loop
      // then picks up whatever was queued in the meantime.
      if (showing_ || boxes_.empty()) return;
      box = boxes_.front();
      boxes_.erase(boxes_.begin());
      showing_ = box;
    }
    // The lock is released while the box is on screen, so other threads can keep queueing. During
    // session end the queue is drained without showing anything.
    if (!App().SessionEnding)
      MessageBoxW(box.Owned ? App().Main.Handle.load() : nullptr, Wide(box.Text).c_str(),
                  Wide(box.Caption).c_str(), box.Flags);
    std::lock_guard<std::mutex> g(boxesLock_);
    showing_.reset();
  }
}

unsigned TWinSeam::TickerPassMs() { return kTickerPassMs; }

WindowRef TWinSeam::MainWindow() {
  return reinterpret_cast<WindowRef>(App().Main.Handle.load());
}

// The slot and the fire form are not used; the action always runs as a real firing, never as a
// trial.
void TWinWindows::RunAction(int, const TEventRec& event, FireForm) {
  TApp& app = App();
  if (app.Hooks.RunAction) app.Hooks.RunAction(app, event, false);
}

void TWinWindows::PostShowReminders() { PostMessageW(App().Main.Handle, kMsgShowReminders, 0, 0); }

// The editor and the event dialog, as their registry entries tell; a
// message to a window that closed meanwhile is lost harmlessly.
bool TWinWindows::EditorOpen() { return App().Editor.Open; }
void TWinWindows::PostEditorReload() {
  if (App().Editor.Open) PostMessageW(App().Editor.Handle, kMsgEditorReload, 0, 0);
}
void TWinWindows::SendEditorDelete() {
  if (App().Editor.Open) SendMessageW(App().Editor.Handle, kMsgEditorDelete, 0, 0);
}
bool TWinWindows::EventDialogOpen() { return App().EventDialog.Open; }
bool TWinWindows::DialogEditsSlot(int slot) {
  // Slot 0 stands for a new event or no dialog, and never matches.
  return slot != 0 && App().EventDialog.Open && App().DialogSlot == slot;
}

void TWinWindows::RepaintClock() {
  if (App().Main.Open) SendMessageW(App().Main.Handle, WM_PAINT, 0, 0);
}

void TWinWindows::PostShutdownRun() { PostMessageW(App().Main.Handle, kMsgSystemEnd, 2, 0); }

void TWinWindows::PostCountdownTick() {
  if (App().Countdown.Open) PostMessageW(App().Countdown.Handle, kMsgCountdownSecond, 0, 0);
}

std::vector<std::string> TWinWindows::HeldSoundFiles() {
  std::vector<std::string> held;
  for (const TWindowSlot* slot : {&App().EventDialog, &App().Recorder}) {
    std::string name;
    if (HWND window = slot->OpenHandle())
      SendMessageW(window, kMsgHeldSoundFile, 0, reinterpret_cast<LPARAM>(&name));
    if (!name.empty()) held.push_back(name);
  }
  return held;
}

}  // namespace zel
