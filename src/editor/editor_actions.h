// What the event editor's commands act on, decided without a window:
// deletion of the rows the user confirmed, and the file commands (when they
// have nothing to do, when they are refused, what request they leave for
// the ticker).
#pragma once

#include <string>
#include <vector>

#include "events/event_store.h"
#include "events/exchange.h"
#include "seam/window_side.h"
#include "toolkit/edition.h"

namespace zel {

// Frees the confirmed slots that still hold an event (a reload meanwhile
// changes nothing: the slots were read when the user said yes), then
// recounts today's events. Takes the table lock.
void DeleteConfirmedSlots(TEventStore& store, WindowSide& windows, Edition edition,
                          const std::vector<int>& slots);

// The state a file command (kEditorExportAll .. kEditorImportJoin) starts in.
struct FileCommandState {
  int Command = 0;
  bool ExchangePending = false;  // an earlier request still waits for the ticker
  int EventCount = 0;
  int SelectedCount = 0;
  bool DialogOpen = false;  // the event dialog
};

enum class FileCommandStart {
  Go,
  Nothing,     // quietly nothing: a request waits, or an export would hold nothing
  AskReplace,  // go on only when the user agrees to replace the table
};
FileCommandStart StartFileCommand(const FileCommandState& state);

// The ticker drops an exchange while the event dialog is open, so the
// command is refused before any file dialog opens.
inline bool FileCommandRefused(const FileCommandState& state) { return state.DialogOpen; }

bool IsExportCommand(int command);

// The request for the ticker. `selected` are the slots of the selected rows
// as they were before the file dialog opened (an export of the selection
// takes exactly those).
TExchangeRequest ExchangeRequestFor(int command, const std::string& file,
                                    const std::vector<int>& selected);

}  // namespace zel
