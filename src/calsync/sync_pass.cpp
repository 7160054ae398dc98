/*
 * Runs one sync pass and a possible second one. Run loads the saved state and lists the server
 * (ReadServerSide), which also copies the table. It then decides each known entry (DecideKnown)
 * and matches the unknown server objects against unclaimed slots. ApplyToTable puts the planned
 * table changes in under the lock, WriteServerSide sends uploads and deletes, and the state is
 * saved with a token chosen by the outcome. The steps share server_ (name to ETag), snapshot_ as
 * read, work_ with the planned changes, claimed_ slots, and entries_, which become the next state.
 */
#include "calsync/sync_pass.h"

#include <bitset>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>

#include "calsync/calendar_object.h"
#include "calsync/sync_texts.h"
#include "events/event_table.h"
#include "toolkit/codepage.h"

namespace zel {

// For example, a slot in use, gone on the server and changed here gives PutBack; deleted here with
// the server unchanged gives DeleteOnServer; deleted here but changed there gives Reconcile.
SyncAction DecideSync(const TSyncSides& s) {
  if (!s.inUse) {
    if (!s.onServer) return SyncAction::Forget;
    return s.serverChanged ? SyncAction::Reconcile : SyncAction::DeleteOnServer;
  }
  if (!s.onServer) return s.localChanged ? SyncAction::PutBack : SyncAction::FreeHere;
  if (s.localChanged) return s.serverChanged ? SyncAction::Reconcile : SyncAction::Put;
  return s.serverChanged ? SyncAction::Take : SyncAction::Nothing;
}

namespace {

bool Ok(int status) { return status >= 200 && status < 300; }
// An answer after which no other request of this pass can succeed.
bool Stops(const TDavResult& r) { return r.Status == 0 || r.Status == 401 || r.Status == 403; }

// Status 0 passes the transport's own message through. An unlisted status such as 500 with message
// "x" becomes the fill "500 (x)".
std::string Cause(Edition edition, const TDavResult& r) {
  switch (r.Status) {
    case 0: return r.Message;
    case 401: return SyncSentence(edition, SyncSay::RefusedLogin);
    case 403: return SyncSentence(edition, SyncSay::RefusedAccess);
    case 404: return SyncSentence(edition, SyncSay::NoSuchCalendar);
    case 412: return SyncSentence(edition, SyncSay::ChangedMeanwhile);
    case 507: return SyncSentence(edition, SyncSay::StorageFull);
    default: break;
  }
  std::string status = std::to_string(r.Status);
  if (!r.Message.empty()) status += " (" + r.Message + ")";
  return SyncSentence(edition, SyncSay::ServerAnswered, {status});
}

// Compares every byte of the two records, so a difference in any field counts as an edit made
// meanwhile.
bool Same(const TEventRec& a, const TEventRec& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Keeps the content but sets Slot 0, which is what FreeSlot and the slot loops read as empty.
TEventRec FreeRecord(const TEventRec& was) {
  TEventRec e = was;
  e.Slot = 0;
  return e;
}

// Slots changed together: each only while it still holds what the pass
// read, so an edit made meanwhile is never overwritten.
struct TableChange {
  // Puts and Expected run in step, one pair per slot touched; Entries and Before run in step
  // likewise.
  std::vector<std::pair<int, TEventRec>> Puts;  // slot, new content
  std::vector<TEventRec> Expected;              // what each slot held
  std::vector<std::size_t> Entries;             // entries that stand or fall with it
  std::vector<std::optional<TSyncEntry>> Before;  // their values before (none: new)
};

// Entry is an index into entries_, so a renamed retry in WriteServerSide updates the entry the
// state later saves.
struct Upload {
  std::size_t Entry;
  std::string IfMatch;  // empty: a new resource
};

class Pass {
 public:
  Pass(TEventStore& store, OsSeam& os, DavClient& dav, const TSyncSetup& setup, TSyncReport& report)
      : store_(store), os_(os), dav_(dav), setup_(setup), report_(report) {}

  // True when a request found a resource changed meanwhile: another pass
  // decides again at once.
  bool Run();

 private:
  // Returns false so that callers can end with return Stop(...).
  bool Stop(const std::string& why) {
    report_.Stopped = true;
    report_.StopReason = why;
    return false;
  }
  std::string Label(const TEventRec& e) const { return ToUtf8(setup_.edition, e.Message.View()); }
  std::string Say(SyncSay what, std::initializer_list<std::string_view> fill = {}) const {
    return SyncSentence(setup_.edition, what, fill);
  }
  // Gives the lowest 1-based slot that is empty in work_ and not claimed this pass, or 0 when
  // there is none. A slot placed earlier this pass is therefore not handed out twice.
  int FreeSlot() {
    for (int n = 1; n <= kSlotCount; ++n)
      if (work_[n - 1].Slot == 0 && !claimed_[n - 1]) return n;
    return 0;
  }
  void Claim(int slot) { claimed_[slot - 1] = true; }
  // Puts a record into the working table, to be applied later.
  void Place(TableChange& c, int slot, const TEventRec& e) {
    // Expected holds the snapshot, not work_, because ApplyToTable compares it with the live table
    // as the pass read it.
    TEventRec put = e;
    put.Slot = static_cast<std::uint16_t>(slot);
    c.Expected.push_back(snapshot_[slot - 1]);
    c.Puts.push_back({slot, put});
    work_[slot - 1] = put;
    Claim(slot);
  }
  // Does not unclaim: DecideKnown already claimed the slot, so FreeSlot will not refill it in this
  // pass.
  void Free(TableChange& c, int slot) {
    c.Expected.push_back(snapshot_[slot - 1]);
    c.Puts.push_back({slot, FreeRecord(snapshot_[slot - 1])});
    work_[slot - 1].Slot = 0;
  }
  std::size_t AddEntry(TSyncEntry e) {
    entries_.push_back(std::move(e));
    return entries_.size() - 1;
  }
  // An empty ETag with digest 0 makes the upload a create (If-None-Match: *) and lets a 412 retry
  // under another name.
  void NewUpload(int slot) {
    const std::string uid = NewEventUid(slot);
    uploads_.push_back({AddEntry({slot, uid + ".ics", uid, "", 0, ""}), ""});
  }
  std::optional<TDavResult> Fetch(const std::string& name);
  bool ReadServerSide();
  void DecideKnown(TSyncEntry e);
  bool ApplyToTable();
  bool WriteServerSide(bool& again);
  // The token moves on only when nothing is left for later, so that the
  // next listing still names what is; none when a resource turned out
  // changed meanwhile, so that the next listing reads every ETag again.
  enum class TokenToKeep { New, Old, None };
  bool SaveState(TokenToKeep keep);

  TEventStore& store_;
  OsSeam& os_;
  DavClient& dav_;
  const TSyncSetup& setup_;
  TSyncReport& report_;

  TSyncState state_;
  TDavListing listing_;
  std::map<std::string, std::string> server_;  // name -> ETag
  std::vector<TEventRec> snapshot_, work_;
  std::vector<bool> claimed_ = std::vector<bool>(kSlotCount, false);
  std::bitset<kSlotCount> freed_;  // slots freed since the last pass that settled them
  std::vector<TSyncEntry> entries_;  // the state after this pass; Slot -1: dropped
  std::vector<TableChange> changes_;
  std::vector<Upload> uploads_;
  std::vector<std::size_t> removals_;
  struct NewObject {
    std::string Name, ETag;
    TObjectReading Reading;
  };
  std::vector<NewObject> newOnServer_;
};

// On both failures the result is nullopt; callers tell a stop apart by report_.Stopped. A GET
// answer without an ETag falls back on the listing's ETag.
std::optional<TDavResult> Pass::Fetch(const std::string& name) {
  TDavResult r = dav_.Get(name);
  if (Stops(r)) {
    Stop(Cause(setup_.edition, r));
    return std::nullopt;
  }
  if (r.Status != 200) {
    report_.Later.push_back(Say(SyncSay::NotRead, {name, Cause(setup_.edition, r)}));
    return std::nullopt;
  }
  if (r.ETag.empty()) r.ETag = server_[name];
  return r;
}

// With a delta listing, the known entries seed server_, so a member the report does not mention
// still counts as present with its synced ETag. Gone members are then erased and changed ones
// overwritten.
bool Pass::ReadServerSide() {
  TDavResult r = dav_.List(state_.Token, listing_);
  // Any status but 207 stops the pass, since a partial listing would read as deletions.
  if (r.Status != 207) return Stop(Say(SyncSay::ListNotRead, {Cause(setup_.edition, r)}));
  if (listing_.Delta)
    for (const TSyncEntry& e : state_.Entries) server_[e.Name] = e.ETag;
  for (const TDavMember& m : listing_.Members) {
    if (m.Gone) server_.erase(m.Name);
    else server_[m.Name] = m.ETag;
  }
  {
    // The lock covers only the copy; freed_ is taken at the same moment so that it matches the
    // snapshot.
    std::lock_guard<std::recursive_mutex> lock(store_.TableLock);
    snapshot_.assign(std::begin(store_.Work.Events), std::end(store_.Work.Events));
    freed_ = store_.FreedSlots;
  }
  work_ = snapshot_;
  return true;
}

// An unmapped entry (Slot 0) stays as long as its ETag is unchanged, is read again as a new object
// once changed, and is dropped once gone.
void Pass::DecideKnown(TSyncEntry e) {
  const auto on = server_.find(e.Name);
  const bool onServer = on != server_.end();
  if (e.Slot == 0) {  // an object that did not map
    if (!onServer) return;
    if (on->second == e.ETag) {
      report_.NotMapped.push_back({e.Name, e.Note});
      AddEntry(e);
    } else {
      std::optional<TDavResult> got = Fetch(e.Name);
      if (got) newOnServer_.push_back({e.Name, got->ETag, ReadCalendarObject(setup_.edition, got->Body, setup_.toLocal)});
    }
    return;
  }
  // The later entry for a slot is left out of the state this pass saves.
  if (claimed_[e.Slot - 1]) return;  // a second claim to one slot: the server copy is matched anew
  const TEventRec& local = snapshot_[e.Slot - 1];
  // Freed since and holding another event now: the known one was deleted
  // here, and the slot's event goes up later as a new one of its own.
  const bool replaced =
      freed_.test(static_cast<std::size_t>(e.Slot - 1)) && local.Slot != 0 && RecordDigest(local) != e.Digest;
  // Example: slot 5 freed since the last settled pass and now holding an event of another digest
  // is not claimed, so Run's slot loop later uploads it as a new event.
  if (!replaced) Claim(e.Slot);
  const bool inUse = local.Slot != 0 && !replaced;
  const TSyncSides sides{inUse, inUse && RecordDigest(local) != e.Digest, onServer,
                         onServer && on->second != e.ETag};
  switch (DecideSync(sides)) {
    case SyncAction::Nothing: AddEntry(e); return;
    case SyncAction::Forget: return;
    // Put sends the synced ETag as If-Match, so a server change made meanwhile answers 412.
    case SyncAction::Put: uploads_.push_back({AddEntry(e), e.ETag}); return;
    case SyncAction::PutBack: {
      // PutBack clears the ETag so that the upload creates the resource again; the digest stays,
      // which keeps the rename retry out.
      e.ETag.clear();
      uploads_.push_back({AddEntry(e), ""});
      return;
    }
    case SyncAction::DeleteOnServer: removals_.push_back(AddEntry(e)); return;
    case SyncAction::FreeHere: {
      TableChange c;
      Free(c, e.Slot);
      TSyncEntry gone = e;
      gone.Slot = -1;
      c.Entries.push_back(AddEntry(gone));
      c.Before.push_back(e);
      changes_.push_back(std::move(c));
      ++report_.RemovedHere;
      return;
    }
    case SyncAction::Take:
    case SyncAction::Reconcile: break;
  }
  // Only Take and Reconcile get here. A failed read keeps the entry unchanged, so the next pass
  // tries again.
  std::optional<TDavResult> got = Fetch(e.Name);
  if (!got) {
    AddEntry(e);
    return;
  }
  TObjectReading read = ReadCalendarObject(setup_.edition, got->Body, setup_.toLocal);
  if (!read.Maps) {
    // The other calendar's version stays there untouched; ours stays here.
    report_.NotMapped.push_back({read.Label.empty() ? e.Name : read.Label, read.Reason});
    AddEntry(e);
    return;
  }
  const TSyncEntry before = e;
  e.ETag = got->ETag;
  e.Digest = RecordDigest(read.Event);
  // Both changed to the same content: only the new ETag is recorded, and the table is left as is.
  if (inUse && sides.localChanged && e.Digest == RecordDigest(local)) {
    AddEntry(e);  // both sides already alike (a pass that ended early wrote it)
    return;
  }
  TableChange c;
  // Both changed: the local version moves to a free slot as a new upload, and the server's version
  // takes the old slot. Example: slot 3 and free slot 12 report "3" and "12".
  if (inUse && sides.localChanged) {
    const int copy = FreeSlot();
    if (copy == 0) {
      report_.Later.push_back(Say(SyncSay::NoSlotForCopy, {Label(local)}));
      // With no free slot, the entry stays as before, and the next pass decides again.
      AddEntry(before);
      return;
    }
    Place(c, copy, local);
    const std::string uid = NewEventUid(copy);
    const std::size_t kept = AddEntry({copy, uid + ".ics", uid, "", 0, ""});
    uploads_.push_back({kept, ""});
    c.Entries.push_back(kept);
    c.Before.push_back(std::nullopt);
    report_.Conflicts.push_back(
        Say(SyncSay::ConflictKept, {Label(local), std::to_string(e.Slot), std::to_string(copy)}));
  } else if (!inUse) {
    if (replaced) {  // the slot holds the new event: the server's version needs another
      e.Slot = FreeSlot();
      if (e.Slot == 0) {
        report_.Later.push_back(Say(SyncSay::NoSlotForCopy, {Label(read.Event)}));
        AddEntry(before);
        return;
      }
    }
    report_.Conflicts.push_back(Say(SyncSay::DeletedButChanged, {Label(read.Event), std::to_string(e.Slot)}));
  }
  // Before keeps the entry as last synced, so a change ApplyToTable refuses restores it.
  Place(c, e.Slot, read.Event);
  c.Entries.push_back(AddEntry(e));
  c.Before.push_back(before);
  changes_.push_back(std::move(c));
  ++report_.Received;
}

// Each change is applied whole or not at all: every slot it touches must still hold the snapshot
// and not be open in the dialog.
bool Pass::ApplyToTable() {
  bool changed = false;
  {
    std::lock_guard<std::recursive_mutex> lock(store_.TableLock);
    for (TableChange& c : changes_) {
      bool still = true;
      for (std::size_t i = 0; i < c.Puts.size(); ++i)
        still = still && Same(store_.Work.Events[c.Puts[i].first - 1], c.Expected[i]) &&
                !(setup_.slotBusy && setup_.slotBusy(c.Puts[i].first));
      if (!still) {
        // Edited meanwhile: the entries stay as they were, the next pass decides.
        for (std::size_t i = 0; i < c.Entries.size(); ++i) {
          // A refused new entry gets Slot -1, so SaveState leaves it out.
          if (c.Before[i]) entries_[c.Entries[i]] = *c.Before[i];
          else entries_[c.Entries[i]].Slot = -1;
        }
        report_.Later.push_back(Say(SyncSay::EditedDuringSync));
        continue;
      }
      for (const auto& [slot, e] : c.Puts) store_.Work.Events[slot - 1] = e;
      changed = true;
    }
    if (changed) {
      store_.TableChanged = true;
      CountDueToday(store_, setup_.edition);
    }
  }
  // saveTable runs outside the lock and returns true on failure; the state is then not saved
  // either.
  if (changed && setup_.saveTable && setup_.saveTable())
    return Stop(Say(SyncSay::TableNotSaved));
  return true;
}

// Drops entries with Slot -1 and keeps unmapped ones (Slot 0). SaveSyncState returns true on
// failure.
bool Pass::SaveState(TokenToKeep keep) {
  TSyncState s;
  s.Url = setup_.url;
  s.Token = keep == TokenToKeep::New ? listing_.Token : keep == TokenToKeep::Old ? state_.Token : "";
  for (const TSyncEntry& e : entries_)
    if (e.Slot >= 0) s.Entries.push_back(e);
  if (SaveSyncState(os_, setup_.statePath, s)) return Stop(Say(SyncSay::StateNotSaved));
  return true;
}

bool Pass::WriteServerSide(bool& again) {
  int sinceSave = 0;
  // Every 200th request saves the state with the old token, so a stop after many uploads still
  // keeps their new ETags.
  auto checkpoint = [&] {
    if (++sinceSave < 200) return true;
    sinceSave = 0;
    return SaveState(TokenToKeep::Old);
  };
  for (const Upload& u : uploads_) {
    TSyncEntry& e = entries_[u.Entry];
    // Skips entries that ApplyToTable reverted to -1.
    if (e.Slot <= 0) continue;
    // Reads work_, so a copy placed in a new slot is what goes up.
    const TEventRec rec = work_[e.Slot - 1];
    const std::string body = CalendarObjectOf(setup_.edition, rec, e.Uid, setup_.now, setup_.stampUtc);
    TDavResult r = dav_.Put(e.Name, body, u.IfMatch);
    // Only a create for an entry that never synced (empty ETag, digest 0) is retried, once, under
    // a fresh uid and name.
    if (r.Status == 412 && u.IfMatch.empty() && e.ETag.empty() && e.Digest == 0) {
      // The name is taken by an object this state never knew: another name.
      e.Uid = NewEventUid(e.Slot);
      e.Name = e.Uid + ".ics";
      r = dav_.Put(e.Name, CalendarObjectOf(setup_.edition, rec, e.Uid, setup_.now, setup_.stampUtc), "");
    }
    if (Stops(r)) return Stop(Cause(setup_.edition, r));
    if (Ok(r.Status)) {
      e.ETag = r.ETag;
      e.Digest = RecordDigest(rec);
      ++report_.Sent;
    } else {
      // A 412 means the server changed meanwhile, so another pass follows with a full listing.
      if (r.Status == 412) again = true;
      report_.Later.push_back(Say(SyncSay::NotSent, {Label(rec), Cause(setup_.edition, r)}));
    }
    if (!checkpoint()) return false;
  }
  for (std::size_t i : removals_) {
    TSyncEntry& e = entries_[i];
    TDavResult r = dav_.Delete(e.Name, e.ETag);
    if (Stops(r)) return Stop(Cause(setup_.edition, r));
    // A 404 counts as removed, since the resource is already gone.
    if (Ok(r.Status) || r.Status == 404) {
      e.Slot = -1;
      ++report_.RemovedOnServer;
    } else {
      if (r.Status == 412) again = true;
      report_.Later.push_back(Say(SyncSay::NotDeleted, {e.Name, Cause(setup_.edition, r)}));
    }
    if (!checkpoint()) return false;
  }
  return true;
}

bool Pass::Run() {
  const SyncStateLoad load = LoadSyncState(os_, setup_.statePath, setup_.url, state_);
  if (load == SyncStateLoad::Damaged)
    report_.Later.push_back(Say(SyncSay::StateDamaged, {setup_.statePath}));
  if (!ReadServerSide()) return false;
  for (const TSyncEntry& e : state_.Entries) {
    DecideKnown(e);
    // A stop inside DecideKnown ends the pass before anything is changed or saved.
    if (report_.Stopped) return false;
  }
  // Objects the state does not know: read, then linked to a new event here
  // that is alike (a pass that ended before it saved its state), or taken.
  std::map<std::string, bool> known;
  // Known is built from the loaded state, so the entries DecideKnown left out are still not
  // fetched here.
  for (const TSyncEntry& e : state_.Entries) known[e.Name] = true;
  for (const auto& [name, etag] : server_) {
    if (known.count(name)) continue;
    std::optional<TDavResult> got = Fetch(name);
    if (report_.Stopped) return false;
    if (got) newOnServer_.push_back({name, got->ETag, ReadCalendarObject(setup_.edition, got->Body, setup_.toLocal)});
  }
  // A multimap by digest pairs identical events one to one; each pair is erased after use, so two
  // alike slots never link one object.
  std::multimap<std::uint64_t, std::size_t> alike;
  for (std::size_t i = 0; i < newOnServer_.size(); ++i) {
    const NewObject& o = newOnServer_[i];
    if (o.Reading.Maps) {
      alike.insert({RecordDigest(o.Reading.Event), i});
    } else {
      std::string note = o.Reading.Label + ": " + o.Reading.Reason;
      report_.NotMapped.push_back({o.Reading.Label.empty() ? o.Name : o.Reading.Label, o.Reading.Reason});
      // The object is recorded with Slot 0, so the next pass reads it again only when its ETag
      // changes.
      AddEntry({0, o.Name, o.Reading.Uid, o.ETag, 0, note});
    }
  }
  std::vector<bool> linked(newOnServer_.size(), false);
  // Each occupied slot still unclaimed is either linked to an alike object left by a pass that
  // ended before saving, or uploaded as new.
  for (int n = 1; n <= kSlotCount; ++n) {
    if (snapshot_[n - 1].Slot == 0 || claimed_[n - 1]) continue;
    Claim(n);
    const std::uint64_t d = RecordDigest(snapshot_[n - 1]);
    auto it = alike.find(d);
    if (it == alike.end()) {
      NewUpload(n);
      continue;
    }
    const NewObject& o = newOnServer_[it->second];
    linked[it->second] = true;
    AddEntry({n, o.Name, o.Reading.Uid, o.ETag, d, ""});
    alike.erase(it);
  }
  int waiting = 0;
  for (std::size_t i = 0; i < newOnServer_.size(); ++i) {
    const NewObject& o = newOnServer_[i];
    if (!o.Reading.Maps || linked[i]) continue;
    const int slot = FreeSlot();
    // An object waiting for a slot gets no entry, so the next pass sees it as unknown and tries
    // again.
    if (slot == 0) {
      ++waiting;
      continue;
    }
    TableChange c;
    Place(c, slot, o.Reading.Event);
    c.Entries.push_back(AddEntry({slot, o.Name, o.Reading.Uid, o.ETag, RecordDigest(work_[slot - 1]), ""}));
    c.Before.push_back(std::nullopt);
    changes_.push_back(std::move(c));
    ++report_.Received;
  }
  if (waiting > 0)
    report_.Later.push_back(Say(SyncSay::WaitForSlots, {std::to_string(waiting), std::to_string(kSlotCount)}));
  if (!ApplyToTable()) return false;
  bool again = false;
  const bool written = WriteServerSide(again);
  // Even after a stop, what was done is recorded.
  const TokenToKeep keep = again                                    ? TokenToKeep::None
                           : written && report_.Later.empty() ? TokenToKeep::New
                                                              : TokenToKeep::Old;
  // The state is saved even when writing stopped, so the requests that did succeed are recorded.
  if (!SaveState(keep) || !written) return false;
  if (report_.Later.empty()) {
    // The slots freed before the pass are settled; one freed during it waits.
    std::lock_guard<std::recursive_mutex> lock(store_.TableLock);
    // Clears only the bits read with the snapshot; a slot freed during the pass stays marked.
    store_.FreedSlots &= ~freed_;
  }
  return again;
}

}  // namespace

// Runs at most two passes; the second runs only when the first returns true. Later and NotMapped
// are cleared before it, so they describe the last pass, while the counts and conflicts add up.
TSyncReport RunSyncPass(TEventStore& store, OsSeam& os, DavClient& dav, const TSyncSetup& setup) {
  TSyncReport report;
  for (int round = 0; round < 2; ++round) {
    if (round > 0) {
      report.Later.clear();
      report.NotMapped.clear();
    }
    Pass pass(store, os, dav, setup, report);
    if (!pass.Run()) break;
  }
  return report;
}

}  // namespace zel
