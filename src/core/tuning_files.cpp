/*
 * Loads and saves the two settings records as raw byte images whose size depends on the edition.
 * LoadRecord sets the file's attributes to normal and reads exactly the record's size. On a wrong
 * size it reports the read step, keeps the file aside and answers Damaged. The public loaders fill
 * in defaults for any answer but Loaded. Saving hands the record's bytes to SaveWholeFile with
 * that file's own step names for its error reports. The system record's bar position goes through
 * LastBarLeft and LastBarTop: loading copies it out of the record, and saving copies it back in
 * before writing.
 */
#include "core/tuning_files.h"

#include <string_view>

#include "core/app_core.h"
#include "core/damaged_files.h"
#include "toolkit/file_error.h"
#include "toolkit/whole_file.h"

namespace zel {
namespace {

// The code reported for a record that could not be read whole.
constexpr int kReadFailed = 100;

// The step names under which each phase of one file's load or save is reported.
struct RecordFile {
  std::string_view Read, Rewrite, Write, Close;
};
constexpr RecordFile kTunSteps{"[Read Tun File]", "[Rewrite Tun File]", "[Write Tun File]",
                               "[Close Tun File]"};
constexpr RecordFile kSysTunSteps{"[Read SysTun File]", "[Rewrite SysTun File]",
                                  "[Write SysTun File]", "[Close SysTun File]"};

// On any outcome but Loaded the caller applies the defaults.
SettingsLoad LoadRecord(AppCore& app, const std::string& path, void* record, std::size_t size,
                        const RecordFile& steps) {
  // Attributes are reset before the read, so the file is left writable whatever the outcome.
  app.Os.SetAttributes(path, kAttrNormal);
  int closeCode = 0;
  // closeCode is filled in by the read and reported below on every path but Missing.
  ReadOutcome r = ReadExactFile(app.Os, path, record, size, closeCode);
  if (r == ReadOutcome::Missing) return SettingsLoad::Missing;
  SettingsLoad result = SettingsLoad::Loaded;
  if (r == ReadOutcome::BadSize) {
    ReportFileError(app.Os, kReadFailed, steps.Read);
    KeepAsideOrTell(app, path);
    result = SettingsLoad::Damaged;
  }
  // Reached for both Loaded and Damaged, so a close failure is still reported after a bad size.
  ReportFileError(app.Os, closeCode, steps.Close);
  return result;
}

bool SaveRecord(AppCore& app, const std::string& path, const void* record, std::size_t size,
                const RecordFile& steps) {
  // Each step runs (and reports) even after an earlier one failed.
  const SaveSteps save{steps.Rewrite, steps.Write, steps.Close, false};
  // The record goes out as its first `size` bytes, unchanged, matching what LoadRecord reads back.
  return SaveWholeFile(app.Os, path, std::string_view(static_cast<const char*>(record), size), save);
}

}  // namespace

SettingsLoad LoadTuning(AppCore& app) {
  SettingsLoad r = LoadRecord(app, app.Paths.TuningFile, &app.Tuning, TuningSize(app.Edition),
                              kTunSteps);
  // Missing and Damaged both leave Tuning at the edition's defaults.
  if (r != SettingsLoad::Loaded) DefaultTuning(app.Edition, app.Tuning);
  return r;
}

bool SaveTuning(AppCore& app) {
  return SaveRecord(app, app.Paths.TuningFile, &app.Tuning, TuningSize(app.Edition), kTunSteps);
}

SettingsLoad LoadSysTuning(AppCore& app) {
  // Reads from SysTuningSource, while SaveSysTuning writes SysTuningFile; when the two differ, the
  // first save moves the record.
  SettingsLoad r = LoadRecord(app, app.Paths.SysTuningSource, &app.SysTuning,
                              SysTuningSize(app.Edition), kSysTunSteps);
  if (r != SettingsLoad::Loaded) DefaultSysTuning(app.Edition, app.SysTuning);
  // Taken after any defaults, so the last known bar place is always set.
  app.LastBarLeft = app.SysTuning.BarLeft;
  app.LastBarTop = app.SysTuning.BarTop;
  return r;
}

bool SaveSysTuning(AppCore& app) {
  // The bar place kept since loading goes into the record before it is written.
  app.SysTuning.BarLeft = app.LastBarLeft;
  app.SysTuning.BarTop = app.LastBarTop;
  return SaveRecord(app, app.Paths.SysTuningFile, &app.SysTuning, SysTuningSize(app.Edition),
                    kSysTunSteps);
}

}  // namespace zel
