// Whether a file is a library the program can take as its icon library.
#pragma once

#include <string>

namespace zel {

// True when `path` (UTF-8) loads as a module's resources and holds at
// least one picture. Any architecture will do: only its resources are read.
bool IsIconLibrary(const std::string& path);

}  // namespace zel
