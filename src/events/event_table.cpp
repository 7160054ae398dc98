/*
 * Adds, overwrites, frees and counts the events in a store's fixed table of kSlotCount slots, and
 * keeps its reminder history. A record whose Slot field is 0 is free; a record in use holds its
 * own 1-based slot number. Every change is made under the recursive TableLock and sets
 * TableChanged, and freeing a slot also sets its bit (slot - 1) in FreedSlots. Functions that
 * return bool return true when they did nothing. Most changes end by recounting the events due
 * today.
 */
#include "events/event_table.h"

#include <cstring>
#include <iterator>

#include "resources/texts.h"
#include "events/calendar.h"
#include "events/occurrence.h"

namespace zel {

// Gives a fresh record its defaults: Cycle 2 and DeleteAfterUse on, all else cleared, and Slot 0,
// so the record counts as free.
void ResetEvent(TEventRec& e) {
  e.Year = 0;
  e.Month = e.Day = e.Hour = e.Minute = 0;
  e.Slot = 0;
  e.WeekMask = e.Action = e.Period = 0;
  e.Duration = 0;
  e.Cycle = 2;
  e.Category = 0;
  e.Message.Clear();
  e.FileName.Clear();
  e.DeleteAfterUse = kTrue;
  e.RealTime = e.Disabled = e.ShowMessage = 0;
  e.Reserved134 = 0;
  e.Influence = 0;
}

namespace {
using Guard = std::lock_guard<std::recursive_mutex>;

// Returns the lowest free slot, or 0 when all are in use. Callers hold TableLock so that the
// answer still holds when they write.
int FirstFreeSlot(const TEventStore& store) {
  for (int n = 1; n <= kSlotCount; ++n)
    if (SlotRec(store, n).Slot == 0) return n;
  return 0;
}
}  // namespace

std::string LimitMessageText(Edition edition) {
  return TextsOf(edition).LimitMessage + "(max " + std::to_string(kEventLimit) + ")";
}

bool StoreEditedEvent(TEventStore& store, OsSeam& os, Edition edition, WindowRef owner) {
  const TEventRec& buf = store.EditBuffer;
  const Texts& t = TextsOf(edition);
  // A buffer that names a slot in range overwrites that slot in place, with no free-slot search
  // and no outdated question; slot 0 or a number above kSlotCount is stored as a new event.
  if (buf.Slot != 0 && buf.Slot <= kSlotCount) {
    {
      Guard g(store.TableLock);
      SlotRec(store, buf.Slot) = buf;
      store.TableChanged = true;
    }
    // Called after the lock block is left; CountDueToday takes the lock itself.
    CountDueToday(store, edition);
    return false;
  }
  int n;
  {
    Guard g(store.TableLock);
    n = FirstFreeSlot(store);
  }
  if (n == 0) {
    os.ShowMessage(owner, LimitMessageText(edition), t.AppCaption, kMbIconError);
    return true;
  }
  if (buf.Period == kPeriodOnce) {
    // The Russian edition also asks for the current minute itself.
    const TEventRec now = store.Today().Now;
    // A one-time event whose moment lies before the current minute is outdated; the Russian
    // edition also counts the current minute itself.
    bool outdated = MomentBefore(buf, now) ||
                    (edition == Edition::Russian && SameMoment(buf, now));
    // Only a No answer cancels; any other answer stores the event anyway.
    if (outdated && os.ShowMessage(owner, t.OutdatedQuestion, t.AppCaption,
                                   kMbIconWarning | kMbYesNo) == kIdNo)
      return true;
  }
  {
    // The slot found before the question may have been taken meanwhile.
    Guard g(store.TableLock);
    if (SlotRec(store, n).Slot != 0) n = FirstFreeSlot(store);
    if (n != 0) {
      TEventRec& slot = SlotRec(store, n);
      slot = buf;
      // The copy carries the buffer's slot number, so the number is rewritten to match the slot it
      // now sits in.
      slot.Slot = static_cast<std::uint16_t>(n);
      store.TableChanged = true;
    }
  }
  if (n == 0) {
    os.ShowMessage(owner, LimitMessageText(edition), t.AppCaption, kMbIconError);
    return true;
  }
  CountDueToday(store, edition);
  return false;
}

bool AppendEvent(TEventStore& store, OsSeam& os, Edition edition, const TEventRec& event,
                 WindowRef owner) {
  Guard g(store.TableLock);
  int n = FirstFreeSlot(store);
  if (n == 0) {
    os.ShowMessage(owner, LimitMessageText(edition), TextsOf(edition).AppCaption, kMbIconError);
    return true;
  }
  TEventRec& slot = SlotRec(store, n);
  slot = event;
  slot.Slot = static_cast<std::uint16_t>(n);
  store.TableChanged = true;
  return false;
}

bool FreeSlot(TEventStore& store, WindowSide& windows, int slot) {
  // Slot numbers outside 1..kSlotCount and the slot the dialog has open are refused. Only Slot is
  // cleared; the rest of the record stays as it was.
  if (slot < 1 || slot > kSlotCount) return true;
  if (windows.DialogEditsSlot(slot)) return true;
  Guard g(store.TableLock);
  SlotRec(store, slot).Slot = 0;
  store.FreedSlots.set(static_cast<std::size_t>(slot - 1));
  store.TableChanged = true;
  return false;
}

void PurgeExpired(TEventStore& store, WindowSide& windows, Edition edition) {
  const TEventRec now = store.Today().Now;
  Guard g(store.TableLock);
  for (int n = 1; n <= kSlotCount; ++n) {
    const TEventRec& e = SlotRec(store, n);
    // An event is expired when its moment is at or before now. FreeSlot takes TableLock again,
    // which the recursive mutex allows.
    if (e.Slot != 0 && e.Period == kPeriodOnce && e.DeleteAfterUse && !MomentBefore(now, e))
      FreeSlot(store, windows, n);
  }
  if (windows.EditorOpen()) windows.PostEditorReload();
  CountDueToday(store, edition);
}

void CountDueToday(TEventStore& store, Edition edition) {
  const TEventRec day = store.Today().Now;
  Guard g(store.TableLock);
  int count = 0;
  // Only the English edition counts hourly events among today's events.
  const bool countHourly = edition == Edition::English;
  for (const TEventRec& e : store.Work.Events) {
    if (e.Slot == 0 || e.Disabled) continue;
    if (e.Period == kPeriodHourly && !countHourly) continue;
    if (IsDueSomeMinuteOf(edition, e, day)) ++count;
  }
  store.SetEventsToday(count);
}

void ClearEvents(TEventStore& store) {
  Guard g(store.TableLock);
  for (std::size_t i = 0; i < std::size(store.Work.Events); ++i) {
    // Only slots that were in use get a FreedSlots bit; the bit index is slot - 1.
    if (store.Work.Events[i].Slot != 0) store.FreedSlots.set(i);
    store.Work.Events[i].Slot = 0;
  }
  store.TableChanged = true;
}

void ClearHistory(TEventStore& store) {
  Guard g(store.TableLock);
  for (auto& line : store.Work.ReminderLog) line.Length = 0;
  store.TableChanged = true;
}

int CountEvents(const TEventStore& store) {
  int n = 0;
  for (const TEventRec& e : store.Work.Events) n += e.Slot != 0;
  return n;
}

void AddHistoryLine(TEventStore& store, Edition edition, const TEventRec& stamp,
                    bool twelveHour, std::string_view text) {
  Guard g(store.TableLock);
  store.TableChanged = true;
  auto& log = store.Work.ReminderLog;
  // Shifts every line down by one, so the last of the kHistoryLines lines is overwritten and index
  // 0 is left for the new line.
  std::memmove(&log[1], &log[0], sizeof(log[0]) * (kHistoryLines - 1));
  const Texts& t = TextsOf(edition);
  // Builds "year / month name / day - hour:minute" followed by four spaces and the text; Month is
  // 1-based, so it is lowered by 1 to pick a month name.
  std::string line = std::to_string(stamp.Year) + " / " +
                     NameOrNumber(t.MonthNames, long(stamp.Month) - 1) + " / " +
                     TwoDigits(stamp.Day) + " - " + HourText(edition, twelveHour, stamp.Hour) +
                     ":" + TwoDigits(stamp.Minute) + "    ";
  line.append(text);
  log[0].Set(line);
}

}  // namespace zel
