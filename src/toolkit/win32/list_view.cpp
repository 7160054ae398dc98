/*
 * Wraps a list-view control. Create makes the window and attaches it. Rows go in through PutItem,
 * either with their text or with a callback marker. The selection and item data are read back
 * through list-view messages, and notifications from the control reach the Notified function.
 */
#include "toolkit/win32/list_view.h"

#include "toolkit/win32/common_controls.h"

namespace zel {
namespace {

// A full state mask makes `state` the row's whole state, so every bit not given is cleared; row -1
// applies the state to every row.
void SetState(HWND list, int row, UINT state) {
  LVITEMW item{};
  item.stateMask = static_cast<UINT>(-1);
  item.state = state;
  SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

}  // namespace

HWND TListView::Create(const TListViewArgs& a) {
  EnsureCommonControls();
  // Without an explicit instance, the parent window's instance is used.
  instance_ = a.instance ? a.instance
                         : reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(a.parent, GWLP_HINSTANCE));
  rect_ = a.rect;
  id_ = a.id;
  HWND list = CreateWindowExW(a.exStyle, WC_LISTVIEWW, L"", a.style, a.rect.X, a.rect.Y,
                              a.rect.Width, a.rect.Height, a.parent,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(a.id)), instance_,
                              a.param);
  AttachControl(list);
  return list;
}

void TListView::Clear() { SendMessageW(Handle, LVM_DELETEALLITEMS, 0, 0); }

void TListView::SetItem(int row, int subItem, LPARAM data, const std::wstring& text) {
  LVITEMW item{};
  item.mask = LVIF_TEXT | LVIF_PARAM | LVIF_DI_SETITEM;
  item.pszText = const_cast<wchar_t*>(text.c_str());
  item.lParam = data;
  PutItem(item, row, subItem);
}

void TListView::SetItemOnDemand(int row, int subItem, LPARAM data, bool withImage, int image) {
  LVITEMW item{};
  item.mask = LVIF_TEXT | LVIF_PARAM | (withImage ? LVIF_IMAGE : 0);
  // The callback marker makes the control ask the owner for this text through LVN_GETDISPINFO each
  // time it needs the text.
  item.pszText = LPSTR_TEXTCALLBACKW;
  item.lParam = data;
  item.iImage = image;
  PutItem(item, row, subItem);
}

// A column's text takes only the item's text; a new row takes all of it.
void TListView::PutItem(LVITEMW& item, int row, int subItem) {
  item.iItem = row;
  // Negative column numbers are treated as column 0.
  item.iSubItem = subItem > 0 ? subItem : 0;
  if (subItem <= 0)
    SendMessageW(Handle, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
  else
    SendMessageW(Handle, LVM_SETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

int TListView::Count() const {
  return static_cast<int>(SendMessageW(Handle, LVM_GETITEMCOUNT, 0, 0));
}

void TListView::SetRowCount(int count) {
  // One update of the scroll bars and the window, not one a step.
  SendMessageW(Handle, WM_SETREDRAW, FALSE, 0);
  SendMessageW(Handle, LVM_DELETEALLITEMS, 0, 0);
  // Only the count is stored, so in an owner-data list the rows have no data of their own.
  SendMessageW(Handle, LVM_SETITEMCOUNT, static_cast<WPARAM>(count), 0);
  SendMessageW(Handle, WM_SETREDRAW, TRUE, 0);
}

int TListView::SelectedCount() const {
  return static_cast<int>(SendMessageW(Handle, LVM_GETSELECTEDCOUNT, 0, 0));
}

int TListView::FocusedItem() const {
  // Starting from -1 makes the search begin at the first row.
  return static_cast<int>(SendMessageW(Handle, LVM_GETNEXTITEM, static_cast<WPARAM>(-1),
                                       MAKELPARAM(LVNI_FOCUSED, 0)));
}

LPARAM TListView::ItemData(int row) const {
  LVITEMW item{};
  item.mask = LVIF_PARAM;
  item.iItem = row;
  // If the request fails, the zero-filled record stays as it was, so the answer is 0.
  SendMessageW(Handle, LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
  return item.lParam;
}

bool TListView::IsSelected(int row) const {
  return (SendMessageW(Handle, LVM_GETITEMSTATE, static_cast<WPARAM>(row), LVIS_SELECTED) &
          LVIS_SELECTED) != 0;
}

std::vector<int> TListView::SelectedRows() const {
  std::vector<int> rows;
  // Each request returns the next selected row after `row`, and -1 ends the walk. For example,
  // with rows 2 and 5 selected the answers are 2, then 5, then -1.
  for (int row = -1;;) {
    row = static_cast<int>(SendMessageW(Handle, LVM_GETNEXTITEM, static_cast<WPARAM>(row),
                                        MAKELPARAM(LVNI_SELECTED, 0)));
    if (row < 0) return rows;
    rows.push_back(row);
  }
}

std::vector<LPARAM> TListView::SelectedData() const {
  std::vector<LPARAM> data;
  for (int row : SelectedRows()) data.push_back(ItemData(row));
  return data;
}

void TListView::SetImageList(HIMAGELIST list, bool small) {
  SendMessageW(Handle, LVM_SETIMAGELIST, small ? LVSIL_SMALL : LVSIL_NORMAL,
               reinterpret_cast<LPARAM>(list));
}

void TListView::InsertColumn(int column, int subItem, const std::wstring& text, int width) {
  LVCOLUMNW c{};
  c.mask = LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM | LVCF_FMT;
  c.fmt = LVCFMT_LEFT;
  c.cx = width;
  c.iSubItem = subItem;
  c.pszText = const_cast<wchar_t*>(text.c_str());
  SendMessageW(Handle, LVM_INSERTCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&c));
}

void TListView::SetColumnText(int column, const std::wstring& text) {
  LVCOLUMNW c{};
  c.mask = LVCF_TEXT;
  c.pszText = const_cast<wchar_t*>(text.c_str());
  SendMessageW(Handle, LVM_SETCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&c));
}

void TListView::SetView(ListViewMode mode) {
  // Masking with 3 keeps any mode value inside the four entries.
  static const DWORD kStyles[4] = {LVS_ICON, LVS_SMALLICON, LVS_LIST, LVS_REPORT};
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(Handle, GWL_STYLE));
  // Only the view-type bits change; the other style bits stay as they were.
  SetWindowLongPtrW(Handle, GWL_STYLE,
                    (style & ~LVS_TYPEMASK) | kStyles[static_cast<int>(mode) & 3]);
}

void TListView::SelectItem(int row, bool makeVisible) {
  SetState(Handle, row, LVIS_FOCUSED | LVIS_SELECTED);
  if (makeVisible) SendMessageW(Handle, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
}

void TListView::SelectAll() { SetState(Handle, -1, LVIS_SELECTED); }

void TListView::SetExtendedStyle(DWORD style) {
  // The style serves as its own mask, so only those bits are set and all other extended bits are
  // left alone.
  SendMessageW(Handle, LVM_SETEXTENDEDLISTVIEWSTYLE, style, style);
}

int TListView::RowAt(POINT client) const {
  LVHITTESTINFO hit{};
  hit.pt = client;
  const auto row = static_cast<int>(
      SendMessageW(Handle, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
  // A row counts only when the point lies on its icon, label or state image (LVHT_ONITEM); any
  // other point gives -1.
  return (hit.flags & LVHT_ONITEM) ? row : -1;
}

bool TListView::OnNotify(const TNotifyArgs& args, LRESULT& result) {
  // Without a Notified function, every notification is left untaken.
  return Notified && Notified(args, result);
}

}  // namespace zel
