/*
 * Tests that KeyName gives every key code from 0 to 255 the label the key list shows at that
 * position, with the decimal number where a code has no name. HotkeyCommandName must name the ten
 * commands in both editions and return empty text for every later entry id. DefaultHotkeyEntry
 * builds an entry and HotkeyModifiers turns its modifier bytes into a bit mask.
 */
#include <gtest/gtest.h>

#include "toolkit/codepage.h"
#include "core/hotkey_entries.h"

namespace zel {
namespace {

TEST(KeyNames, EveryCodeHasTheNameTheKeyListShowsAtItsPosition) {
  struct Case {
    int code;
    const char* name;
  } cases[] = {
      {0, "0"},        {1, "mouse lbutton"}, {5, "5"},          {13, "return"},
      {32, "space"},   {47, "help"},         {48, "0"},         {57, "9"},
      {58, "58"},      {65, "A"},            {90, "Z"},         {91, "lwin"},
      {94, "94"},      {96, "numpad0"},      {105, "numpad9"},  {111, "divide"},
      {112, "f1"},     {135, "f24"},         {136, "136"},      {157, "157"},
      {158, "158"},    {165, "rmenu"},       {166, "166"},      {192, "~"},
      {193, "193"},    {229, "processkey"},  {230, "230"},      {246, "attn"},
      {254, "oem_clear"}, {255, "255"},
  };
  // Both 0 and 48 read "0", so a name alone does not always identify its code.
  for (const Case& c : cases) EXPECT_EQ(KeyName(c.code), c.name) << c.code;
  // No code in the whole range may have an empty name.
  for (int code = 0; code < 256; ++code) EXPECT_FALSE(KeyName(code).empty()) << code;
}

TEST(HotkeyEntries, TheTenCommandsAreNamedInBothEditionsAndTheRestAreEmpty) {
  EXPECT_EQ(Cp1251ToUtf8(HotkeyCommandName(Edition::Russian, kHotkeyFlash)), "Молния");
  EXPECT_EQ(HotkeyCommandName(Edition::English, kHotkeyFlash), "Flash");
  EXPECT_EQ(HotkeyCommandName(Edition::English, kHotkeyEditorAll), "Editor - all actions");
  EXPECT_EQ(Cp1251ToUtf8(HotkeyCommandName(Edition::Russian, kHotkeySettings)), "Настройки");
  // Every id from kHotkeyCommands up to kHotkeyEntries has empty text in both editions, and so
  // does 31.
  for (int id = kHotkeyCommands; id < kHotkeyEntries; ++id) {
    EXPECT_TRUE(HotkeyCommandName(Edition::Russian, id).empty());
    EXPECT_TRUE(HotkeyCommandName(Edition::English, id).empty());
  }
  EXPECT_TRUE(HotkeyCommandName(Edition::English, 31).empty());
}

TEST(HotkeyEntries, CtrlAltF1GivesModifiersThreeAndADefaultEntryIsSpaceAlone) {
  // A default entry is disabled, uses key 32 ("space" in the table above), has no modifiers and
  // keeps the index it was given.
  THotkeyEntry e = DefaultHotkeyEntry(5);
  EXPECT_EQ(e.Enabled, 0);
  EXPECT_EQ(e.KeyCode, 32);
  EXPECT_EQ(HotkeyModifiers(e), 0u);
  EXPECT_EQ(int(e.Index), 5);
  e = {255, 112, 255, 0, 255, 5};
  EXPECT_EQ(HotkeyModifiers(e), 3u);
  // Setting Shift, which was 0 in the aggregate above, raises the mask from 3 to 7, so Shift adds
  // the value 4.
  e.Shift = 1;  // any nonzero byte is true
  EXPECT_EQ(HotkeyModifiers(e), 7u);
}

}  // namespace
}  // namespace zel
