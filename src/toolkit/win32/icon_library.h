// An icon library (icons.dll): the record pictures BTMP0..BTMPn, 32 x 32,
// read for its resources only (no code of it runs, and a library built
// for another processor still gives its pictures).
#pragma once

#include <string>

#include "toolkit/win32/image_list.h"

namespace zel {

// Adds the library's pictures 0..`last` to `large` and, shrunk to 16 x 16,
// to `small`; a picture the library lacks is replaced by picture 0. False
// when the library or its picture 0 is missing, or the lists came out
// unequal.
bool LoadIconLibrary(const std::wstring& path, int last, TImageList& large, TImageList& small);

// Whether the file is an icon library: it opens for its resources and
// holds picture 0.
bool IsIconLibrary(const std::wstring& path);

}  // namespace zel
