/*
 * Tests the notebook view's helpers on an in-memory TBoook: building family categories, filtering
 * rows for tree commands, reading cell text, sizing callback text, and the shape of the command
 * tree. Records come from Person, which marks a slot used and fills the display name and both
 * family fields.
 */
#include <gtest/gtest.h>

#include <memory>

#include "notebook/book_view.h"
#include "notebook/notebook_commands.h"
#include "toolkit/codepage.h"

namespace zel {
namespace {

// Converts a UTF-8 literal to the Russian edition's code page, so the test values match what a
// record holds.
std::string Ru(const char* utf8) { return FromUtf8(Edition::Russian, utf8); }

TPeopleRecord Person(const std::string& name, const std::string& family1 = "",
                     const std::string& family2 = "") {
  TPeopleRecord p;
  p.Used = true;
  p.Fields[kPersonDisplayAs] = name;
  p.Fields[kPersonFamily1] = family1;
  p.Fields[kPersonFamily2] = family2;
  return p;
}

// Equal values in any letter case make one category, spelled as at the
// highest position; the second values come after all the first ones.
TEST(BookView, CategoriesKeepTheHighestSpellingOfEachValue) {
  auto book = std::make_unique<TBoook>();
  book->People[0] = Person("a", "Smith", Ru("Иванов"));
  book->People[1] = Person("b", "SMITH");
  book->People[2] = Person("c", Ru("ИВАНОВ"), "Brown");
  // This slot is not used, so its Ghost family must not become a category.
  book->People[5] = Person("free");
  book->People[5].Used = false;
  book->People[5].Fields[kPersonFamily1] = "Ghost";
  TBookCategories c;
  BuildPeopleCategories(Edition::Russian, *book, c);
  // Positions run over all first family values and then all second ones. SMITH wins over Smith
  // because slot 1 comes after slot 0. Иванов (slot 0's second value) comes after ИВАНОВ (slot 2's
  // first value), so its spelling wins, but the category keeps the place where the value first
  // appeared.
  EXPECT_EQ(c.Families, (std::vector<std::string>{"SMITH", Ru("Иванов"), "Brown"}));
  // No record sets kPersonSex, so there are no sex categories.
  EXPECT_TRUE(c.Sexes.empty());
  // All slots used: slot 0's and slot 1000's values are still there.
  for (int k = 0; k < kBookSlots; ++k) {
    std::string family = "F";
    family += std::to_string(k);
    // Person clears both second family fields, so each slot now has only F<k>.
    book->People[static_cast<size_t>(k)] = Person("p", family);
  }
  book->People[0].Fields[kPersonFamily2] = "Last0";
  book->People[1000].Fields[kPersonFamily2] = "Last1000";
  // The same c is passed again, so the build has to replace the earlier lists rather than add to
  // them.
  BuildPeopleCategories(Edition::Russian, *book, c);
  // The kBookSlots first values F0 onward plus Last0 and Last1000 give 1003 entries. Last1000 is
  // last because second values follow every first value.
  ASSERT_EQ(c.Families.size(), 1003u);
  EXPECT_EQ(c.Families.front(), "F0");
  EXPECT_EQ(c.Families[1000], "F1000");
  EXPECT_EQ(c.Families.back(), "Last1000");
  const auto items = CategoryItems(c, 0);
  EXPECT_EQ(items[1].Command, kNbFamily);
  EXPECT_EQ(items[1].Picture, 5);
}

TEST(BookView, EachFilterListsItsRecordsInSlotOrderAndNeverTheReservedSlot) {
  auto book = std::make_unique<TBoook>();
  const std::string longValue(1000, 'k');
  book->People[0] = Person("a", Ru("иванов"));
  book->People[1] = Person("b", "x", Ru("Иванов"));
  book->People[2] = Person("c", longValue);
  book->People[3] = Person("reserved");
  book->People[4] = Person("d");
  book->People[4].Fields[kPersonSex] = "M";
  book->People[4].Fields[kPersonGroup2] = "Work";
  book->Orgs[0].Used = true;
  book->Orgs[0].Fields[kOrgGroup1] = "Bank";
  book->Orgs[2].Used = true;
  struct Case {
    int Code;
    std::string Text;
    std::vector<std::int32_t> Rows;
  };
  const Case cases[] = {
      {kNbAllPeople, "", {0, 1, 2, 4}},
      {kNbFamily, Ru("ИВАНОВ"), {0, 1}},
      {kNbFamily, longValue, {2}},
      {kNbPeopleGroup, "work", {4}},
      {kNbSex, "m", {4}},
      {kNbAllOrgs, "", {kOrgItemFlag | 0, kOrgItemFlag | 2}},
      {kNbOrgGroup, "BANK", {kOrgItemFlag | 0}},
      {0, "", {}},
  };
  // The 3 marks slot 3 as reserved, so its used record never shows. ИВАНОВ matches both иванов in
  // the first family field and Иванов in the second, and org rows come back as their slot ORed
  // with kOrgItemFlag.
  for (const Case& c : cases)
    EXPECT_EQ(FilterRows(Edition::Russian, *book, MakeFilter(Edition::Russian, c.Code, c.Text), 3, -1),
              c.Rows)
        << c.Code << " " << c.Text;
}

// CellText returns fields even from records not marked used. An org field past 18 and row 5000
// both give "". CallbackTextLength keeps one place of the buffer free (800 into 260 gives 259) and
// gives 0 for a zero-size buffer.
TEST(BookView, CellsOfOrganizationsEndAfterTheirFieldsAndCallbacksLeaveRoomForTheEnd) {
  auto book = std::make_unique<TBoook>();
  book->Orgs[7].Fields[18] = "last";
  book->People[7].Fields[35] = "info";
  EXPECT_EQ(CellText(*book, kOrgItemFlag | 7, 18), "last");
  EXPECT_EQ(CellText(*book, kOrgItemFlag | 7, 19), "");
  EXPECT_EQ(CellText(*book, 7, 35), "info");
  EXPECT_EQ(CellText(*book, 5000, 0), "");
  EXPECT_EQ(CallbackTextLength(800, 260), 259);
  EXPECT_EQ(CallbackTextLength(10, 260), 10);
  EXPECT_EQ(CallbackTextLength(10, 0), 0);
}

// The English tree has nine roots, in a fixed order; only the fifth root starts expanded among
// those checked here.
TEST(BookView, TheTreeHoldsTheRootsAndCommandsInOrder) {
  const auto tree = NotebookTree(Edition::English);
  ASSERT_EQ(tree.size(), 9u);
  EXPECT_EQ(tree[3].Text, "All groups of organizations");
  EXPECT_EQ(tree[3].Command, kNbAllOrgs);
  EXPECT_FALSE(tree[0].Expanded);
  EXPECT_TRUE(tree[4].Expanded);
  EXPECT_EQ(tree[4].Children.back().Command, kNbViewTable);
  EXPECT_EQ(tree[5].Children[5].Text, "Write mail");
  EXPECT_EQ(tree[5].Children[5].Command, kNbWriteMail);
  EXPECT_EQ(tree[6].Children[4].Command, kNbInformation);
  EXPECT_EQ(tree[8].Command, kNbExit);
}

}  // namespace
}  // namespace zel
