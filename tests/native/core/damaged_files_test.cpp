// A damaged data file whose copy aside fails is never written over: the
// user is told once, the program works on without its data, and saves wait
// until a copy aside succeeds.
#include <gtest/gtest.h>

#include "core/damaged_files.h"
#include "core/ticker.h"
#include "core/tuning_files.h"
#include "notebook/address_book_files.h"
#include "support/app_fixture.h"
#include "toolkit/codepage.h"
#include "toolkit/whole_file.h"

namespace zel {
namespace {

using test::AppFixture;
using test::MakeEvent;

bool Holds(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(DamagedFiles, AWorkFileThatCouldNotBeKeptAsideIsWrittenOnlyAfterACopyWorks) {
  AppFixture f(Edition::English);
  const std::string& work = f.app->Paths.WorkFile;
  const std::string damaged(1000, '\x07');
  test::WriteAll(work, damaged);
  f.os.Unwritable.insert(AsideName(work));

  TickerStart(*f.app);
  ASSERT_EQ(f.os.Boxes.size(), 2u);
  EXPECT_EQ(f.os.Boxes[0].Text, "Error work in file: [Read Work File]");
  EXPECT_TRUE(Holds(f.os.Boxes[1].Text, work)) << f.os.Boxes[1].Text;
  EXPECT_TRUE(Holds(f.os.Boxes[1].Text, AsideName(work))) << f.os.Boxes[1].Text;
  EXPECT_EQ(CountEvents(f.Store()), 0);

  // The ticker's saves and the exit's save leave it be, without more boxes.
  f.Put(MakeEvent(2005, 3, 7, 12, 0), 1);
  f.Store().TableChanged = true;
  TickerPass(*f.app);
  EXPECT_TRUE(f.SaveWork());
  EXPECT_EQ(f.os.Boxes.size(), 2u);
  EXPECT_EQ(test::ReadAll(work), damaged);

  // Once the copy can be made, the next save makes it and then saves.
  f.os.Unwritable.clear();
  TickerPass(*f.app);
  EXPECT_EQ(test::ReadAll(AsideName(work)), damaged);
  EXPECT_EQ(test::ReadAll(work).size(), sizeof(TWorkRecord));
  EXPECT_EQ(f.os.Boxes.size(), 2u);
}

TEST(DamagedFiles, ASecondDamagedLoadKeepsTheFirstCopy) {
  AppFixture f;
  const std::string& work = f.app->Paths.WorkFile;
  test::WriteAll(work, "first");
  EXPECT_EQ(f.LoadWork(), WorkLoad::Damaged);
  test::WriteAll(work, "second");
  EXPECT_EQ(f.LoadWork(), WorkLoad::Damaged);
  EXPECT_EQ(test::ReadAll(AsideName(work)), "first");
  EXPECT_EQ(test::ReadAll(work + ".2.bad"), "second");
}

// The settings records and the address book's files are held the same way.
TEST(DamagedFiles, SettingsAndAddressBookFilesAreHeldToo) {
  AppFixture f;
  f.app->Paths.TuningFile = f.dir.File("vell.tun");
  f.app->Paths.PeopleFile = f.dir.File("peoples.txt");
  f.app->Paths.PeopleBackup = f.dir.File("peoples.bak");
  const std::string tun(7, '\x01'), people = "1\tA\r\nnot a person\r\n";
  test::WriteAll(f.app->Paths.TuningFile, tun);
  test::WriteAll(f.app->Paths.PeopleFile, people);
  f.os.Unwritable = {AsideName(f.app->Paths.TuningFile), AsideName(f.app->Paths.PeopleFile)};
  const std::string told = "Файл повреждён, и сохранить его копию не удалось:";

  EXPECT_EQ(LoadTuning(*f.app), SettingsLoad::Damaged);
  ASSERT_EQ(f.os.Boxes.size(), 2u);
  EXPECT_TRUE(Holds(Cp1251ToUtf8(f.os.Boxes[1].Text), told));
  EXPECT_TRUE(SaveTuning(*f.app));
  EXPECT_EQ(test::ReadAll(f.app->Paths.TuningFile), tun);

  auto book = std::make_unique<TBoook>();
  EXPECT_TRUE(SyncPeople(*f.app, *book, false, 9));  // the readable person loads
  ASSERT_EQ(f.os.Boxes.size(), 3u);
  EXPECT_TRUE(Holds(Cp1251ToUtf8(f.os.Boxes[2].Text), told));
  SyncPeople(*f.app, *book, true, 9);
  EXPECT_EQ(test::ReadAll(f.app->Paths.PeopleFile), people);
}

}  // namespace
}  // namespace zel
