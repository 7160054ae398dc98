/*
 * Tests the startup, per-minute and midnight passes that fire stored events. Each test fills table
 * slots through AppFixture, moves its clock with SetNow and runs the passes in a set order. The
 * fake OS seam records every fired event with its slot and form, and counts the posts that show
 * the reminder window. The checks then cover which slots were freed, the text of the reminder log
 * and the count of events due today.
 */
#include <gtest/gtest.h>

#include "toolkit/codepage.h"
#include "events/event_table.h"
#include "events/passes.h"
#include "support/app_fixture.h"

namespace zel {
namespace {

using test::AppFixture;
using test::MakeEvent;

// Takes the event by value and returns the changed copy, so a MakeEvent result can be marked
// inline as showing its message.
TEventRec Shown(TEventRec e, const char* text) {
  e.ShowMessage = kTrue;
  e.Message.Set(text);
  return e;
}

// At 11:00 the one-time event from 10:59 is caught up once, but the real-time event from 10:00 is
// not. Because the event is deleted after use, the later minute scan has nothing left to fire.
TEST(Passes, StartupCatchesUpAMissedOneTimeEventOnce) {
  AppFixture f;
  f.SetNow(2005, 3, 7, 11, 0);
  f.Put(Shown(MakeEvent(2005, 3, 7, 10, 59, 0), "missed"), 4);
  TEventRec realTime = MakeEvent(2005, 3, 7, 10, 0, 0);
  realTime.RealTime = kTrue;
  f.Put(realTime, 5);
  f.StartupPass();
  ASSERT_EQ(f.os.Fired.size(), 1u);
  EXPECT_EQ(f.os.Fired[0].Slot, 4);
  EXPECT_EQ(f.os.Fired[0].Form, FireForm::CatchUp);
  // Slot 4 is read at index 3 of Events, and a Slot of 0 there marks it free.
  EXPECT_EQ(int{f.Store().Work.Events[3].Slot}, 0);  // deleted after use
  // The log line is stamped with the current time (11:00), not the event's 10:59, and the message
  // follows four spaces.
  EXPECT_EQ(f.Store().Work.ReminderLog[0].Get(), Utf8ToCp1251("2005 / Март / 07 - 11:00    missed"));
  EXPECT_EQ(f.os.ShowPosts, 1);
  f.MinuteScan();
  EXPECT_EQ(f.os.Fired.size(), 1u);
}

// Both 09:05 events fire: slot 3 first, then slot 9, in slot order. The due count drops from 4 to
// 3 because only the one-time event is freed. Only the shown event posts the window.
TEST(Passes, ScanFiresDueEventsInSlotOrderAndRecounts) {
  AppFixture f;  // 09:05
  f.Put(MakeEvent(2000, 1, 1, 9, 5, 2), 9);                        // daily, stays
  f.Put(Shown(MakeEvent(2005, 3, 7, 9, 5, 0), "now"), 3);           // one-time, freed
  f.Put(MakeEvent(2005, 3, 7, 9, 6, 0), 1);                        // next minute
  f.Put(MakeEvent(2005, 3, 7, 12, 0, 0), 2);                       // later today
  // Sets the starting count that the scan must lower. Without this call the drop to 3 would prove
  // nothing.
  CountDueToday(f.Store(), f.Ed());
  EXPECT_EQ(f.Store().Today().EventsToday, 4);
  f.MinuteScan();
  ASSERT_EQ(f.os.Fired.size(), 2u);
  EXPECT_EQ(f.os.Fired[0].Slot, 3);
  EXPECT_EQ(f.os.Fired[1].Slot, 9);
  EXPECT_EQ(f.os.Fired[0].Form, FireForm::Scan);
  EXPECT_EQ(int{f.Store().Work.Events[2].Slot}, 0);
  EXPECT_EQ(f.Store().Today().EventsToday, 3);
  EXPECT_EQ(f.os.ShowPosts, 1);
}

// The midnight pass on the eve fires the Midnight form, and the 00:00 scan that day adds nothing.
// On the day, the midnight pass fires nothing and the 12:00 scan fires the Scan form. The event
// itself stays in the table.
TEST(Passes, AnniversaryFiresAtMidnightOfItsEveAndOnTheDay) {
  AppFixture f;
  f.Put(Shown(MakeEvent(1970, 6, 10, 12, 0, 8), "birthday"), 1);
  f.SetNow(2005, 6, 9, 0, 0);
  f.MidnightPass();
  f.MinuteScan();
  f.SetNow(2005, 6, 10, 0, 0);
  f.MidnightPass();
  f.SetNow(2005, 6, 10, 12, 0);
  f.MinuteScan();
  ASSERT_EQ(f.os.Fired.size(), 2u);
  EXPECT_EQ(f.os.Fired[0].Form, FireForm::Midnight);
  EXPECT_EQ(f.os.Fired[1].Form, FireForm::Scan);
  // The eve line sits at index 1 of the log after the later line is added.
  EXPECT_EQ(f.Store().Work.ReminderLog[1].Get(), Utf8ToCp1251("2005 / Июнь / 09 - 00:00    birthday"));
  EXPECT_EQ(CountEvents(f.Store()), 1);
}

// Run for each edition. Only the end of the log line is compared, because the stamp in front
// differs between editions.
TEST(Passes, StartupOnTheEveAddsThePrefixedLine) {
  for (Edition ed : {Edition::Russian, Edition::English}) {
    AppFixture f(ed);
    f.Put(Shown(MakeEvent(1970, 6, 10, 12, 0, 8), "birthday"), 1);
    f.SetNow(2005, 6, 9, 8, 30);
    f.StartupPass();
    ASSERT_EQ(f.os.Fired.size(), 1u);
    EXPECT_EQ(f.os.Fired[0].Form, FireForm::Eve);
    const std::string want = ed == Edition::Russian ? Utf8ToCp1251("Завтра Юбилей: birthday")
                                                    : std::string("Tomorrow Jubilee: birthday");
    const std::string line = f.Store().Work.ReminderLog[0].Get();
    EXPECT_EQ(line.substr(line.size() - want.size()), want);
    EXPECT_EQ(CountEvents(f.Store()), 1);
  }
}

// The event is at 09:00 and the fixture's default time is 09:05, so it would be due. Being
// disabled, it fires in neither pass and shows nothing.
TEST(Passes, DisabledEventsNeverFire) {
  AppFixture f;
  TEventRec e = MakeEvent(2005, 3, 7, 9, 0, 0);
  e.Disabled = kTrue;
  f.Put(e, 1);
  f.StartupPass();
  f.MinuteScan();
  EXPECT_TRUE(f.os.Fired.empty());
  EXPECT_EQ(f.os.ShowPosts, 0);
}

}  // namespace
}  // namespace zel
