// A pause timed by the system's own clock. Sleep times itself against the
// wall clock, which the program tests set from a file and move back as well
// as forth: a Sleep begun before a move back waits for the difference too.
#pragma once

#include <windows.h>

namespace zel::test {

inline void Pause(DWORD ms) {
  static const HANDLE never = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  WaitForSingleObject(never, ms);
}

}  // namespace zel::test
