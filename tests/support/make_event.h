// The one event builder of the native and the program tests.
#pragma once

#include <string_view>

#include "events/event_record.h"

namespace zel::test {

// An event in use in slot `slot` at the given moment: valid fields, the
// reserved tail clear, the rest at its defaults. A message (UTF-8, stored in
// Windows-1251) is shown when it fires.
TEventRec MakeEvent(int year, int month, int day, int hour, int minute, int period = kPeriodOnce,
                    int action = 0, std::string_view message = {}, int slot = 1);

}  // namespace zel::test
