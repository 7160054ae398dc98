// The event editor MyEvEdit: the command tree on the left, the events as a
// report list on the right; it filters, deletes (through the ticker),
// opens the event dialog and queues exports and imports.
#pragma once

#include "events/event_record.h"

namespace zel {

struct TApp;

// Opens the editor with a filter (editor_commands.h), or gives the open one
// the filter and brings it forward.
void OpenEventEditor(TApp& app, int filter);

// The day the day filter lists (only its date is read); the event dialog
// sets it before it opens the editor on its day.
TEventRec& DayFilterEvent();

}  // namespace zel
