// Acts on a modal dialog from a watcher thread: waits for a top-level
// dialog (class "#32770") of this process with the caption, then runs the
// action on it (set texts, press buttons...).
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <thread>
#include "support/pause.h"

namespace zel::test {

class DialogWatch {
 public:
  DialogWatch(std::wstring caption, std::function<void(HWND)> action, DWORD timeoutMs = 10000)
      : thread_([=, this] {
          const DWORD start = GetTickCount();
          while (GetTickCount() - start < timeoutMs) {
            HWND dialog = FindWindowW(L"#32770", caption.c_str());
            DWORD pid = 0;
            if (dialog) GetWindowThreadProcessId(dialog, &pid);
            if (dialog && pid == GetCurrentProcessId() && IsWindowVisible(dialog)) {
              found_ = true;
              action(dialog);
              return;
            }
            Pause(20);
          }
        }) {}
  ~DialogWatch() { Join(); }
  // Waits for the watcher; whether it found the dialog.
  bool Join() {
    if (thread_.joinable()) thread_.join();
    return found_;
  }

 private:
  bool found_ = false;
  std::thread thread_;
};

}  // namespace zel::test
