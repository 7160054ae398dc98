/*
 * Tells whether a file can serve as the icon library. The file is loaded only as a resource data
 * file, and its group icons and then its bitmaps are enumerated until one is found.
 */
#include "setup/win32/library_check.h"

#include <windows.h>

#include "seam/win32/wide_path.h"

namespace zel {
namespace {

// Sets the bool whose address arrives in the last argument, then stops the enumeration by
// answering FALSE.
BOOL CALLBACK FoundOne(HMODULE, LPCWSTR, LPWSTR, LONG_PTR found) {
  *reinterpret_cast<bool*>(found) = true;
  return FALSE;  // one is enough
}

}  // namespace

bool IsIconLibrary(const std::string& path) {
  HMODULE module = LoadLibraryExW(WideFromUtf8(path).c_str(), nullptr,
                                  LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (!module) return false;
  bool found = false;
  for (LPCWSTR type : {RT_GROUP_ICON, RT_BITMAP})
    if (!found) EnumResourceNamesW(module, type, FoundOne, reinterpret_cast<LONG_PTR>(&found));
  FreeLibrary(module);
  return found;
}

}  // namespace zel
