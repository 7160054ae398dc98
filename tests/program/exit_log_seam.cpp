// The program as the tests run it: the same library, with an OS seam whose
// request to end the session is written to "exit.log" beside the program
// (the flags, then a line end) instead of reaching the system.
#include <cstdio>

#include "core/data_folders.h"
#include "core/win32/win_seam.h"

namespace zel {
namespace {

class ExitLogSeam : public TWinSeam {
 public:
  bool RequestSystemExit(unsigned how) override {
    if (std::FILE* f = OpenStream(SplitPath(ProgramFile()) + "exit.log", "wb")) {
      std::fprintf(f, "%u\n", how);
      std::fclose(f);
    }
    return true;
  }
};

}  // namespace

TWinSeam& ProgramSeam() {
  static ExitLogSeam seam;
  return seam;
}

}  // namespace zel
