/*
 * Converts a stored hotkey binding into the system's modifier bits and looks up a command's
 * display name.
 */
#include "core/hotkey_entries.h"

#include "resources/texts.h"

namespace zel {

unsigned HotkeyModifiers(const THotkeyEntry& entry) {
  // Example: with Ctrl and Alt set and Shift clear, the result is 2 | 1 = 3.
  return (entry.Ctrl ? 2u : 0u) | (entry.Shift ? 4u : 0u) | (entry.Alt ? 1u : 0u);
}

const std::string& HotkeyCommandName(Edition edition, int id) {
  static const std::string kNone;
  const auto& names = TextsOf(edition).HotkeyCommandNames;
  // An out-of-range id returns a static empty string, so the returned reference stays valid.
  return id >= 0 && id < static_cast<int>(names.size()) ? names[static_cast<size_t>(id)] : kNone;
}

}  // namespace zel
