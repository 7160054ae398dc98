// The notebook's book and its bookkeeping, without windows: which records
// the two record dialogs have open, the slot reserved for a record being
// entered, saving with a backup and the reload that packs the slots, the
// deletion, and the file commands. Messages go through the OS seam, owned
// by the window the caller names.
//
// A record keeps its identity while its dialog is open: every reload that
// packs the slots moves the open record's slot with it, and a slot
// reserved for a new record never reaches a file.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "notebook/address_book.h"
#include "notebook/address_book_files.h"
#include "notebook/book_view.h"
#include "seam/os_seam.h"

namespace zel {

struct AppCore;

// The record a dialog has open: its slot as it stands now, and whether the
// slot was reserved for a new record (it then holds nothing yet).
struct TOpenRecord {
  bool Open = false;
  int Slot = -1;
  bool IsNew = false;
};

enum class FileCommandResult { Done, Refused, Failed };

class TNotebookModel {
 public:
  explicit TNotebookModel(AppCore& app);

  // Both lists from their own files, and their categories.
  void LoadAll(WindowRef owner);

  // A dialog begins on a new record, in the lowest free slot, which is
  // reserved for it (-1 when the list is full: nothing is reserved) ...
  int ReserveNew(BookList list);
  // ... or on an existing one.
  void OpenExisting(BookList list, int slot);
  const TOpenRecord& Opened(BookList list) const { return open_[Index(list)]; }
  bool AnyOpen() const { return open_[0].Open || open_[1].Open; }
  // The reserved slot of a new record still being entered; -1 for none.
  int Reserved(BookList list) const;

  // The dialog is cancelled: its own reserved slot is freed, nothing else.
  void Cancel(BookList list);
  // The dialog goes without a word (the notebook closes): nothing changes.
  void Forget(BookList list) { open_[Index(list)] = {}; }
  // The dialog is confirmed: the record goes into its own slot and the list
  // is saved when it changed or is new. True when the save failed (the
  // record then stays in memory).
  bool ConfirmPerson(const TPeopleRecord& rec, bool changed, WindowRef owner);
  bool ConfirmOrg(const TOrgRecord& rec, bool changed, WindowRef owner);

  // Saves the list to its own file (its backup first, a reserved slot left
  // out) and, when that worked, reloads it and follows the open records to
  // their packed slots. A failed save is told with `failedText`, and the
  // list in memory stays. Rebuilds the list's categories. True on failure.
  bool Save(BookList list, WindowRef owner, const std::string& failedText);

  // Frees the records of the items (list item data), except a record open
  // in a dialog, and saves each list that changed. Answers the names of the
  // records kept (their display texts).
  std::vector<std::string> Delete(const std::vector<std::int32_t>& items, WindowRef owner);

  // The file commands on a file the user chose (UTF-8 path). Each is
  // refused while a record dialog is open (nothing told: the caller says
  // why). Loading changes the list only when the whole file was read; then
  // the list is saved to its own file (backup first) and reloaded.
  FileCommandResult LoadFromFile(BookList list, const std::string& file, bool clearFirst,
                                 WindowRef owner);
  // Writes one list, or the records of some items, to the file; the
  // program's own data files are refused with a message.
  FileCommandResult SaveListTo(BookList list, const std::string& file, WindowRef owner);
  FileCommandResult SaveItemsTo(const std::vector<std::int32_t>& items, const std::string& file,
                                WindowRef owner);

  // The information box's text: each file with its number of records.
  std::string InfoText() const;

  AppCore& App;
  std::unique_ptr<TBoook> Book;
  TBookCategories Categories;
  TBookFilter Filter;

 private:
  static std::size_t Index(BookList list) { return static_cast<std::size_t>(list); }
  void RebuildCategories(BookList list);
  void Tell(WindowRef owner, const std::string& text) const;
  bool RefusedOwnFile(const std::string& file, WindowRef owner) const;

  std::array<TOpenRecord, 2> open_{};
};

}  // namespace zel
