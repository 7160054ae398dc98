// One sync pass between the event table and one CalDAV collection. The
// table's lock is held only while a snapshot is copied and while a change
// is put in, never across a request, so the pass may run on a thread of its
// own while the program goes on. A change the user made to a slot in the
// meantime wins: that slot is left for the next pass.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "calsync/dav_client.h"
#include "calsync/sync_state.h"
#include "events/event_store.h"
#include "events/ical_import.h"
#include "seam/os_seam.h"
#include "toolkit/edition.h"

namespace zel {

struct TSyncSetup {
  Edition edition = Edition::Russian;
  std::string url;        // the collection, as the state file records it
  std::string statePath;
  TEventRec now{};        // the exported rules start here
  std::string stampUtc;   // DTSTAMP
  TUtcToLocal toLocal;
  // Writes the table (after the pass changed it, before the state is
  // saved); true on failure.
  std::function<bool()> saveTable;
  // A slot the user has open in the event dialog: the pass leaves it for
  // the next one rather than change it under the dialog. Asked with the
  // table's lock held: quick, and never waiting on a window. None: no dialog.
  std::function<bool(int slot)> slotBusy;
};

struct TSyncReport {
  // The pass stopped: no answer, the user or password refused, a listing
  // that could not be read, the table or the state not saved.
  bool Stopped = false;
  std::string StopReason;
  int Sent = 0;      // events written to the server
  int Received = 0;  // events taken from the server into the table
  int RemovedOnServer = 0;
  int RemovedHere = 0;
  std::vector<std::string> Conflicts;  // UTF-8, one sentence each
  std::vector<TIcsSkipped> NotMapped;  // objects left on the server
  std::vector<std::string> Later;      // what waits for the next pass, and why
  bool Complete() const { return !Stopped && Later.empty(); }
};

TSyncReport RunSyncPass(TEventStore& store, OsSeam& os, DavClient& dav, const TSyncSetup& setup);

// What a resource the state knows needs, from what changed on each side.
enum class SyncAction {
  Nothing,
  Forget,         // gone on both sides
  Put,            // local change goes up (If-Match)
  PutBack,        // deleted on the server, changed here since: written again
  DeleteOnServer, // deleted here
  Take,           // the server's version replaces the slot
  FreeHere,       // deleted on the server
  Reconcile,      // both changed (or deleted here, changed there): read and decide
};
struct TSyncSides {
  bool inUse;          // the slot holds an event
  bool localChanged;   // its digest differs from the last synced one
  bool onServer;
  bool serverChanged;  // its ETag differs from the last synced one
};
SyncAction DecideSync(const TSyncSides& s);

}  // namespace zel
