/*
 * Decides the event dialog's behaviour without a window: hit-testing its clickable areas, the
 * controls and flag presets a periodicity brings, the duration's digit split, the focus cycle, the
 * key map, batch-name checks and the bytes of new sound files. The window code feeds it clicks,
 * keys and the edit buffer, then acts on what it returns. SlotToStore and PrepareDialogEvent read
 * the shared work table, so callers hold the table lock around them.
 */
#include "editor/event_dialog_model.h"

#include <cstring>

#include "events/calendar.h"
#include "toolkit/codepage.h"
#include "toolkit/text_utils.h"

namespace zel {

const std::vector<AreaRect>& EventDialogAreas() {
  // Built once on first use: the twelve buttons first, then the time buttons. A point inside
  // overlapping rectangles gets the first one in this order.
  static const std::vector<AreaRect> areas = [] {
    std::vector<AreaRect> a = {
        {kDlgHelp, 43, 344, 35, 25},       {kDlgOk, 478, 344, 35, 25},
        {kDlgAdd, 418, 344, 35, 25},       {kDlgCancel, 358, 344, 35, 25},
        {kDlgHistory, 528, 300, 18, 21},   {kDlgYearBack, 125, 12, 38, 18},
        {kDlgYearOn, 240, 12, 38, 18},     {kDlgNewFile, 126, 267, 18, 18},
        {kDlgStopSounds, 148, 267, 18, 18}, {kDlgTryAction, 167, 267, 18, 18},
        {kDlgDayEvents, 171, 172, 59, 20}, {kDlgNextDay, 234, 172, 45, 20},
    };
    for (const AreaRect& t : TimeButtonAreas()) a.push_back(t);
    return a;
  }();
  return areas;
}

int AreaCommandAt(int x, int y) {
  for (const AreaRect& a : EventDialogAreas())
    if (a.Contains(x, y)) return a.Command;
  return 0;
}

// Starts with every control enabled and switches off what a kind has no use for. A one-time event
// loses only the cycle. The hourly kind keeps only Disable. The kinds from kPeriodDaily to
// kPeriodJubilee lose Delete and Cycle.
std::optional<PeriodControls> ControlsForPeriod(int period) {
  PeriodControls c;
  switch (period) {
    case kPeriodOnce: c.Cycle = false; return c;
    case kPeriodHourly: return PeriodControls{false, false, true, false, false, false};
    case kPeriodDays: c.Delete = false; return c;
    case kPeriodHours: c.Delete = false; c.Duration = false; return c;
    default: break;
  }
  if (period >= kPeriodDaily && period <= kPeriodJubilee) {
    c.Delete = false;
    c.Cycle = false;
    return c;
  }
  return std::nullopt;
}

void PickPeriod(Edition edition, TEventRec& e, int period) {
  // Presets apply only to a valid kind, but any number is still stored, and ControlsForPeriod then
  // returns nullopt for it. Delete-after-use is set for a one-time event and cleared for every
  // other valid kind.
  if (period >= 0 && period < kPeriodKinds) {
    e.DeleteAfterUse = BoolByte(period == kPeriodOnce);
    if (period == kPeriodHourly) {
      e.RealTime = kTrue;
      if (edition == Edition::Russian) e.Influence = 0;
    }
  }
  e.Period = static_cast<std::uint8_t>(period);
}

std::array<int, 5> DurationDigits(std::int32_t d) {
  // A negative duration shows as 00000. For example, 1234 gives 0,1,2,3,4.
  if (d < 0) d = 0;
  return {static_cast<int>(d / 10000 % 10), static_cast<int>(d % 10000 / 1000),
          static_cast<int>(d % 1000 / 100), static_cast<int>(d % 100 / 10),
          static_cast<int>(d % 10)};
}

std::int32_t DurationOfDigits(const std::array<int, 5>& d) {
  return 10000 * d[0] + 1000 * d[1] + 100 * d[2] + 10 * d[3] + d[4];
}

int FocusStep(int index, bool forward, const std::function<bool(int)>& available) {
  // Positions 0..6 always take the focus. Going forward past 13 wraps straight to 0; going back
  // from 0 wraps to 13 and keeps testing. If 7..13 are all unavailable, stepping forward from 6
  // runs to 14 and returns 0.
  for (int tries = 0; tries < kFocusPositions; ++tries) {
    if (forward) {
      ++index;
      if (index >= kFocusPositions) return 0;
    } else {
      --index;
      if (index < 0) index = kFocusPositions - 1;
    }
    if (index <= 6 || available(index)) return index;
  }
  return 0;
}


BatchName CheckBatchName(Edition edition, const std::string& name) {
  // The control-character test comes before strchr, so a zero byte is refused as a control
  // character before strchr could match it against the terminator. Only the non-Russian edition
  // also refuses the tilde.
  if (name.find_first_not_of(' ') == std::string::npos) return BatchName::Ignored;
  const char* refused = edition == Edition::Russian ? "+.%?/|\\*<>\":" : "+.%?/|\\*<>\"~:";
  for (char c : name)
    if (static_cast<unsigned char>(c) < 32 || std::strchr(refused, c)) return BatchName::Refused;
  return IsDeviceName(name) ? BatchName::Refused : BatchName::Ok;
}

std::string SoundFileName(int index) { return std::string("V").append(std::to_string(index)); }

std::optional<int> FirstFreeSoundIndex(const std::function<SoundSlot(const std::string&)>& probe) {
  // Tries V0.wav upward and takes the first index the probe does not report as taken, so an empty
  // writable file is reused.
  for (int n = 0; n < 2000; ++n)
    if (probe(SoundFileName(n) + ".wav") != SoundSlot::Taken) return n;
  return std::nullopt;
}

namespace {

// Little-endian, as RIFF stores its integers.
void Put32(std::string& s, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>(v >> (8 * i) & 0xFF));
}
void Put16(std::string& s, std::uint16_t v) {
  s.push_back(static_cast<char>(v & 0xFF));
  s.push_back(static_cast<char>(v >> 8));
}

}  // namespace

