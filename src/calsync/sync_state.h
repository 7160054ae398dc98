// What the last sync left: for each calendar resource the slot it fills,
// its UID, the ETag the server gave and a digest of the record as it was
// synced; and the collection's sync token. Kept beside the work file,
// saved in one step; a damaged file is kept aside and the sync starts anew
// (it then links events that are alike on both sides instead of copying).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "events/event_record.h"
#include "seam/os_seam.h"

namespace zel {

struct TSyncEntry {
  int Slot = 0;  // 0: an object on the server that does not map, left alone
  std::string Name;  // the resource's name in the collection
  std::string Uid;
  std::string ETag;
  std::uint64_t Digest = 0;  // of the record as last synced
  std::string Note;  // for an object that does not map: what and why
};

struct TSyncState {
  std::string Url;  // the collection these entries belong to
  std::string Token;
  std::vector<TSyncEntry> Entries;
};

enum class SyncStateLoad { Missing, Loaded, Damaged };

// A file of another collection loads as an empty state for `url`.
SyncStateLoad LoadSyncState(OsSeam& os, const std::string& path, const std::string& url,
                            TSyncState& out);
// True on failure; the old file is then untouched.
bool SaveSyncState(OsSeam& os, const std::string& path, const TSyncState& state);

std::string SyncStateText(const TSyncState& state);
// False when the text is not a whole state file.
bool ParseSyncState(const std::string& text, TSyncState& out);

// Forgets what the last sync left (the file goes), for a table that could
// not be read: against it every event would look deleted here and be
// deleted on the server. Without a state the next pass takes the server's
// events back in instead. True on failure.
bool ForgetSyncState(OsSeam& os, const std::string& path);

// The record's content as the sync compares it: every field a user or a
// calendar sets, in the exchange line's form; not the slot it sits in.
std::uint64_t RecordDigest(const TEventRec& e);

// A digest of the table's raw bytes: cheap enough to take often under the
// table's lock, to notice that something changed (not what).
std::uint64_t TableBytesDigest(const TWorkRecord& work);

// The state file of a work file: beside it, its name and ".sync".
std::string SyncStatePath(const std::string& workFile);

}  // namespace zel
