/*
 * Tests the event dialog's model, which runs without any window. It covers hit-testing of the
 * dialog picture, which controls each period enables, the flag presets set when a period is
 * picked, duration digits and the focus cycle. It also covers batch and sound file names, sound
 * file headers, the slot an edited event is stored back into, the key map, and how the dialog's
 * working event is prepared. Each function is called directly, with plain values or with small
 * lambdas that answer questions about files and controls.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>

#include "editor/event_dialog_model.h"
#include "resources/texts.h"
#include "toolkit/codepage.h"
#include "support/test_seam.h"

namespace zel {
namespace {

using test::MakeEvent;

TEST(EventDialogModel, AreasAreTestedInOrder) {
  // Points use the picture's coordinates. The first matching area wins, edges count, and a point
  // in no area gives 0.
  EXPECT_EQ(AreaCommandAt(43, 344), kDlgHelp);
  // The lower-right corner of the OK area, at 478+35 by 344+25, still hits it.
  EXPECT_EQ(AreaCommandAt(478 + 35, 344 + 25), kDlgOk);
  EXPECT_EQ(AreaCommandAt(420, 350), kDlgAdd);
  EXPECT_EQ(AreaCommandAt(167, 267), kDlgTryAction);
  // The time buttons are part of the same list: 220 is hit at its top-left corner plus 5, and 223
  // at its far corner.
  EXPECT_EQ(AreaCommandAt(403 + 5, 134 + 5), 220);
  EXPECT_EQ(AreaCommandAt(503 + 25, 134 + 20), 223);
  EXPECT_EQ(AreaCommandAt(5, 5), 0);
  // The 12 dialog areas, followed by the picker's 39 time button areas.
  EXPECT_EQ(EventDialogAreas().size(), 12u + 39u);
}

TEST(EventDialogModel, PeriodsEnableTheirControls) {
  // Each row lists which of real time, delete, disable, influence, cycle and duration a period
  // enables. Period 0 enables all but cycle; 1 enables only disable; 2 and 8 drop delete and
  // cycle; 9 adds cycle; 10 has cycle but no duration.
  const struct { int period; bool rt, del, dis, infl, cycle, dur; } cases[] = {
      {0, true, true, true, true, false, true},   {1, false, false, true, false, false, false},
      {2, true, false, true, true, false, true},  {8, true, false, true, true, false, true},
      {9, true, false, true, true, true, true},   {10, true, false, true, true, true, false},
  };
  for (const auto& c : cases) {
    const auto got = ControlsForPeriod(c.period);
    ASSERT_TRUE(got) << c.period;
    EXPECT_EQ(got->RealTime, c.rt) << c.period;
    EXPECT_EQ(got->Delete, c.del) << c.period;
    EXPECT_EQ(got->Disable, c.dis) << c.period;
    EXPECT_EQ(got->Influence, c.infl) << c.period;
    EXPECT_EQ(got->Cycle, c.cycle) << c.period;
    EXPECT_EQ(got->Duration, c.dur) << c.period;
  }
  // Period 11 has no entry, so the result is empty.
  EXPECT_FALSE(ControlsForPeriod(11));
}

TEST(EventDialogModel, PickedPeriodsPresetFlags) {
  TEventRec e = MakeEvent(2005, 3, 7, 9, 5);
  e.Influence = kTrue;
  e.DeleteAfterUse = kTrue;
  // In the Russian edition, picking hourly clears delete-after-use and influence and sets real
  // time.
  PickPeriod(Edition::Russian, e, kPeriodHourly);
  EXPECT_EQ(e.DeleteAfterUse, 0);
  EXPECT_EQ(e.RealTime, kTrue);
  EXPECT_EQ(e.Influence, 0);
  EXPECT_EQ(e.Period, kPeriodHourly);
  // Picking a one-time event sets delete-after-use again.
  PickPeriod(Edition::Russian, e, kPeriodOnce);
  EXPECT_EQ(e.DeleteAfterUse, kTrue);
  e.Influence = kTrue;
  // The English edition leaves influence unchanged when hourly is picked.
  PickPeriod(Edition::English, e, kPeriodHourly);  // keeps Influence
  EXPECT_EQ(e.Influence, kTrue);
  // Picking days clears delete-after-use but keeps the real-time flag that the hourly pick set.
  PickPeriod(Edition::English, e, kPeriodDays);
  EXPECT_EQ(e.DeleteAfterUse, 0);
  EXPECT_EQ(e.RealTime, kTrue);  // a preset is never undone by another kind
}

TEST(EventDialogModel, DurationDigitsRoundTrip) {
  // A duration splits into five decimal digits, most significant first, so 12345 gives 1, 2, 3, 4,
  // 5 and 59999 survives the round trip.
  for (int d : {0, 7, 10, 59999, 12345, 40000}) EXPECT_EQ(DurationOfDigits(DurationDigits(d)), d);
  EXPECT_EQ(DurationDigits(12345), (std::array<int, 5>{1, 2, 3, 4, 5}));
}

TEST(EventDialogModel, FocusCycleSkipsUnavailableControls) {
  // Each predicate says whether the control at a given focus position can take focus.
  auto none = [](int) { return false; };
  auto all = [](int) { return true; };
  auto fileList = [](int p) { return p == 13; };
  auto cycle = [](int p) { return p == 12; };
  // Going backward from position 0, the step takes 13 if it is available, then 12. With neither
  // available it lands on 6.
  EXPECT_EQ(FocusStep(0, false, fileList), 13);  // Ctrl+Tab from the message field
  EXPECT_EQ(FocusStep(0, false, cycle), 12);
  EXPECT_EQ(FocusStep(0, false, none), 6);
  // Going forward from 6 with nothing available, the step skips 7 to 13 and wraps to 0. With
  // everything available it goes to 7.
  EXPECT_EQ(FocusStep(6, true, none), 0);  // passing 13 comes back to the message field
  EXPECT_EQ(FocusStep(6, true, all), 7);
  // Position 13 is the last one, so stepping forward from it wraps to 0.
  EXPECT_EQ(FocusStep(13, true, all), 0);
  // Position 4 is reached even when the predicate refuses everything.
  EXPECT_EQ(FocusStep(3, true, none), 4);
}

TEST(EventDialogModel, BatchNames) {
  // Empty or blank names are ignored rather than refused. Dots, question marks, quotes, colons and
  // tabs are refused. The tilde is allowed only in the Russian edition. The device names CON, NUL,
  // COM1 and LPT9 are refused, even with trailing blanks, while COM0 and CONSOLE pass.
  const struct { Edition ed; const char* name; BatchName want; } cases[] = {
      {Edition::Russian, "RUN", BatchName::Ok},
      {Edition::Russian, "", BatchName::Ignored},
      {Edition::Russian, "   ", BatchName::Ignored},
      {Edition::Russian, "A.B", BatchName::Refused},
      {Edition::Russian, "WHAT?", BatchName::Refused},
      {Edition::Russian, "SAY\"HI", BatchName::Refused},
      {Edition::Russian, "C:RUN", BatchName::Refused},
      {Edition::Russian, "A~B", BatchName::Ok},
      {Edition::English, "A~B", BatchName::Refused},
      {Edition::English, "NUL", BatchName::Refused},
      {Edition::Russian, "CON", BatchName::Refused},
      {Edition::Russian, "COM1", BatchName::Refused},
      {Edition::Russian, "LPT9 ", BatchName::Refused},
      {Edition::Russian, "COM0", BatchName::Ok},
      {Edition::Russian, "CONSOLE", BatchName::Ok},
      {Edition::Russian, "TAB\tX", BatchName::Refused},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckBatchName(c.ed, c.name), c.want) << c.name;
  // The name rule texts shown in each edition.
  EXPECT_EQ(Cp1251ToUtf8(TextsOf(Edition::Russian).BatchNameRule),
            "Имя файла должно не быть пустым и не содержать символов: +%?/|\\*<>\"");
  EXPECT_EQ(TextsOf(Edition::English).BatchNameRule, "Name must not contain symbols: ./|\\*+~%\":<>");
}

TEST(EventDialogModel, NewSoundFilesNeverTouchFilesWithContent) {
  // Probe results by file name; V2.wav is an empty file that may be written.
  std::map<std::string, SoundSlot> files = {{"V0.wav", SoundSlot::Taken},
                                            {"V1.wav", SoundSlot::Taken},
                                            {"V2.wav", SoundSlot::EmptyWritable}};
  // A name missing from the map is reported as Missing, which counts as free.
  auto probe = [&](const std::string& name) {
    auto it = files.find(name);
    return it == files.end() ? SoundSlot::Missing : it->second;
  };
  // V0 and V1 hold content, so index 2 is the first usable one.
  EXPECT_EQ(FirstFreeSoundIndex(probe), 2);
  // Once V2 is taken, the search moves on to V3, which the probe reports as missing.
  files["V2.wav"] = SoundSlot::Taken;  // read-only, or not empty
  EXPECT_EQ(FirstFreeSoundIndex(probe), 3);
  // When every name is taken, the search ends with no index instead of running on.
  EXPECT_EQ(FirstFreeSoundIndex([](const std::string&) { return SoundSlot::Taken; }), std::nullopt);
  // Names carry no extension and are not zero-padded.
  EXPECT_EQ(SoundFileName(1999), "V1999");
}

TEST(EventDialogModel, SoundFileHeaders) {
  // 58 bytes in all: a 12-byte RIFF header, a fmt chunk of 8 plus 18 bytes ending at 38, a 12-byte
  // fact chunk ending at 50, and an empty data chunk header.
  const std::string empty = EmptySoundFile();
  ASSERT_EQ(empty.size(), 58u);
  EXPECT_EQ(empty.substr(0, 4), "RIFF");
  EXPECT_EQ(empty.substr(38, 4), "fact");
  EXPECT_EQ(empty.substr(50, 4), "data");
  // Bytes 24 and 25 hold the sample rate, little-endian, here 22050.
  EXPECT_EQ(static_cast<unsigned char>(empty[24]) | static_cast<unsigned char>(empty[25]) << 8,
            22050);
  // 100 bytes of 8-bit mono at 11025 Hz behind a 44-byte header make 144 bytes.
  const std::string pcm = PcmSoundFile(std::string(100, '\x80'), 11025, 8, 1);
  ASSERT_EQ(pcm.size(), 144u);
  EXPECT_EQ(pcm.substr(36, 4), "data");
  // The data size at offset 40 is 100, and the RIFF size at offset 4 is 144 - 8 = 136.
  EXPECT_EQ(static_cast<unsigned char>(pcm[40]), 100);
  EXPECT_EQ(static_cast<unsigned char>(pcm[4]), 136);
}

// An edited event goes back into its slot only while that still holds the
// event the dialog opened.
TEST(EventDialogModel, AnEditedEventKeepsItsSlotUnlessTheSlotChangedMeanwhile) {
  auto work = std::make_unique<TWorkRecord>();
  // Opened from slot 5, so the event is stored at index 4.
  const TEventRec opened = MakeEvent(2026, 3, 9, 8, 0, kPeriodOnce, 0, "tea", 5);
  work->Events[4] = opened;
  // The slot still holds the same event, so the edit goes back to slot 5.
  EXPECT_EQ(SlotToStore(*work, opened), 5);
  work->Events[4].Slot = 0;  // the ticker freed it (a one-time event fired)
  // A freed slot gives 0, and so does a slot another event has taken (below), so the edit never
  // overwrites that slot.
  EXPECT_EQ(SlotToStore(*work, opened), 0);
  work->Events[4] = MakeEvent(2026, 4, 1, 9, 0, kPeriodOnce, 0, "other", 5);  // another took it
  EXPECT_EQ(SlotToStore(*work, opened), 0);
  TEventRec fresh = opened;
  fresh.Slot = 0;  // a new event
  // An event whose own slot is 0 gives 0, whatever slot 5 holds.
  EXPECT_EQ(SlotToStore(*work, fresh), 0);
}

TEST(EventDialogModel, ListedNamesFitTheEventsFileName) {
  // A short name loses its extension.
  EXPECT_EQ(ListedFileName(Edition::Russian, "C:\\z\\sounds\\LONGFI~1.WAV"), "LONGFI~1");
  // A short lower-case name comes back upper-cased.
  EXPECT_EQ(ListedFileName(Edition::Russian, "C:\\z\\sounds\\ding.wav"), "DING");
  // No 8.3 names on the volume: the long name is all there is.
  EXPECT_EQ(ListedFileName(Edition::Russian, "C:\\z\\sounds\\Long file name.wav"), std::nullopt);
  // Cyrillic letters are upper-cased in Windows-1251, the code page the event records hold their
  // texts in.
  EXPECT_EQ(ListedFileName(Edition::Russian, "C:\\z\\sounds\\звонок.wav"),
            Utf8ToCp1251("ЗВОНОК"));
  // A name with characters outside that code page gives no listed name.
  EXPECT_EQ(ListedFileName(Edition::Russian, "C:\\z\\sounds\\日本.wav"), std::nullopt);
}

// The key map in both editions: a row per key, what the press or release
// does and whether the control with the focus still gets it.
TEST(EventDialogModel, TheKeyMap) {
  // Each row is a press or release of a key, with its Ctrl, Shift and auto-repeat state, the
  // command it yields (0 for none), and whether Handled keeps the key from the focused control.
  const struct {
    bool down;
    int key;
    bool ctrl, shift, repeat;
    int command;
    bool handled;
  } cases[] = {
      {true, kKeyTab, false, false, false, kDlgFocusNext, true},
      {true, kKeyTab, true, false, false, kDlgFocusBack, true},
      {true, kKeyReturn, false, false, false, kDlgOk, true},
      {true, kKeyReturn, true, false, false, kDlgAdd, true},
      {true, kKeyReturn, false, false, true, 0, true},  // held: stored once
      {false, kKeyReturn, false, false, false, 0, true},
      {true, kKeyEscape, false, false, false, kDlgCancel, true},
      {true, kKeyPrior, true, false, false, kDlgMinuteUp, true},
      {true, kKeyPrior, false, false, false, 0, false},  // the list's own page up
      {true, kKeyNext, true, false, false, kDlgMinuteDown, true},
      {true, kKeyHome, true, false, false, kDlgHourUp, true},
      {true, kKeyEnd, true, false, false, kDlgHourDown, true},
      {true, kKeyInsert, true, true, false, kDlgYearOn, true},
      {true, kKeyInsert, true, false, false, 0, false},
      {true, kKeyDelete, true, true, false, kDlgYearBack, true},
      {true, kKeyDelete, true, false, false, kDlgDeleteFile, true},
      {true, kKeyDelete, false, false, false, 0, false},
      {true, 'D', true, false, false, 0, true},
      {false, 'D', true, false, false, kDlgNextDay, true},
      {false, 'D', false, false, false, 0, false},
      {false, 'R', true, false, false, kDlgNewFile, false},
      {false, 'S', true, false, false, kDlgStopSounds, false},
      {false, 'T', true, false, false, kDlgTryAction, false},
      {true, kKeyF1, false, false, false, 0, true},
      {false, kKeyF1, false, false, false, kDlgHelp, false},
      {false, kKeyF2, false, false, false, kDlgHistory, false},
      {true, kKeyF5, false, false, false, kDlgToggleFlag + kBoxInfluence, false},
      {true, kKeyF6, false, false, false, kDlgToggleFlag + kBoxShow, false},
      {true, kKeyF7, false, false, false, kDlgToggleFlag + kBoxDisable, false},
      {true, kKeyF8, false, false, false, kDlgToggleFlag + kBoxDelete, false},
      {true, kKeyF9, false, false, false, kDlgToggleFlag + kBoxRealTime, false},
      {true, 'A', false, false, false, 0, false},
  };
  for (Edition ed : {Edition::Russian, Edition::English})
    for (const auto& c : cases) {
      // Ctrl+D and F1 act on release, and their presses are swallowed. Ctrl+R, Ctrl+S and Ctrl+T
      // also act on release, but still reach the control. F5 to F9 act on press and toggle their
      // boxes.
      const DialogKey k = DialogKeyFor(ed, c.down, c.key, c.ctrl, c.shift, c.repeat);
      EXPECT_EQ(k.Command, c.command) << c.key << (c.down ? " down" : " up");
      EXPECT_EQ(k.Handled, c.handled) << c.key << (c.down ? " down" : " up");
    }
  // The Russian edition's F5, F8 and F9 act only while their box is enabled.
  for (int key : {kKeyF5, kKeyF6, kKeyF7, kKeyF8, kKeyF9}) {
    // F6 and F7 are never guarded, and in the English edition no key is guarded.
    const bool guarded = key == kKeyF5 || key == kKeyF8 || key == kKeyF9;
    EXPECT_EQ(DialogKeyFor(Edition::Russian, true, key, false, false, false).NeedsEnabledBox, guarded);
    EXPECT_FALSE(DialogKeyFor(Edition::English, true, key, false, false, false).NeedsEnabledBox);
  }
}

TEST(EventDialogModel, TheDialogOpensOnTheStoredEventANewOneNowOrTheCallersBuffer) {
  auto work = std::make_unique<TWorkRecord>();
  TEventRec stored = MakeEvent(2010, 5, 6, 7, 8, kPeriodDaily);
  stored.Slot = 4;
  work->Events[3] = stored;
  const TEventRec now = MakeEvent(2026, 3, 5, 10, 20);
  TEventRec buffer = MakeEvent(1999, 1, 1, 1, 1, kPeriodAnnual);
  const TEventRec callers = buffer;

  // A positive slot loads the event stored in slot 4, byte for byte.
  PrepareDialogEvent(buffer, 4, *work, now);
  EXPECT_EQ(std::memcmp(&buffer, &stored, sizeof buffer), 0);

  // Slot 0 starts a new event from ResetEvent's defaults at the given moment's date and time. Its
  // cycle is kCycleMin and delete-after-use is set.
  PrepareDialogEvent(buffer, 0, *work, now);
  TEventRec fresh{};
  ResetEvent(fresh);
  fresh.Year = 2026, fresh.Month = 3, fresh.Day = 5, fresh.Hour = 10, fresh.Minute = 20;
  EXPECT_EQ(std::memcmp(&buffer, &fresh, sizeof buffer), 0);
  EXPECT_EQ(int{buffer.Cycle}, kCycleMin);
  EXPECT_NE(buffer.DeleteAfterUse, 0);

  buffer = callers;
  // A negative slot leaves the caller's buffer untouched.
  PrepareDialogEvent(buffer, -1, *work, now);
  EXPECT_EQ(std::memcmp(&buffer, &callers, sizeof buffer), 0);
}

TEST(EventDialogModel, AnotherActionForgetsTheFileTheSameKeepsIt) {
  TEventRec e = MakeEvent(2026, 3, 5, 10, 20, kPeriodOnce, kActionVoice);
  e.FileName.Set("V1");
  // Picking the same action again keeps the file name.
  ChangeAction(e, kActionVoice);
  EXPECT_EQ(e.FileName.Get(), "V1");
  // Picking a different action clears the file name.
  ChangeAction(e, kActionBatch);
  EXPECT_EQ(int{e.Action}, int{kActionBatch});
  EXPECT_EQ(e.FileName.Get(), "");
}

}  // namespace
}  // namespace zel
