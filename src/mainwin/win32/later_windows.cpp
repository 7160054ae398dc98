#include "mainwin/win32/later_windows.h"

namespace zel {

void OpenNotebook(TApp&, int) {}

}  // namespace zel
