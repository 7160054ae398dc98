// Autostart at logon: the value "Zelmora" of the Run key.
#pragma once

#include <string>

namespace zel {

struct TApp;

// Where switching autostart on put the value.
enum class AutostartPlace { Machine, User, Nowhere };

// On: writes the program's path, in quotes, under HKEY_LOCAL_MACHINE, or
// under HKEY_CURRENT_USER when the machine key refuses. Off: removes the
// value from both (and answers Nowhere). The caller tells the user.
AutostartPlace SetAutostart(const TApp& app, bool on);
// The value as written (the quoted path).
std::wstring AutostartValue(const TApp& app);

}  // namespace zel
