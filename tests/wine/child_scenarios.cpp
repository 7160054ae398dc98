/*
 * Runs scenarios that end the process inside a child copy of the test program. RunChild starts
 * this same executable with --zel-child=name, waits for it and returns its exit code.
 * RunChildScenario is what the child runs for that name.
 */
#include "child_scenarios.h"

#include <windows.h>

#include "toolkit/win32/lite_window.h"

namespace zel::test {
namespace {

// A class record with the 32-bit size of WNDCLASSEX, which 64-bit Windows
// refuses.
class ShortClassWindow : public TLiteWindow {
 public:
  void CreateParams() override {
    TLiteWindow::CreateParams();
    WndClass.cbSize = 48;
  }
};

}  // namespace

// An unknown scenario name returns 99.
int RunChildScenario(const std::string& name) {
  if (name == "register-failure") {
    (new ShortClassWindow)->Create(nullptr);
    return 0;  // not reached: a failed registration ends the program
  }
  return 99;
}

int RunChild(const std::string& name, unsigned timeoutMs) {
  wchar_t self[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  // The path is quoted so spaces survive. The name is widened byte by byte, so it must be plain
  // ASCII.
  std::wstring command = L"\"" + std::wstring(self) + L"\" --zel-child=" +
                         std::wstring(name.begin(), name.end());
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process))
    return -1;
  // If the wait fails or times out, the child is terminated and the code stays -1, the same value
  // a failed start returns.
  DWORD code = static_cast<DWORD>(-1);
  if (WaitForSingleObject(process.hProcess, timeoutMs) == WAIT_OBJECT_0)
    GetExitCodeProcess(process.hProcess, &code);
  else
    TerminateProcess(process.hProcess, 98);
  // Both handles from a successful CreateProcessW are closed on every path.
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return static_cast<int>(code);
}

}  // namespace zel::test
