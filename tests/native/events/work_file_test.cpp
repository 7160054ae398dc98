#include <gtest/gtest.h>

#include <cstring>
#include <mutex>
#include <set>
#include <filesystem>
#include <thread>

#include "resources/texts.h"
#include "toolkit/whole_file.h"
#include "events/event_table.h"
#include "events/work_file.h"
#include "support/app_fixture.h"

namespace zel {
namespace {

using test::AppFixture;
using test::MakeEvent;

std::string Bytes(const TWorkRecord& w) {
  return std::string(reinterpret_cast<const char*>(&w), sizeof w);
}

TEST(WorkFile, SaveThenLoadIsByteForByte) {
  AppFixture f;
  TEventRec e = MakeEvent(2005, 3, 7, 9, 5, 9);
  e.Message.Set("hello");
  std::memset(e.Reserved136, 0x5A, sizeof e.Reserved136);
  f.Put(e, 17);
  f.Store().Work.Reserved[3] = 0x77;
  f.AddLine("line");
  ASSERT_FALSE(f.SaveWork());
  const std::string saved = test::ReadAll(f.app->Paths.WorkFile);
  EXPECT_EQ(saved.size(), 229808u);
  EXPECT_EQ(saved, Bytes(f.Store().Work));

  AppFixture g;
  g.app->Paths = f.app->Paths;
  EXPECT_EQ(g.LoadWork(), WorkLoad::Loaded);
  EXPECT_EQ(Bytes(g.Store().Work), saved);
  EXPECT_TRUE(f.os.Boxes.empty());
  EXPECT_EQ(test::Entries(f.dir.Path()), std::vector<std::string>{"vell.rwo"});
}

TEST(WorkFile, MissingFileGivesAnEmptyTableSilently) {
  AppFixture f;
  f.Put(MakeEvent(2005, 1, 1, 0, 0), 1);  // a fresh process has none; the table stays
  f.AddLine("old");
  EXPECT_EQ(f.LoadWork(), WorkLoad::Missing);
  EXPECT_TRUE(f.os.Boxes.empty());
  EXPECT_EQ(f.Store().Work.ReminderLog[0].Size(), 0u);  // the history is cleared first
}

TEST(WorkFile, WrongSizeIsReportedKeptAsideAndEmptiesTheTable) {
  for (size_t size : {size_t{1000}, size_t{229807}, size_t{229809}}) {
    AppFixture f;
    std::string bytes(size, '\0');
    bytes[8 + 6] = 1;  // slot 1 in use
    test::WriteAll(f.app->Paths.WorkFile, bytes);
    EXPECT_EQ(f.LoadWork(), WorkLoad::Damaged) << size;
    ASSERT_EQ(f.os.Boxes.size(), 1u);
    EXPECT_EQ(f.os.Boxes[0].Text, "Error work in file: [Read Work File]");
    EXPECT_EQ(f.os.Boxes[0].Flags, unsigned{kMbIconError});
    EXPECT_EQ(CountEvents(f.Store()), 0);
    EXPECT_EQ(test::ReadAll(AsideName(f.app->Paths.WorkFile)), bytes);
    // The next save replaces the damaged file, and the copy survives it.
    EXPECT_FALSE(f.SaveWork());
    EXPECT_EQ(test::ReadAll(AsideName(f.app->Paths.WorkFile)), bytes);
  }
}

TEST(WorkFile, ReadOnlyFileIsMadeWritableForTheSave) {
  AppFixture f;
  ASSERT_FALSE(f.SaveWork());
  ASSERT_EQ(f.os.SetAttributes(f.app->Paths.WorkFile, kAttrReadOnly), 0);
  f.Put(MakeEvent(2005, 1, 1, 0, 0), 2);
  EXPECT_FALSE(f.SaveWork());
  EXPECT_TRUE(f.os.Boxes.empty());
  AppFixture g;
  g.app->Paths = f.app->Paths;
  EXPECT_EQ(g.LoadWork(), WorkLoad::Loaded);
  EXPECT_EQ(CountEvents(g.Store()), 1);
}

// A save that cannot complete leaves the old file as it was, and reports
// each step as it fails.
TEST(WorkFile, FailedSaveLeavesTheOldFileIntact) {
  AppFixture f;
  f.Put(MakeEvent(2005, 1, 1, 0, 0), 1);
  ASSERT_FALSE(f.SaveWork());
  const std::string before = test::ReadAll(f.app->Paths.WorkFile);

  f.os.NoNewFiles = true;  // the temporary file cannot be created
  f.Put(MakeEvent(2006, 1, 1, 0, 0), 2);
  EXPECT_TRUE(f.SaveWork());
  ASSERT_EQ(f.os.Boxes.size(), 3u);
  EXPECT_EQ(f.os.Boxes[0].Text, "Error work in file: [Rewrite Work File]");
  EXPECT_EQ(f.os.Boxes[1].Text, "Error work in file: [Write Work File]");
  EXPECT_EQ(f.os.Boxes[2].Text, "Error work in file: [Close Work File]");
  EXPECT_EQ(test::ReadAll(f.app->Paths.WorkFile), before);
}

// Each save writes a temporary file of its own: a file of the user's named
// like the target plus ".tmp" is left alone, and nothing stays behind.
TEST(WorkFile, ASaveNeverTouchesAFileNamedLikeItsTargetPlusTmp) {
  AppFixture f;
  test::WriteAll(f.app->Paths.WorkFile + ".tmp", "mine");
  f.Put(MakeEvent(2005, 1, 1, 0, 0), 1);
  ASSERT_FALSE(f.SaveWork());
  ASSERT_FALSE(f.SaveWork());
  EXPECT_EQ(test::ReadAll(f.app->Paths.WorkFile + ".tmp"), "mine");
  EXPECT_EQ(test::Entries(f.dir.Path()), (std::vector<std::string>{"vell.rwo", "vell.rwo.tmp"}));
}

// Two threads saving the same file at once never write into one temporary
// file: every save has a name of its own, the result is one of the two
// tables whole, and nothing stays behind.
TEST(WorkFile, SavesRunningAtOnceNeverShareATemporaryFile) {
  AppFixture f;
  AppFixture g;
  g.app->Paths = f.app->Paths;
  for (int n = 1; n <= kSlotCount; ++n) {
    f.Put(MakeEvent(2005, 1, 1, 0, 0), n);
    g.Put(MakeEvent(2006, 2, 2, 0, 0), n);
  }
  std::mutex lock;
  std::vector<std::string> temporary;
  auto note = [&](const std::string& path, const char* mode) {
    std::lock_guard<std::mutex> guard(lock);
    if (mode[0] == 'w') temporary.push_back(path);
  };
  f.os.OnOpen = note;
  g.os.OnOpen = note;
  auto saveMany = [](AppFixture& x) {
    for (int i = 0; i < 20; ++i) x.SaveWork();
  };
  std::thread a(saveMany, std::ref(f)), b(saveMany, std::ref(g));
  a.join();
  b.join();
  ASSERT_EQ(temporary.size(), 40u);
  EXPECT_EQ(std::set<std::string>(temporary.begin(), temporary.end()).size(), 40u);
  const std::string saved = test::ReadAll(f.app->Paths.WorkFile);
  EXPECT_TRUE(saved == Bytes(f.Store().Work) || saved == Bytes(g.Store().Work));
  EXPECT_EQ(test::Entries(f.dir.Path()), std::vector<std::string>{"vell.rwo"});
}

TEST(WorkFile, FailedReplaceLeavesTheOldFileIntact) {
  struct FailingCommit : test::TestSeam {
    int CommitFile(const std::string&, const std::string&) override { return 5; }
  } os;
  AppFixture f;
  AppCore app(Edition::Russian, os, os);
  app.Paths = f.app->Paths;
  ASSERT_FALSE(f.SaveWork());
  const std::string before = test::ReadAll(app.Paths.WorkFile);
  app.Store.Work.Events[0].Slot = 1;
  EXPECT_TRUE(SaveWork(app.Store, os, app.Paths.WorkFile));
  ASSERT_EQ(os.Boxes.size(), 1u);
  EXPECT_EQ(os.Boxes[0].Text, "Error work in file: [Close Work File]");
  EXPECT_EQ(test::ReadAll(app.Paths.WorkFile), before);
  EXPECT_EQ(test::Entries(f.dir.Path()), std::vector<std::string>{"vell.rwo"});
}

}  // namespace
}  // namespace zel
