// The program's sync thread: a pass at start, every few minutes (the user's
// choice), soon after the table changed, and at "Sync now". It never runs on
// the ticker, so a slow server delays no reminder; it takes the table's lock
// only to copy it and to put the server's changes in. Nothing syncs until
// the user set a server.
#pragma once

#include <string>

#include "calsync/sync_settings.h"

namespace zel {

struct TApp;

// Reads the settings (a damaged file is told and kept aside) and starts the
// thread. Called once, by the ticker after it has read the table.
void StartSync(TApp& app);
// Ends the thread before the final save; waits a bounded while for a pass
// under way.
void StopSync(TApp& app);

// The settings the thread uses now.
TSyncSettings SyncSettingsNow();
// Saves the settings (and the password in the Credential Manager when one
// is given; an empty address forgets it) and lets the thread pass at once.
// An address the transport would refuse (one holding a password above all)
// is not saved. Empty on success, else why not (UTF-8; it never repeats
// the address).
std::string ChangeSyncSettings(TApp& app, const TSyncSettings& settings,
                               const std::string& password);
void SyncNow();
// The last result as one line in the edition's code page.
std::string LastSyncResult();

}  // namespace zel
