// What real_input.sh asks about the running program, from inside Wine:
//   bar          waits for the clock bar, prints its screen rectangle "x y w h"
//   menu-open    waits until a popup menu is shown (exit 0), else exit 1
//   menu-closed  waits until no popup menu is shown (exit 0), else exit 1
//   front        shows a window of its own in the foreground and keeps it
//                until the process is ended
//   exit         asks the program to end, answers its question and waits
//                until the bar is gone
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "core/win32/app_messages.h"
#include "support/message_box_answer.h"

namespace {

BOOL CALLBACK FindBar(HWND window, LPARAM found) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  if (std::wcsncmp(name, L"MyMain:", 7) != 0) return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

HWND Bar() {
  HWND bar = nullptr;
  EnumWindows(FindBar, reinterpret_cast<LPARAM>(&bar));
  return bar;
}

bool MenuShown() {
  HWND menu = FindWindowW(L"#32768", nullptr);
  return menu && IsWindowVisible(menu);
}

template <typename Test>
bool WaitFor(Test test, DWORD ms = 15000) {
  const DWORD start = GetTickCount();
  while (!test()) {
    if (GetTickCount() - start > ms) return false;
    Sleep(50);
  }
  return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const std::wstring what = argc > 1 ? argv[1] : L"";
  if (what == L"bar") {
    HWND bar = nullptr;
    if (!WaitFor([&] { return (bar = Bar()) != nullptr && IsWindowVisible(bar); })) return 1;
    RECT r{};
    GetWindowRect(bar, &r);
    std::printf("%ld %ld %ld %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
    return 0;
  }
  if (what == L"menu-open") return WaitFor(MenuShown, 10000) ? 0 : 1;
  if (what == L"menu-closed") return WaitFor([] { return !MenuShown(); }, 10000) ? 0 : 1;
  if (what == L"front") {
    HWND front = CreateWindowExW(0, L"STATIC", L"front", WS_POPUP | WS_VISIBLE | WS_BORDER, 700,
                                 500, 200, 150, nullptr, nullptr, nullptr, nullptr);
    SetForegroundWindow(front);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
    return 0;
  }
  if (what == L"exit") {
    zel::test::MessageBoxAnswer answer(L"Zelmora", IDYES);
    PostMessageW(Bar(), WM_COMMAND, zel::kCmdExit, 0);
    if (!answer.Result().Found) return 1;
    return WaitFor([] { return Bar() == nullptr; }) ? 0 : 1;
  }
  return 2;
}
