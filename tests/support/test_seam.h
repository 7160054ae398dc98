// Seams for the tests: real files (in a temporary folder), a clock the test
// sets, message boxes recorded and answered, files the system refuses to
// replace, and a window side that records what the engine asked of it.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "events/event_record.h"
#include "events/event_store.h"
#include "seam/platform_seam.h"
#include "seam/window_side.h"
#include "support/make_event.h"

namespace zel::test {

struct ShownBox {
  std::string Text, Caption;
  unsigned Flags;
};

struct Firing {
  int Slot;
  FireForm Form;
  TEventRec ClockShown;  // the current minute of the watched store meanwhile
};

// Both seams in one object, so that a test reads everything in one place.
class TestSeam : public PlatformSeam, public TQuietWindowSide {
 public:
  // --- the operating system ---
  LocalTime Clock{2005, 3, 7, 9, 5, 0};
  std::vector<ShownBox> Boxes;
  std::vector<int> Answers;  // answers to the next boxes; kIdOk/kIdYes when empty
  std::set<std::string> Unwritable;  // files whose replacement the system refuses
  bool NoNewFiles = false;           // the system refuses to create any file
  std::set<std::string> Locked;      // files another program holds: no open succeeds
  // Told of every file opened, before it is.
  std::function<void(const std::string& path, const char* mode)> OnOpen;

  LocalTime Now() override { return Clock; }
  std::FILE* OpenStream(const std::string& path, const char* mode) override;
  int CommitFile(const std::string& temp, const std::string& target) override;
  int ShowMessage(WindowRef, const std::string& text, const std::string& caption,
                  unsigned flags) override;
  WindowRef MainWindow() override { return 1; }

  // --- the window side ---
  int DialogSlot = 0;  // slot the event dialog edits (0: closed or new)
  bool DialogOpen = false;
  bool Editor = false;
  std::vector<Firing> Fired;
  const TEventStore* Watched = nullptr;  // whose current minute a firing notes
  int ShowPosts = 0, ReloadPosts = 0;
  int Repaints = 0, EditorDeletes = 0, ShutdownPosts = 0, CountdownTicks = 0;
  std::vector<std::string> HeldSounds;  // what the windows answer HeldSoundFiles

  std::vector<std::string> HeldSoundFiles() override { return HeldSounds; }

  void RunAction(int slot, const TEventRec&, FireForm form) override {
    Fired.push_back({slot, form, Watched ? Watched->Today().Now : TEventRec{}});
  }
  void PostShowReminders() override { ++ShowPosts; }
  bool EditorOpen() override { return Editor; }
  void PostEditorReload() override { ++ReloadPosts; }
  void SendEditorDelete() override { ++EditorDeletes; }
  bool EventDialogOpen() override { return DialogOpen; }
  bool DialogEditsSlot(int slot) override { return DialogSlot != 0 && DialogSlot == slot; }
  void RepaintClock() override { ++Repaints; }
  void PostShutdownRun() override { ++ShutdownPosts; }
  void PostCountdownTick() override { ++CountdownTicks; }
};

// A fresh folder under the system's temporary folder, removed at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  // The folder with a trailing separator.
  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + name; }

 private:
  std::string path_;
};

std::string ReadAll(const std::string& path);
void WriteAll(const std::string& path, const std::string& bytes);
bool Exists(const std::string& path);
// The names of a folder's entries, sorted.
std::vector<std::string> Entries(const std::string& folder);

}  // namespace zel::test
