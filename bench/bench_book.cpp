// The address book on a full book (1001 people, 1001 organizations):
// saving the people file (one step, through a temporary file), and the
// categories the notebook builds after each reload.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "notebook/address_book_files.h"
#include "notebook/book_view.h"
#include "seam/platform_seam.h"
#include "support/full_book.h"

namespace zel {
namespace {

// Answers every message box with 0 and reports no main window, so a save run inside the timed loop
// never waits on a person.
class QuietSeam : public PlatformSeam {
 public:
  int ShowMessage(WindowRef, const std::string&, const std::string&, unsigned) override { return 0; }
  WindowRef MainWindow() override { return 0; }
};

// Builds the book from the generated people and organizations files, splitting each text at CR LF.
// A line is added only when its parse call returns false, so lines the parser refuses are dropped
// and the loop goes on.
std::unique_ptr<TBoook> FullBook() {
  auto book = std::make_unique<TBoook>();
  auto load = [&](const std::string& text, bool people) {
    std::string_view rest(text);
    while (!rest.empty()) {
      const std::size_t end = rest.find("\r\n");
      const std::string_view line = rest.substr(0, end);
      // With no CR LF left, the remainder is the last line and the loop ends after it. For
      // "a\r\nb" this gives "a" and then "b", while a text ending in CR LF leaves rest empty and
      // adds no empty line.
      rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 2);
      if (people) {
        TPeopleRecord r;
        if (!LineToPeopleRecord(line, MaxIconIndex, r)) AddPeopleRecord(*book, r);
      } else {
        TOrgRecord r;
        if (!LineToOrgRecord(line, MaxIconIndex, r)) AddOrgRecord(*book, r);
      }
    }
  };
  load(test::FullPeopleFile(true), true);
  load(test::FullOrgFile(true), false);
  return book;
}

void BM_SavePeopleFile(benchmark::State& state) {
  QuietSeam os;
  auto book = FullBook();
  const std::string file = "/tmp/zelmora_bench_peoples.txt";
  for (auto _ : state)
    if (PeopleFileIO(os, *book, file, true, MaxIconIndex, true)) state.SkipWithError("save failed");
  // The counter is set after the loop, so it reports the number of people that were saved.
  state.counters["people"] = CountPeople(*book);
  // Deletes the file the loop kept rewriting, so that no benchmark output is left behind.
  std::remove(file.c_str());
}
BENCHMARK(BM_SavePeopleFile)->Unit(benchmark::kMillisecond);

void BM_Categories(benchmark::State& state) {
  auto book = FullBook();
  TBookCategories categories;
  for (auto _ : state) {
    // The same categories object is rebuilt on every iteration, which times the build against the
    // book as loaded.
    BuildPeopleCategories(Edition::Russian, *book, categories);
    BuildOrgCategories(Edition::Russian, *book, categories);
    benchmark::DoNotOptimize(categories.Families.data());
  }
}
BENCHMARK(BM_Categories)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zel

BENCHMARK_MAIN();
