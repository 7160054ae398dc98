#include "app_setup.h"

#include "support/wine_paths.h"

namespace zel::test {

TApp& WindowApp() {
  static TApp& app = [&]() -> TApp& {
    TApp& a = App();
    a.Instance = GetModuleHandleW(nullptr);
    a.Desktop = GetDesktopWindow();
    a.MainThreadId = GetCurrentThreadId();
    CreateGdiObjects(a);
    BuildPopupMenu(a);
    a.Icons[4] = LoadIconW(nullptr, IDI_EXCLAMATION);
    a.Icons[5] = LoadIconW(nullptr, IDI_QUESTION);
    a.ScreenWidth = GetSystemMetrics(SM_CXSCREEN);
    a.ScreenHeight = GetSystemMetrics(SM_CYSCREEN);
    a.Core.Paths.HelpDir = WindowsPath(kEnglish ? ZEL_INSTALL_EN : ZEL_INSTALL_RU) + "\\help\\";
    return a;
  }();
  return app;
}

void PumpMessages() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

}  // namespace zel::test
