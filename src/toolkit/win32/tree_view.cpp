/*
 * Wraps a tree-view common control. Create makes it and attaches it as a control, so its
 * notifications reach OnNotify and from there Notified. The other methods send messages to Handle,
 * so they need Create to have run first.
 */
#include "toolkit/win32/tree_view.h"

#include "toolkit/win32/common_controls.h"

namespace zel {

HWND TTreeView::Create(const TTreeViewArgs& a) {
  EnsureCommonControls();
  // With no instance given, the parent window's instance is used.
  instance_ = a.instance ? a.instance
                         : reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(a.parent, GWLP_HINSTANCE));
  DWORD style = WS_CHILD | WS_VISIBLE;
  if (a.showSelectionAlways) style |= TVS_SHOWSELALWAYS;
  if (a.hasButtons) style |= TVS_HASBUTTONS;
  if (a.linesAtRoot) style |= TVS_LINESATROOT;
  if (a.hasLines) style |= TVS_HASLINES;
  HWND tree = CreateWindowExW(WS_EX_CLIENTEDGE, WC_TREEVIEWW, L"", style, a.rect.X, a.rect.Y,
                              a.rect.Width, a.rect.Height, a.parent, nullptr, instance_, nullptr);
  AttachControl(tree);
  return tree;
}

bool TTreeView::SetImageList(HIMAGELIST list, bool normal) {
  SendMessageW(Handle, TVM_SETIMAGELIST, normal ? TVSIL_NORMAL : TVSIL_STATE,
               reinterpret_cast<LPARAM>(list));
  // Success is judged by reading the list back, because TVM_SETIMAGELIST answers the previous
  // list, not a status.
  return reinterpret_cast<HIMAGELIST>(SendMessageW(
             Handle, TVM_GETIMAGELIST, normal ? TVSIL_NORMAL : TVSIL_STATE, 0)) == list;
}

HTREEITEM TTreeView::InsertItem(const TTreeItemArgs& a) {
  TVINSERTSTRUCTW insert{};
  insert.hParent = a.parent;
  insert.hInsertAfter = a.last ? TVI_LAST : TVI_FIRST;
  TVITEMW& item = insert.item;
  item.mask = TVIF_PARAM | TVIF_TEXT;
  item.lParam = a.data;
  // The text is read only during the synchronous send below, and the control copies it, so
  // pointing into a.text is enough.
  item.pszText = const_cast<wchar_t*>(a.text.c_str());
  if (a.image >= 0) {
    item.mask |= TVIF_IMAGE;
    item.iImage = a.image;
  }
  if (a.selectedImage >= 0) {
    item.mask |= TVIF_SELECTEDIMAGE;
    item.iSelectedImage = a.selectedImage;
  }
  if (a.bold) {
    item.mask |= TVIF_STATE;
    // Setting stateMask to TVIS_BOLD makes only the bold bit take effect.
    item.state = item.stateMask = TVIS_BOLD;
  }
  return reinterpret_cast<HTREEITEM>(
      SendMessageW(Handle, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
}

void TTreeView::Expand(TreeExpand mode, HTREEITEM item) {
  UINT code = 0;
  switch (mode) {
    case TreeExpand::Collapse: code = TVE_COLLAPSE; break;
    case TreeExpand::CollapseReset: code = TVE_COLLAPSE | TVE_COLLAPSERESET; break;
    case TreeExpand::Expand: code = TVE_EXPAND; break;
    case TreeExpand::Toggle: code = TVE_TOGGLE; break;
  }
  SendMessageW(Handle, TVM_EXPAND, code, reinterpret_cast<LPARAM>(item));
}

LPARAM TTreeView::ItemData(HTREEITEM handle) const {
  TVITEMW item{};
  item.mask = TVIF_PARAM | TVIF_HANDLE;
  item.hItem = handle;
  SendMessageW(Handle, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
  return item.lParam;
}

// Posted rather than sent, so the selection is cleared after the handler now running has returned.
void TTreeView::ClearSelection() { PostMessageW(Handle, TVM_SELECTITEM, TVGN_CARET, 0); }

bool TTreeView::OnNotify(const TNotifyArgs& args, LRESULT& result) {
  // With no Notified handler the notification is not taken, and it goes on to the handlers bound
  // on the parent.
  return Notified && Notified(args, result);
}

}  // namespace zel
