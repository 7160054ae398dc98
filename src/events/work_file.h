// vell.rwo: the event table and the reminder history, read and written whole.
#pragma once

#include <string>
#include <string_view>

#include "events/event_store.h"
#include "seam/os_seam.h"
#include "toolkit/whole_file.h"

namespace zel {

enum class WorkLoad { Missing, Loaded, Damaged };

// Clears the history, then reads the file into Work. A missing file leaves
// the table as it is; a damaged one (wrong size, read error) is reported,
// kept aside (vell.rwo.bad, or a numbered copy beside an older one), and
// gives an empty table. `aside` (when given) tells how the copy went: when
// it failed, no save writes over the file until a later copy works.
WorkLoad LoadWork(TEventStore& store, OsSeam& os, const std::string& path,
                  AsideResult* aside = nullptr);
// Writes Work in one step; the old file stays intact when any step fails.
// Each failed step is reported. True on failure.
bool SaveWork(TEventStore& store, OsSeam& os, const std::string& path);
// The same without reports: the first step that failed, empty on success.
std::string_view SaveWorkQuietly(TEventStore& store, OsSeam& os, const std::string& path);

}  // namespace zel
