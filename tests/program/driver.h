// Drives the real Vell32.exe from outside: a fresh install folder, the
// process, its windows, the controlled clock and the data files.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "core/settings_records.h"
#include "events/event_record.h"
#include "toolkit/win32/control_helpers.h"
#include "support/make_event.h"
#include "support/pause.h"

namespace zel::test {

enum class Ed { Ru, En };

// A copy of the edition's install folder under the temporary folder
// (Windows path, ending in "\").
std::wstring FreshInstall(Ed edition);

// The clock the programs see (a frozen local time, "YYYY-MM-DD HH:MM:SS").
void SetClock(const char* localTime);

// Where vellsys.tun lives (the Windows folder); removed before each start.
std::wstring SysTuningPath();

class Program {
 public:
  Program(const std::wstring& install, const std::wstring& arguments = L"",
          const std::wstring& exe = L"Vell32.exe");
  ~Program();  // ends a process still running
  // The exit code, or -1 when it has not ended within the time.
  int WaitExit(DWORD ms = 15000);
  bool Running();
  // A top-level window of this process whose class starts with `prefix`
  // ("MyMain:"), or nullptr after the time.
  HWND WaitWindow(const wchar_t* prefix, DWORD ms = 15000);
  HWND FindWindowOf(const wchar_t* prefix);
  // Waits until the window is gone; false after the time.
  bool WaitGone(HWND window, DWORD ms = 15000);
  // Asks the window to close (WM_CLOSE) and waits until it is gone.
  bool Close(HWND window, DWORD ms = 15000);
  // Posts the exit question and answers it.
  void Exit(bool yes = true);

  PROCESS_INFORMATION Info{};
  std::wstring Install;
};

// Waits until `test` holds; false after the time.
template <typename Test>
bool WaitFor(Test&& test, DWORD ms = 15000) {
  const DWORD start = GetTickCount();
  while (!test()) {
    if (GetTickCount() - start > ms) return false;
    Pause(20);
  }
  return true;
}

// Records as files.
void WriteFileBytes(const std::wstring& path, const void* data, size_t size);
std::string ReadFileBytes(const std::wstring& path);
TWorkRecord ReadWork(const std::wstring& install);
void WriteWork(const std::wstring& install, const TWorkRecord& work);

// Texts of another process's controls.
std::wstring WindowText(HWND window);
std::wstring ListText(HWND list, int index);
// The first child of a window with the class name.
HWND ChildOfClass(HWND parent, const wchar_t* className, int skip = 0);
// Puts the text on the clipboard (as Unicode text), for the program to
// catch; false when the clipboard stayed busy or refused it.
bool PutClipboardText(const std::wstring& text);
// The same, waiting until the window has made it.
HWND WaitChild(HWND parent, const wchar_t* className, int skip = 0);

// The visible top-level dialogs (class "#32770": message boxes, file
// dialogs) of a process.
std::vector<HWND> DialogsOf(DWORD pid);

// A visible top-level dialog of the process that `isIt` accepts.
template <typename Test>
HWND DialogOf(DWORD pid, Test&& isIt) {
  for (HWND d : DialogsOf(pid))
    if (isIt(d)) return d;
  return nullptr;
}
// The file name field of the system's open and save dialogs, and the file
// dialog a process shows.
HWND FileNameField(HWND dialog);
HWND FileDialogOf(DWORD pid);
// Answers the file dialog the program opens: the folder it started in, then
// the file given and OK (and yes, should it ask before it replaces a file).
// An empty folder when no dialog came.
std::wstring AnswerFileDialog(DWORD pid, const std::wstring& file);
// The user's documents folder, where the program's file dialogs start.
std::wstring DocumentsPath();

// Caption and texts of a message box open anywhere, for failure reports.
std::string OpenBoxText();

// UTF-16 of a Russian-edition UTF-8 literal.
std::wstring W(const char* utf8);

// A mouse message's LParam aimed at the middle of a window's area.
inline LPARAM AreaCentre(const TRect& area) {
  return MAKELPARAM(area.X + area.Width / 2, area.Y + area.Height / 2);
}

// What another thread's input state shows: focus, capture, menu owner.
GUITHREADINFO ThreadInfo(HWND windowOfTheThread);

// Ctrl+Alt+`key` pressed and released through the system's input queue,
// where registered hotkeys are caught.
void PressCtrlAlt(WORD key);

// A key message posted to `window` as the keyboard would queue it (the
// program's message loop offers it to the window's top-level ancestor).
void PostKey(HWND window, UINT msg, WPARAM key);

// A left press and release posted at a client point of `control`, with the
// pointer put there first: a tree or list view tracks the pointer between
// press and release for a drag, and a mouse move the system sends from
// wherever the pointer sat would turn the click into one.
void PostClick(HWND control, POINT at, WPARAM keys = 0);
// A control's notification posted to the window that takes it (the
// settings window takes its pages' controls').
void PostNotify(HWND parent, HWND control, int code);
// The settings window's page panel `page` (the tenth is the uninstall panel).
HWND SettingsPanel(HWND settings, int page);

// Ctrl as the program reads it while it handles a key or click message, for
// the life of the object: the test's thread shares the input state of the
// window's thread, with Ctrl's state byte set in it (0x80 held; 0x01 not
// held but toggled, the low bit GetKeyState also answers).
class CtrlState {
 public:
  explicit CtrlState(HWND windowOfTheThread, BYTE state = 0x80);
  ~CtrlState();
  CtrlState(const CtrlState&) = delete;
  CtrlState& operator=(const CtrlState&) = delete;

 private:
  void Set(BYTE state);
  DWORD thread_ = 0;
};

// What vellctl.exe writes (standard output and error) for the arguments.
std::string RunVellctl(const std::wstring& arguments);

}  // namespace zel::test
