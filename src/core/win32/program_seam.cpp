// The program's OS seam, alone in its object file: a test build of the
// program links its own ProgramSeam in place of this one.
#include "core/win32/win_seam.h"

namespace zel {

TWinSeam& ProgramSeam() {
  static TWinSeam seam;
  return seam;
}

}  // namespace zel
