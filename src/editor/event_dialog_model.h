// What the event dialog decides without a window: its clickable areas, which
// controls each periodicity enables and the flags it presets, the duration
// digits, the focus cycle, and the names of new action files.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/picker.h"
#include "events/event_record.h"
#include "toolkit/edition.h"

namespace zel {

// The dialog's client area (the window is sized so that it gets exactly this).
inline constexpr int kEventDialogWidth = 554;
inline constexpr int kEventDialogHeight = 380;

// Command numbers of the dialog's areas and keys (time buttons: picker.h).
inline constexpr int kDlgHelp = 400;
inline constexpr int kDlgOk = 401;
inline constexpr int kDlgAdd = 402;
inline constexpr int kDlgCancel = 403;
inline constexpr int kDlgHistory = 404;
inline constexpr int kDlgYearBack = 405;
inline constexpr int kDlgYearOn = 406;
inline constexpr int kDlgNewFile = 407;
inline constexpr int kDlgStopSounds = 408;
inline constexpr int kDlgTryAction = 409;
inline constexpr int kDlgDayEvents = 410;
inline constexpr int kDlgNextDay = 411;

// Commands only keys give.
inline constexpr int kDlgFocusNext = 420;
inline constexpr int kDlgFocusBack = 421;
inline constexpr int kDlgMinuteUp = 422;
inline constexpr int kDlgMinuteDown = 423;
inline constexpr int kDlgHourUp = 424;
inline constexpr int kDlgHourDown = 425;
inline constexpr int kDlgDeleteFile = 426;
// A flag box switched: kDlgToggleFlag + the box (the order of kDialogFlags).
inline constexpr int kDlgToggleFlag = 430;

// The five flag boxes in creation order, each with its field.
inline constexpr std::uint8_t TEventRec::*kDialogFlags[5] = {
    &TEventRec::DeleteAfterUse, &TEventRec::Disabled, &TEventRec::RealTime,
    &TEventRec::Influence, &TEventRec::ShowMessage};
enum DialogFlagBox { kBoxDelete, kBoxDisable, kBoxRealTime, kBoxInfluence, kBoxShow };

// The keys the dialog answers, by their virtual-key numbers.
enum DialogKeyCode : int {
  kKeyTab = 0x09, kKeyReturn = 0x0D, kKeyEscape = 0x1B, kKeyPrior = 0x21, kKeyNext = 0x22,
  kKeyEnd = 0x23, kKeyHome = 0x24, kKeyInsert = 0x2D, kKeyDelete = 0x2E,
  kKeyF1 = 0x70, kKeyF2 = 0x71, kKeyF5 = 0x74, kKeyF6 = 0x75, kKeyF7 = 0x76, kKeyF8 = 0x77,
  kKeyF9 = 0x78,
};

// What a key does in the dialog.
struct DialogKey {
  int Command = 0;       // 0: nothing
  bool Handled = false;  // taken here: the control with the focus never sees it
  // A flag key that acts only while its box is enabled (the Russian
  // edition's F5, F8 and F9); the box is Command - kDlgToggleFlag.
  bool NeedsEnabledBox = false;
};
// The key map: a press (`down`) or release of virtual key `key`, with Ctrl
// and Shift as they were when it was made; `repeat` for an auto-repeated press.
DialogKey DialogKeyFor(Edition edition, bool down, int key, bool ctrl, bool shift, bool repeat);

// The event the dialog opens on: slot 1..1000 the stored event; 0 a new
// event at the current minute with the defaults; -1 (or anything else) the
// event the caller already put into the buffer.
void PrepareDialogEvent(TEventRec& buffer, int slot, const TWorkRecord& work, const TEventRec& now);

// The user picked another action: a file name chosen for the old action
// means nothing to the new one.
void ChangeAction(TEventRec& e, int code);

// Every clickable area in the order a click tests them: the twelve buttons,
// then the time buttons.
const std::vector<AreaRect>& EventDialogAreas();
// The command of the first area holding the point; 0 when none.
int AreaCommandAt(int x, int y);

// Which of the period-dependent controls a periodicity enables.
struct PeriodControls {
  bool RealTime = true, Delete = true, Disable = true, Influence = true;
  bool Cycle = true, Duration = true;
};
// For kinds 0..kPeriodKinds-1; nullopt for a damaged kind (the controls stay as they are).
std::optional<PeriodControls> ControlsForPeriod(int period);
// The flags a periodicity picked by the user presets, then Period := period.
void PickPeriod(Edition edition, TEventRec& e, int period);

// The five duration digits (ten-thousands first) and back; 0..59999.
std::array<int, 5> DurationDigits(std::int32_t duration);
std::int32_t DurationOfDigits(const std::array<int, 5>& digits);

// The focus cycle: positions 0..13 (message, periodicity, month, day grid,
// weekday column, action, category, duration digits units first, cycle,
// file list). Positions 7..13 take the focus only when `available` says so.
inline constexpr int kFocusPositions = 14;
int FocusStep(int index, bool forward, const std::function<bool(int)>& available);

// The name typed for a new batch file (already upper case).
enum class BatchName { Ok, Ignored, Refused };
// Empty or blank names are ignored; names with a character the edition
// refuses, a control character, a colon, or naming a device (NUL, CON, PRN,
// AUX, COM1-9, LPT1-9) are refused.
BatchName CheckBatchName(Edition edition, const std::string& name);

// New sound files V0.wav .. V1999.wav: the first index whose file is missing
// or empty and writable. A file with content or one that may not be written
// is never touched. nullopt when all 2000 are taken.
enum class SoundSlot { Missing, EmptyWritable, Taken };
std::optional<int> FirstFreeSoundIndex(const std::function<SoundSlot(const std::string& name)>& probe);
std::string SoundFileName(int index);  // "V" + index (no extension)

// The empty sound file the dialog creates first: 8-bit mono PCM at 22050
// samples per second, 58 bytes, no samples.
std::string EmptySoundFile();
// A complete PCM sound file around recorded samples.
std::string PcmSoundFile(const std::string& samples, std::uint32_t rate, std::uint16_t bits,
                         std::uint16_t channels);

// The slot an edited event goes back to: its own while that still holds the
// event the dialog opened, else 0 (stored as a new event) - the ticker may
// have freed a fired one-time event, and another event may have taken the
// slot since. Call under the table lock.
int SlotToStore(const TWorkRecord& work, const TEventRec& opened);

// The name a sound or batch file is listed (and stored) under: the bare name
// of its short (8.3) form in upper case when that fits the 8 characters of
// the event's file name; nullopt for a file no event could name.
std::optional<std::string> ListedFileName(Edition edition, const std::string& shortPath);

}  // namespace zel
