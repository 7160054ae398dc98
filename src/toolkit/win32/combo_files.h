// Combo-box histories kept in text files (CR LF lines in the edition's code
// page) and file lists shown in list boxes: the windows' side of
// toolkit/lines_file.h. Paths are UTF-8.
#pragma once

#include <windows.h>

#include <string>

#include "seam/os_seam.h"
#include "toolkit/edition.h"

namespace zel {

// Writes the items as lines (SaveLines: up to `lineCount`, padded or not,
// an existing file kept without `overwrite`), in one step. True on failure.
bool SaveComboItems(OsSeam& os, HWND combo, const std::string& fileName, int lineCount, bool pad,
                    bool overwrite, Edition edition);

// Replaces the items with the file's lines (LoadLines). True on failure;
// the items read before a failure stay.
bool LoadComboItems(OsSeam& os, HWND combo, const std::string& fileName, int lineCount,
                    bool fixedCount, Edition edition);

// An edit combo's history kept in a file (the event dialog's messages,
// quick notes' subjects): the text in its field goes first, the file is
// written with at most `lineCount` lines and read back, and the field keeps
// the text. Nothing for an empty field.
void AddComboHistoryLine(OsSeam& os, HWND combo, const std::string& fileName, int lineCount,
                         Edition edition);

// Replaces the items with the upper-case bare names of the plain files
// matching folder + mask (ListFolderNames). `folder` ends in a backslash.
void ListFolderFiles(OsSeam& os, HWND list, const std::string& folder, const std::string& mask,
                     bool shortNames);

}  // namespace zel
