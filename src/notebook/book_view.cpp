/*
 * Derives what the notebook window lists from the address book: category values, the tree of roots
 * and commands, the rows a filter lets through, and each cell's text. Category gathers one field
 * pointer per slot per pass, pointing at an empty string for free slots. Distinct then reduces
 * these by upper-cased value for CategoryItems. Rows carry the slot number, with kOrgItemFlag set
 * for organizations, and CellText reads that item data back through ItemSlot and ItemIsOrg.
 */
#include "notebook/book_view.h"

#include <algorithm>
#include <set>

#include "notebook/notebook_commands.h"
#include "resources/texts.h"
#include "toolkit/text_utils.h"

namespace zel {
namespace {

// Of equal values (any letter case) the one at the highest position stays.
// Walked from the last position back, so the first one met of each value
// is the survivor.
std::vector<std::string> Distinct(Edition edition, const std::vector<const std::string*>& values) {
  // Keys are upper-cased so that "smith" and "SMITH" count once, while the kept text keeps its own
  // spelling.
  std::set<std::string> seen;
  std::vector<std::string> kept;
  for (auto it = values.rbegin(); it != values.rend(); ++it) {
    if ((*it)->empty()) continue;
    if (seen.insert(UpperText(edition, **it)).second) kept.push_back(**it);
  }
  // Restores position order after the backward walk. For values A, b, a the walk keeps a and b,
  // and the reversal gives b, a.
  std::reverse(kept.begin(), kept.end());
  return kept;
}

template <typename List>
std::vector<std::string> Category(Edition edition, const List& list, int first, int second) {
  std::vector<const std::string*> values;
  values.reserve(2 * kBookSlots);
  static const std::string kEmpty;
  // One pass when there is no second field (second < 0), else two: all first fields in slot order,
  // then all second fields. Free slots point at the shared empty string, which Distinct skips.
  for (int pass = 0; pass < (second < 0 ? 1 : 2); ++pass)
    for (const auto& rec : list)
      values.push_back(rec.Used ? &rec.Fields[static_cast<std::size_t>(pass == 0 ? first : second)]
                                : &kEmpty);
  return Distinct(edition, values);
}

bool Matches(Edition edition, const std::string& field, const TBookFilter& filter) {
  return SameUpperText(edition, field, filter.Text);
}

}  // namespace

void BuildPeopleCategories(Edition edition, const TBoook& book, TBookCategories& categories) {
  categories.Families = Category(edition, book.People, kPersonFamily1, kPersonFamily2);
  categories.PeopleGroups = Category(edition, book.People, kPersonGroup1, kPersonGroup2);
  categories.Sexes = Category(edition, book.People, kPersonSex, -1);
}

void BuildOrgCategories(Edition edition, const TBoook& book, TBookCategories& categories) {
  categories.OrgGroups = Category(edition, book.Orgs, kOrgGroup1, kOrgGroup2);
}

std::vector<NotebookTreeItem> NotebookTree(Edition edition) {
  const Texts& t = TextsOf(edition);
  std::vector<NotebookTreeItem> tree;
  // The first three roots run kNbAllPeople and the fourth runs kNbAllOrgs, all without children
  // here.
  for (int i = 0; i < 4; ++i)
    tree.push_back({t.NotebookFilterNames[static_cast<std::size_t>(i)],
                    i < 3 ? kNbAllPeople : kNbAllOrgs, 0, false, {}});
  // Child i runs first + i*step. The views run 1000, 1001 and so on; edit and file commands step
  // by 100, so kNbAddPerson 1100 is followed by 1200.
  auto commands = [](const auto& names, int first, int step, int picture) {
    std::vector<NotebookTreeItem> items;
    for (std::size_t i = 0; i < names.size(); ++i)
      items.push_back({names[i], first + static_cast<int>(i) * step, picture, false, {}});
    return items;
  };
  tree.push_back({t.NotebookMenuNames[0], 0, 0, true, commands(t.NotebookViewNames, kNbViewLarge, 1, 2)});
  tree.push_back({t.NotebookMenuNames[1], 0, 0, true, commands(t.NotebookEditNames, kNbAddPerson, 100, 1)});
  tree.push_back({t.NotebookMenuNames[2], 0, 0, true, commands(t.NotebookFileNames, kNbReplace, 100, 0)});
  tree.push_back({t.NotebookMenuNames[3], kNbHelp, 0, true, {}});
  tree.push_back({t.NotebookMenuNames[4], kNbExit, 0, true, {}});
  return tree;
}

std::vector<NotebookTreeItem> CategoryItems(const TBookCategories& categories, int rootIndex) {
  struct Root {
    const std::vector<std::string>* Values;
    int Command, Picture;
  };
  const Root roots[4] = {{&categories.Families, kNbFamily, 5},
                         {&categories.PeopleGroups, kNbPeopleGroup, 4},
                         {&categories.Sexes, kNbSex, 6},
                         {&categories.OrgGroups, kNbOrgGroup, 3}};
  // An index outside 0..3 is clamped: -1 gives the families and 7 the organization groups.
  const Root& root = roots[std::clamp(rootIndex, 0, 3)];
  std::vector<NotebookTreeItem> items;
  for (const std::string& v : *root.Values) items.push_back({v, root.Command, root.Picture, false, {}});
  return items;
}

TBookFilter MakeFilter(Edition edition, int code, std::string_view text) {
  // The value is stored upper-cased, and Matches hands it to SameUpperText together with each
  // field.
  return {code, UpperText(edition, text)};
}

std::vector<std::int32_t> FilterRows(Edition edition, const TBoook& book, const TBookFilter& filter,
                                     int reservedPerson, int reservedOrg) {
  std::vector<std::int32_t> rows;
  // Codes 100-109 walk the people and any other code walks the organizations. A code no case
  // names, such as 0 or 104, lists nothing.
  if (filter.ShowsPeople()) {
    for (int k = 0; k < kBookSlots; ++k) {
      const TPeopleRecord& r = book.People[static_cast<std::size_t>(k)];
      // Free slots and the slot reserved for a record being entered are skipped.
      if (!r.Used || k == reservedPerson) continue;
      const auto& f = r.Fields;
      bool shown = false;
      switch (filter.Code) {
        case kNbAllPeople: shown = true; break;
        case kNbFamily:
          shown = Matches(edition, f[kPersonFamily1], filter) || Matches(edition, f[kPersonFamily2], filter);
          break;
        case kNbPeopleGroup:
          shown = Matches(edition, f[kPersonGroup1], filter) || Matches(edition, f[kPersonGroup2], filter);
          break;
        case kNbSex: shown = Matches(edition, f[kPersonSex], filter); break;
        default: break;
      }
      if (shown) rows.push_back(k);
    }
  } else {
    for (int k = 0; k < kBookSlots; ++k) {
      const TOrgRecord& r = book.Orgs[static_cast<std::size_t>(k)];
      if (!r.Used || k == reservedOrg) continue;
      const bool shown = filter.Code == kNbAllOrgs ||
                         (filter.Code == kNbOrgGroup && (Matches(edition, r.Fields[kOrgGroup1], filter) ||
                                                        Matches(edition, r.Fields[kOrgGroup2], filter)));
      // The item data is the slot with the organization bit set, so slot 5 gives 0x40000005.
      if (shown) rows.push_back(k | kOrgItemFlag);
    }
  }
  return rows;
}

const std::string& CellText(const TBoook& book, std::int32_t itemData, int column) {
  static const std::string kEmpty;
  const int slot = ItemSlot(itemData);
  // A negative or too large slot, or a negative column, gives the shared empty string instead of
  // indexing.
  if (slot < 0 || slot >= kBookSlots || column < 0) return kEmpty;
  if (ItemIsOrg(itemData))
    return column < kOrgFields ? book.Orgs[static_cast<std::size_t>(slot)].Fields[static_cast<std::size_t>(column)]
                               : kEmpty;
  return column < kPersonFields
             ? book.People[static_cast<std::size_t>(slot)].Fields[static_cast<std::size_t>(column)]
             : kEmpty;
}

int CallbackTextLength(std::size_t length, int capacity) {
  if (capacity <= 0) return 0;
  // One place is left for the terminating zero: length 10 into capacity 8 gives 7, and a capacity
  // of 0 or less gives 0.
  return static_cast<int>(std::min<std::size_t>(length, static_cast<std::size_t>(capacity - 1)));
}

}  // namespace zel
