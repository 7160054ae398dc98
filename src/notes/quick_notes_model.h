// What the quick-notes window decides without a window: its clickable
// areas and pictures in each edition, and what each key does.
#pragma once

#include <bitset>
#include <vector>

#include "editor/picker.h"
#include "toolkit/edition.h"

namespace zel {

// Commands of the areas and keys.
enum FlashCommand : int {
  kFlashHistory = 100,
  kFlashHelp = 101,
  kFlashOpenNotes = 102,
  kFlashClose = 103,
  kFlashFile = 104,
  kFlashSaveNamed = 105,
  kFlashExplore = 106,
  // Commands only keys give.
  kFlashAccumulate = 110,
  kFlashOtherField = 111,
};

// The areas over the window's pictures, tested in this order.
const std::vector<AreaRect>& FlashAreas(Edition edition);
// The command of the first area holding the point; 0 when none.
int FlashAreaCommandAt(Edition edition, int x, int y);

// The window's pictures in creation order: a bitmap resource and its place.
struct FlashPicture {
  const wchar_t* Name;
  int X, Y;
  bool Edge;
};
const std::vector<FlashPicture>& FlashPictures(Edition edition);

// The keys, by their virtual-key numbers.
enum FlashKeyCode : int {
  kFlashKeyTab = 0x09, kFlashKeyReturn = 0x0D, kFlashKeyEscape = 0x1B,
  kFlashKeyF1 = 0x70, kFlashKeyF2 = 0x71, kFlashKeyF3 = 0x72, kFlashKeyF4 = 0x73,
  kFlashKeyF5 = 0x74, kFlashKeyF9 = 0x78,
};

struct FlashKey {
  int Command = 0;       // 0: nothing
  bool Handled = false;  // taken here: the field with the focus never sees it
};
// A press (`down`) or release of a key, Ctrl as it was when it was made.
// Presses move the focus and close; filing and the other commands run on
// the release, so that the key's release can never reach a window the
// command opened.
FlashKey FlashKeyFor(Edition edition, bool down, int key, bool ctrl);

// Keys pressed while the window had the keyboard: a release acts only when
// its press came here too, never the release of a key pressed in a message
// box the window showed or in another program.
class KeyPresses {
 public:
  void Down(int key) { if (key >= 0 && key < 256) down_.set(static_cast<size_t>(key)); }
  // Whether the key was down here; forgets it.
  bool Up(int key);
  void Clear() { down_.reset(); }

 private:
  std::bitset<256> down_;
};

}  // namespace zel
