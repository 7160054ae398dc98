// The Win32 seam's file commit against what other programs do to the file.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "core/win32/win_seam.h"
#include "seam/win32/wide_path.h"

namespace zel {
namespace {

std::string TempFolderUtf8() {
  wchar_t path[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, path);
  return Utf8FromWide(path);
}

void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(WideFromUtf8(path).c_str(), std::ios::binary) << text;
}

std::string ReadText(const std::string& path) {
  std::ifstream in(WideFromUtf8(path).c_str(), std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A reader holding the file open without leave to delete it (as the C
// runtime's fopen does) makes the replace fail for as long as it holds it.
TEST(PlatformSeamTest, CommitWaitsOutAReaderThatHoldsTheTargetForAMoment) {
  const std::string target = TempFolderUtf8() + "zel commit target.rwo";
  const std::string temp = target + ".tmp";
  WriteText(target, "old");
  WriteText(temp, "new");
  HANDLE reader = CreateFileW(WideFromUtf8(target).c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                              nullptr);
  ASSERT_NE(reader, INVALID_HANDLE_VALUE);
  std::thread release([reader] {
    Sleep(300);
    CloseHandle(reader);
  });
  TWinSeam seam;
  EXPECT_EQ(seam.CommitFile(temp, target), 0);
  release.join();
  EXPECT_EQ(ReadText(target), "new");
  DeleteFileW(WideFromUtf8(target).c_str());
  DeleteFileW(WideFromUtf8(temp).c_str());
}

}  // namespace
}  // namespace zel
