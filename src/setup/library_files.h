// The settings' library files: a melody or icon library chosen for use
// replaces music.dll or icons.dll in one step, and one added to a library
// folder is copied there whole.
#pragma once

#include <string>

#include "seam/os_seam.h"

namespace zel {

// Copies `source` over `target` (music.dll, icons.dll): the copy is
// written beside the target and put in its place in one step, so a failed
// copy leaves the old library whole. True on failure.
bool ReplaceLibrary(OsSeam& os, const std::string& source, const std::string& target);

// The path a library added to `folder` (ending in a separator) takes: the
// folder and the source's own file name.
std::string AddedLibraryPath(const std::string& folder, const std::string& source);

}  // namespace zel
