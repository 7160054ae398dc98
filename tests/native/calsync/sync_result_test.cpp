// The last sync's line, in both editions' code pages.
#include <gtest/gtest.h>

#include "calsync/sync_result.h"
#include "support/make_event.h"
#include "toolkit/codepage.h"

namespace zel {
namespace {

TEST(SyncResult, ACompletePassGivesItsTimeAndCounts) {
  TSyncReport r;
  r.Sent = 2;
  r.Received = 1;
  r.RemovedHere = 1;
  r.RemovedOnServer = 2;
  r.Conflicts = {"one", "two"};
  const TEventRec when = test::MakeEvent(2026, 12, 13, 9, 5);
  EXPECT_EQ(SyncResultText(Edition::English, r, when),
            "09:05 done: sent 2, received 1, deleted 3, conflicts 2");
  EXPECT_EQ(Cp1251ToUtf8(SyncResultText(Edition::Russian, r, when)),
            "09:05 готово: отправлено 2, получено 1, удалено 3, конфликтов 2");
}

TEST(SyncResult, AStoppedPassGivesItsReason) {
  TSyncReport r;
  r.Stopped = true;
  r.StopReason = "the user or password was refused";
  EXPECT_EQ(SyncResultText(Edition::English, r, test::MakeEvent(2026, 12, 13, 18, 0)),
            "18:00 stopped: the user or password was refused");
  EXPECT_EQ(SyncIdleText(Edition::English, false), "no server set");
}

}  // namespace
}  // namespace zel
