/*
 * Lets a test read and drive list views and tree views in another process. Those controls read and
 * write their item structures in their own address space, so each call builds a RemoteBuffer in
 * the control's owner process. It copies a structure in, sends the message with the remote address
 * as lParam, and copies the answer back. Each function makes and frees its own buffer, so no state
 * is shared between calls.
 */
#include "remote_controls.h"

namespace zel::test {

RemoteBuffer::RemoteBuffer(HWND control, size_t size) {
  DWORD pid = 0;
  GetWindowThreadProcessId(control, &pid);
  // The buffer is allocated in whichever process owns the control window; if that process cannot
  // be opened, address_ keeps its null default.
  process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
  if (process_)
    address_ = VirtualAllocEx(process_, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
}

RemoteBuffer::~RemoteBuffer() {
  // The memory is released before the handle is closed, because VirtualFreeEx needs that handle.
  if (address_) VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
  if (process_) CloseHandle(process_);
}

void RemoteBuffer::Write(const void* data, size_t size, size_t offset) {
  WriteProcessMemory(process_, static_cast<char*>(address_) + offset, data, size, nullptr);
}

void RemoteBuffer::Read(void* data, size_t size, size_t offset) const {
  ReadProcessMemory(process_, static_cast<char*>(address_) + offset, data, size, nullptr);
}

namespace {

constexpr size_t kTextChars = 512;

// An LVITEMW followed by its text buffer, in the other process.
LVITEMW AskItem(HWND list, UINT msg, int row, LVITEMW item, std::wstring* text) {
  // Remote layout: the LVITEMW at offset 0, then room for 512 wide characters at offset
  // sizeof(LVITEMW).
  RemoteBuffer buffer(list, sizeof(LVITEMW) + kTextChars * sizeof(wchar_t));
  item.iItem = row;
  if (text) {
    // pszText must hold the remote address, since the control writes the text through it inside
    // its own process.
    item.pszText = reinterpret_cast<LPWSTR>(static_cast<char*>(buffer.Address()) + sizeof(LVITEMW));
    item.cchTextMax = kTextChars;
  }
  buffer.Write(&item, sizeof item);
  const LRESULT got = SendMessageW(list, msg, row, buffer.Param());
  buffer.Read(&item, sizeof item);
  if (text) {
    std::vector<wchar_t> chars(kTextChars, L'\0');
    buffer.Read(chars.data(), kTextChars * sizeof(wchar_t), sizeof(LVITEMW));
    *text = std::wstring(chars.data(), msg == LVM_GETITEMTEXTW ? static_cast<size_t>(got)
                                                                : wcsnlen(chars.data(), kTextChars));
  }
  return item;
}

}  // namespace

int ListViewCount(HWND list) { return static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0)); }

std::wstring ListViewText(HWND list, int row, int column) {
  LVITEMW item{};
  item.iSubItem = column;
  std::wstring text;
  AskItem(list, LVM_GETITEMTEXTW, row, item, &text);
  return text;
}

LPARAM ListViewData(HWND list, int row) {
  LVITEMW item{};
  item.mask = LVIF_PARAM;
  return AskItem(list, LVM_GETITEMW, row, item, nullptr).lParam;
}

bool ListViewSelected(HWND list, int row) {
  return (SendMessageW(list, LVM_GETITEMSTATE, row, LVIS_SELECTED) & LVIS_SELECTED) != 0;
}

std::vector<LPARAM> ListViewRows(HWND list) {
  std::vector<LPARAM> rows;
  const int n = ListViewCount(list);
  for (int row = 0; row < n; ++row) rows.push_back(ListViewData(list, row));
  return rows;
}

void ListViewSelect(HWND list, const std::vector<int>& rows) {
  LVITEMW item{};
  item.stateMask = LVIS_SELECTED;
  RemoteBuffer buffer(list, sizeof item);
  item.state = 0;
  buffer.Write(&item, sizeof item);
  // A wParam of -1 applies the state to every item, so all selections are cleared before the
  // chosen rows are set.
  SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), buffer.Param());
  item.state = LVIS_SELECTED;
  buffer.Write(&item, sizeof item);
  // The same remote structure is reused, now carrying LVIS_SELECTED, for each listed row.
  for (int row : rows) SendMessageW(list, LVM_SETITEMSTATE, row, buffer.Param());
}

