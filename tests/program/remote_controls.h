// Reads and drives the common controls of another process: list views and
// tree views answer only through structures in their own address space, so
// each call goes through a buffer allocated in the program's process.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

namespace zel::test {

// A block of memory inside another process, freed with the object.
class RemoteBuffer {
 public:
  RemoteBuffer(HWND control, size_t size);
  ~RemoteBuffer();
  RemoteBuffer(const RemoteBuffer&) = delete;
  RemoteBuffer& operator=(const RemoteBuffer&) = delete;

  void* Address() const { return address_; }
  LPARAM Param() const { return reinterpret_cast<LPARAM>(address_); }
  void Write(const void* data, size_t size, size_t offset = 0);
  void Read(void* data, size_t size, size_t offset = 0) const;

 private:
  HANDLE process_ = nullptr;
  void* address_ = nullptr;
};

// List view (report view).
int ListViewCount(HWND list);
std::wstring ListViewText(HWND list, int row, int column);
LPARAM ListViewData(HWND list, int row);
bool ListViewSelected(HWND list, int row);
// Every row's item data, in row order.
std::vector<LPARAM> ListViewRows(HWND list);
// Selects exactly these rows (and no others).
void ListViewSelect(HWND list, const std::vector<int>& rows);
// Puts the focus mark on a row.
void ListViewFocus(HWND list, int row);
// A row's rectangle in the list's client coordinates.
RECT ListViewRowRect(HWND list, int row);

// Tree view.
struct TreeEntry {
  HTREEITEM Item = nullptr;
  std::wstring Text;
  LPARAM Data = 0;
  int Depth = 0;
};
// Every item, depth first, expanded or not.
std::vector<TreeEntry> TreeViewItems(HWND tree);
// The first item with this text; nullptr when none.
HTREEITEM TreeViewFind(HWND tree, const std::wstring& text);
// The item's label rectangle in the tree's client coordinates.
RECT TreeViewItemRect(HWND tree, HTREEITEM item);
HTREEITEM TreeViewSelection(HWND tree);

}  // namespace zel::test
