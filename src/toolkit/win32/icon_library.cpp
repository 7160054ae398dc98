/*
 * Reads the numbered bitmaps of a resource-only library into a pair of image lists, with picture 0
 * standing in for any missing one. The library stays mapped only for the length of each call.
 */
#include "toolkit/win32/icon_library.h"

#include <string>

#include "toolkit/win32/gdi_objects.h"

namespace zel {
namespace {

HBITMAP LoadPicture(HMODULE library, int number) {
  const std::wstring name = L"BTMP" + std::to_wstring(number);
  return static_cast<HBITMAP>(LoadImageW(library, name.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

// Makes a new 16 x 16 copy and leaves the original bitmap as it was.
HBITMAP Shrunk(HBITMAP bitmap) {
  return static_cast<HBITMAP>(CopyImage(bitmap, IMAGE_BITMAP, 16, 16, LR_CREATEDIBSECTION));
}

struct LibraryHandle {
  HMODULE Module;
  ~LibraryHandle() {
    if (Module) FreeLibrary(Module);
  }
};

// Some systems (Wine among them) refuse to map an image of another
// processor even as a resource; as a plain data file it still reads.
HMODULE OpenLibrary(const std::wstring& path) {
  HMODULE module =
      LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_IMAGE_RESOURCE | LOAD_LIBRARY_AS_DATAFILE);
  return module ? module : LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
}

}  // namespace

bool LoadIconLibrary(const std::wstring& path, int last, TImageList& large, TImageList& small) {
  const LibraryHandle library{OpenLibrary(path)};
  if (!library.Module) return false;
  // Picture 0 is loaded once, up front, because it replaces every missing picture in both sizes.
  TBitmap first(LoadPicture(library.Module, 0));
  if (!first) return false;
  TBitmap firstSmall(Shrunk(first));
  if (!firstSmall) return false;
  for (int n = 0; n <= last; ++n) {
    // Row 0 reuses the picture 0 already loaded instead of loading it again, so `own` stays empty
    // for that row.
    TBitmap own(n == 0 ? nullptr : LoadPicture(library.Module, n));
    const HBITMAP picture = own ? own.Get() : first.Get();
    large.AddBitmap(picture);
    TBitmap shrunk(Shrunk(picture));
    small.AddBitmap(shrunk ? shrunk.Get() : firstSmall.Get());
  }
  // The results of the single adds are not checked; equal, nonzero counts are the only test.
  return large.Count() == small.Count() && large.Count() > 0;
}

bool IsIconLibrary(const std::wstring& path) {
  const LibraryHandle library{OpenLibrary(path)};
  return library.Module && FindResourceW(library.Module, L"BTMP0", RT_BITMAP) != nullptr;
}

}  // namespace zel
