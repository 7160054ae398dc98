/*
 * Tests loading and saving the people and organization book files. These are tab-separated lines
 * with the icon first, read either replacing the book or appending to it. The IO functions return
 * true when they fail. They are checked for capacity limits, bad and empty lines, gaps packed by a
 * reload, backups and kept-aside copies, read-only targets, and the message boxes that the fake OS
 * seam records. The Sync functions wrap a save or load with the user messages.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "toolkit/codepage.h"
#include "toolkit/whole_file.h"
#include "notebook/address_book_files.h"
#include "support/app_fixture.h"

namespace zel {
namespace {

// Points the four book paths into the fixture's temporary folder, so the files never touch real
// user data.
struct BookFixture : test::AppFixture {
  explicit BookFixture(Edition e = Edition::Russian) : AppFixture(e) {
    app->Paths.PeopleFile = dir.File("peoples.txt");
    app->Paths.OrgFile = dir.File("orgnztns.txt");
    app->Paths.PeopleBackup = dir.File("peoples.bak");
    app->Paths.OrgBackup = dir.File("orgnztns.bak");
  }
  std::unique_ptr<TBoook> book = std::make_unique<TBoook>();
};

// Each line has icon i % 70, which keeps the icon in 0..69, and a name of "P" followed by i, ended
// with CR LF.
std::string PeopleLines(int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += std::to_string(i % 70) + "\tP" + std::to_string(i) + "\r\n";
  return text;
}

// The book holds 1001 people, so the 1002nd line fails the replacing load. With the last argument
// false, the load appends instead, and a full book takes nothing more and fails again.
TEST(AddressBookFiles, APeopleFileOf1002LinesLoads1001AndFailsAndAppendingAddsNothing) {
  BookFixture f;
  test::WriteAll(f.app->Paths.PeopleFile, PeopleLines(1002));
  EXPECT_TRUE(PeopleFileIO(f.os, *f.book, f.app->Paths.PeopleFile, false, MaxIconIndex, true));
  EXPECT_EQ(CountPeople(*f.book), 1001);
  EXPECT_EQ(f.book->People[1000].Fields[0], "P1000");
  EXPECT_TRUE(PeopleFileIO(f.os, *f.book, f.app->Paths.PeopleFile, false, MaxIconIndex, false));
  EXPECT_EQ(CountPeople(*f.book), 1001);
}

// An organization line that cannot be read fails the load while the lines
// after it still load; an empty line is no failure.
TEST(AddressBookFiles, TheOrganizationsFileFailsOnABadLineButLoadsTheRest) {
  // The empty line between the two records is skipped without failing, so two organizations load.
  BookFixture f;
  test::WriteAll(f.app->Paths.OrgFile, "1\tFirst\r\n\r\n2\tSecond\r\n");
  EXPECT_FALSE(OrgFileIO(f.os, *f.book, f.app->Paths.OrgFile, false, MaxIconIndex, true));
  EXPECT_EQ(CountOrgs(*f.book), 2);
  // The line whose icon is "x" fails the load, yet "Second" still lands in the next slot, at index
  // 1.
  test::WriteAll(f.app->Paths.OrgFile, "1\tFirst\r\nx\tBad\r\n2\tSecond");
  EXPECT_TRUE(OrgFileIO(f.os, *f.book, f.app->Paths.OrgFile, false, MaxIconIndex, true));
  EXPECT_EQ(CountOrgs(*f.book), 2);
  EXPECT_EQ(f.book->Orgs[1].Fields[0], "Second");
  // The same bad line in the people file is only skipped.
  test::WriteAll(f.app->Paths.PeopleFile, "1\tFirst\nx\tBad\n2\tSecond\n");
  // Returns false, meaning success, with two people loaded.
  EXPECT_FALSE(PeopleFileIO(f.os, *f.book, f.app->Paths.PeopleFile, false, MaxIconIndex, true));
  EXPECT_EQ(CountPeople(*f.book), 2);
}

// Clearing slot 2 leaves a gap. Saving writes the remaining four, and the reload shifts P3 and P4
// down to slots 2 and 3. The backup holds the file as it was before the save.
TEST(AddressBookFiles, ADeletedRecordsGapIsPackedByTheReloadAfterSaving) {
  BookFixture f;
  test::WriteAll(f.app->Paths.PeopleFile, PeopleLines(5));
  ASSERT_TRUE(SyncPeople(*f.app, *f.book, false, 9));
  ClearPeopleRecord(f.book->People[2]);
  ASSERT_TRUE(SyncPeople(*f.app, *f.book, true, 9));
  EXPECT_EQ(CountPeople(*f.book), 4);
  EXPECT_EQ(f.book->People[2].Fields[0], "P3");
  EXPECT_EQ(f.book->People[3].Fields[0], "P4");
  EXPECT_FALSE(f.book->People[4].Used);
  EXPECT_EQ(test::ReadAll(f.app->Paths.PeopleBackup), PeopleLines(5));  // the state before
  EXPECT_TRUE(f.os.Boxes.empty());
}

// A missing organization file is created empty, and the load counts as a success.
TEST(AddressBookFiles, AMissingFileIsCreatedEmptyAndAppendingFillsTheGapsFirst) {
  BookFixture f;
  EXPECT_FALSE(OrgFileIO(f.os, *f.book, f.app->Paths.OrgFile, false, MaxIconIndex, true));
  EXPECT_TRUE(test::Exists(f.app->Paths.OrgFile));
  EXPECT_EQ(test::ReadAll(f.app->Paths.OrgFile), "");

  // Appending the same 3 lines after clearing slot 1 places P0 into the freed slot 1 and P1 and P2
  // into slots 3 and 4, giving 5 people.
  test::WriteAll(f.app->Paths.PeopleFile, PeopleLines(3));
  ASSERT_FALSE(PeopleFileIO(f.os, *f.book, f.app->Paths.PeopleFile, false, MaxIconIndex, true));
  ClearPeopleRecord(f.book->People[1]);
  ASSERT_FALSE(PeopleFileIO(f.os, *f.book, f.app->Paths.PeopleFile, false, MaxIconIndex, false));
  EXPECT_EQ(CountPeople(*f.book), 5);
  EXPECT_EQ(f.book->People[1].Fields[0], "P0");
  EXPECT_EQ(f.book->People[3].Fields[0], "P1");
}

// A read-only "old" file is replaced by the single saved line. Its CP1251 bytes and the icon read
// back unchanged, and no ".tmp" file is left behind.
TEST(AddressBookFiles, SavedTextsKeepTheirBytesAndAReadOnlyFileIsReplaced) {
  BookFixture f;
  TPeopleRecord p;
  p.Icon = 12;
  p.Fields[0] = FromUtf8(Edition::Russian, "Иванов Ё");
  p.Fields[33] = "1980/12/31";
  ASSERT_FALSE(AddPeopleRecord(*f.book, p));
  test::WriteAll(f.app->Paths.PeopleFile, "old");
  ASSERT_EQ(f.os.SetAttributes(f.app->Paths.PeopleFile, kAttrReadOnly), 0);
  ASSERT_FALSE(PeopleFileIO(f.os, *f.book, f.app->Paths.PeopleFile, true, MaxIconIndex, true));
  EXPECT_EQ(test::ReadAll(f.app->Paths.PeopleFile), PeopleRecordToLine(p) + "\r\n");
  EXPECT_FALSE(test::Exists(f.app->Paths.PeopleFile + ".tmp"));

  auto back = std::make_unique<TBoook>();
  ASSERT_FALSE(PeopleFileIO(f.os, *back, f.app->Paths.PeopleFile, false, MaxIconIndex, true));
  EXPECT_EQ(back->People[0].Fields, p.Fields);
  EXPECT_EQ(back->People[0].Icon, 12);
}

// Lines a load had to leave out would be lost by the next save: the file is
// kept aside first, and the user told when the load counts as failed.
TEST(AddressBookFiles, ALoadThatLeavesLinesOutKeepsTheFileAsideAndTellsTheUser) {
  // The organization load fails on "x\tBad". The file is copied aside before anything else, and
  // one error box is shown in the edition's language.
  for (Edition ed : {Edition::Russian, Edition::English}) {
    BookFixture f(ed);
    const std::string orgs = "1\tFirst\r\nx\tBad\r\n";
    test::WriteAll(f.app->Paths.OrgFile, orgs);
    EXPECT_FALSE(SyncOrgs(*f.app, *f.book, false, 9));
    EXPECT_EQ(test::ReadAll(AsideName(f.app->Paths.OrgFile)), orgs);
    ASSERT_EQ(f.os.Boxes.size(), 1u);
    EXPECT_EQ(ToUtf8(ed, f.os.Boxes[0].Text), ed == Edition::Russian
                                                  ? "Невозможно загрузить книжку (организации)"
                                                  : "Impossible load book (organizations)");
    EXPECT_EQ(f.os.Boxes[0].Flags, kMbIconError);

    // A bad people line is also kept aside but adds no second box.
    const std::string people = "1\tA\r\nbad\r\n";
    test::WriteAll(f.app->Paths.PeopleFile, people);
    EXPECT_TRUE(SyncPeople(*f.app, *f.book, false, 9));  // a skipped person is no failure
    EXPECT_EQ(test::ReadAll(AsideName(f.app->Paths.PeopleFile)), people);
    EXPECT_EQ(f.os.Boxes.size(), 1u);
  }
}

// With no new files allowed, both the backup and the new copy fail. That gives two boxes, the
// backup warning first, and the old file keeps both lines.
TEST(AddressBookFiles, AFailedSaveIsToldAndTheOldFileStaysWhole) {
  BookFixture f;
  test::WriteAll(f.app->Paths.PeopleFile, PeopleLines(2));
  ASSERT_TRUE(SyncPeople(*f.app, *f.book, false, 9));
  f.os.NoNewFiles = true;  // blocks the new copy, and the backup's
  ClearPeopleRecord(f.book->People[0]);
  EXPECT_TRUE(SyncPeople(*f.app, *f.book, true, 9));
  ASSERT_EQ(f.os.Boxes.size(), 2u);
  EXPECT_EQ(Cp1251ToUtf8(f.os.Boxes[0].Text),
            "Не удалось записать резервную копию книжки:\n" + f.app->Paths.PeopleBackup +
                "\n\nКнижка сохраняется без неё.");
  EXPECT_EQ(Cp1251ToUtf8(f.os.Boxes[1].Text), "Невозможно сохранить книжку (люди)");
  EXPECT_EQ(test::ReadAll(f.app->Paths.PeopleFile), PeopleLines(2));
  // Nothing reloaded over the edit: it stays in memory.
  EXPECT_EQ(CountPeople(*f.book), 1);
}

}  // namespace
}  // namespace zel
