// Quick notes' filing time under Wine (scripts/bench-notes): from the
// release of Ctrl+Enter to the window gone, the note filed on top of a
// flash.txt of 10 MB (read, written whole to tflash.txt and put in place).
// The clock is the one run_program_tests.sh fakes.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/win32/app_messages.h"
#include "driver.h"
#include "support/pause.h"

using namespace zel;
using namespace zel::test;

namespace {

// Times how long quick notes take to file a note on top of a large notes file. The run writes a
// little over 10 MB of old notes into a fresh Russian install and starts the program. Ten times,
// it puts text on the clipboard, opens the window from the bar's command, presses Enter in the
// subject field, and polls until the window is destroyed. The sorted times give the best and the
// median.
double Now() {
  LARGE_INTEGER f, t;
  QueryPerformanceFrequency(&f);
  QueryPerformanceCounter(&t);
  return double(t.QuadPart) / double(f.QuadPart);
}

}  // namespace

int wmain() {
  SetClock("2026-06-15 10:00:30");
  DeleteFileW(SysTuningPath().c_str());
  const std::wstring dir = FreshInstall(Ed::Ru);
  const std::wstring notes = dir + L"userdata\\flash.txt";
  std::string old;
  while (old.size() < 10u * 1024 * 1024) old += "=2026/01/01 - 00:00    > old\r\n an older note, one line\r\n";
  WriteFileBytes(notes, old.data(), old.size());

  Program program(dir);
  HWND bar = program.WaitWindow(L"MyMain:");
  if (!bar) return 1;
  std::vector<double> times;
  for (int i = 0; i < 10; ++i) {
    PutClipboardText(L"note " + std::to_wstring(i));
    PostMessageW(bar, WM_COMMAND, kCmdFlash, 0);
    HWND flash = program.WaitWindow(L"MyFlash:");
    if (!flash) {
      std::printf("quick notes: no window\n");
      return 1;
    }
    HWND subject = ChildOfClass(ChildOfClass(flash, L"ComboBox"), L"Edit");
    // The sent WM_NULL returns only once the window's thread answers, so the window is running its
    // message loop before the key goes in.
    SendMessageW(flash, WM_NULL, 0, 0);
    CtrlState ctrl(flash);
    PostKey(subject, WM_KEYDOWN, VK_RETURN);
    SendMessageW(flash, WM_NULL, 0, 0);
    // The clock starts only after the key-down has been answered, so only the release and the
    // filing are timed.
    const double start = Now();
    PostKey(subject, WM_KEYUP, VK_RETURN);
    while (IsWindow(flash)) {
      if (Now() - start > 15) {
        std::printf("quick notes: the note was not filed within 15 s\n");
        return 1;
      }
      SwitchToThread();
    }
    times.push_back(Now() - start);
  }
  // After sorting, index size/2 is the sixth of the ten runs, which is printed as the median.
  std::sort(times.begin(), times.end());
  WIN32_FILE_ATTRIBUTE_DATA data{};
  GetFileAttributesExW(notes.c_str(), GetFileExInfoStandard, &data);
  std::printf("quick notes: filing on top of a flash.txt of %.1f MB: best %.1f ms, median %.1f ms "
              "(%zu runs; %.1f MB at the end)\n",
              old.size() / 1048576.0, times.front() * 1000, times[times.size() / 2] * 1000,
              times.size(), data.nFileSizeLow / 1048576.0);
  program.Exit();
  program.WaitExit();
  DeleteFileW(SysTuningPath().c_str());
  return 0;
}
