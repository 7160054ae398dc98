#include "events/passes.h"

#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "events/calendar.h"
#include "events/event_table.h"
#include "events/occurrence.h"
#include "resources/texts.h"

namespace zel {
namespace {

using Guard = std::lock_guard<std::recursive_mutex>;

// One firing found by a pass: the slot, the record as it was when found, and
// how it fires.
struct Found {
  int slot;
  TEventRec event;
  FireForm form;
};

// What a pass works with, and what it leaves to do at its end.
struct Pass {
  TEventStore& store;
  WindowSide& windows;
  Edition edition;
  TEventRec minute;  // the stamp of its history lines
  bool twelveHour;
  bool show = false;
  bool recount = false;

  // The due events are found under the table lock; their actions run
  // without it, so that the dialog can store an event while a melody plays.
  template <typename Test>
  std::vector<Found> FindDue(Test&& test) {
    std::vector<Found> found;
    Guard g(store.TableLock);
    for (int n = 1; n <= kSlotCount; ++n) {
      const TEventRec& e = SlotRec(store, n);
      if (e.Slot == 0 || e.Disabled) continue;
      test(n, e, found);
    }
    return found;
  }

  void AddLine(const Found& f, std::string_view prefix = {}) {
    if (!f.event.ShowMessage) return;
    std::string text(prefix);
    text.append(f.event.Message.View());
    AddHistoryLine(store, edition, minute, twelveHour, text);
    show = true;
  }

  // A fired one-time event is freed only if its record is still the one
  // that fired: the user may have just moved it to another time.
  void FreeIfUnchanged(const Found& f) {
    if (f.event.Period != kPeriodOnce || !f.event.DeleteAfterUse) return;
    Guard g(store.TableLock);
    if (std::memcmp(&SlotRec(store, f.slot), &f.event, sizeof f.event) == 0) {
      FreeSlot(store, windows, f.slot);
      recount = true;
    }
  }

  void Finish() {
    if (show) windows.PostShowReminders();
    if (recount) CountDueToday(store, edition);
  }
};

}  // namespace

void StartupPass(TEventStore& store, WindowSide& windows, Edition edition, const TEventRec& now,
                 bool twelveHour) {
  Pass pass{store, windows, edition, now, twelveHour};
  const TEventRec p = MakeProbe(now);
  auto found = pass.FindDue([&](int n, const TEventRec& e, std::vector<Found>& out) {
    if (IsDue(edition, e, p, true, false)) out.push_back({n, e, FireForm::CatchUp});
    // A one-time event is never an anniversary, so freeing it cannot race
    // with its eve.
    if (e.Period == kPeriodJubilee && IsDue(edition, e, p, true, true))
      out.push_back({n, e, FireForm::Eve});
  });
  for (const Found& f : found) {
    if (f.form == FireForm::Eve) {
      pass.AddLine(f, TextsOf(edition).JubileeEvePrefix);
      windows.RunAction(f.slot, f.event, f.form);
    } else {
      pass.AddLine(f);
      windows.RunAction(f.slot, f.event, f.form);
      pass.FreeIfUnchanged(f);
    }
  }
  pass.recount = true;
  pass.Finish();
}

void MinuteScan(TEventStore& store, WindowSide& windows, Edition edition,
                const TEventRec& minute, bool twelveHour) {
  Pass pass{store, windows, edition, minute, twelveHour};
  const TEventRec p = MakeProbe(minute);
  auto found = pass.FindDue([&](int n, const TEventRec& e, std::vector<Found>& out) {
    if (IsDue(edition, e, p, false, false)) out.push_back({n, e, FireForm::Scan});
  });
  for (const Found& f : found) {
    windows.RunAction(f.slot, f.event, f.form);
    pass.AddLine(f);
    pass.FreeIfUnchanged(f);
  }
  pass.Finish();
}

void MidnightPass(TEventStore& store, WindowSide& windows, Edition edition,
                  const TEventRec& minute, bool twelveHour) {
  Pass pass{store, windows, edition, minute, twelveHour};
  const TEventRec p = MakeProbe(minute);
  auto found = pass.FindDue([&](int n, const TEventRec& e, std::vector<Found>& out) {
    if (e.Period != kPeriodJubilee) return;
    TEventRec eve;
    SubDay(e, eve);
    if (SameMonthDay(p, eve)) out.push_back({n, e, FireForm::Midnight});
  });
  pass.recount = true;
  for (const Found& f : found) {
    windows.RunAction(f.slot, f.event, f.form);
    pass.AddLine(f);
  }
  pass.Finish();
}

}  // namespace zel
