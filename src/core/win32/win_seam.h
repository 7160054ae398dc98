// The Windows program's two seams. TWinSeam: the operating system, with
// message boxes that the main thread shows whatever thread asks, one at a
// time. TWinWindows: the window side, over the registry of open windows; the
// fired events' actions belong to a layer above and are installed at start.
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "seam/platform_seam.h"
#include "seam/window_side.h"

namespace zel {

class TWinSeam : public PlatformSeam {
 public:
  int ShowMessage(WindowRef owner, const std::string& text, const std::string& caption,
                  unsigned flags) override;
  WindowRef MainWindow() override;
  void ShowBoxFromTicker(const std::string& text, const std::string& caption,
                         unsigned flags) override;

  // Asks the main thread to show a box (owned by the main window or by
  // nobody); the caller does not wait. A box just like one still waiting
  // (or on the screen) is dropped.
  void ShowLater(bool owned, const std::string& text, const std::string& caption,
                 unsigned flags);
  // On the main thread: shows the boxes other threads asked for, one after
  // the other. A call made while a box of the queue is open (its modal loop
  // dispatches the next request) returns at once: the open box's turn ends
  // first.
  void ShowQueuedBoxes();

  // The ticker's pause between passes: kTickerPassMs. Only a test build of
  // the program shortens it.
  virtual unsigned TickerPassMs();

 private:
  struct Box {
    bool Owned;
    std::string Text, Caption;
    unsigned Flags;
    bool operator==(const Box&) const = default;
  };

  std::mutex boxesLock_;
  std::vector<Box> boxes_;       // waiting, in order
  std::optional<Box> showing_;   // the one on the screen
};

// The program's OS seam. Its own object file, so that a test build of the
// program can link a seam of its own in its place.
TWinSeam& ProgramSeam();

class TWinWindows : public WindowSide {
 public:
  // A fired event's action, through the application's hook.
  void RunAction(int slot, const TEventRec& event, FireForm form) override;
  void PostShowReminders() override;
  bool EditorOpen() override;
  void PostEditorReload() override;
  void SendEditorDelete() override;
  bool EventDialogOpen() override;
  bool DialogEditsSlot(int slot) override;
  void RepaintClock() override;
  void PostShutdownRun() override;
  void PostCountdownTick() override;
  std::vector<std::string> HeldSoundFiles() override;
};

}  // namespace zel
