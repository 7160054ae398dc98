/*
 * Reads and writes line files through the OS seam: SaveLines builds the whole text and writes it
 * in one step, LoadLines reads the whole stream, splits it with SplitLines and then trims or pads
 * to the count asked for, and ListFolderNames lists matching plain files as upper-case bare names.
 */
#include "toolkit/lines_file.h"

#include <cstdio>

#include "seam/utf.h"
#include "toolkit/file_utils.h"
#include "toolkit/text_utils.h"
#include "toolkit/whole_file.h"

namespace zel {
namespace {

// Lines end at CR LF, LF or a lone CR; a last line without an end counts.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(line);
      line.clear();
      // A CR LF pair ends one line; without skipping the LF it would end a second, empty one.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line += c;
    }
  }
  // Text ending in a line end adds no empty last line, but empty lines inside the text are kept.
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

bool SaveLines(OsSeam& os, const std::string& path, const std::vector<std::string>& items,
               int lineCount, bool pad, bool overwrite) {
  if (!overwrite && IsFilePresent(os, path)) return false;
  os.SetAttributes(path, kAttrArchive);
  const int count = static_cast<int>(items.size());
  // Without pad, 0 means all items. With pad and 0, or with a negative count, nothing is written
  // and false (success) is returned.
  if (!pad && lineCount == 0) lineCount = count;
  if (lineCount <= 0) return false;
  std::string text;
  for (int i = 0; i < lineCount; ++i) {
    if (i >= count && !pad) break;
    if (i < count) text += items[static_cast<std::size_t>(i)];
    // Items a, b with lineCount 4: padded gives a CR LF b CR LF CR LF plus an empty last line
    // (four lines); unpadded stops at i = 2 and leaves a CR LF b CR LF.
    if (i != lineCount - 1) text += "\r\n";
  }
  return WriteWholeFile(os, path, text);
}

bool LoadLines(OsSeam& os, const std::string& path, int lineCount, bool fixedCount,
               std::vector<std::string>& lines) {
  lines.clear();
  std::string text;
  bool failed = false;
  if (std::FILE* f = os.OpenStream(path, "rb")) {
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, f)) > 0;)
      text.append(buffer, got);
    failed = std::ferror(f) != 0;
    std::fclose(f);
  } else {
    // A file that cannot be opened counts as a failure, with the lines left empty.
    return true;
  }
  std::vector<std::string> read = SplitLines(text);
  const std::size_t limit = static_cast<std::size_t>(lineCount > 0 ? lineCount : 0);
  if (fixedCount) {
    // Cuts off extra lines or adds empty ones; a count of 0 or below gives no lines at all.
    read.resize(limit);
  } else if (limit > 0 && read.size() > limit) {
    read.resize(limit);
  }
  lines = std::move(read);
  return failed;
}

std::vector<std::string> ListFolderNames(OsSeam& os, const std::string& folder,
                                         const std::string& mask, bool shortNames) {
  std::vector<std::string> names;
  // Archive files are every plain file: hidden, system and folder entries
  // are left out.
  for (const SearchEntry& e : os.FindFiles(folder + mask, kAttrArchive)) {
    const std::string path = folder + e.Name;
    names.push_back(UpperUtf8(BareName(shortNames ? os.ShortPathName(path) : path)));
  }
  return names;
}

}  // namespace zel
