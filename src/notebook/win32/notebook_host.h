// What the record dialogs use of the notebook window that opened them.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "notebook/book_view.h"
#include "notebook/notebook_model.h"

namespace zel {

struct TApp;

// A list view's text callback: the text into the control's buffer, cut to
// its capacity (values have no length limit of their own).
inline void PutCallbackText(LVITEMW& item, const std::wstring& text) {
  if (!item.pszText || item.cchTextMax <= 0) return;
  const int count = CallbackTextLength(text.size(), item.cchTextMax);
  text.copy(item.pszText, static_cast<std::size_t>(count));
  item.pszText[count] = L'\0';
}

class TNotebookHost {
 public:
  virtual ~TNotebookHost() = default;
  virtual TNotebookModel& Model() = 0;
  virtual HIMAGELIST LargeIcons() const = 0;
  // The list again under the same filter, after a record changed.
  virtual void Refresh() = 0;
  virtual HWND Window() const = 0;
  // A file command or the delete question is running: a dialog's confirm
  // waits until it ends (the notebook then sends kMsgRecordResume).
  virtual bool Busy() const = 0;
};

// Opens the dialog of `list` on `slot` (already reserved by the model for a
// new record, or opened as an existing one).
void CreateRecordDialog(TApp& app, TNotebookHost& host, BookList list);
// The dialogs go without a word (the notebook closes).
void CloseRecordDialogs(TApp& app);

}  // namespace zel
