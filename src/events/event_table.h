// Operations that change the event table and the reminder history of an
// event store. Slots are numbered 1..1000 and never compacted.
#pragma once

#include <string>
#include <string_view>

#include "events/event_record.h"
#include "events/event_store.h"
#include "seam/os_seam.h"
#include "seam/window_side.h"
#include "toolkit/edition.h"

namespace zel {

// Stores the event dialog's EditBuffer: into its own slot when it edits one,
// else into the first free slot (asking about an outdated one-time event,
// against the store's current minute). True = nothing stored.
bool StoreEditedEvent(TEventStore& store, OsSeam& os, Edition edition, WindowRef owner);
// Puts an imported event into the first free slot; true = table full (the
// limit message was shown), stop importing.
bool AppendEvent(TEventStore& store, OsSeam& os, Edition edition, const TEventRec& event,
                 WindowRef owner);
// Frees a slot unless the event dialog is editing it (true = refused).
bool FreeSlot(TEventStore& store, WindowSide& windows, int slot);
// Frees one-time events with DeleteAfterUse whose moment has come by the
// store's current minute.
void PurgeExpired(TEventStore& store, WindowSide& windows, Edition edition);
// EventsToday := the events due at some minute of the current minute's day.
void CountDueToday(TEventStore& store, Edition edition);
void ClearEvents(TEventStore& store);
void ClearHistory(TEventStore& store);
int CountEvents(const TEventStore& store);
// Pushes a history line stamped with `stamp`; the oldest line drops out.
void AddHistoryLine(TEventStore& store, Edition edition, const TEventRec& stamp,
                    bool twelveHour, std::string_view text);

// The limit message text, with its "(max 1000)".
std::string LimitMessageText(Edition edition);

}  // namespace zel
