/*
 * Tests the helpers that save and load combo box items to files and fill a list box from folder
 * entries. Each test gets a host window, a fresh folder and a simple combo box. Fill and Items
 * work on the control, while Bytes, Write and Exists read the disk through wide paths made from
 * UTF-8. As the cases show, the save and load helpers return false on success and true on failure.
 */
#include "toolkit/win32/combo_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "support/host_window.h"
#include "core/win32/win_seam.h"
#include "support/wine_paths.h"
#include "toolkit/win32/control_helpers.h"
#include "toolkit/win32/win_text.h"

namespace zel {
namespace {

class ComboFilesTest : public test::HostWindowTest<> {
 protected:
  void SetUp() override {
    HostWindowTest::SetUp();
    folder = test::FreshTempFolder("combo");
    // A simple combo box keeps its list shown, and its items are what the helpers read and write.
    combo = CreateComboBox(
        {.parent = Parent(), .rect = {0, 0, 80, 90}, .textLimit = 200, .simple = true});
  }

  void Fill(const std::vector<std::wstring>& items) {
    ComboClear(combo);
    for (const auto& item : items) ComboAdd(combo, item);
  }
  std::vector<std::wstring> Items() {
    std::vector<std::wstring> items;
    for (int i = 0; i < ComboCount(combo); ++i) items.push_back(ComboItemText(combo, i));
    return items;
  }
  std::string Bytes(const std::string& path) {
    std::ifstream in(WideFromUtf8(path).c_str(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(WideFromUtf8(path).c_str(), std::ios::binary) << bytes;
  }
  bool Exists(const std::string& path) {
    return GetFileAttributesW(WideFromUtf8(path).c_str()) != INVALID_FILE_ATTRIBUTES;
  }

  std::string folder;
  HWND combo = nullptr;
};

TEST_F(ComboFilesTest, SaveWritesTheItemsPaddedOrNot) {
  struct Case {
    std::vector<std::wstring> items;
    int count;
    bool pad;
    const char* bytes;
  } cases[] = {
      {{L"a", L"b", L"c"}, 0, false, "a\r\nb\r\nc"},  // all items, the last without a line end
      {{L"a", L"b", L"c"}, 2, false, "a\r\nb"},
      {{L"a", L"b"}, 4, true, "a\r\nb\r\n\r\n"},     // padded with empty lines up to the count
      {{L"a", L"b"}, 4, false, "a\r\nb\r\n"},        // stops after the items
      {{}, 3, true, "\r\n\r\n"},
  };
  int n = 0;
  // A count of 0 saves every item. Otherwise the count caps the lines; with padding, empty lines
  // fill up to the count, and the last line has no line end. So a and b with count 4 padded give
  // a, b, "", "", while unpadded they stop after b's line end.
  for (const auto& c : cases) {
    const std::string path = folder + "save" + std::to_string(n++) + ".txt";
    Fill(c.items);
    EXPECT_FALSE(SaveComboItems(ProgramSeam(), combo, path, c.count, c.pad, true, Edition::English));
    EXPECT_EQ(Bytes(path), c.bytes) << n;
  }
}

TEST_F(ComboFilesTest, SaveLeavesFilesAloneWhenAskedOrWhenThereIsNothing) {
  const std::string kept = folder + "kept.txt";
  Write(kept, "old");
  Fill({L"new"});
  // With the sixth argument false, an existing file keeps its bytes and the call still reports
  // success.
  EXPECT_FALSE(SaveComboItems(ProgramSeam(), combo, kept, 0, false, false, Edition::English));
  EXPECT_EQ(Bytes(kept), "old");
  SetFileAttributesW(WideFromUtf8(kept).c_str(), FILE_ATTRIBUTE_READONLY);
  EXPECT_FALSE(SaveComboItems(ProgramSeam(), combo, kept, 0, false, true, Edition::English));
  EXPECT_EQ(Bytes(kept), "new");  // read-only was cleared first

  // No items and a count of 0 write nothing at all: the file is not even created.
  Fill({});
  const std::string none = folder + "none.txt";
  EXPECT_FALSE(SaveComboItems(ProgramSeam(), combo, none, 0, false, true, Edition::English));
  EXPECT_FALSE(Exists(none));
  // A folder that does not exist makes the save fail, reported as true.
  EXPECT_TRUE(SaveComboItems(ProgramSeam(), combo, folder + "no\\such\\folder.txt", 2, true, true,
                             Edition::English));
}

TEST_F(ComboFilesTest, LoadReadsLinesWithOrWithoutAFixedCount) {
  const std::string path = folder + "load.txt";
  Write(path, "one\r\ntwo\r\nthree\r\n");
  struct Case {
    int count;
    bool fixed;
    std::vector<std::wstring> want;
  } cases[] = {
      {5, true, {L"one", L"two", L"three", L"", L""}},  // a short file is filled up
      {2, true, {L"one", L"two"}},
      {0, false, {L"one", L"two", L"three"}},
      {2, false, {L"one", L"two"}},
      {9, false, {L"one", L"two", L"three"}},
  };
  // Each case starts from a stale item, which the load must replace. A fixed count pads with empty
  // items or cuts the file. Without it, the count only caps the lines, and 0 reads the whole file.
  for (const auto& c : cases) {
    Fill({L"stale"});
    EXPECT_FALSE(LoadComboItems(ProgramSeam(), combo, path, c.count, c.fixed, Edition::English));
    EXPECT_EQ(Items(), c.want) << c.count << c.fixed;
  }
  Fill({L"stale"});
  // A missing file is a failure and leaves the combo empty, with the stale item gone.
  EXPECT_TRUE(LoadComboItems(ProgramSeam(), combo, folder + "missing.txt", 3, true, Edition::English));
  EXPECT_EQ(ComboCount(combo), 0);
}

TEST_F(ComboFilesTest, TextsTravelInTheEditionsCodePage) {
  const std::string path = folder + "cyrillic.txt";
  Fill({L"Привет", L"мир"});
  EXPECT_FALSE(SaveComboItems(ProgramSeam(), combo, path, 0, false, true, Edition::Russian));
  // The saved file must hold exactly these single-byte codes with CRLF between the items, and
  // reading it back must restore the same wide strings.
  EXPECT_EQ(Bytes(path), "\xCF\xF0\xE8\xE2\xE5\xF2\r\n\xEC\xE8\xF0");
  EXPECT_FALSE(LoadComboItems(ProgramSeam(), combo, path, 0, false, Edition::Russian));
  EXPECT_EQ(Items(), (std::vector<std::wstring>{L"Привет", L"мир"}));
}

TEST_F(ComboFilesTest, ListFolderFilesShowsUpperCaseBareNamesOfPlainFiles) {
  HWND list = CreateListBox({.parent = Parent(), .rect = {0, 0, 80, 90}});
  for (const char* name : {"alpha.wav", "Beta.Long.wav", "hidden.wav", "other.txt"})
    Write(folder + name, "x");
  // The hidden file and the folder both match *.wav, and both must be left out.
  SetFileAttributesW(WideFromUtf8(folder + "hidden.wav").c_str(), FILE_ATTRIBUTE_HIDDEN);
  CreateDirectoryW(WideFromUtf8(folder + "folder.wav").c_str(), nullptr);
  ListAdd(list, L"stale");

  // The stale entry is replaced, not kept. The names are sorted because listing order is not
  // assumed.
  ListFolderFiles(ProgramSeam(), list, folder, "*.wav", false);
  std::vector<std::wstring> names;
  for (int i = 0; i < ListCount(list); ++i) names.push_back(ListItemText(list, i));
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::wstring>{L"ALPHA", L"BETA.LONG"}));

  // With the last argument true, each name must be at most eight characters with no dot, so
  // "BETA.LONG" cannot appear as it is.
  ListFolderFiles(ProgramSeam(), list, folder, "*.wav", true);
  ASSERT_EQ(ListCount(list), 2);
  for (int i = 0; i < 2; ++i) {
    const std::wstring name = ListItemText(list, i);
    EXPECT_LE(name.size(), 8u) << i;
    EXPECT_EQ(name.find(L'.'), std::wstring::npos) << i;
  }
}

}  // namespace
}  // namespace zel
