#include "mainwin/win32/later_windows.h"

namespace zel {

void OpenEventDialog(TApp&, int) {}
void OpenEventEditor(TApp&, int) {}
void OpenFlash(TApp&) {}
void OpenSettings(TApp&) {}
void OpenNotebook(TApp&, int) {}

}  // namespace zel
