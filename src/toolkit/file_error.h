// The program's single report of a failed file step, shown through the OS
// seam's message box.
#pragma once

#include <string_view>

#include "seam/os_seam.h"

namespace zel {

// The program's name: the caption of its message boxes, in both editions.
inline constexpr std::string_view kProgramName = "Zelmora";
// The start of every file-error message; English in both editions.
inline constexpr std::string_view kFileErrorPrefix = "Error work in file: ";

// Code 0: nothing shown, false. Otherwise a message box "Error work in file: "
// + step, owned by the main window, and true. Never ends the program.
bool ReportFileError(OsSeam& os, int code, std::string_view step);

}  // namespace zel
