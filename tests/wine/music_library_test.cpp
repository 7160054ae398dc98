// Our melody libraries: ten named melodies each, notes numbered from 1 with
// the count in every answer, of a few seconds to half a minute.
#include <windows.h>

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "alarm/win32/melody_player.h"
#include "support/wine_paths.h"

namespace zel {
namespace {

using GetMusicFn = void(__stdcall*)(TNoteRec*, int, int);
using GetMusicNameFn = const char*(__stdcall*)(int);

// Library files are looked up under this folder; the trailing backslash lets file names be
// appended directly.
const std::string kProgramDir = test::WindowsPath(ZEL_PROGRAM_DIR) + "\\";

class Library {
 public:
  // The module is loaded on construction and freed in the destructor only if the load succeeded;
  // tests check Loaded before looking up exports.
  explicit Library(const std::string& path) : module_(LoadLibraryA(path.c_str())) {}
  ~Library() {
    if (module_) FreeLibrary(module_);
  }
  bool Loaded() const { return module_ != nullptr; }
  // The export's address goes through void* to become the typed function pointer.
  GetMusicFn Music() const {
    return reinterpret_cast<GetMusicFn>(reinterpret_cast<void*>(GetProcAddress(module_, "GetMusic")));
  }
  GetMusicNameFn Name() const {
    return reinterpret_cast<GetMusicNameFn>(
        reinterpret_cast<void*>(GetProcAddress(module_, "GetMusicName")));
  }

 private:
  HMODULE module_;
};

class MusicLibraryTest : public testing::TestWithParam<const char*> {};

TEST_P(MusicLibraryTest, HoldsTenNamedMelodiesOfReasonableLength) {
  Library library(kProgramDir + GetParam());
  ASSERT_TRUE(library.Loaded()) << GetParam();
  ASSERT_NE(library.Music(), nullptr);
  ASSERT_NE(library.Name(), nullptr);
  std::set<std::string> names;
  for (int index = 0; index < 10; ++index) {
    const std::string name = library.Name()(index);
    EXPECT_FALSE(name.empty()) << index;
    names.insert(name);
    TNoteRec note;
    // Note 1 is asked first only to learn Count, which then bounds the loop over notes 1..Count.
    library.Music()(&note, index, 1);
    const int count = note.Count;
    ASSERT_GT(count, 8) << name;
    long total = 0;
    for (int n = 1; n <= count; ++n) {
      library.Music()(&note, index, n);
      EXPECT_EQ(note.Count, count) << name << " note " << n;
      // A frequency of 0 or 1 is a pause; any other must lie in 200..2500.
      EXPECT_TRUE(note.Freq <= 1 || (note.Freq >= 200 && note.Freq <= 2500)) << name << " " << n;
      total += note.NoteLength;
    }
    // The length bounds apply to the whole melody, not to any single note.
    EXPECT_GE(total, 3000) << name;
    EXPECT_LE(total, 35000) << name;
  }
  EXPECT_EQ(names.size(), 10u);
  // Index 10 is one past the last melody and must give an empty string, which STREQ also needs to
  // be non-null.
  EXPECT_STREQ(library.Name()(10), "");
}

// The .mus files are loaded as modules just like music.dll, so each must export both functions.
INSTANTIATE_TEST_SUITE_P(OurLibraries, MusicLibraryTest,
                         testing::Values("music.dll", "melodys\\classics.mus",
                                         "melodys\\folk.mus"));

TEST(MusicLibrary, NotesComeFromTheirNamesAndTheIndexIsItsLowByte) {
  Library library(kProgramDir + "music.dll");
  ASSERT_TRUE(library.Loaded());
  TNoteRec first, wrapped;
  library.Music()(&first, 0, 1);  // Ode to Joy opens on E5
  // 256 has low byte 0, so it must give melody 0's first note and count.
  library.Music()(&wrapped, 256, 1);
  EXPECT_EQ(first.Freq, 659);
  EXPECT_EQ(wrapped.Freq, first.Freq);
  EXPECT_EQ(wrapped.Count, first.Count);
  TNoteRec beyond;
  // A note number past the end keeps the count and gives NoteLength 0.
  library.Music()(&beyond, 0, first.Count + 1);
  EXPECT_EQ(beyond.Count, first.Count);
  EXPECT_EQ(beyond.NoteLength, 0);
}

TEST(MusicLibrary, ReadMelodyNamesTakesTheTenNames) {
  std::string names[10];
  // ReadMelodyNames returns false on success and true on failure.
  EXPECT_FALSE(ReadMelodyNames(kProgramDir + "music.dll", names));
  EXPECT_EQ(names[0], "Ode to Joy");
  for (const auto& name : names) EXPECT_FALSE(name.empty());
  // The array still holds the ten names from the call above, so the empty checks show that a
  // failed read clears every slot.
  EXPECT_TRUE(ReadMelodyNames(kProgramDir + "missing.dll", names));
  for (const auto& name : names) EXPECT_TRUE(name.empty());
}

}  // namespace
}  // namespace zel
