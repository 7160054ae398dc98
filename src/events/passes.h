// The ticker's three passes over the table and what a firing does. Each
// pass runs at the minute it is given (the ticker may replay minutes it
// missed); the store's current minute is left alone.
#pragma once

#include "events/event_record.h"
#include "events/event_store.h"
#include "seam/window_side.h"
#include "toolkit/edition.h"

namespace zel {

// Once at start-up, after LoadWork: catches up what was missed today by
// `now`, and anniversaries whose eve is today.
void StartupPass(TEventStore& store, WindowSide& windows, Edition edition, const TEventRec& now,
                 bool twelveHour);
// At each new minute.
void MinuteScan(TEventStore& store, WindowSide& windows, Edition edition,
                const TEventRec& minute, bool twelveHour);
// At 00:00, before the minute scan: anniversaries whose eve begins.
void MidnightPass(TEventStore& store, WindowSide& windows, Edition edition,
                  const TEventRec& minute, bool twelveHour);

}  // namespace zel
