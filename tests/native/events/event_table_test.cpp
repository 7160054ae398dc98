/*
 * Checks the store's fixed table of event records: resetting one, storing the edit buffer, freeing
 * and purging slots, counting today's events and writing the reminder history. The AppFixture
 * clock stands at 2005-03-07 09:05. Its fake os records message boxes, hands out queued answers
 * and counts reload posts. Slot n lives in Work.Events[n - 1], and a Slot field of 0 marks a free
 * record. StoreEditedEvent and FreeSlot return true when they refuse and false when they did their
 * work.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "toolkit/codepage.h"
#include "resources/texts.h"
#include "events/calendar.h"
#include "events/event_table.h"
#include "support/app_fixture.h"

namespace zel {
namespace {

using test::AppFixture;
using test::MakeEvent;

// Daily events (kind 2) are never asked about as outdated, so tests can fill the table without
// answering questions.
void FillSlots(AppFixture& f, int upTo) {
  for (int n = 1; n <= upTo; ++n) f.Put(MakeEvent(2006, 1, 1, 0, 0, 2), n);
}

// The 0xAB fill shows which bytes ResetEvent writes. The tail from Reserved136 on keeps the fill.
TEST(EventTable, ResetKeepsTheReservedTail) {
  TEventRec e;
  std::memset(&e, 0xAB, sizeof e);
  ResetEvent(e);
  EXPECT_EQ(int{e.Cycle}, 2);
  EXPECT_EQ(e.DeleteAfterUse, kTrue);
  EXPECT_EQ(e.Message.Size(), 0u);
  EXPECT_EQ(e.Reserved134, 0);
  EXPECT_EQ(int{e.Slot}, 0);
  for (std::uint8_t b : e.Reserved136) EXPECT_EQ(b, 0xAB);
}

// Slots 1 to 999 are taken, so the first store lands in slot 1000 and the second refuses with one
// error box. Freeing slot 5 then makes it the next slot used.
TEST(EventTable, StoreTakesTheFirstFreeSlotAndReportsAFullTable) {
  AppFixture f;
  FillSlots(f, 999);
  f.Store().EditBuffer = MakeEvent(2006, 1, 1, 0, 0, 2);
  // Slot 0 in the buffer marks a new event, not an edit of a stored slot.
  f.Store().EditBuffer.Slot = 0;
  EXPECT_FALSE(StoreEditedEvent(f.Store(), f.os, f.Ed(), 7));
  EXPECT_EQ(int{f.Store().Work.Events[999].Slot}, 1000);

  EXPECT_TRUE(StoreEditedEvent(f.Store(), f.os, f.Ed(), 7));
  ASSERT_EQ(f.os.Boxes.size(), 1u);
  EXPECT_EQ(f.os.Boxes[0].Text,
            Utf8ToCp1251("Количество событий превысило предел\nнужно удалить лишние или "
                         "устаревшие: (max 1000)"));
  EXPECT_EQ(f.os.Boxes[0].Caption, "Zelmora");
  EXPECT_EQ(f.os.Boxes[0].Flags, unsigned{kMbIconError});

  EXPECT_FALSE(FreeSlot(f.Store(), f.os, 5));
  EXPECT_FALSE(StoreEditedEvent(f.Store(), f.os, f.Ed(), 7));
  EXPECT_EQ(int{f.Store().Work.Events[4].Slot}, 5);  // slot 5 reused
}

// At minute 5 the Russian edition already asks, so it counts the current minute as passed. The
// English edition asks only for earlier minutes.
TEST(EventTable, OutdatedQuestionPerEdition) {
  struct Case { Edition ed; int minute; bool asks; } cases[] = {
      {Edition::Russian, 5, true},  {Edition::Russian, 4, true},  {Edition::Russian, 6, false},
      {Edition::English, 5, false}, {Edition::English, 4, true},  {Edition::English, 6, false},
  };
  for (const Case& c : cases) {
    AppFixture f(c.ed);  // now: 2005-03-07 09:05
    f.Store().EditBuffer = MakeEvent(2005, 3, 7, 9, c.minute, 0);
    f.Store().EditBuffer.Slot = 0;
    // Answering No makes the store refuse, so nothing is stored.
    f.os.Answers = {kIdNo};
    bool refused = StoreEditedEvent(f.Store(), f.os, f.Ed(), 1);
    EXPECT_EQ(f.os.Boxes.size(), c.asks ? 1u : 0u) << c.minute;
    EXPECT_EQ(refused, c.asks);
    EXPECT_EQ(CountEvents(f.Store()), c.asks ? 0 : 1);
    if (c.asks) {
      EXPECT_EQ(f.os.Boxes[0].Flags, unsigned{kMbIconWarning | kMbYesNo});
      EXPECT_EQ(f.os.Boxes[0].Text, TextsOf(c.ed).OutdatedQuestion);
    }
  }
}

// An outdated event whose buffer names slot 40 overwrites that slot in place, without a question.
TEST(EventTable, PeriodicAndEditedEventsAreNeverAskedAbout) {
  AppFixture f;
  f.Store().EditBuffer = MakeEvent(2001, 1, 1, 0, 0, 2);  // daily, long past
  f.Store().EditBuffer.Slot = 0;
  EXPECT_FALSE(StoreEditedEvent(f.Store(), f.os, f.Ed(), 1));
  f.Put(MakeEvent(2006, 1, 1, 0, 0, 0), 40);
  f.Store().EditBuffer = MakeEvent(2001, 1, 1, 0, 0, 0);  // editing slot 40, outdated
  f.Store().EditBuffer.Slot = 40;
  EXPECT_FALSE(StoreEditedEvent(f.Store(), f.os, f.Ed(), 1));
  EXPECT_TRUE(f.os.Boxes.empty());
  EXPECT_EQ(int{f.Store().Work.Events[39].Year}, 2001);
  EXPECT_EQ(CountEvents(f.Store()), 2);
}

// Freeing clears only the Slot field. The slot the dialog edits is refused, and so is slot 1001,
// which lies past the table.
TEST(EventTable, FreeSlotRefusesTheSlotTheDialogEdits) {
  AppFixture f;
  f.Put(MakeEvent(2006, 1, 1, 0, 0), 3);
  f.os.DialogSlot = 3;
  EXPECT_TRUE(FreeSlot(f.Store(), f.os, 3));
  EXPECT_EQ(int{f.Store().Work.Events[2].Slot}, 3);
  f.os.DialogSlot = 0;
  EXPECT_FALSE(FreeSlot(f.Store(), f.os, 3));
  EXPECT_EQ(int{f.Store().Work.Events[2].Slot}, 0);
  EXPECT_EQ(int{f.Store().Work.Events[2].Year}, 2006);  // the rest stays
  EXPECT_TRUE(FreeSlot(f.Store(), f.os, 1001));
}

// Slot 1 is due this very minute and so counts as expired. The future slot, the slot with
// DeleteAfterUse off and the daily slot stay.
TEST(EventTable, PurgeFreesExpiredOneTimeEventsOnly) {
  AppFixture f;  // now 2005-03-07 09:05
  f.Put(MakeEvent(2005, 3, 7, 9, 5, 0), 1);    // now: expired
  f.Put(MakeEvent(2005, 3, 7, 9, 6, 0), 2);    // future
  TEventRec keep = MakeEvent(2004, 1, 1, 0, 0, 0);
  keep.DeleteAfterUse = 0;
  f.Put(keep, 3);
  f.Put(MakeEvent(2004, 1, 1, 0, 0, 2), 4);    // periodic
  f.os.Editor = true;
  PurgeExpired(f.Store(), f.os, f.Ed());
  EXPECT_EQ(int{f.Store().Work.Events[0].Slot}, 0);
  EXPECT_EQ(CountEvents(f.Store()), 3);
  EXPECT_EQ(f.os.ReloadPosts, 1);
}

// Both editions count slot 1 (later today) and slot 5 (daily), and neither counts tomorrow's or
// the disabled event. Only English adds the hourly slot 3, giving 3 against 2.
TEST(EventTable, CountDueTodaySkipsHourlyOnlyInTheRussianEdition) {
  for (Edition ed : {Edition::Russian, Edition::English}) {
    AppFixture f(ed);
    f.Put(MakeEvent(2005, 3, 7, 23, 59, 0), 1);  // today
    f.Put(MakeEvent(2005, 3, 8, 0, 0, 0), 2);    // tomorrow
    f.Put(MakeEvent(2000, 1, 1, 0, 0, 1), 3);    // hourly
    TEventRec off = MakeEvent(2005, 3, 7, 12, 0, 0);
    off.Disabled = kTrue;
    f.Put(off, 4);
    f.Put(MakeEvent(2000, 1, 1, 12, 0, 2), 5);   // daily
    CountDueToday(f.Store(), f.Ed());
    EXPECT_EQ(f.Store().Today().EventsToday, ed == Edition::Russian ? 2 : 3);
  }
}

// The newest line sits at index 0 and 300 lines are kept, so after 301 lines "first" is gone. With
// TwelveHour set, 13:00 is written as 1:00 and 00:07 as 12:07, each behind a marker letter. A
// whole line is cut at 255 bytes.
TEST(EventTable, HistoryLinesNewestFirstAndStamped) {
  AppFixture f;  // 2005-03-07 09:05
  f.AddLine("first");
  EXPECT_EQ(f.Store().Work.ReminderLog[0].Get(),
            Utf8ToCp1251("2005 / Март / 07 - 09:05    first"));
  f.app->Tuning.TwelveHour = kTrue;
  f.SetNow(2005, 3, 7, 13, 0);
  for (int i = 2; i <= 301; ++i) f.AddLine(std::to_string(i));
  EXPECT_EQ(f.Store().Work.ReminderLog[0].Get(), Utf8ToCp1251("2005 / Март / 07 - в1:00    301"));
  EXPECT_EQ(f.Store().Work.ReminderLog[299].Get(), Utf8ToCp1251("2005 / Март / 07 - в1:00    2"));

  AppFixture en(Edition::English);
  en.app->Tuning.TwelveHour = kTrue;
  en.SetNow(2005, 12, 1, 0, 7);
  en.AddLine(std::string(300, 'x'));
  EXPECT_EQ(en.Store().Work.ReminderLog[0].Size(), 255u);
  EXPECT_EQ(en.Store().Work.ReminderLog[0].Get().substr(0, 28), "2005 / December / 01 - a12:0");
}

// Length bytes past a field's room read as its capacity: 100 for the message, 8 for the file name.
TEST(EventTable, DamagedLengthBytesAreClamped) {
  TEventRec e = MakeEvent(2005, 1, 1, 0, 0);
  e.Message.Length = 250;
  e.FileName.Length = 200;
  EXPECT_EQ(e.Message.Size(), 100u);
  EXPECT_EQ(e.FileName.View().size(), 8u);
}

}  // namespace
}  // namespace zel
