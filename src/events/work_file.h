// vell.rwo: the event table and the reminder history, read and written whole.
#pragma once

#include <string>
#include <string_view>

#include "events/event_store.h"
#include "seam/os_seam.h"

namespace zel {

enum class WorkLoad { Missing, Loaded, Damaged };

// Clears the history, then reads the file into Work. A missing file leaves
// the table as it is; a damaged one (wrong size, read error) is reported,
// kept aside as vell.rwo.bad, and gives an empty table.
WorkLoad LoadWork(TEventStore& store, OsSeam& os, const std::string& path);
// Writes Work in one step; the old file stays intact when any step fails.
// Each failed step is reported. True on failure.
bool SaveWork(TEventStore& store, OsSeam& os, const std::string& path);
// The same without reports: the first step that failed, empty on success.
std::string_view SaveWorkQuietly(TEventStore& store, OsSeam& os, const std::string& path);

}  // namespace zel
