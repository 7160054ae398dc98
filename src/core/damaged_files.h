// Damaged data files: the user hears when one could not be copied aside,
// because the program then holds it (writes nothing over it) and works on
// without its data.
#pragma once

#include <string>

#include "toolkit/whole_file.h"

namespace zel {

struct AppCore;

// Tells the user (once per call) that `path` could not be kept aside and
// where the copy should have gone. Nothing when the copy worked.
void TellIfNotKeptAside(AppCore& app, const std::string& path, const AsideResult& aside);

// KeepAside, and the user told when it failed. True on failure.
bool KeepAsideOrTell(AppCore& app, const std::string& path);

}  // namespace zel
