// A full event table, as a long-time user's table looks: all 1000 slots in
// use, every periodicity kind, the period kinds (9 and 10) started years
// back. Real time only and harmless actions, so that a program started on
// it catches nothing up and ends nothing.
#pragma once

#include "events/event_record.h"

namespace zel::test {

// Messages in the Russian or the English edition's words.
TWorkRecord FullTable(bool ru);

}  // namespace zel::test
