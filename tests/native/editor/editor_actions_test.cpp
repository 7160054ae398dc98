/*
 * Tests the editor's list actions: freeing the confirmed slots and recounting today's events,
 * deciding whether an export or import command may start, and turning a command, file name and
 * selection into an exchange request. Each action is called with the fixture's store and the other
 * values it needs, and the test then reads the store directly.
 */
#include <gtest/gtest.h>

#include "editor/editor_actions.h"
#include "editor/editor_commands.h"
#include "events/event_table.h"
#include "support/app_fixture.h"

namespace zel {
namespace {

using test::MakeEvent;

// The slots confirmed are freed while they still hold an event; an empty or
// out-of-range one is passed over, and today's count follows.
TEST(EditorActions, DeletionFreesTheConfirmedSlotsStillInUseAndRecounts) {
  test::AppFixture f;
  // The events for slots 1 to 3 land at indexes 0 to 2, which is where the slot lambda below reads
  // them.
  f.Put(MakeEvent(2005, 3, 7, 12, 0), 1);
  f.Put(MakeEvent(2005, 3, 7, 13, 0), 2);
  f.Put(MakeEvent(2005, 3, 7, 14, 0), 3);
  // The count is taken before the deletion, so the later drop from 3 to 1 shows that a recount
  // happened.
  CountDueToday(f.Store(), f.Ed());
  ASSERT_EQ(f.Store().Today().EventsToday, 3);
  // Slots 3 and 1 are freed. Slots 0 and 1001 are out of range and slot 5 is empty, so they change
  // nothing and cause no failure. The list does not need to be sorted.
  DeleteConfirmedSlots(f.Store(), f.os, f.Ed(), {3, 1, 0, 5, 1001});
  // A Slot field of 0 marks a free entry.
  const auto slot = [&](int i) { return int{f.Store().Work.Events[i].Slot}; };
  EXPECT_EQ(slot(0), 0);
  EXPECT_EQ(slot(1), 2);
  EXPECT_EQ(slot(2), 0);
  // Only slot 2 is still due today.
  EXPECT_EQ(f.Store().Today().EventsToday, 1);
}

TEST(EditorActions, FileCommandsStartOnlyWithSomethingToDo) {
  // Each row gives the command, whether an operation is pending, the event count, the selection
  // count and the expected answer. A pending operation stops both export-all and import-replace.
  // Exporting the selection needs selected rows. Import-replace asks first, and import-join starts
  // even on an empty list.
  const struct {
    int command;
    bool pending;
    int events, selected;
    FileCommandStart want;
  } cases[] = {
      {kEditorExportAll, false, 3, 0, FileCommandStart::Go},
      {kEditorExportAll, false, 0, 0, FileCommandStart::Nothing},
      {kEditorExportAll, true, 3, 0, FileCommandStart::Nothing},
      {kEditorExportSelected, false, 3, 0, FileCommandStart::Nothing},
      {kEditorExportSelected, false, 3, 2, FileCommandStart::Go},
      {kEditorImportReplace, false, 0, 0, FileCommandStart::AskReplace},
      {kEditorImportReplace, true, 0, 0, FileCommandStart::Nothing},
      {kEditorImportJoin, false, 0, 0, FileCommandStart::Go},
  };
  for (const auto& c : cases) {
    // The final false is DialogOpen, so the first call sees a closed dialog.
    const FileCommandState s{c.command, c.pending, c.events, c.selected, false};
    EXPECT_EQ(StartFileCommand(s), c.want) << c.command << " " << c.events << " " << c.selected;
    // Refusal depends only on the open dialog, whatever StartFileCommand would answer for the same
    // state.
    EXPECT_FALSE(FileCommandRefused(s));
    FileCommandState open = s;
    open.DialogOpen = true;
    EXPECT_TRUE(FileCommandRefused(open));
  }
}

// Only an export of the selection carries slots, exactly those given.
TEST(EditorActions, TheRequestCarriesTheFileTheKindAndTheSelectionAsGiven) {
  // The rows are unsorted to show that the selection is carried in the order given.
  const std::vector<int> rows = {7, 3};
  const TExchangeRequest all = ExchangeRequestFor(kEditorExportAll, "a.txt", rows);
  EXPECT_TRUE(all.Export);
  EXPECT_FALSE(all.SelectedOrReplace);
  // An export of everything carries no slots, even when rows are passed.
  EXPECT_TRUE(all.Slots.empty());
  const TExchangeRequest some = ExchangeRequestFor(kEditorExportSelected, "b.txt", rows);
  EXPECT_EQ(some.File, "b.txt");
  EXPECT_TRUE(some.Export && some.SelectedOrReplace);
  EXPECT_EQ(some.Slots, rows);
  // Import-replace sets the same flag as a selection export, so here SelectedOrReplace means
  // replace.
  const TExchangeRequest replace = ExchangeRequestFor(kEditorImportReplace, "c.txt", rows);
  EXPECT_FALSE(replace.Export);
  EXPECT_TRUE(replace.SelectedOrReplace);
  EXPECT_TRUE(replace.Slots.empty());
  const TExchangeRequest join = ExchangeRequestFor(kEditorImportJoin, "d.txt", rows);
  EXPECT_FALSE(join.Export || join.SelectedOrReplace);
  // The file's type is its extension.
  for (const char* name : {"a.txt", "a.ics.txt", "ics", "a.icsx"})
    EXPECT_FALSE(ExchangeRequestFor(kEditorExportAll, name, rows).ICalendar) << name;
  // The extension check ignores case and works on a full Windows path with non-ASCII folders. In
  // the loop above, "a.ics.txt", a bare "ics" and ".icsx" are all treated as not iCalendar.
  for (const char* name : {"a.ics", "C:\\Мои\\b.ICS", "c.Ics"})
    EXPECT_TRUE(ExchangeRequestFor(kEditorImportJoin, name, rows).ICalendar) << name;
}

}  // namespace
}  // namespace zel
