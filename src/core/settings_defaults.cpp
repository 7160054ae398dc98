/*
 * Fills the two settings records with their defaults. Each function writes only the fields it
 * names, so ActionsOff and the reserved bytes keep their earlier contents. The Russian-only tail
 * fields are set only for that edition.
 */
#include "core/settings_records.h"

namespace zel {

THotkeyEntry DefaultHotkeyEntry(int index) {
  THotkeyEntry e{};
  // Code 32 is the space key, which KeyName shows as "space". Enabled and the modifiers stay zero
  // from the value-initialization.
  e.KeyCode = 32;
  e.Index = static_cast<std::uint16_t>(index);
  return e;
}

void DefaultTuning(Edition edition, TTuning& t) {
  t.SoundsOff = 0;
  t.DefaultAction = 0;
  t.MelodySync = 0;
  t.SoundSync = 0;
  for (int i = 0; i < kHotkeyEntries; ++i) t.Hotkeys[i] = DefaultHotkeyEntry(i);
  t.NotebookView = 0;
  t.Reserved228.Clear();
  t.TwelveHour = 0;
  t.WeekStartsSunday = 0;
  // Only the Russian record stores FlashAccumulate. The English edition leaves this byte as it
  // was.
  if (edition == Edition::Russian) t.FlashAccumulate = 0;
}

void DefaultSysTuning(Edition edition, TSysTuning& s) {
  s.BarLeft = 0;
  s.BarTop = 0;
  s.EditorBounds = {0, 0, 550, 380};
  s.EditorMaximized = 0;
  s.NotebookBounds = {0, 0, 550, 420};
  s.NotebookMaximized = 0;
  s.ForceReboot = 0;
  s.ForceShutdown = 0;
  // Among the system options, PowerOff alone starts out true.
  s.PowerOff = kTrue;
  s.PositionLocked = 0;
  // These fields lie past the English edition's 52 stored bytes, so they are set only for the
  // Russian edition.
  if (edition == Edition::Russian) {
    s.FlashBounds = {0, 0, 474, 350};
    s.FlashMaximized = 0;
    s.BarWidth = 280;
  }
}

}  // namespace zel
