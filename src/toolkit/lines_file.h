// Text files of lines: the histories of the windows' combo boxes (CR LF
// lines in the edition's code page) and the file lists of their list boxes.
// Paths are UTF-8; every file access goes through the OS seam.
#pragma once

#include <string>
#include <vector>

#include "seam/os_seam.h"

namespace zel {

// Writes the items as lines, up to `lineCount` of them (0: all items). With
// `pad`, empty lines fill up to `lineCount`; without it writing stops after
// the last item. Every line ends with CR LF but the count-th. Without
// `overwrite` an existing file is left alone. The file is replaced in one
// step. True on failure.
bool SaveLines(OsSeam& os, const std::string& path, const std::vector<std::string>& items,
               int lineCount, bool pad, bool overwrite);

// The file's lines (ending at CR LF, LF or a lone CR). With `fixedCount`
// exactly `lineCount` lines, empty ones past the end of the file; without
// it, lines up to the end or up to `lineCount` when that is above 0. True
// on failure (what was read before a read error is kept).
bool LoadLines(OsSeam& os, const std::string& path, int lineCount, bool fixedCount,
               std::vector<std::string>& lines);

// The upper-case bare names (no folder, no extension) of the plain files
// matching folder + mask; `shortNames` takes them in their 8.3 form.
// `folder` ends in a separator.
std::vector<std::string> ListFolderNames(OsSeam& os, const std::string& folder,
                                         const std::string& mask, bool shortNames);

}  // namespace zel