void ListViewFocus(HWND list, int row) {
  LVITEMW item{};
  item.stateMask = LVIS_FOCUSED;
  item.state = LVIS_FOCUSED;
  RemoteBuffer buffer(list, sizeof item);
  buffer.Write(&item, sizeof item);
  SendMessageW(list, LVM_SETITEMSTATE, row, buffer.Param());
}

RECT ListViewRowRect(HWND list, int row) {
  RECT r{};
  // On input, LVM_GETITEMRECT reads the LVIR_ code from left, so LVIR_LABEL asks for the label's
  // rectangle.
  r.left = LVIR_LABEL;
  RemoteBuffer buffer(list, sizeof r);
  buffer.Write(&r, sizeof r);
  SendMessageW(list, LVM_GETITEMRECT, row, buffer.Param());
  buffer.Read(&r, sizeof r);
  return r;
}

namespace {

TreeEntry ReadTreeItem(HWND tree, HTREEITEM handle, int depth) {
  RemoteBuffer buffer(tree, sizeof(TVITEMW) + kTextChars * sizeof(wchar_t));
  TVITEMW item{};
  item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_HANDLE;
  item.hItem = handle;
  // The same layout as AskItem: the TVITEMW first, then the text buffer right after it.
  item.pszText = reinterpret_cast<LPWSTR>(static_cast<char*>(buffer.Address()) + sizeof(TVITEMW));
  item.cchTextMax = kTextChars;
  buffer.Write(&item, sizeof item);
  SendMessageW(tree, TVM_GETITEMW, 0, buffer.Param());
  buffer.Read(&item, sizeof item);
  std::vector<wchar_t> chars(kTextChars, L'\0');
  buffer.Read(chars.data(), kTextChars * sizeof(wchar_t), sizeof(TVITEMW));
  return {handle, chars.data(), item.lParam, depth};
}

// Visits items in preorder: each item is recorded and then its children, before its next sibling.
// For a root A with children B and C, the order is A at depth 0, B at 1, C at 1. The loop stops
// when TVM_GETNEXTITEM returns null.
void Walk(HWND tree, HTREEITEM first, int depth, std::vector<TreeEntry>& out) {
  for (HTREEITEM item = first; item;
       item = reinterpret_cast<HTREEITEM>(
           SendMessageW(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(item)))) {
    out.push_back(ReadTreeItem(tree, item, depth));
    Walk(tree,
         reinterpret_cast<HTREEITEM>(
             SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(item))),
         depth + 1, out);
  }
}

}  // namespace

std::vector<TreeEntry> TreeViewItems(HWND tree) {
  std::vector<TreeEntry> items;
  Walk(tree, reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0)), 0,
       items);
  return items;
}

HTREEITEM TreeViewFind(HWND tree, const std::wstring& text) {
  // The whole tree is read again on every call, and the first match in depth-first order wins.
  for (const TreeEntry& e : TreeViewItems(tree))
    if (e.Text == text) return e.Item;
  return nullptr;
}

RECT TreeViewItemRect(HWND tree, HTREEITEM item) {
  RECT r{};
  // TVM_GETITEMRECT takes the item handle in the buffer it fills.
  RemoteBuffer buffer(tree, sizeof r);
  buffer.Write(&item, sizeof item);
  // A wParam of TRUE limits the rectangle to the item's text.
  SendMessageW(tree, TVM_GETITEMRECT, TRUE, buffer.Param());
  buffer.Read(&r, sizeof r);
  return r;
}

HTREEITEM TreeViewSelection(HWND tree) {
  // TVGN_CARET names the currently selected item, or null when none is selected.
  return reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
}

}  // namespace zel::test
