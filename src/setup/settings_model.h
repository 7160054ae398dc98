// What the settings window decides without a window: its check boxes and
// the fields they write, the clock bar's width steps, the focus cycle and
// its keys.
#pragma once

#include <cstdint>
#include <functional>

#include "core/settings_records.h"

namespace zel {

// The settings' own check boxes (the hotkey page's belong to its entry).
enum class SettingsFlag {
  MelodySync, SoundSync, ForceReboot, ForceShutdown, PowerOff, TwelveHour, WeekStartsSunday,
};
inline constexpr SettingsFlag kSettingsFlags[] = {
    SettingsFlag::MelodySync,  SettingsFlag::SoundSync, SettingsFlag::ForceReboot,
    SettingsFlag::ForceShutdown, SettingsFlag::PowerOff, SettingsFlag::TwelveHour,
    SettingsFlag::WeekStartsSunday};

// The page a box lies on (0..7).
int PageOfFlag(SettingsFlag flag);
// The field a box shows and sets.
std::uint8_t& FlagField(TTuning& tuning, TSysTuning& sys, SettingsFlag flag);
// A click: the field becomes the negation of what it holds, stored as 255
// or 0; answers the new state.
bool ToggleFlag(TTuning& tuning, TSysTuning& sys, SettingsFlag flag);

// The clock bar's width after "+" (ten pixels more, but never past the
// screen: within ten of it gives exactly its width) and after "-" (ten
// pixels less; a width below 21 becomes 20, so 24 gives 14, then 20).
int BarWidthWider(int width, int screenWidth);
int BarWidthNarrower(int width);

// The focus cycle, in its order: Tab moves to the next position whose
// control exists, is shown and is enabled.
enum SettingsFocus : int {
  kFocusDefaultAction, kFocusHomePage, kFocusMail, kFocusNoControl, kFocusPurgeSounds,
  kFocusAutostartOn, kFocusAutostartOff, kFocusUninstall,
  kFocusUninstallBox,  // the seven boxes of the uninstall panel, in its order
  kFocusUninstallRun = kFocusUninstallBox + 7,
  kFocusMelodyLibraries, kFocusMelodies, kFocusMelodySync, kFocusPlayMelody, kFocusStopSounds,
  kFocusAddLibrary, kFocusDeleteLibrary, kFocusChooseMusic, kFocusSoundSync,
  kFocusForceShutdown, kFocusForceReboot, kFocusPowerOff,
  kFocusHotkeyCommands, kFocusHotkeyKey, kFocusHotkeyShift, kFocusHotkeyCtrl, kFocusHotkeyAlt,
  kFocusHotkeyOn, kFocusApplyHotkeys, kFocusIconLibraries, kFocusChooseIcons, kFocusPages,
  kFocusTwelveHour, kFocusSundayFirst,
  kFocusSyncAddress, kFocusSyncUser, kFocusSyncPassword, kFocusSyncInterval, kFocusSyncSave,
  kFocusSyncNow,
  kSettingsFocusPositions,
};
// Where the cycle starts when the window opens: the step after it gives
// the page list the focus.
inline constexpr int kSettingsFocusStart = kFocusChooseIcons;
// The next usable position after `position` (after the last comes the
// first); `position` itself when none is usable.
int SettingsFocusNext(int position, const std::function<bool(int)>& usable);

// Commands of the window's keys.
enum SettingsKeyCommand : int { kSettingsFocusNext = 1, kSettingsClose, kSettingsHelp };
struct SettingsKey {
  int Command = 0;       // 0: nothing
  bool Handled = false;  // taken here: the control with the focus never sees it
};
// A press (`down`) or release of a virtual key: Esc closes on its press,
// Tab moves on its release, F1 opens the help on its release.
SettingsKey SettingsKeyFor(bool down, int key);

}  // namespace zel
