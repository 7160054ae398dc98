// The program's own data files, which no export may overwrite: exporting
// onto the work file would destroy the table it was exported from.
#pragma once

#include <string>

#include "core/paths.h"

namespace zel {

// Whether `path` (UTF-8, as a file dialog answers it) names one of the
// program's data files: the work file, the settings files, the address book
// and its backups, the histories, the notes files, the clock format. Compared
// without regard to case or the kind of separator, as Windows names files.
bool IsOwnDataFile(const TPaths& paths, const std::string& path);

}  // namespace zel