// 58 bytes in all. The RIFF size field holds 50, which is the total less its own 8-byte header.
// The 18-byte fmt chunk (format 1, one channel, 22050 samples and bytes per second, block 1, 8
// bits, a trailing 16-bit field) is followed by a fact chunk with a zero sample count and an empty
// data chunk.
std::string EmptySoundFile() {
  std::string s = "RIFF";
  Put32(s, 50);
  s += "WAVEfmt ";
  Put32(s, 18);
  Put16(s, 1);
  Put16(s, 1);
  Put32(s, 22050);
  Put32(s, 22050);
  Put16(s, 1);
  Put16(s, 8);
  Put16(s, 40);
  s += "fact";
  Put32(s, 4);
  Put32(s, 0);
  s += "data";
  Put32(s, 0);
  return s;
}

std::string PcmSoundFile(const std::string& samples, std::uint32_t rate, std::uint16_t bits,
                         std::uint16_t channels) {
  // Bytes per sample frame: 16-bit stereo gives 2 * 2 = 4, so at 44100 samples per second the byte
  // rate is 176400.
  const std::uint16_t align = static_cast<std::uint16_t>(channels * (bits / 8));
  std::string s = "RIFF";
  // 36 counts what follows the size field besides the samples: 4 for WAVE, 24 for the fmt chunk
  // with its header, and 8 for the data chunk header.
  Put32(s, static_cast<std::uint32_t>(36 + samples.size()));
  s += "WAVEfmt ";
  Put32(s, 16);
  Put16(s, 1);
  Put16(s, channels);
  Put32(s, rate);
  Put32(s, rate * align);
  Put16(s, align);
  Put16(s, bits);
  s += "data";
  Put32(s, static_cast<std::uint32_t>(samples.size()));
  return s + samples;
}

int SlotToStore(const TWorkRecord& work, const TEventRec& opened) {
  const int slot = opened.Slot;
  if (slot < 1 || slot > kSlotCount) return 0;
  // Compares the whole record byte for byte: slot 5 is kept only while Events[4] still equals the
  // opened copy. Any difference stores the edited event as new.
  return std::memcmp(&work.Events[slot - 1], &opened, sizeof opened) == 0 ? slot : 0;
}

std::optional<std::string> ListedFileName(Edition edition, const std::string& shortPath) {
  // The name must be non-empty and at most 8 code-page bytes. It must also come back unchanged
  // when converted to UTF-8 again. The listed form is upper case.
  const std::string bare = BareName(shortPath);
  const std::string page = FromUtf8(edition, bare);
  // A name the code page cannot hold would name no file.
  if (bare.empty() || page.size() > 8 || ToUtf8(edition, page) != bare) return std::nullopt;
  return UpperText(edition, page);
}

