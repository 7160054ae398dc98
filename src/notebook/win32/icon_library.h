// The record pictures from icons.dll: BTMP0..BTMP69, 32 x 32, into a large
// and a small image list.
#pragma once

#include <string>

#include "toolkit/win32/image_list.h"

namespace zel {

// Maps the library as an image resource only (no code of it runs, and a
// library built for another processor still gives its pictures) and adds
// its 70 pictures to `large` and, shrunk to 16 x 16, to `small`; a picture
// the library lacks is replaced by picture 0. False when the library or its
// picture 0 is missing, or the lists came out unequal.
bool LoadIconLibrary(const std::wstring& path, TImageList& large, TImageList& small);

}  // namespace zel
