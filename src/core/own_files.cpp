#include "core/own_files.h"

#include "seam/utf.h"

namespace zel {
namespace {

// Folds case for the letters a Windows file name compares without case here
// (Latin and Cyrillic) and makes every separator a backslash.
std::u16string Folded(const std::string& path) {
  std::u16string s = Utf8ToUtf16(path);
  for (char16_t& c : s) {
    if (c == u'/') c = u'\\';
    else if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
    else if (c >= 0x0410 && c <= 0x042F) c = static_cast<char16_t>(c + 32);
    else if (c >= 0x0400 && c <= 0x040F) c = static_cast<char16_t>(c + 80);
  }
  return s;
}

}  // namespace

bool IsOwnDataFile(const TPaths& paths, const std::string& path) {
  if (path.empty()) return false;
  const std::u16string target = Folded(path);
  for (const std::string* own :
       {&paths.WorkFile, &paths.TuningFile, &paths.SysTuningFile, &paths.SysTuningSource,
        &paths.ClockFormatFile, &paths.MessageHistoryFile, &paths.FlashFile,
        &paths.FlashTempFile, &paths.FlashHistoryFile, &paths.FlashDividerFile, &paths.PeopleFile,
        &paths.OrgFile, &paths.PeopleBackup, &paths.OrgBackup}) {
    if (!own->empty() && Folded(*own) == target) return true;
  }
  return false;
}

}  // namespace zel
