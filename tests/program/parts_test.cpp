// Parts of the program tested in this process, against the Russian
// edition's program library.
#include <gtest/gtest.h>

#include "alarm/event_file_name.h"
#include "app_setup.h"
#include "core/win32/win_app.h"
#include "core/hotkey_entries.h"
#include "mainwin/win32/hotkeys.h"

namespace zel {
namespace {

// Tests parts of the program inside this test process, using the window app from test::WindowApp.
// The menu tests check the popup's layout and the command number at each position. They then drive
// the switch setters, and ApplyStoredSwitches, and check that each flag and its check mark agree
// after each change. The other tests are tables run through HotkeyCommand and SafeEventFileName.
// Checked reads one command's check mark from the popup menu.
bool Checked(TApp& app, TCommand id) {
  return (GetMenuState(app.PopupMenu, id, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

// Switching actions off also checks and sets sounds off, and switching actions on clears both.
// Switching sounds off on its own leaves actions unchecked. Locking the position is stored in
// SysTuning rather than Tuning.
TEST(MenuSwitches, CheckMarksFollowTheirFlagsAndActionsOffAlsoMutes) {
  TApp& app = test::WindowApp();
  ASSERT_EQ(GetMenuItemCount(app.PopupMenu), kMenuItems);
  // Three columns of four: items 5 and 9 start a column.
  for (UINT position : {4u, 8u})
    EXPECT_NE(GetMenuState(app.PopupMenu, position, MF_BYPOSITION) & MF_MENUBARBREAK, 0u);
  // The command numbers in menu order, as other programs post them.
  const UINT order[kMenuItems] = {100, 101, 109, 107, 106, 103, 104, 108, 105, 110, 111, 102};
  // The position is streamed with each failure, so a mismatch names the menu slot that holds the
  // wrong command.
  for (int i = 0; i < kMenuItems; ++i) EXPECT_EQ(GetMenuItemID(app.PopupMenu, i), order[i]) << i;

  SetActionsOff(app, true);
  EXPECT_TRUE(Checked(app, kCmdActionsOff));
  EXPECT_TRUE(Checked(app, kCmdSoundsOff));
  EXPECT_NE(app.Core.Tuning.SoundsOff, 0);
  SetActionsOff(app, false);
  EXPECT_FALSE(Checked(app, kCmdActionsOff));
  EXPECT_FALSE(Checked(app, kCmdSoundsOff));
  SetSoundsOff(app, true);
  EXPECT_TRUE(Checked(app, kCmdSoundsOff));
  EXPECT_FALSE(Checked(app, kCmdActionsOff));
  SetPositionLocked(app, true);
  EXPECT_TRUE(Checked(app, kCmdLockPosition));
  EXPECT_NE(app.Core.SysTuning.PositionLocked, 0);
  SetPositionLocked(app, false);
  EXPECT_FALSE(Checked(app, kCmdLockPosition));
}

TEST(MenuSwitches, TheStoredSwitchesComeBackAsStoredWithTheirCheckMarks) {
  TApp& app = test::WindowApp();
  // The cases mix 1 and 255 with 0 to show that any non-zero byte counts as on.
  const struct {
    std::uint8_t actionsOff, soundsOff, locked;
  } cases[] = {{0, 0, 0}, {0, 255, 0}, {255, 0, 255}, {255, 255, 0}, {0, 1, 1}};
  for (const auto& c : cases) {
    // Each switch is first set to the opposite of the stored value, so ApplyStoredSwitches has to
    // change both the flag and the check mark.
    SetActionsOff(app, c.actionsOff == 0);  // the opposite first
    SetSoundsOff(app, c.soundsOff == 0);
    app.Core.Tuning.ActionsOff = c.actionsOff;
    app.Core.Tuning.SoundsOff = c.soundsOff;
    app.Core.SysTuning.PositionLocked = c.locked;
    ApplyStoredSwitches(app);
    // The label tells which case failed, given as actions/sounds, since the loop runs the same
    // checks for every row.
    const std::string label = std::to_string(c.actionsOff) + "/" + std::to_string(c.soundsOff);
    EXPECT_EQ(app.Core.Tuning.ActionsOff != 0, c.actionsOff != 0) << label;
    EXPECT_EQ(app.Core.Tuning.SoundsOff != 0, c.soundsOff != 0) << label;
    EXPECT_EQ(Checked(app, kCmdActionsOff), c.actionsOff != 0) << label;
    EXPECT_EQ(Checked(app, kCmdSoundsOff), c.soundsOff != 0) << label;
    EXPECT_EQ(Checked(app, kCmdLockPosition), c.locked != 0) << label;
  }
}

TEST(Hotkeys, EachIdRunsItsMenuCommand) {
  const struct {
    int id;
    TCommand command;
  } cases[] = {
      {kHotkeyAddEvent, kCmdAddEvent},     {kHotkeySoundsOff, kCmdSoundsOff},
      {kHotkeyActionsOff, kCmdActionsOff}, {kHotkeyEditorAll, kCmdEditorAll},
      {kHotkeyEditorToday, kCmdEditorToday}, {kHotkeyFlash, kCmdFlash},
      {kHotkeyNotebook, kCmdNotebook},     {kHotkeyAddPerson, kCmdAddPerson},
      {kHotkeyAddOrg, kCmdAddOrg},         {kHotkeySettings, kCmdSettings},
  };
  // The id is streamed with a failure, so a wrong mapping names the hotkey.
  for (const auto& c : cases) EXPECT_EQ(HotkeyCommand(c.id), c.command) << c.id;
}

TEST(EventFileNames, OnlyPlainNamesArePlayedOrRun) {
  const struct {
    const char* name;
    bool safe;
  } cases[] = {{"alarm", true}, {"", true},           {"a.b", true},    {"..", false},
               {"..\\x", false}, {"a/b", false},      {"c:evil", false}, {"x\\y", false},
               {"a..b", false}};
  // The empty name and a name with a dot pass. Any "..", slash, backslash or colon is refused, and
  // "a..b" shows that two dots are refused even with no separator.
  for (const auto& c : cases) EXPECT_EQ(SafeEventFileName(c.name), c.safe) << c.name;
}

}  // namespace
}  // namespace zel
