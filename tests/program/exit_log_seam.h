// What the test build of the program (exit_log_seam.cpp) shares with the
// tests that drive it.
#pragma once

#include <string>

namespace zel::test {

// The shared memory (one LONG) where the test build counts its clock reads.
inline std::wstring TestClockReadsName(unsigned long processId) {
  return L"ZelmoraClockReads" + std::to_wstring(processId);
}

}  // namespace zel::test
