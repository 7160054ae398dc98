#include <gtest/gtest.h>

#include "calsync/sync_pass.h"

namespace zel {
namespace {

struct Case {
  TSyncSides sides;
  SyncAction want;
  const char* what;
};

TEST(SyncDecision, EachCombinationOfBothSides) {
  using A = SyncAction;
  const Case cases[] = {
      {{true, false, true, false}, A::Nothing, "nothing changed"},
      {{true, true, true, false}, A::Put, "changed here"},
      {{true, false, true, true}, A::Take, "changed on the server"},
      {{true, true, true, true}, A::Reconcile, "changed on both sides"},
      {{false, false, true, false}, A::DeleteOnServer, "deleted here"},
      {{false, false, true, true}, A::Reconcile, "deleted here, changed on the server"},
      {{true, false, false, false}, A::FreeHere, "deleted on the server"},
      {{true, true, false, false}, A::PutBack, "deleted on the server, changed here"},
      {{false, false, false, false}, A::Forget, "deleted on both sides"},
  };
  for (const Case& c : cases) EXPECT_EQ(DecideSync(c.sides), c.want) << c.what;
}

}  // namespace
}  // namespace zel
