/*
 * Keeps the address book in memory for the notebook window and ties it to the own files: records
 * open in dialogs, deletion, saving and the file commands. For each list, open_ holds whether a
 * record is open, its slot and whether it is new; a new record's slot is reserved by marking it
 * used. Confirm and Delete change Book and then call Save. Save writes the list without the
 * reserved slot, reloads it so the slots are packed, and moves the open record's slot to where it
 * landed. The file commands are refused while AnyOpen reports an open record.
 */
#include "notebook/notebook_model.h"

#include "core/app_core.h"
#include "core/own_files.h"
#include "resources/texts.h"
#include "toolkit/codepage.h"
#include "toolkit/whole_file.h"

namespace zel {
namespace {

// Where a used slot lands when the list is written and read back: the
// number of records written before it.
template <typename List>
int PackedSlot(const List& list, int slot, int reserved) {
  // Counts the used slots before `slot`, leaving the reserved one out. With slots 0 and 2 used and
  // 1 free, slot 3 lands at 2.
  int n = 0;
  for (int k = 0; k < slot; ++k) n += list[static_cast<std::size_t>(k)].Used && k != reserved ? 1 : 0;
  return n;
}

std::string DisplayName(const TPeopleRecord& p) {
  if (!p.Fields[kPersonDisplayAs].empty()) return p.Fields[kPersonDisplayAs];
  return p.Fields[kPersonName] + " " + p.Fields[kPersonSurname];
}

}  // namespace

// Nothing is read from the files until LoadAll.
TNotebookModel::TNotebookModel(AppCore& app) : App(app), Book(std::make_unique<TBoook>()) {}

void TNotebookModel::Tell(WindowRef owner, const std::string& text) const {
  App.Os.ShowMessage(owner, text, TextsOf(App.Edition).AppCaption, kMbIconError);
}

void TNotebookModel::RebuildCategories(BookList list) {
  if (list == BookList::People)
    BuildPeopleCategories(App.Edition, *Book, Categories);
  else
    BuildOrgCategories(App.Edition, *Book, Categories);
}

// The sync results are not checked: each list's categories are rebuilt from whatever it holds, and
// the syncs show their own failure messages.
void TNotebookModel::LoadAll(WindowRef owner) {
  SyncPeople(App, *Book, false, owner);
  RebuildCategories(BookList::People);
  SyncOrgs(App, *Book, false, owner);
  RebuildCategories(BookList::Orgs);
}

int TNotebookModel::ReserveNew(BookList list) {
  const bool people = list == BookList::People;
  const int slot = people ? FindFreePeopleSlot(*Book) : FindFreeOrgSlot(*Book);
  // With no free slot the answer is -1 and nothing is opened.
  if (slot < 0) return -1;
  // The slot is marked used at once, so it counts as taken until the record is confirmed or
  // cancelled.
  if (people)
    Book->People[static_cast<std::size_t>(slot)].Used = true;
  else
    Book->Orgs[static_cast<std::size_t>(slot)].Used = true;
  open_[Index(list)] = {true, slot, true};
  return slot;
}

void TNotebookModel::OpenExisting(BookList list, int slot) { open_[Index(list)] = {true, slot, false}; }

int TNotebookModel::Reserved(BookList list) const {
  const TOpenRecord& o = open_[Index(list)];
  // Only a new record open in its dialog has a reserved slot; otherwise the answer is -1.
  return o.Open && o.IsNew ? o.Slot : -1;
}

// A reserved slot is cleared again, and an existing record being edited is left as it was. Either
// way the list's open state is reset.
void TNotebookModel::Cancel(BookList list) {
  const int reserved = Reserved(list);
  if (reserved >= 0) {
    if (list == BookList::People)
      ClearPeopleRecord(Book->People[static_cast<std::size_t>(reserved)]);
    else
      ClearOrgRecord(Book->Orgs[static_cast<std::size_t>(reserved)]);
  }
  open_[Index(list)] = {};
}

bool TNotebookModel::ConfirmPerson(const TPeopleRecord& rec, bool changed, WindowRef owner) {
  // The open state is copied and reset first, so the record counts as closed even when there is no
  // slot to write to.
  const TOpenRecord o = open_[0];
  open_[0] = {};
  if (!o.Open || o.Slot < 0) return true;
  TPeopleRecord& to = Book->People[static_cast<std::size_t>(o.Slot)];
  // A new record or a changed icon counts as a change even when the dialog reported none. Without
  // a change nothing is saved and the answer is false.
  changed = changed || o.IsNew || to.Icon != rec.Icon;
  to = rec;
  to.Used = true;
  // True only when the save failed.
  return changed && Save(BookList::People, owner, TextsOf(App.Edition).BookSaveFailed[0]);
}

bool TNotebookModel::ConfirmOrg(const TOrgRecord& rec, bool changed, WindowRef owner) {
  const TOpenRecord o = open_[1];
  open_[1] = {};
  if (!o.Open || o.Slot < 0) return true;
  TOrgRecord& to = Book->Orgs[static_cast<std::size_t>(o.Slot)];
  changed = changed || o.IsNew || to.Icon != rec.Icon;
  to = rec;
  to.Used = true;
  return changed && Save(BookList::Orgs, owner, TextsOf(App.Edition).BookSaveFailed[1]);
}

bool TNotebookModel::Save(BookList list, WindowRef owner, const std::string& failedText) {
  const bool people = list == BookList::People;
  auto used = [&](int slot) -> bool& {
    return people ? Book->People[static_cast<std::size_t>(slot)].Used
                  : Book->Orgs[static_cast<std::size_t>(slot)].Used;
  };
  TOpenRecord& o = open_[Index(list)];
  const int reserved = Reserved(list);
  // The slot of a record still being entered holds nothing: it is never
  // written as a blank record.
  if (reserved >= 0) used(reserved) = false;
  // SaveOwnList backs the file up and writes it. The reserved flag is put back right after,
  // whatever the outcome.
  const bool failed = SaveOwnList(App, *Book, list, owner, failedText);
  if (reserved >= 0) used(reserved) = true;
  // After a failed save nothing is reloaded: the slots keep their places and only the categories
  // are rebuilt.
  if (failed) {
    RebuildCategories(list);
    return true;
  }
  // Computed before the reload moves the records. An existing open record at slot 4, with slots 1
  // and 3 free, lands at 2.
  const int packed = !o.Open || o.IsNew ? -1
                     : people           ? PackedSlot(Book->People, o.Slot, reserved)
                                        : PackedSlot(Book->Orgs, o.Slot, reserved);
  if (people)
    SyncPeople(App, *Book, false, owner);
  else
    SyncOrgs(App, *Book, false, owner);
  // The reload drops the reserved slot, so a new record gets a free slot again and it is marked
  // used. With the list full, the slot stays -1.
  if (o.Open && o.IsNew) {
    o.Slot = people ? FindFreePeopleSlot(*Book) : FindFreeOrgSlot(*Book);
    if (o.Slot >= 0) used(o.Slot) = true;
  } else if (o.Open) {
    o.Slot = packed;
  }
  RebuildCategories(list);
  return false;
}

std::vector<std::string> TNotebookModel::Delete(const std::vector<std::int32_t>& items,
                                                WindowRef owner) {
  std::vector<std::string> kept;
  bool changed[2] = {false, false};
  for (std::int32_t item : items) {
    const int slot = ItemSlot(item);
    if (slot < 0 || slot >= kBookSlots) continue;
    const BookList list = ItemIsOrg(item) ? BookList::Orgs : BookList::People;
    const TOpenRecord& o = open_[Index(list)];
    const auto s = static_cast<std::size_t>(slot);
    // A record open in a dialog is not deleted, and its name goes into the returned list instead.
    if (o.Open && o.Slot == slot) {
      kept.push_back(list == BookList::People ? DisplayName(Book->People[s])
                                              : Book->Orgs[s].Fields[kOrgName]);
      continue;
    }
    if (list == BookList::People && Book->People[s].Used) {
      ClearPeopleRecord(Book->People[s]);
      changed[0] = true;
    } else if (list == BookList::Orgs && Book->Orgs[s].Used) {
      ClearOrgRecord(Book->Orgs[s]);
      changed[1] = true;
    }
  }
  const Texts& t = TextsOf(App.Edition);
  // Each list is saved at most once, however many of its records were cleared.
  if (changed[0]) Save(BookList::People, owner, t.BookSaveFailed[0]);
  if (changed[1]) Save(BookList::Orgs, owner, t.BookSaveFailed[1]);
  return kept;
}

bool TNotebookModel::RefusedOwnFile(const std::string& file, WindowRef owner) const {
  if (!IsOwnDataFile(App.Paths, file)) return false;
  Tell(owner, TextsOf(App.Edition).ExportOntoOwnFile);
  return true;
}

FileCommandResult TNotebookModel::LoadFromFile(BookList list, const std::string& file,
                                               bool clearFirst, WindowRef owner) {
  // Nothing is read while any record is open.
  if (AnyOpen()) return FileCommandResult::Refused;
  const Texts& t = TextsOf(App.Edition);
  const bool people = list == BookList::People;
  // Read into a copy: the list changes only when the whole file was read.
  auto scratch = std::make_unique<TBoook>();
  // Only the list being loaded is copied into the scratch book. With clearFirst false, the file's
  // records join the existing ones in its free slots.
  if (people)
    scratch->People = Book->People;
  else
    scratch->Orgs = Book->Orgs;
  const bool failed = people ? PeopleFileIO(App.Os, *scratch, file, false, MaxIconIndex, clearFirst)
                             : OrgFileIO(App.Os, *scratch, file, false, MaxIconIndex, clearFirst);
  // On failure the scratch copy is dropped and Book is unchanged, even when some lines had been
  // read.
  if (failed) {
    Tell(owner, (clearFirst ? t.LoadFromFileFailed : t.JoinFromFileFailed) + FromUtf8(App.Edition, file));
    return FileCommandResult::Failed;
  }
  if (people)
    Book->People = scratch->People;
  else
    Book->Orgs = scratch->Orgs;
  const std::string& own = people ? App.Paths.PeopleFile : App.Paths.OrgFile;
  // The loaded list is then written to the own file. A failed save answers Failed even though the
  // list in memory already holds the loaded records.
  return Save(list, owner, t.SaveOwnFileFailed + FromUtf8(App.Edition, own)) ? FileCommandResult::Failed
                                                                              : FileCommandResult::Done;
}

FileCommandResult TNotebookModel::SaveListTo(BookList list, const std::string& file, WindowRef owner) {
  if (AnyOpen()) return FileCommandResult::Refused;
  // Writing onto one of the program's own data files is refused with a message.
  if (RefusedOwnFile(file, owner)) return FileCommandResult::Failed;
  const bool failed = list == BookList::People
                          ? PeopleFileIO(App.Os, *Book, file, true, MaxIconIndex, true)
                          : OrgFileIO(App.Os, *Book, file, true, MaxIconIndex, true);
  if (!failed) return FileCommandResult::Done;
  Tell(owner, TextsOf(App.Edition).SaveIntoFileFailed + FromUtf8(App.Edition, file));
  return FileCommandResult::Failed;
}

FileCommandResult TNotebookModel::SaveItemsTo(const std::vector<std::int32_t>& items,
                                              const std::string& file, WindowRef owner) {
  if (AnyOpen()) return FileCommandResult::Refused;
  if (RefusedOwnFile(file, owner)) return FileCommandResult::Failed;
  std::string text;
  // Slots out of range and unused slots are skipped silently, so an empty selection writes an
  // empty file.
  for (std::int32_t item : items) {
    const int slot = ItemSlot(item);
    if (slot < 0 || slot >= kBookSlots) continue;
    const auto s = static_cast<std::size_t>(slot);
    if (ItemIsOrg(item) && Book->Orgs[s].Used) text += OrgRecordToLine(Book->Orgs[s]) + "\r\n";
    if (!ItemIsOrg(item) && Book->People[s].Used) text += PeopleRecordToLine(Book->People[s]) + "\r\n";
  }
  App.Os.SetAttributes(file, kAttrArchive);  // a read-only file may be replaced
  // WriteWholeFile is true on failure, so false means the file was written.
  if (!WriteWholeFile(App.Os, file, text)) return FileCommandResult::Done;
  Tell(owner, TextsOf(App.Edition).SaveSelectedFailed);
  return FileCommandResult::Failed;
}

std::string TNotebookModel::InfoText() const {
  const auto& t = TextsOf(App.Edition).BookInfoTexts;
  // The counts come from the lists in memory, not from the files.
  return t[0] + FromUtf8(App.Edition, App.Paths.PeopleFile) + "\n" + t[1] +
         std::to_string(CountPeople(*Book)) + "\n\n" + t[2] + t[3] +
         FromUtf8(App.Edition, App.Paths.OrgFile) + "\n" + t[1] + std::to_string(CountOrgs(*Book));
}

}  // namespace zel
