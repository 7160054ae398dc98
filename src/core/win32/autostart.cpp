/*
 * Writes or removes the program's value under the Run key, under either of two registry roots.
 * OpenRunKey opens Software, Microsoft and Windows one level at a time, closing each intermediate
 * key. It then opens or creates CurrentVersion\Run beneath them. WriteValue and DeleteValue each
 * open that key, act and close it. SetAutostart tries the machine root first and falls back to the
 * current user.
 */
#include "core/win32/autostart.h"

#include <windows.h>

#include "core/win32/win_app.h"
#include "toolkit/win32/win_text.h"

namespace zel {
namespace {

const wchar_t kValueName[] = L"Zelmora";

// Software\Microsoft\Windows must exist; CurrentVersion\Run may be made.
HKEY OpenRunKey(HKEY root) {
  // `key` starts as the root itself, which must not be closed; only keys opened in the loop are
  // closed.
  HKEY key = root, next = nullptr;
  for (const wchar_t* part : {L"Software", L"Microsoft", L"Windows"}) {
    const LONG r = RegOpenKeyExW(key, part, 0, KEY_ALL_ACCESS, &next);
    if (key != root) RegCloseKey(key);
    if (r != ERROR_SUCCESS) return nullptr;
    key = next;
  }
  const LONG r = RegCreateKeyExW(key, L"CurrentVersion\\Run", 0, nullptr, 0, KEY_ALL_ACCESS,
                                 nullptr, &next, nullptr);
  RegCloseKey(key);
  return r == ERROR_SUCCESS ? next : nullptr;
}

bool WriteValue(HKEY root, const std::wstring& data) {
  HKEY run = OpenRunKey(root);
  if (!run) return false;
  const LONG r = RegSetValueExW(run, kValueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                                static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(run);
  return r == ERROR_SUCCESS;
}

void DeleteValue(HKEY root) {
  if (HKEY run = OpenRunKey(root)) {
    // The answer is not checked: a value that is already absent leaves nothing to do.
    RegDeleteValueW(run, kValueName);
    RegCloseKey(run);
  }
}

}  // namespace

std::wstring AutostartValue(const TApp& app) {
  // Quoted, so that a path with spaces starts this program and not a
  // shorter name.
  return L"\"" + WideFromUtf8(app.Core.Paths.ModulePath) + L"\"";
}

AutostartPlace SetAutostart(const TApp& app, bool on) {
  if (on) {
    const std::wstring value = AutostartValue(app);
    if (WriteValue(HKEY_LOCAL_MACHINE, value)) {
      DeleteValue(HKEY_CURRENT_USER);  // one value starts the program once
      return AutostartPlace::Machine;
    }
    return WriteValue(HKEY_CURRENT_USER, value) ? AutostartPlace::User : AutostartPlace::Nowhere;
  }
  // Switching off clears both roots, whichever one had been written.
  DeleteValue(HKEY_LOCAL_MACHINE);
  DeleteValue(HKEY_CURRENT_USER);
  return AutostartPlace::Nowhere;
}

}  // namespace zel
