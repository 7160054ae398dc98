// Files read and written whole. A save never leaves a truncated or mixed
// file: it writes a temporary file of its own beside the target and puts it
// in place in one step. A file that could not be read is kept aside before
// anything can overwrite it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "seam/os_seam.h"

namespace zel {

// Names of the three reported steps of a save.
struct SaveSteps {
  std::string_view Rewrite;
  std::string_view Write;
  std::string_view Close;
  // true: the steps after a failed one are skipped; false: each step still
  // runs (and reports) after a failure.
  bool StopAtFirstFailure = false;
  // The temporary file, when the file has one of its own that users or
  // other programs know by name; empty: a fresh name beside the file.
  std::string_view Temporary{};
};

// Clears the read-only attribute, writes `data` and replaces the file.
// Reports each failed step; true on failure (the old file is then untouched).
// A held file (see KeepAside) is neither touched nor reported: the user was
// told when it was held.
bool SaveWholeFile(OsSeam& os, const std::string& path, std::string_view data,
                   const SaveSteps& steps);
// The same without reports: the name of the first step that failed, empty
// when the save succeeded, kHeldStep when the file is held.
std::string_view SaveWholeFileQuietly(OsSeam& os, const std::string& path, std::string_view data,
                                      const SaveSteps& steps);

inline constexpr std::string_view kHeldStep = "[Held Damaged File]";

// Writes without reports: true on failure (a held file counts as one);
// notCreated (when given) tells whether the file could not be created at all.
bool WriteWholeFile(OsSeam& os, const std::string& path, std::string_view data,
                    bool* notCreated = nullptr);

// The temporary files a save of `path` uses lie beside it, each with a name
// of its own (so that two saves never share one, and no file of the user's
// is taken for one); this mask matches them all.
std::string TemporaryFilesOf(const std::string& path);

enum class ReadOutcome {
  Missing,   // could not be opened
  Ok,        // exactly `size` bytes read
  BadSize,   // opened, but shorter, longer or unreadable
};

// Reads a file that must hold exactly `size` bytes. closeCode gets the result
// of closing (0 when fine or not opened).
ReadOutcome ReadExactFile(OsSeam& os, const std::string& path, void* buffer, std::size_t size,
                          int& closeCode);

// Reads a whole file in binary (no byte or line length ends it); false
// when it cannot be opened or read, with the system's error in `error`
// when given.
bool ReadFileBytes(OsSeam& os, const std::string& path, std::string& out, int* error = nullptr);

// Copies a file that could not be read aside, under a name no earlier copy
// has (path.bad, then path.2.bad, path.3.bad ...), so the user's data
// survives the next save and a second damaged load keeps the first copy.
// When the copy fails (the file cannot even be read, or the copy not be
// written) the file is held: no save here replaces it until a copy aside
// succeeds, which each save tries again first.
struct AsideResult {
  bool Failed = false;
  std::string Aside;  // where the copy went, or should have gone
};
AsideResult KeepAside(OsSeam& os, const std::string& path);

// Whether a save of `path` is refused because its damaged content could not
// be kept aside yet; tries the copy again first.
bool HeldUntilKeptAside(OsSeam& os, const std::string& path);

// The name of the first copy of a damaged file, and a mask that matches
// every copy (for the uninstaller).
std::string AsideName(const std::string& path);
std::string AsideNamesOf(const std::string& path);

}  // namespace zel
