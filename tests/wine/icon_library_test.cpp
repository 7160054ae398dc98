// icons.dll as the notebook loads it: mapped as an image resource only,
// 70 pictures in a large and a small list, and still read when the library
// was built for another processor (which LoadLibrary would refuse).
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "toolkit/win32/icon_library.h"
#include "support/wine_paths.h"
#include "toolkit/win32/image_list.h"

namespace zel {
namespace {

const std::string kProgramDir = test::WindowsPath(ZEL_PROGRAM_DIR) + "\\";

std::wstring Wide(const std::string& ascii) { return std::wstring(ascii.begin(), ascii.end()); }

// A copy of icons.dll whose header names another processor (ARM64).
std::wstring ForeignCopy() {
  std::ifstream in(kProgramDir + "icons.dll", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::int32_t header = 0;
  std::memcpy(&header, bytes.data() + 0x3C, sizeof header);
  const std::uint16_t arm64 = 0xAA64;
  std::memcpy(bytes.data() + header + 4, &arm64, sizeof arm64);
  wchar_t folder[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, folder);
  const std::wstring path = std::wstring(folder) + L"icons_arm64.dll";
  std::ofstream(path.c_str(), std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

struct Lists {
  TImageList Large, Small;
  Lists() {
    Large.Create(nullptr, ILC_COLORDDB, 69, 69, 32, 32);
    Small.Create(nullptr, ILC_COLORDDB, 69, 69, 16, 16);
  }
};

TEST(IconLibrary, GivesSeventyPicturesEvenWhenBuiltForAnotherProcessor) {
  const std::wstring foreign = ForeignCopy();
  HMODULE refused = LoadLibraryW(foreign.c_str());
  EXPECT_EQ(refused, nullptr);  // no code of such a library could run here
  if (refused) FreeLibrary(refused);
  for (const std::wstring& path : {Wide(kProgramDir + "icons.dll"), foreign}) {
    Lists lists;
    EXPECT_TRUE(LoadIconLibrary(path, 69, lists.Large, lists.Small));
    EXPECT_EQ(lists.Large.Count(), 70);
    EXPECT_EQ(lists.Small.Count(), 70);
  }
  DeleteFileW(foreign.c_str());
}

TEST(IconLibrary, ALibraryWithoutPictureZeroGivesNothing) {
  Lists lists;
  EXPECT_FALSE(LoadIconLibrary(Wide(kProgramDir + "music.dll"), 69, lists.Large, lists.Small));
  EXPECT_FALSE(LoadIconLibrary(Wide(kProgramDir + "missing.dll"), 69, lists.Large, lists.Small));
  EXPECT_EQ(lists.Large.Count(), 0);
}

}  // namespace
}  // namespace zel
