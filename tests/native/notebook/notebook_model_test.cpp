#include <gtest/gtest.h>

#include <sys/stat.h>

#include "notebook/notebook_commands.h"
#include "notebook/notebook_model.h"
#include "support/app_fixture.h"
#include "toolkit/codepage.h"

namespace zel {
namespace {

struct ModelFixture : test::AppFixture {
  explicit ModelFixture(const std::string& people = "", const std::string& orgs = "") {
    app->Paths.PeopleFile = dir.File("peoples.txt");
    app->Paths.OrgFile = dir.File("orgnztns.txt");
    app->Paths.PeopleBackup = dir.File("peoples.bak");
    app->Paths.OrgBackup = dir.File("orgnztns.bak");
    test::WriteAll(app->Paths.PeopleFile, people);
    test::WriteAll(app->Paths.OrgFile, orgs);
    model.LoadAll(7);
  }
  TPeopleRecord Named(const std::string& name) {
    TPeopleRecord p;
    p.Fields[0] = name;
    return p;
  }
  std::string People() { return test::ReadAll(app->Paths.PeopleFile); }
  TNotebookModel model{*app};
};

std::string Lines(std::initializer_list<const char*> names) {
  std::string text;
  for (const char* n : names) text += std::string("0\t") + n + std::string(35, '\t') + "\r\n";
  return text;
}

// A dialog open on a record writes into that record after a delete and the
// reload that packs the slots, never into the record that moved into its
// old slot.
TEST(NotebookModel, AnOpenRecordKeepsItsIdentityAcrossADeleteAndTheReload) {
  ModelFixture f(Lines({"A", "B", "C", "D"}));
  f.model.OpenExisting(BookList::People, 2);  // C
  EXPECT_TRUE(f.model.Delete({0}, 7).empty());
  EXPECT_EQ(f.People(), Lines({"B", "C", "D"}));
  EXPECT_EQ(f.model.Opened(BookList::People).Slot, 1);
  EXPECT_FALSE(f.model.ConfirmPerson(f.Named("C2"), true, 7));
  EXPECT_EQ(f.People(), Lines({"B", "C2", "D"}));
}

// The slot reserved for a new record reaches no file, follows the packing,
// and Cancel frees that slot alone.
TEST(NotebookModel, ANewRecordsReservedSlotIsNoGhostAndCancelFreesOnlyIt) {
  ModelFixture f(Lines({"A", "B", "C"}));
  f.model.Delete({1}, 7);  // packed: A and C in slots 0 and 1
  ASSERT_EQ(f.model.ReserveNew(BookList::People), 2);
  f.model.Delete({0}, 7);
  EXPECT_EQ(f.People(), Lines({"C"}));  // no blank line for the reserved slot
  const int reserved = f.model.Reserved(BookList::People);
  EXPECT_EQ(reserved, 1);
  EXPECT_EQ(FilterRows(Edition::Russian, *f.model.Book, MakeFilter(Edition::Russian, kNbAllPeople, ""),
                       reserved, -1),
            std::vector<std::int32_t>{0});
  f.model.Cancel(BookList::People);
  EXPECT_TRUE(f.model.Book->People[0].Used);
  EXPECT_FALSE(f.model.Book->People[1].Used);

  ASSERT_EQ(f.model.ReserveNew(BookList::People), 1);
  EXPECT_FALSE(f.model.ConfirmPerson(f.Named("New"), false, 7));  // a new record is always saved
  EXPECT_EQ(f.People(), Lines({"C", "New"}));
}

TEST(NotebookModel, AFailedSaveKeepsTheConfirmedEditAndTellsTheUser) {
  ModelFixture f(Lines({"A", "B"}));
  f.model.OpenExisting(BookList::People, 1);
  f.os.NoNewFiles = true;
  EXPECT_TRUE(f.model.ConfirmPerson(f.Named("B2"), true, 7));
  EXPECT_EQ(f.model.Book->People[1].Fields[0], "B2");
  EXPECT_EQ(f.People(), Lines({"A", "B"}));
  ASSERT_FALSE(f.os.Boxes.empty());
  EXPECT_EQ(Cp1251ToUtf8(f.os.Boxes.back().Text), "Невозможно сохранить книжку (люди)");
}

// Deleting a record open in a dialog keeps it and says which one stayed.
TEST(NotebookModel, ADeleteKeepsTheRecordOpenInADialogAndNamesIt) {
  ModelFixture f(Lines({"A", "B", "C"}));
  f.model.OpenExisting(BookList::People, 1);
  EXPECT_EQ(f.model.Delete({0, 1, 2}, 7), std::vector<std::string>{"B"});
  EXPECT_EQ(f.People(), Lines({"B"}));
  EXPECT_EQ(test::ReadAll(f.app->Paths.PeopleBackup), Lines({"A", "B", "C"}));
  EXPECT_EQ(f.model.Opened(BookList::People).Slot, 0);
}

// Replacing from a file that fails to load loses nothing: the list and
// its own file stay, and the user is told the chosen file's name.
TEST(NotebookModel, ReplacingFromAFailingFileKeepsTheListAndItsFile) {
  ModelFixture f(Lines({"A", "B"}), "1\tBank\r\n");
  const std::string bad = f.dir.File("bad orgs.txt");
  test::WriteAll(bad, "1\tNew\r\nx\tunreadable\r\n");
  EXPECT_EQ(f.model.LoadFromFile(BookList::Orgs, bad, true, 7), FileCommandResult::Failed);
  EXPECT_EQ(f.model.Book->Orgs[0].Fields[0], "Bank");
  EXPECT_EQ(CountOrgs(*f.model.Book), 1);
  EXPECT_EQ(test::ReadAll(f.app->Paths.OrgFile), "1\tBank\r\n");
  ASSERT_EQ(f.os.Boxes.size(), 1u);
  EXPECT_EQ(Cp1251ToUtf8(f.os.Boxes[0].Text), "Ошибка загрузки из файла :\n" + bad);

  const std::string good = f.dir.File("good.txt");
  test::WriteAll(good, Lines({"X"}));
  EXPECT_EQ(f.model.LoadFromFile(BookList::People, good, true, 7), FileCommandResult::Done);
  EXPECT_EQ(f.People(), Lines({"X"}));
  EXPECT_EQ(test::ReadAll(f.app->Paths.PeopleBackup), Lines({"A", "B"}));
}

// Joining backs the own file up first, leaves the attributes of the file
// it reads alone, and names the own file when its save fails.
TEST(NotebookModel, JoiningBacksUpReadsWithoutTouchingTheFileAndNamesTheFileThatFailed) {
  ModelFixture f(Lines({"A"}));
  const std::string join = f.dir.File("join.txt");
  test::WriteAll(join, Lines({"B"}));
  ASSERT_EQ(chmod(join.c_str(), 0444), 0);
  EXPECT_EQ(f.model.LoadFromFile(BookList::People, join, false, 7), FileCommandResult::Done);
  EXPECT_EQ(f.People(), Lines({"A", "B"}));
  EXPECT_EQ(test::ReadAll(f.app->Paths.PeopleBackup), Lines({"A"}));
  struct stat st {};
  ASSERT_EQ(stat(join.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0444u);

  f.os.Unwritable.insert(f.app->Paths.PeopleFile);
  EXPECT_EQ(f.model.LoadFromFile(BookList::People, join, false, 7), FileCommandResult::Failed);
  ASSERT_FALSE(f.os.Boxes.empty());
  EXPECT_EQ(Cp1251ToUtf8(f.os.Boxes.back().Text), "Ошибка сохранения" + f.app->Paths.PeopleFile);
  EXPECT_EQ(CountPeople(*f.model.Book), 3);  // the joined list stays in memory
}

// While a record dialog is open no file command touches the book: a load
// with ClearFirst would put a loaded record into the dialog's slot.
TEST(NotebookModel, FileCommandsAreRefusedWhileARecordIsOpen) {
  ModelFixture f(Lines({"A"}));
  const std::string file = f.dir.File("other.txt");
  test::WriteAll(file, Lines({"X", "Y"}));
  f.model.ReserveNew(BookList::Orgs);
  EXPECT_EQ(f.model.LoadFromFile(BookList::People, file, true, 7), FileCommandResult::Refused);
  EXPECT_EQ(f.model.SaveListTo(BookList::Orgs, file, 7), FileCommandResult::Refused);
  EXPECT_EQ(f.model.SaveItemsTo({0}, file, 7), FileCommandResult::Refused);
  EXPECT_EQ(test::ReadAll(file), Lines({"X", "Y"}));
  f.model.Cancel(BookList::Orgs);
  EXPECT_EQ(f.model.SaveItemsTo({0}, file, 7), FileCommandResult::Done);
  EXPECT_EQ(test::ReadAll(file), Lines({"A"}));
}

TEST(NotebookModel, SavingAsRefusesTheProgramsOwnFiles) {
  ModelFixture f(Lines({"A"}));
  for (const std::string& own : {f.app->Paths.PeopleFile, f.app->Paths.OrgBackup}) {
    EXPECT_EQ(f.model.SaveListTo(BookList::Orgs, own, 7), FileCommandResult::Failed);
    EXPECT_EQ(f.model.SaveItemsTo({0}, own, 7), FileCommandResult::Failed);
  }
  EXPECT_EQ(f.People(), Lines({"A"}));
  EXPECT_EQ(f.os.Boxes.size(), 4u);
}

}  // namespace
}  // namespace zel
