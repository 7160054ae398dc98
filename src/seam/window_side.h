// What the event engine asks of the windows: running a fired event's
// action, the reminder window, the event editor and the event dialog, the
// clock bar and the countdown. The Windows program implements it over its
// windows; everything without windows uses TQuietWindowSide.
#pragma once

#include <string>
#include <vector>

namespace zel {

struct TEventRec;

// How a pass fired an event.
enum class FireForm { Scan, CatchUp, Eve, Midnight };

class WindowSide {
 public:
  virtual ~WindowSide() = default;

  // Carries out a fired event's action (the window side checks its switches).
  virtual void RunAction(int slot, const TEventRec& event, FireForm form) = 0;
  // Posts "open the reminder window" to the main window.
  virtual void PostShowReminders() = 0;
  // The event editor: whether it is open, a reload request, and its "delete
  // the rows the user confirmed now" (sent: waits until done).
  virtual bool EditorOpen() = 0;
  virtual void PostEditorReload() = 0;
  virtual void SendEditorDelete() = 0;
  // The event dialog: whether it is open, and whether it edits slot `slot`.
  virtual bool EventDialogOpen() = 0;
  virtual bool DialogEditsSlot(int slot) = 0;
  // Sends (and waits for) a repaint of the clock bar while it exists.
  virtual void RepaintClock() = 0;
  // Posts the main window its "run the orderly end" (a countdown ran out).
  virtual void PostShutdownRun() = 0;
  // Posts the countdown window one second, while it is open.
  virtual void PostCountdownTick() = 0;
  // The sound files the windows hold that no stored event may name yet: the
  // open event dialog's and the one being recorded (names with extension,
  // in the edition's page).
  virtual std::vector<std::string> HeldSoundFiles() = 0;
};

// No windows at all: nothing is open, every request is dropped.
class TQuietWindowSide : public WindowSide {
 public:
  void RunAction(int, const TEventRec&, FireForm) override {}
  void PostShowReminders() override {}
  bool EditorOpen() override { return false; }
  void PostEditorReload() override {}
  void SendEditorDelete() override {}
  bool EventDialogOpen() override { return false; }
  bool DialogEditsSlot(int) override { return false; }
  void RepaintClock() override {}
  void PostShutdownRun() override {}
  void PostCountdownTick() override {}
  std::vector<std::string> HeldSoundFiles() override { return {}; }
};

}  // namespace zel
