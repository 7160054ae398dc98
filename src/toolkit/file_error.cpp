/*
 * Shows the file-error message box for a nonzero code and tells the caller whether it did.
 */
#include "toolkit/file_error.h"

#include <string>

namespace zel {

bool ReportFileError(OsSeam& os, int code, std::string_view step) {
  if (code == 0) return false;
  os.ShowMessage(os.MainWindow(), std::string(kFileErrorPrefix) + std::string(step),
                 std::string(kProgramName), kMbIconError);
  return true;
}

}  // namespace zel
