/*
 * Registers the list-view and tree-view classes once per process; call_once makes any concurrent
 * first callers wait for that one registration.
 */
#include "toolkit/win32/common_controls.h"

#include <windows.h>
#include <commctrl.h>

#include <mutex>

namespace zel {

void EnsureCommonControls() {
  static std::once_flag once;
  std::call_once(once, [] {
    INITCOMMONCONTROLSEX init{};
    init.dwSize = sizeof init;
    init.dwICC = ICC_LISTVIEW_CLASSES | ICC_TREEVIEW_CLASSES;
    InitCommonControlsEx(&init);
  });
}

}  // namespace zel
