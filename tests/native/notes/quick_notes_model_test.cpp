// The quick-notes window's keys and areas in both editions.
#include <gtest/gtest.h>

#include "notes/quick_notes_model.h"

namespace zel {
namespace {

// FlashKeyFor maps an edition, a press or a release, a key and the Ctrl state to a command and a
// handled flag. Ctrl+Tab switches fields on the press, while a plain Tab stays unhandled so the
// note can take it. The Ctrl+Return press is swallowed so that filing happens on the release. Esc
// closes on the press. F1 to F9 act on the release, and a press of F5 is not handled.
TEST(QuickNotesKeys, EachKeyActsOnItsPressOrItsReleaseInEachEdition) {
  struct Case {
    Edition Ed;
    bool Down;
    int Key;
    bool Ctrl;
    int Command;
    bool Handled;
  };
  const Edition ru = Edition::Russian, en = Edition::English;
  const Case cases[] = {
      {ru, true, kFlashKeyTab, true, kFlashOtherField, true},
      {ru, true, kFlashKeyTab, false, 0, false},  // Tab is typed into the note
      {ru, true, kFlashKeyReturn, true, 0, true},  // filing waits for the release
      {ru, false, kFlashKeyReturn, true, kFlashFile, true},
      {ru, false, kFlashKeyReturn, false, 0, false},
      {ru, true, kFlashKeyReturn, false, 0, false},
      {ru, true, kFlashKeyEscape, false, kFlashClose, true},
      {ru, true, kFlashKeyF1, false, 0, true},
      {ru, false, kFlashKeyF1, false, kFlashHelp, true},
      {ru, false, kFlashKeyF2, false, kFlashHistory, true},
      {ru, false, kFlashKeyF3, false, kFlashOpenNotes, true},
      {ru, false, kFlashKeyF4, false, kFlashAccumulate, true},
      {ru, false, kFlashKeyF5, false, kFlashSaveNamed, true},
      {ru, false, kFlashKeyF9, false, kFlashExplore, true},
      {ru, true, kFlashKeyF5, false, 0, false},
      {ru, false, 'A', false, 0, false},
      {en, true, kFlashKeyTab, true, kFlashOtherField, true},
      {en, false, kFlashKeyReturn, true, kFlashFile, true},
      {en, true, kFlashKeyEscape, false, kFlashClose, true},
      {en, false, kFlashKeyF1, false, kFlashHelp, true},
      {en, false, kFlashKeyF2, false, kFlashHistory, true},
      {en, false, kFlashKeyF3, false, kFlashOpenNotes, true},
      {en, false, kFlashKeyF4, false, 0, false},  // no accumulating,
      {en, false, kFlashKeyF5, false, 0, false},  // no saving under a subject
      {en, false, kFlashKeyF9, false, 0, false},  // and no notes folder
  };
  for (const Case& c : cases) {
    const FlashKey k = FlashKeyFor(c.Ed, c.Down, c.Key, c.Ctrl);
    EXPECT_EQ(k.Command, c.Command) << int(c.Ed) << " " << c.Down << " " << c.Key << " " << c.Ctrl;
    EXPECT_EQ(k.Handled, c.Handled) << int(c.Ed) << " " << c.Down << " " << c.Key << " " << c.Ctrl;
  }
}

// KeyPresses.Up is true only for a key that Down recorded and that has not since been released or
// cleared. Each press counts for a single release.
TEST(QuickNotesKeys, AReleaseCountsOnlyAfterItsPressHere) {
  KeyPresses presses;
  EXPECT_FALSE(presses.Up(kFlashKeyReturn));  // pressed in a message box
  presses.Down(kFlashKeyReturn);
  // A second key stays tracked on its own until Clear.
  presses.Down(kFlashKeyF5);
  EXPECT_TRUE(presses.Up(kFlashKeyReturn));
  EXPECT_FALSE(presses.Up(kFlashKeyReturn));  // once
  presses.Clear();  // the window lost the keyboard
  EXPECT_FALSE(presses.Up(kFlashKeyF5));
  presses.Down(-1);
  presses.Down(999);
  // Codes outside the tracked range, such as -1 and 999, are ignored, so their release never
  // counts.
  EXPECT_FALSE(presses.Up(999));
}

// FlashAreaCommandAt gives the command of the area holding the point in that edition's layout, and
// 0 for a point outside every area. Some points lie on an area's edge, and those count as inside.
TEST(QuickNotesAreas, ThePointsOfEachAreaGiveItsCommandEdgesIncluded) {
  struct Case {
    Edition Ed;
    int X, Y, Command;
  };
  const Case cases[] = {
      {Edition::Russian, 1, 84, kFlashHistory},    {Edition::Russian, 11, 99, kFlashHistory},
      {Edition::Russian, 15, 35, kFlashSaveNamed}, {Edition::Russian, 183, 65, kFlashFile},
      {Edition::Russian, 114, 50, kFlashClose},    {Edition::Russian, 57, 50, kFlashExplore},
      {Edition::Russian, 88, 50, kFlashOpenNotes}, {Edition::Russian, 142, 50, kFlashHelp},
      {Edition::Russian, 14, 50, 0},               {Edition::Russian, 300, 300, 0},
      {Edition::English, 60, 110, kFlashHistory},  {Edition::English, 60, 327, kFlashHelp},
      {Edition::English, 147, 327, kFlashOpenNotes}, {Edition::English, 335, 327, kFlashClose},
      {Edition::English, 417, 327, kFlashFile},    {Edition::English, 15, 50, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FlashAreaCommandAt(c.Ed, c.X, c.Y), c.Command) << int(c.Ed) << " " << c.X << "," << c.Y;
}

}  // namespace
}  // namespace zel
