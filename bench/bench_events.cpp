// The engine's hot paths on one full table of 1000 events: every kind, the
// period kinds started 30 years before the probe.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "events/event_store.h"
#include "seam/window_side.h"
#include "events/calendar.h"
#include "events/event_table.h"
#include "events/passes.h"
#include "support/random_events.h"
#include "support/reference_rules.h"

namespace zel {
namespace {

// Holds one event store and a saved copy of its starting table. Restore puts the table back, so
// that passes which change records start from identical events on every iteration.
struct Bench {
  TQuietWindowSide windows;
  std::unique_ptr<TEventStore> store = std::make_unique<TEventStore>();
  std::unique_ptr<TEventRec[]> table = std::make_unique<TEventRec[]>(kSlotCount);

  Bench() {
    TEventRec probe{};
    ResetEvent(probe);
    probe.Year = 2026;
    probe.Month = 6;
    probe.Day = 15;
    probe.Hour = 12;
    probe.Minute = 0;
    store->SetNow(probe);
    // A fixed seed makes the table the same on every run.
    test::EventDice dice(1000);
    for (int n = 1; n <= kSlotCount; ++n) {
      TEventRec e = dice.Event(probe, 2, n);
      // n % 11 cycles the period kinds 0 through 10 across the slots.
      e.Period = static_cast<std::uint8_t>(n % 11);
      e.Disabled = 0;
      // Times spread over the day, as a user's events are.
      e.Hour = static_cast<std::uint8_t>(dice.Pick(0, 23));
      e.Minute = static_cast<std::uint8_t>(dice.Pick(0, 59));
      // The day and hour kinds start 30 years before the probe, with a cycle of at least 2. This
      // makes the due check step across many periods.
      if (e.Period == kPeriodDays || e.Period == kPeriodHours) {
        e.Year = static_cast<std::uint16_t>(probe.Year - 30);
        if (e.Cycle < 2) e.Cycle = 2;
      }
      // The date is checked before the month is clamped. A bad month fails IsValidDate and sets
      // day 1, and then month 1.
      if (!IsValidDate(e.Year, e.Month, e.Day)) e.Day = 1;
      if (e.Month < 1 || e.Month > 12) e.Month = 1;
      if (e.Hour > 23) e.Hour = 23;
      if (e.Minute > 59) e.Minute = 59;
      table[n - 1] = e;
    }
    Restore();
  }
  // Copies the whole Work.Events array from the saved table.
  void Restore() { std::memcpy(store->Work.Events, table.get(), sizeof store->Work.Events); }
  TEventRec Now() const { return store->Today().Now; }
};

// Built on first use and shared by every benchmark, so the setup cost falls outside the timed
// loops.
Bench& Shared() {
  static Bench b;
  return b;
}

void BM_CountDueToday(benchmark::State& state) {
  Bench& b = Shared();
  for (auto _ : state) {
    CountDueToday(*b.store, Edition::Russian);
    benchmark::DoNotOptimize(b.store->Today().EventsToday);
  }
  state.counters["events_today"] = b.store->Today().EventsToday;
}
BENCHMARK(BM_CountDueToday)->Unit(benchmark::kMicrosecond);

void BM_CountDueTodayReference(benchmark::State& state) {
  Bench& b = Shared();
  int count = 0;
  for (auto _ : state) {
    count = ref::CountDueToday(Edition::Russian, b.store->Work.Events, kSlotCount, b.Now());
    benchmark::DoNotOptimize(count);
  }
  state.counters["events_today"] = count;
}
// Timed in milliseconds and fixed at two iterations.
BENCHMARK(BM_CountDueTodayReference)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_MinuteScan(benchmark::State& state) {
  Bench& b = Shared();
  for (auto _ : state) {
    MinuteScan(*b.store, b.windows, Edition::Russian, b.Now(), false);
    benchmark::DoNotOptimize(b.store->Work);
    // The restore runs with timing paused. MinuteScan can change the records, and this gives the
    // next iteration the original table without counting the copy.
    state.PauseTiming();
    b.Restore();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MinuteScan)->Unit(benchmark::kMicrosecond);

void BM_StartupPass(benchmark::State& state) {
  Bench& b = Shared();
  for (auto _ : state) {
    StartupPass(*b.store, b.windows, Edition::Russian, b.Now(), false);
    // The same reason as the minute scan: the pass may change records, so the table is restored
    // outside the timing.
    state.PauseTiming();
    b.Restore();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartupPass)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zel

BENCHMARK_MAIN();
