/*
 * Maps the settings' check boxes to their pages and tuning fields, flips a box's byte, steps the
 * clock bar's width, moves the focus and turns the window's keys into commands, all without a
 * window. The window code calls each of these on a click or a key.
 */
#include "setup/settings_model.h"

namespace zel {
namespace {

constexpr int kKeyTab = 0x09, kKeyEscape = 0x1B, kKeyF1 = 0x70;

}  // namespace

int PageOfFlag(SettingsFlag flag) {
  switch (flag) {
    case SettingsFlag::MelodySync: return 2;
    case SettingsFlag::SoundSync: return 3;
    case SettingsFlag::ForceReboot:
    case SettingsFlag::ForceShutdown:
    case SettingsFlag::PowerOff: return 4;
    case SettingsFlag::TwelveHour:
    case SettingsFlag::WeekStartsSunday: return 7;
  }
  // Any value outside the enum lands here, on page 0.
  return 0;
}

std::uint8_t& FlagField(TTuning& tuning, TSysTuning& sys, SettingsFlag flag) {
  switch (flag) {
    case SettingsFlag::MelodySync: return tuning.MelodySync;
    case SettingsFlag::SoundSync: return tuning.SoundSync;
    case SettingsFlag::ForceReboot: return sys.ForceReboot;
    case SettingsFlag::ForceShutdown: return sys.ForceShutdown;
    case SettingsFlag::PowerOff: return sys.PowerOff;
    case SettingsFlag::TwelveHour: return tuning.TwelveHour;
    case SettingsFlag::WeekStartsSunday: break;
  }
  // WeekStartsSunday gives this field, and so does any value outside the enum.
  return tuning.WeekStartsSunday;
}

bool ToggleFlag(TTuning& tuning, TSysTuning& sys, SettingsFlag flag) {
  std::uint8_t& field = FlagField(tuning, sys, flag);
  // Any nonzero byte counts as on, so 1 becomes 0 and 0 becomes 255.
  field = field == 0 ? 255 : 0;
  return field != 0;
}

int BarWidthWider(int width, int screenWidth) {
  // On a 1024-pixel screen, 1000 gives 1010, while 1014 is not below 1014 and gives 1024.
  return width < screenWidth - 10 ? width + 10 : screenWidth;
}

// A width of 30 gives 20, and 25 gives 15, which the next step raises to 20.
int BarWidthNarrower(int width) { return width < 21 ? 20 : width - 10; }

int SettingsFocusNext(int position, const std::function<bool(int)>& usable) {
  int next = position;
  // The loop runs at most one full round. Its last try reaches `position` itself, which is the
  // answer when it is the only usable position.
  for (int tries = 0; tries < kSettingsFocusPositions; ++tries) {
    next = next + 1 >= kSettingsFocusPositions ? 0 : next + 1;
    if (usable(next)) return next;
  }
  return position;
}

SettingsKey SettingsKeyFor(bool down, int key) {
  if (down) {
    if (key == kKeyEscape) return {kSettingsClose, true};
    // Tab's press is swallowed with no command, so only its release moves the focus.
    if (key == kKeyTab) return {0, true};
    return {};
  }
  if (key == kKeyTab) return {kSettingsFocusNext, true};
  if (key == kKeyEscape) return {0, true};
  if (key == kKeyF1) return {kSettingsHelp, true};
  return {};
}

}  // namespace zel
