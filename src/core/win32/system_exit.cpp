/*
 * Prepares for and issues a reboot or shutdown. CheckIsNT's answer decides whether
 * EnableShutdownPrivilege does anything at all. Each failed privilege step is handed to the main
 * thread through ShowLater, because this code may run on another thread. ExitSystem turns its two
 * flags into the seam's exit bits.
 */
#include "core/win32/system_exit.h"

#include <windows.h>

#include "core/win32/win_app.h"

namespace zel {

bool CheckIsNT() {
  OSVERSIONINFOW info{};
  info.dwOSVersionInfoSize = sizeof info;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  // When the version cannot be read, the system is taken for NT.
  if (!GetVersionExW(&info)) return true;
#pragma GCC diagnostic pop
  return info.dwPlatformId == VER_PLATFORM_WIN32_NT;
}

void EnableShutdownPrivilege(bool isNT) {
  if (!isNT) return;
  auto fail = [](const char* step) { App().Seam.ShowLater(false, "Exit Error", step, MB_OK); };
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token)) {
    fail("OpenProcessToken() Failed");
    return;
  }
  TOKEN_PRIVILEGES wanted{};
  if (!LookupPrivilegeValueW(nullptr, L"SeShutdownPrivilege", &wanted.Privileges[0].Luid)) {
    // The token is closed on every path once it has been opened.
    CloseHandle(token);
    fail("LookupPrivilegeValue() Failed");
    return;
  }
  wanted.PrivilegeCount = 1;
  wanted.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
  TOKEN_PRIVILEGES previous{};
  DWORD previousSize = sizeof previous;
  const BOOL adjusted =
      AdjustTokenPrivileges(token, FALSE, &wanted, sizeof previous, &previous, &previousSize);
  // ERROR_NOT_ALL_ASSIGNED comes with a true answer: the privilege is missing.
  if (!adjusted || (GetLastError() & 0xFF) != 0) fail("AdjustTokenPrivileges() Failed");
  CloseHandle(token);
}

void ExitSystem(bool isShutdown, bool powerOff) {
  unsigned how = isShutdown ? kExitShutdown : kExitReboot;
  // Power-off is added only to a shutdown; a reboot ignores powerOff.
  if (isShutdown && powerOff) how |= kExitPowerOff;
  // A refused request is signalled only by a beep.
  if (!App().Seam.RequestSystemExit(how)) MessageBeep(0);
}

}  // namespace zel
