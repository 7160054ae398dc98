/*
 * Holds the window-free rules of the quick-notes window for each edition: the clickable areas over
 * its pictures, the pictures to create, and what each key press or release does. The Win32 window
 * hit-tests clicks with FlashAreaCommandAt and passes each key event through FlashKeyFor, running
 * any command it gets back. KeyPresses records which keys went down in the window, so the window
 * can ignore releases whose press happened elsewhere. The tables are built once as function-local
 * statics.
 */
#include "notes/quick_notes_model.h"

namespace zel {

const std::vector<AreaRect>& FlashAreas(Edition edition) {
  // The Russian window's aster, then the strip of six icons; the English
  // window's aster and buttons along its bottom.
  static const std::vector<AreaRect> russian = {
      {kFlashHistory, 1, 84, 10, 15},      {kFlashClose, 100, 35, 28, 30},
      {kFlashExplore, 43, 35, 28, 30},     {kFlashOpenNotes, 74, 35, 28, 30},
      {kFlashHelp, 128, 35, 28, 30},       {kFlashSaveNamed, 15, 35, 28, 30},
      {kFlashFile, 155, 35, 28, 30},
  };
  static const std::vector<AreaRect> english = {
      {kFlashHistory, 50, 100, 20, 20},  {kFlashHelp, 43, 315, 35, 25},
      {kFlashOpenNotes, 120, 315, 55, 25}, {kFlashClose, 318, 315, 35, 25},
      {kFlashFile, 400, 315, 35, 25},
  };
  return edition == Edition::English ? english : russian;
}

int FlashAreaCommandAt(Edition edition, int x, int y) {
  // Areas are checked in table order and the first one holding the point wins, so an earlier area
  // takes any overlap.
  for (const AreaRect& area : FlashAreas(edition))
    if (area.Contains(x, y)) return area.Command;
  return 0;
}

const std::vector<FlashPicture>& FlashPictures(Edition edition) {
  static const std::vector<FlashPicture> russian = {
      {L"MENUFLASH", 12, 31, true}, {L"ASTER", 5, 85, false}};
  static const std::vector<FlashPicture> english = {
      {L"MITEMFLASH", 12, 164, true}, {L"MD", 10, 312, false},
      {L"RT", 453, 295, false},       {L"LT", 0, 295, false},
      {L"OKBUTTON", 400, 312, false}, {L"CANCELBUTTON", 320, 312, false},
      {L"QBUTTON", 44, 312, false},   {L"GLAZANABARE", 120, 311, false},
      {L"ASTER", 59, 104, false},     {L"BARH", 10, 4, false},
      {L"BARH", 10, 88, false},
  };
  return edition == Edition::English ? english : russian;
}

FlashKey FlashKeyFor(Edition edition, bool down, int key, bool ctrl) {
  const bool english = edition == Edition::English;
  if (down) {
    // On a press, Ctrl+Tab switches fields, Escape closes, and Ctrl+Return and F1 are only
    // swallowed. Their commands come on the release, so the field never types them.
    if (ctrl && key == kFlashKeyTab) return {kFlashOtherField, true};
    if (ctrl && key == kFlashKeyReturn) return {0, true};
    if (key == kFlashKeyEscape) return {kFlashClose, true};
    if (key == kFlashKeyF1) return {0, true};
    return {};
  }
  // Ctrl+Return files the note on release. A plain Return gives an empty FlashKey both ways, so
  // the note field receives it and gets a new line.
  if (key == kFlashKeyReturn) return ctrl ? FlashKey{kFlashFile, true} : FlashKey{};
  switch (key) {
    case kFlashKeyF1: return {kFlashHelp, true};
    case kFlashKeyF2: return {kFlashHistory, true};
    case kFlashKeyF3: return {kFlashOpenNotes, true};
    // F4, F5 and F9 have commands only in the non-English edition; in the English one they pass
    // through to the field.
    case kFlashKeyF4: return english ? FlashKey{} : FlashKey{kFlashAccumulate, true};
    case kFlashKeyF5: return english ? FlashKey{} : FlashKey{kFlashSaveNamed, true};
    case kFlashKeyF9: return english ? FlashKey{} : FlashKey{kFlashExplore, true};
    default: return {};
  }
}

bool KeyPresses::Up(int key) {
  // Out-of-range key codes were never recorded by Down, so they always count as not pressed here.
  if (key < 0 || key >= 256) return false;
  const bool was = down_.test(static_cast<size_t>(key));
  down_.reset(static_cast<size_t>(key));
  return was;
}

}  // namespace zel
