// The event text exchange format: one line per event of 18 TAB-separated
// "vell1_" key:value fields, in the edition's code page, lines ending CR LF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "events/event_record.h"
#include "events/event_store.h"
#include "seam/os_seam.h"
#include "seam/window_side.h"
#include "toolkit/edition.h"

namespace zel {

// The line of an event, without its line end.
std::string EventToLine(const TEventRec& e);
// Fills e from a line; true = rejected (empty, or no valid date and time).
bool LineToEvent(std::string_view line, TEventRec& e);

// What one exchange run did, for callers that report it in detail.
struct ExchangeReport {
  bool Failed = false;        // the result of RunExchange
  bool NotOpened = false;     // the file could not be created or opened
  bool ReadError = false;     // a read or write error stopped the run
  bool TableFull = false;
  bool NothingToExport = false;  // the events asked for are gone: no file written
  bool NotICalendar = false;     // an iCalendar import of a file that is not one
  int Accepted = 0;           // events imported, or lines exported
  std::vector<int> RejectedLines;  // 1-based line numbers
};

// An export or import as the editor asks for it.
struct TExchangeRequest {
  std::string File{};              // UTF-8
  bool Export = false;             // else an import
  bool SelectedOrReplace = false;  // export: only Slots; import: replace the table
  std::vector<int> Slots{};        // the editor's selected rows when it was asked, in row order
  bool ICalendar = false;          // the file is iCalendar, else the line format
};

// Export (all slots in use, or the request's slots in their order) or import
// (join, or replace). A replacing import builds the new table aside and puts
// it in place only when at least one event was accepted and no read error
// stopped it. A file that cannot be opened changes nothing and is never
// created. True = not everything succeeded.
// Message boxes are owned by the main window.
bool RunExchange(TEventStore& store, OsSeam& os, WindowSide& windows, Edition edition,
                 const TExchangeRequest& request, ExchangeReport* report = nullptr);

}  // namespace zel
