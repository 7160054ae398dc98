#include "mainwin/win32/later_windows.h"

namespace zel {

void OpenSettings(TApp&) {}

}  // namespace zel
