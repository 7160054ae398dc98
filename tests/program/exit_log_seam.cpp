// The program as the tests run it (Vell32x.exe): the same library, with an
// OS seam of the tests'. Its request to end the session is written to
// "exit.log" beside the program (the flags, then a line end) instead of
// reaching the system, and each address handed to the shell is added to
// "shell.log" there (one line each) instead of starting a browser.
// ZEL_TEST_PASS_MS, when set, shortens the ticker's pause between passes,
// so that a test can run days of minutes in minutes.
// Each clock read is counted in shared memory named by TestClockReadsName:
// only the ticker reads the clock once running, one read at the start of
// each pass, so a test that set the clock knows the new minute has been
// worked through once two more reads have begun.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "core/data_folders.h"
#include "core/win32/win_seam.h"
#include "exit_log_seam.h"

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

  void OpenAddress(WindowRef, const std::string& address) override {
    if (std::FILE* f = OpenStream(SplitPath(ProgramFile()) + "shell.log", "ab")) {
      std::fprintf(f, "%s\n", address.c_str());
      std::fclose(f);
    }
  }

  unsigned TickerPassMs() override {
    const unsigned shipped = TWinSeam::TickerPassMs();
    static const unsigned pass = [shipped] {
      const char* text = std::getenv("ZEL_TEST_PASS_MS");
      const unsigned long ms = text ? std::strtoul(text, nullptr, 10) : 0;
      return ms > 0 && ms < shipped ? static_cast<unsigned>(ms) : shipped;
    }();
    return pass;
  }

  LocalTime Now() override {
    static volatile LONG* const reads = [] {
      const std::wstring name = test::TestClockReadsName(GetCurrentProcessId());
      HANDLE map = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                      sizeof(LONG), name.c_str());
      return map ? static_cast<volatile LONG*>(MapViewOfFile(map, FILE_MAP_WRITE, 0, 0, 0))
                 : nullptr;
    }();
    if (reads) InterlockedIncrement(reads);
    return TWinSeam::Now();
  }
};

}  // namespace

TWinSeam& ProgramSeam() {
  static ExitLogSeam seam;
  return seam;
}

}  // namespace zel
