// TTreeView: a tree ("SysTreeView32") that owns its control and receives
// the control's own notifications (Notified).
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <string>

#include "toolkit/win32/control.h"
#include "toolkit/win32/control_helpers.h"

namespace zel {

struct TTreeViewArgs {
  HWND parent = nullptr;
  HINSTANCE instance = nullptr;
  TRect rect{};
  bool showSelectionAlways = true;
  bool hasButtons = true;
  bool linesAtRoot = true;
  bool hasLines = true;
};

struct TTreeItemArgs {
  HTREEITEM parent = TVI_ROOT;
  bool last = true;  // appended after its siblings, else put first
  std::wstring text{};
  LPARAM data = 0;
  bool bold = false;
  int image = -1;          // -1: none
  int selectedImage = -1;  // -1: none
};

enum class TreeExpand { Collapse = 1, CollapseReset = 2, Expand = 3, Toggle = 4 };

class TTreeView : public TControl {
 public:
  // Makes the control with a sunken edge and takes its notifications.
  HWND Create(const TTreeViewArgs& args);

  // `normal`: the item pictures, else the state pictures. True on success.
  bool SetImageList(HIMAGELIST list, bool normal);
  HTREEITEM InsertItem(const TTreeItemArgs& args);
  void Expand(TreeExpand mode, HTREEITEM item);
  // The item data of an item.
  LPARAM ItemData(HTREEITEM item) const;
  // Takes the selection away, so that the same item can be clicked again.
  void ClearSelection();

  std::function<bool(const TNotifyArgs&, LRESULT& result)> Notified;

 private:
  bool OnNotify(const TNotifyArgs& args, LRESULT& result) override;

  HINSTANCE instance_ = nullptr;
};

}  // namespace zel
