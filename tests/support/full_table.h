// A full event table for the benchmarks: all 1000 slots in use, the eleven
// periodicity kinds in turn, the period kinds (9 and 10) started years
// before the day, times spread over the day. Nothing in it fires by itself
// when a program starts on the day at 00:00: no action, no message, no
// catch-up (one-time events later on the day or after it).
#pragma once

#include "events/event_record.h"

namespace zel::test {

// `day` below 28: the one-time events fall on it and on the day after.
TWorkRecord FullTable(int year, int month, int day);

}  // namespace zel::test
