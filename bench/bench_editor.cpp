// The event editor's model on a full table of 1000 events: the rows of the
// "Today" filter (each event probed for the day, the period kinds started
// years back), of "All", and the cell texts of every row.
#include <benchmark/benchmark.h>

#include <memory>

#include "editor/editor_rows.h"
#include "events/event_table.h"
#include "support/full_table.h"

namespace zel {
namespace {

struct Table {
  std::unique_ptr<TWorkRecord> work = std::make_unique<TWorkRecord>(test::FullTable(true));
  EditorView view;

  Table() {
    ResetEvent(view.Today);
    view.Today.Year = 2026;
    view.Today.Month = 6;
    view.Today.Day = 15;
  }
};

const Table& Shared() {
  static const Table t;
  return t;
}

void BM_TodayRows(benchmark::State& state) {
  const Table& t = Shared();
  size_t rows = 0;
  for (auto _ : state) {
    const std::vector<int> slots = FilterSlots(t.view, kFilterToday, *t.work);
    rows = slots.size();
    benchmark::DoNotOptimize(slots.data());
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_TodayRows)->Unit(benchmark::kMicrosecond);

void BM_AllRows(benchmark::State& state) {
  const Table& t = Shared();
  for (auto _ : state) {
    const std::vector<int> slots = FilterSlots(t.view, kFilterAll, *t.work);
    benchmark::DoNotOptimize(slots.data());
  }
}
BENCHMARK(BM_AllRows)->Unit(benchmark::kMicrosecond);

// What the window asks of the model to fill the list with every event.
void BM_AllCellTexts(benchmark::State& state) {
  const Table& t = Shared();
  for (auto _ : state) {
    for (int slot : FilterSlots(t.view, kFilterAll, *t.work)) {
      const auto cells = CellTexts(t.view, t.work->Events[slot - 1]);
      benchmark::DoNotOptimize(cells.data());
    }
  }
}
BENCHMARK(BM_AllCellTexts)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zel

BENCHMARK_MAIN();
