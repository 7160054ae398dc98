/*
 * Maps the ten hotkey ids to menu commands and binds them, with the system, to the clock bar's
 * window, reading and switching off entries of the hotkey settings. RegisterHotkeys passes the
 * bar's handle, so it needs the bar to exist. HotkeyCommand turns the id of a received hotkey back
 * into a command, and UnregisterHotkeys releases the ids again.
 */
#include "mainwin/win32/hotkeys.h"

#include <array>

#include "core/win32/win_app.h"
#include "core/hotkey_entries.h"
#include "resources/texts.h"
#include "toolkit/codepage.h"

namespace zel {
namespace {

std::string RefusalText() { return TextsOf(kProgramEdition).HotkeyRefusalText; }

// Built at compile time and indexed by hotkey id. An index the lambda does not set keeps the
// value-initialized command.
constexpr std::array<TCommand, kHotkeyCommands> kHotkeyCommand = [] {
  std::array<TCommand, kHotkeyCommands> commands{};
  commands[kHotkeyAddEvent] = kCmdAddEvent;
  commands[kHotkeySoundsOff] = kCmdSoundsOff;
  commands[kHotkeyActionsOff] = kCmdActionsOff;
  commands[kHotkeyEditorAll] = kCmdEditorAll;
  commands[kHotkeyEditorToday] = kCmdEditorToday;
  commands[kHotkeyFlash] = kCmdFlash;
  commands[kHotkeyNotebook] = kCmdNotebook;
  commands[kHotkeyAddPerson] = kCmdAddPerson;
  commands[kHotkeyAddOrg] = kCmdAddOrg;
  commands[kHotkeySettings] = kCmdSettings;
  return commands;
}();

}  // namespace

// at() throws std::out_of_range for an id past the table. A negative id becomes a huge index after
// the cast, so it throws too.
TCommand HotkeyCommand(int id) { return kHotkeyCommand.at(static_cast<std::size_t>(id)); }

void RegisterHotkeys(TApp& app) {
  for (int id = 0; id < kHotkeyCommands; ++id) {
    THotkeyEntry& entry = app.Core.Tuning.Hotkeys[id];
    if (!entry.Enabled) continue;
    const bool registered =
        RegisterHotKey(app.Main.Handle, id, HotkeyModifiers(entry), entry.KeyCode) != 0;
    // A refused key is stored as disabled, so the next registration skips it and its message is
    // not shown again.
    entry.Enabled = BoolByte(registered);
    if (!registered)
      MessageBoxW(app.Main.Handle,
                  Wide(RefusalText() + HotkeyCommandName(kProgramEdition, id)).c_str(),
                  Wide(TextsOf(kProgramEdition).AppCaption).c_str(), MB_OK);
  }
}

void UnregisterHotkeys(TApp& app) {
  // Walks every entry id up to kHotkeyEntries, not only the registered ones, and ignores each
  // call's result.
  for (int id = 0; id < kHotkeyEntries; ++id) UnregisterHotKey(app.Main.Handle, id);
}

}  // namespace zel