namespace {

enum class Mods { Any, NoCtrl, Ctrl, CtrlShift, CtrlNoShift };

// One row of the key table. Handled keeps the key from the focused control even when Command is 0.
struct KeyRule {
  bool Down;
  int Key;
  Mods When;
  int Command;
  bool Handled;
  bool FirstPressOnly = false;  // a held key does not repeat it
  bool RussianNeedsBox = false;
};

constexpr int Flag(DialogFlagBox box) { return kDlgToggleFlag + box; }

// Presses first, then releases; the first rule that fits decides.
constexpr KeyRule kKeyRules[] = {
    {true, kKeyTab, Mods::Ctrl, kDlgFocusBack, true},
    {true, kKeyTab, Mods::NoCtrl, kDlgFocusNext, true},
    {true, kKeyReturn, Mods::Ctrl, kDlgAdd, true, true},
    {true, kKeyReturn, Mods::NoCtrl, kDlgOk, true, true},
    {true, kKeyEscape, Mods::Any, kDlgCancel, true},
    {true, kKeyPrior, Mods::Ctrl, kDlgMinuteUp, true},
    {true, kKeyNext, Mods::Ctrl, kDlgMinuteDown, true},
    {true, kKeyHome, Mods::Ctrl, kDlgHourUp, true},
    {true, kKeyEnd, Mods::Ctrl, kDlgHourDown, true},
    {true, kKeyInsert, Mods::CtrlShift, kDlgYearOn, true},
    {true, kKeyDelete, Mods::CtrlShift, kDlgYearBack, true},
    {true, kKeyDelete, Mods::CtrlNoShift, kDlgDeleteFile, true},
    // Ctrl+D/R/S/T act on their release; their press is kept from the field.
    {true, 'D', Mods::Ctrl, 0, true},
    {true, 'R', Mods::Ctrl, 0, true},
    {true, 'S', Mods::Ctrl, 0, true},
    {true, 'T', Mods::Ctrl, 0, true},
    {true, kKeyF1, Mods::Any, 0, true},
    {true, kKeyF5, Mods::Any, Flag(kBoxInfluence), false, false, true},
    {true, kKeyF6, Mods::Any, Flag(kBoxShow), false},
    {true, kKeyF7, Mods::Any, Flag(kBoxDisable), false},
    {true, kKeyF8, Mods::Any, Flag(kBoxDelete), false, false, true},
    {true, kKeyF9, Mods::Any, Flag(kBoxRealTime), false, false, true},
    {false, kKeyReturn, Mods::Any, 0, true},
    {false, 'D', Mods::Ctrl, kDlgNextDay, true},
    {false, 'R', Mods::Ctrl, kDlgNewFile, false},
    {false, 'S', Mods::Ctrl, kDlgStopSounds, false},
    {false, 'T', Mods::Ctrl, kDlgTryAction, false},
    {false, kKeyF1, Mods::Any, kDlgHelp, false},
    {false, kKeyF2, Mods::Any, kDlgHistory, false},
};

bool ModsFit(Mods m, bool ctrl, bool shift) {
  switch (m) {
    case Mods::Any: return true;
    case Mods::NoCtrl: return !ctrl;
    case Mods::Ctrl: return ctrl;
    case Mods::CtrlShift: return ctrl && shift;
    case Mods::CtrlNoShift: return ctrl && !shift;
  }
  return false;
}

}  // namespace

DialogKey DialogKeyFor(Edition edition, bool down, int key, bool ctrl, bool shift, bool repeat) {
  for (const KeyRule& r : kKeyRules) {
    // Rows are tried in table order, so Ctrl+Shift+Delete matches the year step before the
    // Ctrl-only file delete row.
    if (r.Down != down || r.Key != key || !ModsFit(r.When, ctrl, shift)) continue;
    DialogKey k;
    // An auto-repeated Return neither saves nor adds again, but stays handled.
    k.Command = r.FirstPressOnly && repeat ? 0 : r.Command;
    k.Handled = r.Handled;
    k.NeedsEnabledBox = r.RussianNeedsBox && edition == Edition::Russian;
    return k;
  }
  // With no matching row, the command is 0 and the key is not handled, so it reaches the focused
  // control.
  return {};
}

void PrepareDialogEvent(TEventRec& buffer, int slot, const TWorkRecord& work, const TEventRec& now) {
  if (slot > 0 && slot <= kSlotCount) {
    buffer = work.Events[slot - 1];
  } else if (slot == 0) {
    MakeProbe(now, buffer);  // the defaults at the current minute
  }
}

void ChangeAction(TEventRec& e, int code) {
  // Choosing the same action keeps its file name.
  if (code != e.Action) e.FileName.Clear();
  e.Action = static_cast<std::uint8_t>(code);
}

}  // namespace zel
