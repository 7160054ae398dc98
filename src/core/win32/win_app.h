// The Windows program's application object: the portable core plus the
// module's handles, the shared GDI objects, the popup menu and the registry
// of open windows. One object for the whole run; the windows get it at
// construction, the threads at their start; only the entry and the seam
// reach it through App().
//
// The application core sits below the windows: what it must have the upper
// layers do (create the clock bar, register hotkeys, stop sounds...) it
// calls through TAppHooks, which the program's entry fills in.
#pragma once

#include <windows.h>

#include <atomic>
#include <string>

#include "core/app_core.h"
#include "core/win32/app_messages.h"
#include "core/win32/win_seam.h"
#include "toolkit/win32/gdi_objects.h"
#include "toolkit/win32/single_window.h"

namespace zel {

#ifdef ZEL_EDITION_ENGLISH
inline constexpr Edition kProgramEdition = Edition::English;
#else
inline constexpr Edition kProgramEdition = Edition::Russian;
#endif
inline constexpr bool kEnglish = kProgramEdition == Edition::English;

// Menu items in the order they are appended.
inline constexpr int kMenuItems = 12;

struct TApp;

// What the application core calls in the layers above it. A hook left empty
// is skipped.
struct TAppHooks {
  void (*LoadMelodyNames)(TApp& app) = nullptr;  // the ten names of music.dll
  void (*CreateMainWindow)(TApp& app) = nullptr;  // the clock bar
  void (*RegisterHotkeys)(TApp& app) = nullptr;
  void (*UnregisterHotkeys)(TApp& app) = nullptr;
  // A melody of a library the settings show, and that library's ten names
  // (true when it is no melody library).
  void (*PlayLibraryMelody)(TApp& app, const std::string& library, int index) = nullptr;
  bool (*ReadMelodyNames)(const std::string& library, std::string (&names)[10]) = nullptr;
  // The clock format file (true on failure, reported).
  bool (*SaveClockFormat)(TApp& app, const std::string& text) = nullptr;
  void (*StopSounds)(TApp& app) = nullptr;  // a sound file and a speaker melody
  void (*StopMelody)(TApp& app) = nullptr;  // a speaker melody
  // A fired event's action (`trial`: tried from the event dialog).
  void (*RunAction)(TApp& app, const TEventRec& event, bool trial) = nullptr;
  // Work in progress finished before the program ends (a recording).
  void (*FinishWork)(TApp& app) = nullptr;
  // The calendar sync's thread: started by the ticker once it has read the
  // table, ended before the final save.
  void (*StartSync)(TApp& app) = nullptr;
  void (*StopSync)(TApp& app) = nullptr;
};

struct TApp {
  TWinSeam& Seam = ProgramSeam();
  TWinWindows Windows;
  AppCore Core{kProgramEdition, Seam, Windows};
  TAppHooks Hooks;

  HINSTANCE Instance = nullptr;
  HWND Desktop = nullptr;
  DWORD MainThreadId = 0;
  bool IsNT = true;
  int ScreenWidth = 0, ScreenHeight = 0;

  // Brushes: 0xE1E1E1, red 0x0000D2, dark blue 0x6E0000, pale yellow
  // 0x96FFFF, light 0xF0FFFF.
  TBrush BackBrush, RedBrush, BlueBrush, YellowBrush, LightBrush;
  TFont ListFont;  // Courier New, bold, 14 pixels
  TFont BarFont;   // Courier New, bold, 16 pixels

  HMENU PopupMenu = nullptr;
  TBitmap MenuBitmaps[kMenuItems];
  HICON Icons[8] = {};

  std::string MelodyNames[10];  // from music.dll, the library's code page

  std::atomic<bool> ShutDownDone{false};
  // The session is ending: the orderly end shows no message box.
  std::atomic<bool> SessionEnding{false};

  // The registry of open windows (MainAlive is Main.Open; Main.Handle is
  // the clock bar, the hub other threads post to).
  TWindowSlot Main, Reminder, Countdown, Help, Hint;
  TWindowSlot EventDialog, Editor, Flash, Settings, Notebook, Recorder;
  TWindowSlot PersonDialog, OrgDialog;  // the notebook's record dialogs
  // The slot the open event dialog edits (0: a new event or no dialog); the
  // ticker reads it so that it never frees that slot.
  std::atomic<int> DialogSlot{0};
};

TApp& App();

bool OnMainThread();

// Sets Quitting and wakes the ticker so that it ends the program at once.
void RequestQuit(TApp& app);

// Builds everything, in order, on the main thread; `setupArgument` tells
// whether the program was started with "SETUP".
void InitApp(TApp& app, const TAppHooks& hooks, bool setupArgument);
// The one orderly exit: saves, frees, asks the system to reboot or shut down
// when a countdown ran out, and ends the process. Runs once; a second caller
// returns at once.
void ShutDownApp(TApp& app);

// The shared brushes and fonts, made once at start-up before any window.
void CreateGdiObjects(TApp& app);

// The three switches of the menu; each sets its field and check mark.
void SetSoundsOff(TApp& app, bool on);
void SetActionsOff(TApp& app, bool on);
void SetPositionLocked(TApp& app, bool on);
// The switches as the settings records stored them: actions off, mute and
// the bar's fixed place each come back with their check mark.
void ApplyStoredSwitches(TApp& app);

// The popup menu of the clock bar (twelve bitmap items in three columns).
void BuildPopupMenu(TApp& app);

// The main thread's message loop; never returns.
[[noreturn]] void RunMessageLoop(TApp& app);

// Code-page text of the edition to UTF-16.
std::wstring Wide(const std::string& pageText);

}  // namespace zel
