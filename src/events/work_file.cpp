/*
 * Reads and writes the work record as one fixed-size block of raw bytes. LoadWork clears the
 * history first, then reads exactly sizeof(TWorkRecord) into Work. A wrong size is reported, the
 * file is kept aside and the events are cleared, while the close step is reported whether the read
 * was good or damaged. Both save routes write the same bytes under the same step names.
 */
#include "events/work_file.h"

#include "events/event_table.h"
#include "toolkit/file_error.h"
#include "toolkit/whole_file.h"

namespace zel {
namespace {

constexpr SaveSteps kWorkSteps{"[Rewrite Work File]", "[Write Work File]", "[Close Work File]",
                               false};

std::string_view Bytes(const TEventStore& store) {
  // The record's memory is the file's content, so the file layout is the in-memory layout of
  // TWorkRecord.
  return std::string_view(reinterpret_cast<const char*>(&store.Work), sizeof(TWorkRecord));
}

}  // namespace

WorkLoad LoadWork(TEventStore& store, OsSeam& os, const std::string& path, AsideResult* aside) {
  ClearHistory(store);
  os.SetAttributes(path, kAttrNormal);
  int closeCode = 0;
  ReadOutcome r = ReadExactFile(os, path, &store.Work, sizeof(TWorkRecord), closeCode);
  if (r == ReadOutcome::Missing) return WorkLoad::Missing;
  WorkLoad result = WorkLoad::Loaded;
  if (r == ReadOutcome::BadSize) {
    ReportFileError(os, 5, "[Read Work File]");
    const AsideResult kept = KeepAside(os, path);
    if (aside) *aside = kept;
    ClearEvents(store);
    result = WorkLoad::Damaged;
  }
  ReportFileError(os, closeCode, "[Close Work File]");
  return result;
}

bool SaveWork(TEventStore& store, OsSeam& os, const std::string& path) {
  return SaveWholeFile(os, path, Bytes(store), kWorkSteps);
}

std::string_view SaveWorkQuietly(TEventStore& store, OsSeam& os, const std::string& path) {
  return SaveWholeFileQuietly(os, path, Bytes(store), kWorkSteps);
}

}  // namespace zel
