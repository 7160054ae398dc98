/*
 * Implements the refusals TestSeam can impose before passing on to PlatformSeam, along with the
 * temporary folder and whole-file helpers. OpenStream always tells OnOpen first, then refuses new
 * files, then locked ones. ShowMessage records every box before answering it.
 */
#include "support/test_seam.h"

#include <cerrno>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace zel::test {

std::FILE* TestSeam::OpenStream(const std::string& path, const char* mode) {
  if (OnOpen) OnOpen(path, mode);
  // Any mode not starting with 'r', such as "w" or "a", is refused here without setting errno.
  if (NoNewFiles && mode[0] != 'r') return nullptr;
  if (Locked.count(path)) {
    errno = 13;  // access denied
    return nullptr;
  }
  return PlatformSeam::OpenStream(path, mode);
}

int TestSeam::CommitFile(const std::string& temp, const std::string& target) {
  // The refusal matches the target path exactly as a string. The temporary name plays no part.
  if (Unwritable.count(target)) return 13;  // access denied
  return PlatformSeam::CommitFile(temp, target);
}

int TestSeam::ShowMessage(WindowRef, const std::string& text, const std::string& caption,
                         unsigned flags) {
  Boxes.push_back({text, caption, flags});
  // Queued answers are used front first, one per box.
  if (!Answers.empty()) {
    int a = Answers.front();
    Answers.erase(Answers.begin());
    return a;
  }
  return (flags & kMbYesNo) ? kIdYes : kIdOk;
}

TempDir::TempDir() {
  // The random number separates processes and the static counter separates folders made within one
  // process.
  static std::atomic<int> counter{0};
  std::random_device rd;
  auto base = std::filesystem::temp_directory_path() /
              ("zelmora-test-" + std::to_string(rd()) + "-" + std::to_string(counter++));
  std::filesystem::create_directories(base);
  // The trailing separator lets File() append a name directly.
  path_ = base.string() + std::string(1, std::filesystem::path::preferred_separator);
}

TempDir::~TempDir() {
  std::error_code ec;
  // Read-only files left by a test must not stop the clean-up.
  for (auto& e : std::filesystem::recursive_directory_iterator(path_, ec))
    std::filesystem::permissions(e.path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

namespace {
// Paths are UTF-8, whatever the system's page.
std::filesystem::path PathOf(const std::string& utf8) {
  // Builds the path from UTF-8 bytes, so non-ASCII names are not read in the system's code page.
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}
}  // namespace

std::string ReadAll(const std::string& path) {
  std::ifstream in(PathOf(path), std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteAll(const std::string& path, const std::string& bytes) {
  std::ofstream out(PathOf(path), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool Exists(const std::string& path) { return std::filesystem::exists(PathOf(path)); }

// Errors are swallowed through ec, so a missing folder gives an empty list.
std::vector<std::string> Entries(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(PathOf(folder), ec)) {
    const std::u8string name = e.path().filename().u8string();
    names.emplace_back(name.begin(), name.end());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace zel::test
