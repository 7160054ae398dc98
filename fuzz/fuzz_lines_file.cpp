// Any history file (vell.sav, flash.sav) and any line count: the lines read
// are the file's lines (ending at CR LF, LF or a lone CR) up to the count;
// saving them as a history does and reading the file again gives the same
// lines, but for an empty last line written without a line end, which the
// format cannot tell from the end of the file.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_app.h"
#include "toolkit/lines_file.h"

using zel::fuzz::Check;

namespace {

// The file's lines, every kind of line end made LF first.
std::vector<std::string> LinesOf(std::string_view bytes) {
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    text += bytes[i] == '\r' ? '\n' : bytes[i];
  }
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// What a save of `items` with these flags reads back as, without the count.
std::vector<std::string> ReadBack(const std::vector<std::string>& items, int lineCount, bool pad) {
  std::size_t count = lineCount > 0 ? static_cast<std::size_t>(lineCount) : items.size();
  std::vector<std::string> lines(items.begin(), items.begin() + std::min(count, items.size()));
  if (pad) lines.resize(count);
  // Only the count-th line is written without a line end.
  if (lines.size() == count && !lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  // The histories keep 100 lines; other counts try the edges.
  const int lineCount = data[0] < 128 ? 100 : data[0] % 8;
  const bool fixedCount = data[1] & 1;
  const bool pad = data[1] & 2;
  const std::string_view bytes(reinterpret_cast<const char*>(data + 2), size - 2);

  zel::fuzz::MemoryFiles os;
  const std::string path = "C:\\Zelmora\\userdata\\vell.sav";
  os.Files[path] = std::string(bytes);

  std::vector<std::string> lines;
  Check(!zel::LoadLines(os, path, lineCount, fixedCount, lines));
  std::vector<std::string> want = LinesOf(bytes);
  if (fixedCount)
    want.resize(static_cast<std::size_t>(lineCount));
  else if (lineCount > 0 && want.size() > static_cast<std::size_t>(lineCount))
    want.resize(static_cast<std::size_t>(lineCount));
  Check(lines == want);

  // Saved as a history is (replacing the file), and read back.
  const std::string saved = "C:\\Zelmora\\userdata\\flash.sav";
  Check(!zel::SaveLines(os, saved, lines, lineCount, pad, true));
  // A count of 0 means every item only without padding.
  if (lineCount == 0 && (pad || lines.empty())) {
    Check(!os.Has(saved));
    return 0;
  }
  std::vector<std::string> again;
  Check(!zel::LoadLines(os, saved, 0, false, again));
  Check(again == ReadBack(lines, lineCount, pad));

  // An existing file is left alone unless the save may overwrite it.
  const std::string before = os.Files[saved];
  Check(!zel::SaveLines(os, saved, {"x"}, 1, false, false));
  Check(os.Files[saved] == before);
  return 0;
}
