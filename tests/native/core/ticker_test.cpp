#include <gtest/gtest.h>

#include "core/ticker.h"

#include "core/exchange_queue.h"
#include "events/exchange.h"
#include "toolkit/codepage.h"
#include "events/event_table.h"
#include "events/work_file.h"
#include "resources/texts.h"
#include "support/app_fixture.h"

namespace zel {
namespace {

using test::AppFixture;
using test::MakeEvent;

class Ticker : public ::testing::Test {
 protected:
  AppFixture f;
  void At(int y, int mo, int d, int h, int mi) { f.os.Clock = {y, mo, d, h, mi, 30}; }
  std::vector<int> FiredSlots() {
    std::vector<int> s;
    for (auto& x : f.os.Fired) s.push_back(x.Slot);
    return s;
  }
  // A work file holding the given events, as the ticker finds it at start.
  void StoreTable(std::initializer_list<std::pair<int, TEventRec>> events) {
    AppFixture w;
    w.app->Paths = f.app->Paths;
    for (auto& [slot, e] : events) w.Put(e, slot);
    ASSERT_FALSE(w.SaveWork());
  }
};

TEST_F(Ticker, StartCatchesUpAndSavesWhatChanged) {
  TEventRec missed = MakeEvent(2005, 3, 7, 8, 0, 0);
  missed.ShowMessage = kTrue;
  missed.Message.Set("missed");
  StoreTable({{2, missed}, {3, MakeEvent(2005, 3, 8, 8, 0, 0)}});
  At(2005, 3, 7, 9, 0);
  TickerStart(*f.app);
  EXPECT_EQ(FiredSlots(), std::vector<int>{2});
  AppFixture reread;
  reread.app->Paths = f.app->Paths;
  ASSERT_EQ(reread.LoadWork(), WorkLoad::Loaded);
  EXPECT_EQ(CountEvents(reread.Store()), 1);  // the caught-up event is gone on disk too
  EXPECT_EQ(reread.Store().Work.ReminderLog[0].Get(),
            Utf8ToCp1251("2005 / Март / 07 - 09:00    missed"));
}

TEST_F(Ticker, EverySkippedMinuteOfTodayIsScannedInOrder) {
  StoreTable({{1, MakeEvent(2000, 1, 1, 10, 1, 2)},
              {2, MakeEvent(2000, 1, 1, 10, 2, 2)},
              {3, MakeEvent(2000, 1, 1, 10, 4, 2)}});
  At(2005, 3, 7, 10, 0);
  TickerStart(*f.app);
  TickerPass(*f.app);
  TickerPass(*f.app);  // the same minute: no second scan
  EXPECT_TRUE(f.os.Fired.empty());
  At(2005, 3, 7, 10, 3);  // a long melody held the ticker for three minutes
  TickerPass(*f.app);
  EXPECT_EQ(FiredSlots(), (std::vector<int>{1, 2}));
  At(2005, 3, 7, 10, 4);
  TickerPass(*f.app);
  EXPECT_EQ(FiredSlots(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(f.os.Repaints, 4);
}

// While the ticker replays skipped minutes the clock bar keeps showing the
// present: the replayed minute belongs to the scan (and stamps its history
// lines), never to the current time the windows read.
TEST_F(Ticker, ReplayedMinutesNeverMoveTheCurrentTimeBack) {
  StoreTable({{1, MakeEvent(2000, 1, 1, 10, 1, kPeriodDaily, 0, "first")},
              {2, MakeEvent(2000, 1, 1, 10, 2, kPeriodDaily, 0, "second")}});
  f.os.Watched = &f.Store();
  At(2005, 3, 7, 10, 0);
  TickerStart(*f.app);
  TickerPass(*f.app);
  At(2005, 3, 7, 10, 3);
  TickerPass(*f.app);
  ASSERT_EQ(FiredSlots(), (std::vector<int>{1, 2}));
  for (const test::Firing& fired : f.os.Fired) {
    EXPECT_EQ(int{fired.ClockShown.Hour}, 10);
    EXPECT_EQ(int{fired.ClockShown.Minute}, 3);
  }
  EXPECT_EQ(int{f.Store().Today().Now.Minute}, 3);
  EXPECT_EQ(f.Store().Work.ReminderLog[1].Get(), Utf8ToCp1251("2005 / Март / 07 - 10:01    first"));
  EXPECT_EQ(f.Store().Work.ReminderLog[0].Get(), Utf8ToCp1251("2005 / Март / 07 - 10:02    second"));
}

// A save that keeps failing is retried at every pass but told once; after a
// save has succeeded, the next failure is told again.
TEST_F(Ticker, AFailingSaveIsToldOncePerFailureStreakAndRetriedQuietly) {
  StoreTable({{1, MakeEvent(2005, 3, 7, 8, 0, kPeriodOnce, 0, "missed")}});
  const std::string work = f.app->Paths.WorkFile;
  const std::string before = test::ReadAll(work);
  f.os.Unwritable.insert(work);
  At(2005, 3, 7, 9, 0);
  TickerStart(*f.app);  // the catch-up changed the table: the save fails
  for (int i = 0; i < 5; ++i) TickerPass(*f.app);
  ASSERT_EQ(f.os.Boxes.size(), 1u);
  EXPECT_EQ(f.os.Boxes[0].Text, "Error work in file: [Close Work File]");
  EXPECT_EQ(f.os.Boxes[0].Flags, unsigned{kMbIconError});
  EXPECT_EQ(test::ReadAll(work), before);

  f.os.Unwritable.clear();
  TickerPass(*f.app);  // the retry succeeds
  AppFixture reread;
  reread.app->Paths = f.app->Paths;
  ASSERT_EQ(reread.LoadWork(), WorkLoad::Loaded);
  EXPECT_EQ(CountEvents(reread.Store()), 0);
  EXPECT_EQ(f.os.Boxes.size(), 1u);

  f.os.Unwritable.insert(work);
  f.Put(MakeEvent(2006, 1, 1, 0, 0), 5);  // a change: the next save fails again
  f.Store().TableChanged = true;
  TickerPass(*f.app);
  TickerPass(*f.app);
  EXPECT_EQ(f.os.Boxes.size(), 2u);
}

TEST_F(Ticker, ADayChangeScansFromMidnightOnly) {
  TEventRec jubilee = MakeEvent(1970, 3, 9, 12, 0, 8);
  StoreTable({{1, MakeEvent(2000, 1, 1, 23, 59, 2)},
              {2, MakeEvent(2000, 1, 1, 0, 1, 2)},
              {3, jubilee}});
  At(2005, 3, 7, 23, 58);
  TickerStart(*f.app);
  TickerPass(*f.app);
  f.os.Fired.clear();  // the start-up catch-up of the daily 00:01 event
  At(2005, 3, 8, 0, 2);  // the machine slept over midnight
  TickerPass(*f.app);
  ASSERT_EQ(f.os.Fired.size(), 2u);
  EXPECT_EQ(f.os.Fired[0].Slot, 3);
  EXPECT_EQ(f.os.Fired[0].Form, FireForm::Midnight);
  EXPECT_EQ(f.os.Fired[1].Slot, 2);
}

// Summer time ending shows an hour again: its minutes fired the first
// time. A clock set back further is a new clock and scans on from there.
TEST_F(Ticker, AClockSetBackFiresNoMinuteTwice) {
  StoreTable({{1, MakeEvent(2000, 1, 1, 10, 30, kPeriodDaily)},
              {2, MakeEvent(2000, 1, 1, 10, 45, kPeriodDaily)}});
  At(2005, 3, 7, 10, 29);
  TickerStart(*f.app);
  TickerPass(*f.app);
  At(2005, 3, 7, 10, 30);
  TickerPass(*f.app);
  At(2005, 3, 7, 10, 45);
  TickerPass(*f.app);
  ASSERT_EQ(FiredSlots(), (std::vector<int>{1, 2}));
  At(2005, 3, 7, 9, 45);  // back an hour, then through it again
  TickerPass(*f.app);
  At(2005, 3, 7, 10, 30);
  TickerPass(*f.app);
  At(2005, 3, 7, 10, 45);
  TickerPass(*f.app);
  EXPECT_EQ(FiredSlots(), (std::vector<int>{1, 2}));
  At(2005, 3, 7, 10, 47);  // on past the last minute scanned
  TickerPass(*f.app);
  At(2005, 3, 8, 10, 30);
  TickerPass(*f.app);
  EXPECT_EQ(FiredSlots(), (std::vector<int>{1, 2, 1}));

  At(2005, 3, 8, 8, 0);  // set back by more than two hours
  TickerPass(*f.app);
  At(2005, 3, 8, 10, 30);
  TickerPass(*f.app);
  EXPECT_EQ(FiredSlots(), (std::vector<int>{1, 2, 1, 1}));
}

TEST_F(Ticker, RequestsAreClearedAndCarriedOut) {
  StoreTable({{1, MakeEvent(2005, 3, 7, 8, 0, 0)}});
  At(2005, 3, 6, 8, 0);  // the event is still ahead at start
  TickerStart(*f.app);
  At(2005, 3, 7, 9, 0);
  f.app->PurgeRequest = true;
  f.app->EditorDeleteRequest = true;
  f.app->PowerOffRequested = true;
  TickerPass(*f.app);
  EXPECT_FALSE(f.app->PurgeRequest);
  EXPECT_FALSE(f.app->EditorDeleteRequest);
  EXPECT_EQ(f.os.EditorDeletes, 1);
  EXPECT_EQ(CountEvents(f.Store()), 0);  // purged
  TickerPass(*f.app);
  EXPECT_EQ(f.os.ShutdownPosts, 2);  // every pass while requested
  EXPECT_EQ(f.os.EditorDeletes, 1);
}

TEST_F(Ticker, ExchangeRunsOnlyWithTheEditorOpenAndTheDialogClosed) {
  At(2005, 3, 7, 9, 0);
  TickerStart(*f.app);
  const std::string file = f.dir.File("in.txt");
  test::WriteAll(file, "garbage\r\nvell1_minute:5\tvell1_hour:9\tvell1_day:7\tvell1_month:3\t"
                       "vell1_year:2006\r\n");
  auto request = [&] {
    EXPECT_TRUE(QueueExchange(*f.app, {.File = file}));
    TickerPass(*f.app);
    EXPECT_FALSE(f.app->ExchangeRequest);
  };
  request();  // editor closed: dropped
  f.os.Editor = true;
  f.os.DialogOpen = true;
  request();  // dialog open: dropped
  EXPECT_EQ(CountEvents(f.Store()), 0);
  EXPECT_TRUE(f.os.Boxes.empty());
  f.os.DialogOpen = false;
  request();
  EXPECT_EQ(CountEvents(f.Store()), 1);
  ASSERT_EQ(f.os.Boxes.size(), 1u);
  EXPECT_EQ(f.os.Boxes[0].Text, Utf8ToCp1251("Не все строки были импортированы"));
  EXPECT_EQ(f.os.Boxes[0].Flags, unsigned{kMbIconWarning});
  AppFixture reread;
  reread.app->Paths = f.app->Paths;
  reread.LoadWork();
  EXPECT_EQ(CountEvents(reread.Store()), 1);  // saved at the end of the pass
}

// The rows to export are the ones selected when the user confirmed the
// file: the editor may have reloaded (and lost its selection) before the
// ticker's pass. A second request while one waits is refused.
TEST_F(Ticker, AnExportOfTheSelectionTakesTheRowsOfItsConfirmation) {
  At(2005, 3, 7, 9, 0);
  TickerStart(*f.app);
  f.Put(MakeEvent(2005, 1, 1, 0, 0, 2), 2);
  f.Put(MakeEvent(2005, 1, 2, 0, 0, 2), 5);
  f.os.Editor = true;
  const std::string file = f.dir.File("out.txt");
  EXPECT_TRUE(QueueExchange(*f.app, {.File = file, .Export = true, .SelectedOrReplace = true,
                                     .Slots = {5, 2}}));
  EXPECT_FALSE(QueueExchange(*f.app, {.File = f.dir.File("other.txt"), .Export = true}));
  TickerPass(*f.app);
  EXPECT_EQ(test::ReadAll(file), EventToLine(f.Store().Work.Events[4]) + "\r\n" +
                                     EventToLine(f.Store().Work.Events[1]) + "\r\n");
  EXPECT_FALSE(test::Exists(f.dir.File("other.txt")));
  EXPECT_TRUE(QueueExchange(*f.app, {.File = file, .Export = true}));  // free again
}

// The selected events were deleted while the file dialog was open: nothing
// is written over the file chosen, and the user is told why.
TEST_F(Ticker, AnExportWhoseEventsAreGoneWritesNothingAndSaysSo) {
  At(2005, 3, 7, 9, 0);
  TickerStart(*f.app);
  f.os.Editor = true;
  const std::string file = f.dir.File("out.txt");
  test::WriteAll(file, "older export");
  ASSERT_TRUE(QueueExchange(*f.app, {.File = file, .Export = true, .SelectedOrReplace = true,
                                     .Slots = {4}}));
  TickerPass(*f.app);
  EXPECT_EQ(test::ReadAll(file), "older export");
  ASSERT_EQ(f.os.Boxes.size(), 1u);
  EXPECT_EQ(f.os.Boxes[0].Text, TextsOf(f.Ed()).NothingExported);
}

TEST_F(Ticker, PurgeSoundsKeepsUsedAndReadOnlyFiles) {
  f.app->Paths.SoundsDir = f.dir.Path();
  for (const char* name : {"used.wav", "UNUSED.WAV", "locked.wav", "notes.txt"})
    test::WriteAll(f.dir.File(name), "x");
  f.os.SetAttributes(f.dir.File("locked.wav"), kAttrReadOnly);
  TEventRec voice = MakeEvent(2005, 1, 1, 0, 0, 2);
  voice.Action = kActionVoice;
  voice.FileName.Set("USED");
  f.Put(voice, 1);
  TEventRec otherAction = MakeEvent(2005, 1, 1, 0, 0, 2);
  otherAction.FileName.Set("unused");  // not a voice event: does not count
  f.Put(otherAction, 2);
  PurgeSounds(*f.app);
  EXPECT_TRUE(test::Exists(f.dir.File("used.wav")));
  EXPECT_FALSE(test::Exists(f.dir.File("UNUSED.WAV")));
  EXPECT_TRUE(test::Exists(f.dir.File("locked.wav")));
  EXPECT_TRUE(test::Exists(f.dir.File("notes.txt")));
}

// A recording the open event dialog names, or the recorder is still
// writing, is no stored event's yet; a Cyrillic name is matched in the
// records' page.
TEST_F(Ticker, PurgeSoundsKeepsTheFilesTheWindowsHoldAndMatchesCyrillicNames) {
  f.app->Paths.SoundsDir = f.dir.Path();
  for (const char* name : {"REC1.wav", "rec2.wav", "голос.wav", "gone.wav"})
    test::WriteAll(f.dir.File(name), "x");
  TEventRec voice = MakeEvent(2005, 1, 1, 0, 0, 2);
  voice.Action = kActionVoice;
  voice.FileName.Set(FromUtf8(f.Ed(), "ГОЛОС"));
  f.Put(voice, 1);
  f.os.HeldSounds = {"rec1.wav", "REC2.WAV"};
  PurgeSounds(*f.app);
  for (const char* kept : {"REC1.wav", "rec2.wav", "голос.wav"})
    EXPECT_TRUE(test::Exists(f.dir.File(kept))) << kept;
  EXPECT_FALSE(test::Exists(f.dir.File("gone.wav")));
}

}  // namespace
}  // namespace zel
