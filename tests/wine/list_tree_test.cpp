/*
 * Checks the TListView and TTreeView wrappers against the common controls. It covers report list
 * rows, cells and item data, focus and selection states, notifications delivered to a wrapper's
 * Notified callback, and image lists built from bitmap resources. The fixture keeps one list and
 * one tree as members. MakeList creates the list under the fixture's Parent() with two columns and
 * gives each row the item data 100 plus its index, which the tests read back. Direct LVM_ and TVM_
 * messages check what the wrappers leave in the controls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/host_window.h"
#include "toolkit/win32/image_list.h"
#include "toolkit/win32/list_view.h"
#include "toolkit/win32/tree_view.h"

namespace zel {
namespace {

class ListTreeTest : public test::HostWindowTest<> {
 protected:
  UINT StateOf(int row) {
    // The mask passed as lParam selects which state bits come back, and the callers then mask with
    // the LVIS_ flags they check.
    return static_cast<UINT>(SendMessageW(list.Handle, LVM_GETITEMSTATE, row, 0xFFFF));
  }
  void MakeList(int rows) {
    list.Create({.parent = Parent(), .rect = {0, 0, 300, 200}});
    list.InsertColumn(0, 0, L"one", 100);
    list.InsertColumn(1, 1, L"two", 100);
    // Row r gets item data 100 + r and the text "r" followed by its number, so MakeList(3) yields
    // data 100, 101 and 102.
    for (int row = 0; row < rows; ++row) list.SetItem(row, 0, 100 + row, L"r" + std::to_wstring(row));
  }
  TListView list;
  TTreeView tree;
};

TEST_F(ListTreeTest, ReportListRowsColumnsAndItemData) {
  MakeList(3);
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(list.Handle, GWL_STYLE));
  EXPECT_EQ(style & 0x5000010F, 0x50000109u);  // visible child, report, always selected, arranged
  EXPECT_TRUE(GetWindowLongPtrW(list.Handle, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
  ASSERT_EQ(list.Count(), 3);
  list.SetItem(1, 1, 0, L"cell");  // a column text: never a new row
  // Row 7 does not exist and column 1 is not the first column, so this call adds nothing and the
  // count stays 3.
  list.SetItem(7, 1, 0, L"nowhere");
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.ItemData(2), 102);
  wchar_t text[16] = {};
  LVITEMW item{};
  item.iSubItem = 1;
  item.pszText = text;
  item.cchTextMax = 16;
  // Reads column 1 of row 1 into text through the item's iSubItem.
  SendMessageW(list.Handle, LVM_GETITEMTEXTW, 1, reinterpret_cast<LPARAM>(&item));
  EXPECT_STREQ(text, L"cell");
  // A row whose texts its owner gives when asked, and a renamed column.
  list.SetItemOnDemand(3, 0, 103);
  // Row 3 is new, so the on-demand row raises the count to 4.
  EXPECT_EQ(list.Count(), 4);
  EXPECT_EQ(list.ItemData(3), 103);
  list.SetColumnText(1, L"renamed");
  LVCOLUMNW column{};
  column.mask = LVCF_TEXT;
  column.pszText = text;
  column.cchTextMax = 16;
  SendMessageW(list.Handle, LVM_GETCOLUMNW, 1, reinterpret_cast<LPARAM>(&column));
  EXPECT_STREQ(text, L"renamed");
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

TEST_F(ListTreeTest, FocusAndSelectionStates) {
  MakeList(0);
  EXPECT_EQ(list.FocusedItem(), -1);  // empty
  MakeList(4);
  list.SelectAll();
  EXPECT_EQ(list.SelectedCount(), 4);
  EXPECT_EQ(list.FocusedItem(), -1);  // selected, none focused
  // A cut mark that selecting one row must clear.
  LVITEMW cut{};
  cut.stateMask = LVIS_CUT;
  cut.state = LVIS_CUT;
  SendMessageW(list.Handle, LVM_SETITEMSTATE, 2, reinterpret_cast<LPARAM>(&cut));
  // Row 2 must end up focused and selected with its cut mark cleared, while rows 0, 1 and 3 keep
  // their selection.
  list.SelectItem(2, true);
  EXPECT_EQ(StateOf(2) & (LVIS_FOCUSED | LVIS_SELECTED | LVIS_CUT), UINT{LVIS_FOCUSED | LVIS_SELECTED});
  EXPECT_EQ(list.FocusedItem(), 2);
  EXPECT_TRUE(list.IsSelected(0));  // the others keep their selection
  // SelectedData gives the item data of the selected rows in row order.
  EXPECT_EQ(list.SelectedData(), (std::vector<LPARAM>{100, 101, 102, 103}));
  list.SelectAll();
  EXPECT_EQ(list.FocusedItem(), -1);  // selecting all takes the focus mark away
  list.SetView(ListViewMode::List);
  EXPECT_EQ(GetWindowLongPtrW(list.Handle, GWL_STYLE) & LVS_TYPEMASK, LVS_LIST);
}

TEST_F(ListTreeTest, NotificationsReachTheWrapperNotTheParent) {
  MakeList(2);
  std::vector<int> codes;
  list.Notified = [&](const TNotifyArgs& n, LRESULT& result) {
    codes.push_back(n.Code);
    result = 0;
    return true;
  };
  list.SelectItem(1, false);
  // The callback records every code it gets, and LVN_ITEMCHANGED must be among them after the
  // selection change.
  EXPECT_NE(std::find(codes.begin(), codes.end(), static_cast<int>(LVN_ITEMCHANGED)), codes.end());

  tree.Create({.parent = Parent(), .rect = {0, 0, 200, 200}});
  HTREEITEM group = tree.InsertItem({.text = L"group", .data = 0, .bold = true});
  HTREEITEM leaf = tree.InsertItem({.parent = group, .text = L"leaf", .data = 2002});
  // With last = false, "first" is inserted at the start of the group's children, ahead of "leaf".
  HTREEITEM first = tree.InsertItem({.parent = group, .last = false, .text = L"first", .data = 7});
  std::vector<LPARAM> changing;
  tree.Notified = [&](const TNotifyArgs& n, LRESULT& result) {
    if (n.Code == static_cast<int>(TVN_SELCHANGINGW))
      changing.push_back(reinterpret_cast<NMTREEVIEWW*>(n.Header)->itemNew.lParam);
    result = 0;
    // Only TVN_SELCHANGINGW is reported as handled, and result 0 lets the selection change go
    // ahead.
    return n.Code == static_cast<int>(TVN_SELCHANGINGW);
  };
  tree.Expand(TreeExpand::Expand, group);
  SendMessageW(tree.Handle, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(leaf));
  // Selecting leaf must report its item data 2002 through itemNew exactly once.
  EXPECT_EQ(changing, std::vector<LPARAM>{2002});
  EXPECT_EQ(tree.ItemData(first), 7);
  EXPECT_EQ(reinterpret_cast<HTREEITEM>(SendMessageW(tree.Handle, TVM_GETNEXTITEM, TVGN_CHILD,
                                                     reinterpret_cast<LPARAM>(group))),
            first);
  EXPECT_EQ(SendMessageW(tree.Handle, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(group), TVIS_BOLD) &
                TVIS_BOLD,
            TVIS_BOLD);
  EXPECT_TRUE(SendMessageW(tree.Handle, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(group),
                           TVIS_EXPANDED) & TVIS_EXPANDED);
}

TEST_F(ListTreeTest, ImageListsTakeResourcePictures) {
  TImageList images;
  ASSERT_TRUE(images.Create(GetModuleHandleW(nullptr), ILC_COLOR24, 4, 4, 12, 12));
  // The result is true when loading failed: ARR001 loads and gives false, the missing name gives
  // true, and the count shows that one picture was added.
  EXPECT_FALSE(images.AddBitmapResource(L"ARR001"));
  EXPECT_TRUE(images.AddBitmapResource(L"NO_SUCH_PICTURE"));
  EXPECT_EQ(images.Count(), 1);
  tree.Create({.parent = Parent(), .rect = {0, 0, 200, 200}});
  EXPECT_TRUE(tree.SetImageList(images.Handle(), true));
}

}  // namespace
}  // namespace zel
