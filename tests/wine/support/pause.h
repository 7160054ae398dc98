// A pause timed by the system's own clock. Sleep times itself against the
// wall clock, and the program tests fake that clock from a file: a read of
// the file while it is replaced can set the clock back by months for a
// moment, and a Sleep begun then waits for them.
#pragma once

#include <windows.h>

namespace zel::test {

inline void Pause(DWORD ms) {
  static const HANDLE never = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  WaitForSingleObject(never, ms);
}

}  // namespace zel::test
