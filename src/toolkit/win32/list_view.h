// TListView: a report list ("SysListView32") that owns its control and
// receives the control's own notifications (Notified). Each row carries an
// item data value, which the windows use to find the record it stands for;
// or, made with LVS_OWNERDATA, the list holds only a row count and asks its
// owner for the texts of the rows it shows (LVN_GETDISPINFO), and the owner
// keeps what each row stands for.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <string>
#include <vector>

#include "toolkit/win32/control.h"
#include "toolkit/win32/control_helpers.h"

namespace zel {

enum class ListViewMode { Icons = 0, SmallIcons = 1, List = 2, Report = 3 };

struct TListViewArgs {
  HWND parent = nullptr;
  HINSTANCE instance = nullptr;
  TRect rect{};
  int id = 0;
  DWORD style = WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SHOWSELALWAYS | LVS_AUTOARRANGE;
  DWORD exStyle = WS_EX_CLIENTEDGE;
  void* param = nullptr;
};

class TListView : public TControl {
 public:
  // Makes the control (a report list with a sunken edge unless the
  // arguments say otherwise) and takes its notifications.
  HWND Create(const TListViewArgs& args);

  void Clear();
  // With `subItem` 0 or less: a new row at `row` with `data`; otherwise the
  // text of that column of the row (never a new row).
  void SetItem(int row, int subItem, LPARAM data, const std::wstring& text);
  // The same with the text left to the owner (LVN_GETDISPINFO).
  void SetItemOnDemand(int row, int subItem, LPARAM data, bool withImage = false, int image = 0);
  // An owner-data list: this many rows, none selected.
  void SetRowCount(int count);
  int Count() const;
  int SelectedCount() const;
  // The selected rows, in row order.
  std::vector<int> SelectedRows() const;
  // The first row with the focus mark; -1 when there is none.
  int FocusedItem() const;
  LPARAM ItemData(int row) const;
  bool IsSelected(int row) const;
  // The item data of the selected rows, in row order.
  std::vector<LPARAM> SelectedData() const;
  void SetImageList(HIMAGELIST list, bool small);
  void InsertColumn(int column, int subItem, const std::wstring& text, int width);
  void SetColumnText(int column, const std::wstring& text);
  void SetView(ListViewMode mode);
  // The row becomes exactly focused and selected (other state bits clear).
  void SelectItem(int row, bool makeVisible);
  // Every row becomes exactly selected (the focus mark goes).
  void SelectAll();
  void SetExtendedStyle(DWORD style);
  // The row under a point of the list's client area; -1 for none.
  int RowAt(POINT client) const;

  // The control's notifications (WM_NOTIFY from it); true when taken, with
  // the answer in `result`.
  std::function<bool(const TNotifyArgs&, LRESULT& result)> Notified;

 private:
  bool OnNotify(const TNotifyArgs& args, LRESULT& result) override;
  void PutItem(LVITEMW& item, int row, int subItem);

  HINSTANCE instance_ = nullptr;
  TRect rect_{};
  int id_ = 0;
};

}  // namespace zel
