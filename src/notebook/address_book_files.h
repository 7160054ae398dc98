// The address-book files: one line per used record, in slot order, each
// ending in CR LF; the people file and the organizations file in the user
// data folder, with a backup made before each save; and any file the user
// picks for the notebook's file commands, in the same format.
#pragma once

#include <string>

#include "seam/os_seam.h"
#include "notebook/address_book.h"

namespace zel {

struct AppCore;

// The two lists of the book; their number indexes the texts of each.
enum class BookList { People = 0, Orgs = 1 };

// Saves one list to `file` (in one step: a failed save leaves the old file
// whole), or loads it: `clearFirst` replaces the list, else the records are
// appended into the free slots. A missing file is created empty. True on
// failure: the file cannot be read or written, or the list filled up (the
// records read so far stay). People lines that cannot be read are skipped;
// organization lines that cannot be read are skipped too, but make the load
// fail (empty lines excepted).
bool PeopleFileIO(OsSeam& os, TBoook& book, const std::string& file, bool save, int maxIcon,
                  bool clearFirst);
bool OrgFileIO(OsSeam& os, TBoook& book, const std::string& file, bool save, int maxIcon,
               bool clearFirst);

// The notebook's own file of one list: backs the file up, then saves the
// list. A failed save is told with `failedText` and answers true; the list in memory stays as it is, and so does the file.
bool SaveOwnList(AppCore& app, TBoook& book, BookList list, WindowRef owner,
                 const std::string& failedText);

// The notebook's own files: when `save`, copies the file to its backup and
// saves the list; then reloads it (packing the slots). After a failed save
// nothing is reloaded: the edit stays in memory. Failures are told in
// message boxes owned by `owner`. A load that had to leave lines out keeps
// the file aside (name.bad) first, so the next save cannot lose them.
// True when the list in memory is whole: reloaded, or kept as it was after
// a failed save (the caller then rebuilds the categories).
bool SyncPeople(AppCore& app, TBoook& book, bool save, WindowRef owner);
bool SyncOrgs(AppCore& app, TBoook& book, bool save, WindowRef owner);

}  // namespace zel
