// The settings window's decisions: which field each box writes, the clock
// bar's width steps, the focus cycle and the keys.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <set>

#include "setup/settings_model.h"

namespace zel {
namespace {

// FlagField returns the one byte that holds a flag, in TTuning or in TSysTuning. ToggleFlag treats
// any nonzero byte as on and turns it to 0, returning false, and turns 0 into 255, returning true.
TEST(SettingsModel, EachBoxWritesItsOwnFieldAs255Or0) {
  std::set<const std::uint8_t*> fields;
  for (SettingsFlag flag : kSettingsFlags) {
    TTuning tuning{};
    TSysTuning sys{};
    std::uint8_t& field = FlagField(tuning, sys, flag);
    fields.insert(&field);
    field = 1;  // any nonzero value stored is on
    EXPECT_FALSE(ToggleFlag(tuning, sys, flag));
    EXPECT_EQ(field, 0);
    EXPECT_TRUE(ToggleFlag(tuning, sys, flag));
    EXPECT_EQ(field, 255);
    // No other byte of either record moved.
    TTuning cleanTuning{};
    TSysTuning cleanSys{};
    FlagField(cleanTuning, cleanSys, flag) = 255;
    // The records are compared with copies where only this flag's byte is 255, which shows that no
    // other byte changed.
    EXPECT_EQ(std::memcmp(&tuning, &cleanTuning, sizeof tuning), 0);
    EXPECT_EQ(std::memcmp(&sys, &cleanSys, sizeof sys), 0);
  }
  // Every flag reached a different byte, so no two boxes share a field.
  EXPECT_EQ(fields.size(), std::size(kSettingsFlags));
  TTuning t{};
  TSysTuning s{};
  EXPECT_EQ(&FlagField(t, s, SettingsFlag::PowerOff), &s.PowerOff);
  EXPECT_EQ(&FlagField(t, s, SettingsFlag::TwelveHour), &t.TwelveHour);
  EXPECT_EQ(PageOfFlag(SettingsFlag::MelodySync), 2);
  EXPECT_EQ(PageOfFlag(SettingsFlag::ForceShutdown), 4);
  EXPECT_EQ(PageOfFlag(SettingsFlag::WeekStartsSunday), 7);
}

TEST(SettingsModel, TheBarWidthStepsTenPixelsWithinItsBounds) {
  struct Case {
    int Width;
    bool Wider;
    int Result;
  };
  // BarWidthWider adds ten and stops at the given maximum: 1014 gives 1024, and 1200 also gives
  // 1024. BarWidthNarrower takes ten off, so 500 gives 490 and 30 gives 20.
  for (const Case& c : {Case{30, false, 20}, Case{20, false, 20}, Case{24, false, 14},
                        Case{14, false, 20}, Case{21, false, 11}, Case{500, false, 490},
                        Case{500, true, 510}, Case{1013, true, 1023}, Case{1014, true, 1024},
                        Case{1020, true, 1024}, Case{1024, true, 1024}, Case{1200, true, 1024}})
    EXPECT_EQ(c.Wider ? BarWidthWider(c.Width, 1024) : BarWidthNarrower(c.Width), c.Result)
        << c.Width << (c.Wider ? " +" : " -");
}

// SettingsFocusNext moves forward to the next position the predicate accepts and wraps from the
// last position to the first. When no position is accepted it returns kFocusNoControl.
TEST(SettingsModel, TabSkipsWhatCannotTakeTheFocusAndWrapsAround) {
  EXPECT_EQ(kSettingsFocusPositions, 46);
  const auto all = [](int) { return true; };
  EXPECT_EQ(SettingsFocusNext(kSettingsFocusStart, all), kFocusPages);
  EXPECT_EQ(SettingsFocusNext(kFocusSundayFirst, all), kFocusSyncAddress);
  // kFocusSyncNow is the last position, so the next one wraps to kFocusDefaultAction.
  EXPECT_EQ(SettingsFocusNext(kFocusSyncNow, all), kFocusDefaultAction);
  // Only the page 7 controls and the page list are shown.
  const auto pageSeven = [](int p) {
    return p == kFocusDefaultAction || p == kFocusPages || p == kFocusTwelveHour ||
           p == kFocusSundayFirst;
  };
  EXPECT_EQ(SettingsFocusNext(kFocusDefaultAction, pageSeven), kFocusPages);
  // With only page 7 shown, kFocusSundayFirst wraps back to kFocusDefaultAction, the first
  // accepted position.
  EXPECT_EQ(SettingsFocusNext(kFocusSundayFirst, pageSeven), kFocusDefaultAction);
  EXPECT_EQ(SettingsFocusNext(kFocusNoControl, [](int) { return false; }), kFocusNoControl);
  EXPECT_EQ(kFocusUninstallRun, 15);
  EXPECT_EQ(kFocusChooseIcons, 36);
}

TEST(SettingsModel, EscClosesOnItsPressTabAndF1ActOnTheirRelease) {
  struct Case {
    bool Down;
    int Key, Command;
    bool Handled;
  };
  // In the windows virtual-key codes, 0x1B (Esc) closes on the press and its release is swallowed.
  // 0x09 (Tab) swallows its press and moves the focus on the release. 0x70 (F1) opens help on the
  // release, while its press is not handled. Other keys, and a Return release, stay unhandled.
  for (const Case& c : {Case{true, 0x1B, kSettingsClose, true}, Case{true, 0x09, 0, true},
                        Case{false, 0x09, kSettingsFocusNext, true}, Case{false, 0x1B, 0, true},
                        Case{false, 0x70, kSettingsHelp, true}, Case{true, 0x70, 0, false},
                        Case{true, 'A', 0, false}, Case{false, 0x0D, 0, false}}) {
    const SettingsKey k = SettingsKeyFor(c.Down, c.Key);
    EXPECT_EQ(k.Command, c.Command) << c.Down << " " << c.Key;
    EXPECT_EQ(k.Handled, c.Handled) << c.Down << " " << c.Key;
  }
}

}  // namespace
}  // namespace zel
