/*
 * Turns the event editor's confirmed deletions and file commands into changes to the event store
 * or into an exchange request for the ticker, with no window involved.
 */
#include "editor/editor_actions.h"

#include "toolkit/text_utils.h"

#include <mutex>

#include "editor/editor_commands.h"
#include "events/event_table.h"

namespace zel {

void DeleteConfirmedSlots(TEventStore& store, WindowSide& windows, Edition edition,
                          const std::vector<int>& slots) {
  {
    std::lock_guard<std::recursive_mutex> g(store.TableLock);
    for (int slot : slots) {
      // Slot numbers outside 1..kSlotCount are ignored, and a slot that is already empty is passed
      // over.
      if (slot < 1 || slot > kSlotCount) continue;
      if (store.Work.Events[slot - 1].Slot != 0) FreeSlot(store, windows, slot);
    }
  }
  CountDueToday(store, edition);
}

bool IsExportCommand(int command) {
  return command == kEditorExportAll || command == kEditorExportSelected;
}

FileCommandStart StartFileCommand(const FileCommandState& s) {
  if (s.ExchangePending) return FileCommandStart::Nothing;
  if (s.Command == kEditorExportAll && s.EventCount == 0) return FileCommandStart::Nothing;
  if (s.Command == kEditorExportSelected && s.SelectedCount == 0) return FileCommandStart::Nothing;
  // The checks run in order. A waiting request blocks every command, and an export with nothing to
  // export does nothing. Replace asks first, and import-join always goes.
  if (s.Command == kEditorImportReplace) return FileCommandStart::AskReplace;
  return FileCommandStart::Go;
}

TExchangeRequest ExchangeRequestFor(int command, const std::string& file,
                                    const std::vector<int>& selected) {
  TExchangeRequest r;
  r.File = file;
  r.Export = IsExportCommand(command);
  // One flag with two meanings: for an export it means the selection, and for an import it means
  // replacing the table.
  r.SelectedOrReplace = command == kEditorExportSelected || command == kEditorImportReplace;
  if (command == kEditorExportSelected) r.Slots = selected;
  // The file's type is its extension, as the file dialog's filter gave it.
  r.ICalendar = file.size() >= 4 && UpperUtf8(file.substr(file.size() - 4)) == ".ICS";
  return r;
}

}  // namespace zel
