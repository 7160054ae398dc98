#include <gtest/gtest.h>

#include <set>

#include "calsync/calendar_object.h"
#include "calsync/sync_state.h"
#include "events/calendar.h"
#include "events/ical_export.h"
#include "events/ical_text.h"
#include "support/full_table.h"
#include "support/make_event.h"
#include "support/random_events.h"

namespace zel {
namespace {

bool FixedClock(std::int64_t utc, std::int64_t& local) {
  local = utc + 180;
  return true;
}

int VEvents(const std::string& object) {
  int n = 0;
  for (const TIcalLine& l : ParseIcalLines(object)) n += l.Name == "BEGIN" && l.Value == "VEVENT";
  return n;
}

// What the sync links by: an event sent and read back has the same digest,
// and the object is one VEVENT under the UID given.
void ExpectRoundTrip(Edition edition, const TEventRec& e, const TEventRec& from) {
  const std::string uid = NewEventUid(e.Slot);
  const std::string object = CalendarObjectOf(edition, e, uid, from, "20261213T100000Z");
  ASSERT_EQ(VEvents(object), 1) << object;
  const TObjectReading read = ReadCalendarObject(edition, object, FixedClock);
  ASSERT_TRUE(read.Maps) << read.Reason << "\n" << object;
  EXPECT_EQ(read.Uid, uid);
  EXPECT_EQ(RecordDigest(read.Event), RecordDigest(e)) << object;
}

TEST(CalendarObject, EveryEventOfAFullTableComesBackAlike) {
  const TEventRec from = test::MakeEvent(2026, 12, 13, 10, 7);
  for (bool ru : {true, false}) {
    const TWorkRecord table = test::FullTable(ru);
    for (const TEventRec& e : table.Events)
      ExpectRoundTrip(ru ? Edition::Russian : Edition::English, e, from);
  }
}

TEST(CalendarObject, RandomEventsComeBackAlike) {
  test::EventDice dice(4791);
  const TEventRec from = test::MakeEvent(2026, 12, 13, 10, 7);
  int valid = 0;
  for (int i = 0; i < 2000; ++i) {
    TEventRec e = dice.Event(from, 30, 1 + i % kSlotCount);
    // A damaged record (a field out of range) goes out as it is; another
    // copy of the program leaves it on the server.
    if (e.Period >= kPeriodKinds || e.Hour > 23 || e.Minute > 59 || e.Action > kActionShutdown || e.WeekMask > 127 ||
        e.Duration < 0 ||
        e.Category > 10 || e.Cycle < kCycleMin || e.Cycle > kCycleMax || !IsValidDate(e.Year, e.Month, e.Day))
      continue;
    ++valid;
    ExpectRoundTrip(i % 2 ? Edition::Russian : Edition::English, e, from);
  }
  EXPECT_GT(valid, 500);
}

TEST(CalendarObject, AnAnniversaryGoesWithoutItsEve) {
  TEventRec e = test::MakeEvent(1990, 3, 14, 9, 0, kPeriodJubilee);
  e.Slot = 7;
  const std::string object =
      CalendarObjectOf(Edition::Russian, e, "zelmora-event-7-ab", test::MakeEvent(2026, 12, 13, 10, 7), "20261213T100000Z");
  EXPECT_EQ(VEvents(object), 1);
  EXPECT_EQ(object.find(kXEveOf), std::string::npos);
  EXPECT_EQ(object.find("UID:zelmora-event-7\r\n"), std::string::npos);
}

TEST(CalendarObject, ObjectsThatDoNotMapSayWhy) {
  const std::string head = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n";
  const std::string event = "BEGIN:VEVENT\r\nUID:u1\r\nSUMMARY:Club\r\nDTSTART:20270104T190000\r\n";
  const struct {
    std::string body;
    const char* reason;
  } cases[] = {
      {"<html>error</html>", "not an iCalendar object"},
      {head + "BEGIN:VTODO\r\nUID:t\r\nEND:VTODO\r\nEND:VCALENDAR\r\n", "holds no event"},
      {head + event + "END:VEVENT\r\n" + event + "RECURRENCE-ID:20270111T190000\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
       "changed occurrences"},
      {head + event + "RRULE:FREQ=MONTHLY;BYDAY=1MO\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n", "month"},
  };
  for (const auto& c : cases) {
    const TObjectReading read = ReadCalendarObject(Edition::English, c.body, FixedClock);
    EXPECT_FALSE(read.Maps) << c.body;
    EXPECT_NE(read.Reason.find(c.reason), std::string::npos) << read.Reason;
  }
}

TEST(CalendarObject, NewUidsNeverRepeatForOneSlot) {
  std::set<std::string> uids;
  for (int i = 0; i < 200; ++i) uids.insert(NewEventUid(5));
  EXPECT_EQ(uids.size(), 200u);
  EXPECT_EQ(uids.begin()->rfind("zelmora-event-5-", 0), 0u);
}

}  // namespace
}  // namespace zel
