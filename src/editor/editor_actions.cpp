#include "editor/editor_actions.h"

#include <mutex>

#include "editor/editor_commands.h"
#include "events/event_table.h"

namespace zel {

void DeleteConfirmedSlots(TEventStore& store, WindowSide& windows, Edition edition,
                          const std::vector<int>& slots) {
  {
    std::lock_guard<std::recursive_mutex> g(store.TableLock);
    for (int slot : slots) {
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
  if (s.Command == kEditorImportReplace) return FileCommandStart::AskReplace;
  return FileCommandStart::Go;
}

TExchangeRequest ExchangeRequestFor(int command, const std::string& file,
                                    const std::vector<int>& selected) {
  TExchangeRequest r;
  r.File = file;
  r.Export = IsExportCommand(command);
  r.SelectedOrReplace = command == kEditorExportSelected || command == kEditorImportReplace;
  if (command == kEditorExportSelected) r.Slots = selected;
  return r;
}

}  // namespace zel
