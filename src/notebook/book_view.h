// What the notebook shows, decided without windows: the category values
// taken from the records, the tree of categories and commands, the filter
// and the rows it lets through, and the text of each cell.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "notebook/address_book.h"
#include "toolkit/edition.h"

namespace zel {

// The distinct non-empty values of each category, in position order
// (first values of slots 0..1000, then the second values). Of values equal
// in any letter case only the one at the highest position stays, spelled
// as it is there.
struct TBookCategories {
  std::vector<std::string> Families;      // person fields 26 and 27
  std::vector<std::string> PeopleGroups;  // person fields 31 and 32
  std::vector<std::string> Sexes;         // person field 30
  std::vector<std::string> OrgGroups;     // organization fields 15 and 16
};
void BuildPeopleCategories(Edition edition, const TBoook& book, TBookCategories& categories);
void BuildOrgCategories(Edition edition, const TBoook& book, TBookCategories& categories);

// One item of the notebook's tree: its text, the command it runs, its
// picture (an index into the tree pictures) and its children.
struct NotebookTreeItem {
  std::string Text;
  int Command = 0;
  int Picture = 0;
  bool Expanded = false;
  std::vector<NotebookTreeItem> Children;
};
// The nine roots, with the commands under "View", "Edit" and "Files"; the
// four category roots come without children (CategoryItems gives them).
std::vector<NotebookTreeItem> NotebookTree(Edition edition);
// The children of one category root: kNbFamily, kNbPeopleGroup, kNbSex or
// kNbOrgGroup items, one per value.
std::vector<NotebookTreeItem> CategoryItems(const TBookCategories& categories, int rootIndex);

// The list's filter: a category command and its value, upper-cased.
struct TBookFilter {
  int Code = 0;  // 0: nothing shown yet
  std::string Text;
  bool ShowsPeople() const { return Code >= 100 && Code <= 109; }
};
TBookFilter MakeFilter(Edition edition, int code, std::string_view text);

// The item data of the rows the filter lets through, in slot order. A slot
// reserved for a record still being entered (`reservedPerson`,
// `reservedOrg`; -1 for none) holds nothing yet and is not listed.
std::vector<std::int32_t> FilterRows(Edition edition, const TBoook& book, const TBookFilter& filter,
                                     int reservedPerson, int reservedOrg);

// The text of a cell of an item: the record's field `column`; empty past
// the organization's 19 fields or for a slot out of range.
const std::string& CellText(const TBoook& book, std::int32_t itemData, int column);

// The slot of an item, and whether it is an organization.
inline int ItemSlot(std::int32_t itemData) { return itemData & ~0x40000000; }
inline bool ItemIsOrg(std::int32_t itemData) { return (itemData & 0x40000000) != 0; }

// How many characters a text callback may copy into a buffer of
// `capacity` characters (room left for the terminating zero).
int CallbackTextLength(std::size_t length, int capacity);

}  // namespace zel
