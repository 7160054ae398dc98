// The event dialog MyAlarmDlg: one event created or changed with the
// picture calendar and stored through StoreEditedEvent.
#pragma once

namespace zel {

struct TApp;

// Opens the dialog on slot `slot` (0: a new event; -1: a new event the
// caller put into the edit buffer), or brings the open one forward.
void OpenEventDialog(TApp& app, int slot);

}  // namespace zel
