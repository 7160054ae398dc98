// The last sync as one short line for the settings page and the clock
// bar's hint, in the edition's code page. It names counts and the engine's
// reason only, never an address's credentials or a password.
#pragma once

#include <string>

#include "calsync/sync_pass.h"
#include "toolkit/edition.h"

namespace zel {

// "12:05 done: sent 2, received 1, deleted 0, conflicts 0", or the time and
// why the pass stopped. `when` gives the hour and minute.
std::string SyncResultText(Edition edition, const TSyncReport& report, const TEventRec& when);
// Before any pass: no server set, or none yet.
std::string SyncIdleText(Edition edition, bool serverSet);

}  // namespace zel
