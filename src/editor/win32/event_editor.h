// The event editor MyEvEdit: the command tree on the left, the events as a
// report list on the right; it filters, deletes (through the ticker),
// opens the event dialog and queues exports and imports.
#pragma once

#include <optional>

#include "events/event_record.h"

namespace zel {

struct TApp;

// Opens the editor with a filter (editor_commands.h), or gives the open one
// the filter and brings it forward. `day` is the day the day filter lists
// (only its date is read); the event dialog gives it with that filter.
void OpenEventEditor(TApp& app, int filter, std::optional<TEventRec> day = std::nullopt);

// Reloads the open editor's list (an event was stored); nothing when closed.
void ReloadEventEditor(TApp& app);

}  // namespace zel
