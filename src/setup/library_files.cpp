/*
 * Copies one library file over another through the OS seam, and builds the path that an added
 * library takes from its folder and its file name.
 */
#include "setup/library_files.h"

#include "toolkit/whole_file.h"

namespace zel {

bool ReplaceLibrary(OsSeam& os, const std::string& source, const std::string& target) {
  std::string bytes;
  if (!ReadFileBytes(os, source, bytes)) return true;
  return !SaveWholeFileQuietly(os, target, bytes,
                               {"[Library Rewrite]", "[Library Write]", "[Library Close]", true})
              .empty();
}

std::string AddedLibraryPath(const std::string& folder, const std::string& source) {
  const size_t slash = source.find_last_of("\\/");
  // Both kinds of separator count: "C:\a/lib.mus" adds "lib.mus" to the folder, and a name with no
  // separator is added whole.
  return folder + (slash == std::string::npos ? source : source.substr(slash + 1));
}

}  // namespace zel
