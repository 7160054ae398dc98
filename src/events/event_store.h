// The event store: the table and the reminder history (Work), the lock that
// guards them, the changed flag, the event the event dialog edits, and the
// current minute with today's count as the windows show them.
#pragma once

#include <bitset>
#include <cstdint>
#include <mutex>

#include "events/event_record.h"

namespace zel {

// The current minute and the number of events due today, as one copy.
struct TToday {
  TEventRec Now{};
  std::int32_t EventsToday = 0;
};

class TEventStore {
 public:
  TWorkRecord Work{};
  // Held by every change of the table and the history, on either thread;
  // never held during an action or a sent message. Recursive, since the
  // table operations call one another.
  std::recursive_mutex TableLock;
  // The table or the history changed since vell.rwo was last written
  // (under TableLock).
  bool TableChanged = false;
  // Slots freed since the calendar sync last looked (under TableLock): an
  // event made later in such a slot is another event, not an edit of the
  // one that was there.
  std::bitset<kSlotCount> FreedSlots;
  // The event the event dialog edits; Slot is the slot edited, 0 for new.
  TEventRec EditBuffer{};

  // The ticker writes the current minute and the count; any thread reads
  // them, always as a pair that belongs together.
  TToday Today() const {
    std::lock_guard<std::mutex> g(todayLock_);
    return today_;
  }
  void SetNow(const TEventRec& now) {
    std::lock_guard<std::mutex> g(todayLock_);
    today_.Now = now;
  }
  void SetEventsToday(std::int32_t count) {
    std::lock_guard<std::mutex> g(todayLock_);
    today_.EventsToday = count;
  }

 private:
  mutable std::mutex todayLock_;
  TToday today_{};
};

inline TEventRec& SlotRec(TEventStore& store, int slot) { return store.Work.Events[slot - 1]; }
inline const TEventRec& SlotRec(const TEventStore& store, int slot) {
  return store.Work.Events[slot - 1];
}

}  // namespace zel
