// The hotkeys' commands and the names of the 256 virtual-key codes; the
// bindings themselves are stored in the settings record (THotkeyEntry).
#pragma once

#include <string>

#include "core/settings_records.h"
#include "toolkit/edition.h"

namespace zel {

inline constexpr int kHotkeyCommands = 10;  // only ids 0..9 are offered and run

// The ids of the ten commands.
enum : int {
  kHotkeyAddEvent = 0,
  kHotkeySoundsOff = 1,
  kHotkeyActionsOff = 2,
  kHotkeyEditorAll = 3,
  kHotkeyEditorToday = 4,
  kHotkeyFlash = 5,
  kHotkeyNotebook = 6,
  kHotkeyAddPerson = 7,
  kHotkeyAddOrg = 8,
  kHotkeySettings = 9,
};

// The system's modifier bits for an entry: MOD_ALT 1, MOD_CONTROL 2,
// MOD_SHIFT 4.
unsigned HotkeyModifiers(const THotkeyEntry& entry);

// The command name of a hotkey id (empty beyond 9), in the edition's code page.
const std::string& HotkeyCommandName(Edition edition, int id);

// The text the key list shows for a virtual-key code; the list position is
// the code. The same in both editions.
std::string KeyName(int code);

}  // namespace zel
