#include "toolkit/whole_file.h"

#include <cerrno>
#include <cstdio>
#include <map>
#include <mutex>
#include <random>

#include "toolkit/file_error.h"

namespace zel {
namespace {

int LastError() { return errno != 0 ? errno : EIO; }

constexpr std::string_view kTemporaryMark = ".zel-";
constexpr std::string_view kAsideEnd = ".bad";
// Copies of one file kept aside before the oldest is still never replaced.
constexpr int kMaxAsideCopies = 99;

// Files whose damaged content could not be kept aside, each with the name
// its copy should go to. Saves from any thread consult it.
std::mutex held_lock;
std::map<std::string, std::string>& HeldFiles() {
  static std::map<std::string, std::string> files;
  return files;
}

std::string NumberedAsideName(const std::string& path, int n) {
  return n == 1 ? path + std::string(kAsideEnd)
                : path + "." + std::to_string(n) + std::string(kAsideEnd);
}

// The first copy name nothing uses yet; empty when all are taken.
std::string FreeAsideName(OsSeam& os, const std::string& path) {
  for (int n = 1; n <= kMaxAsideCopies; ++n) {
    std::string name = NumberedAsideName(path, n);
    if (os.FileStamp(name) == -1 && !os.FolderExists(name)) return name;
  }
  return "";
}
constexpr std::string_view kTemporaryEnd = ".tmp";

// A name beside `path` that nothing uses yet: eight hexadecimal digits drawn
// for this save (the generator is shared, so two threads never draw alike).
std::string FreshTemporaryName(OsSeam& os, const std::string& path) {
  static std::mutex lock;
  static std::mt19937 numbers{std::random_device{}()};
  for (;;) {
    std::uint32_t n;
    {
      std::lock_guard<std::mutex> g(lock);
      n = static_cast<std::uint32_t>(numbers());
    }
    char digits[9];
    std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(n));
    std::string name = path + std::string(kTemporaryMark) + digits + std::string(kTemporaryEnd);
    if (os.FileStamp(name) == -1 && !os.FolderExists(name)) return name;
  }
}

// Writes data to a temporary file and puts it in place of path; each step's
// code goes to `report` in order (rewrite, write, close).
template <typename Report>
bool WriteReplacing(OsSeam& os, const std::string& path, const std::string& temp,
                    std::string_view data, bool stopEarly, Report&& report) {
  errno = 0;
  std::FILE* f = os.OpenStream(temp, "wb");
  int code = f ? 0 : LastError();
  bool failed = report(0, code);
  if (failed && stopEarly) return true;

  errno = 0;
  code = 0;
  if (!f) {
    code = EBADF;
  } else if ((!data.empty() && std::fwrite(data.data(), 1, data.size(), f) != data.size()) ||
             std::fflush(f) != 0) {
    code = LastError();
  }
  if (report(1, code)) failed = true;
  if (failed && stopEarly) {
    if (f) std::fclose(f);
    os.RemoveFile(temp);
    return true;
  }

  errno = 0;
  code = 0;
  if (!f) {
    code = EBADF;
  } else if (std::fclose(f) != 0) {
    code = LastError();
  } else if (!failed) {
    code = os.CommitFile(temp, path);
  }
  if (report(2, code)) failed = true;
  if (failed) os.RemoveFile(temp);
  return failed;
}

}  // namespace

namespace {

// Makes the file writable, then writes it; `report` gets each step's name
// and code and answers whether the step failed.
template <typename Report>
bool Save(OsSeam& os, const std::string& path, std::string_view data, const SaveSteps& steps,
          Report&& report) {
  os.SetAttributes(path, kAttrNormal);
  const bool named = !steps.Temporary.empty();
  const std::string temp = named ? std::string(steps.Temporary) : FreshTemporaryName(os, path);
  if (named) os.SetAttributes(temp, kAttrNormal);  // a stale copy left read-only
  const std::string_view names[3] = {steps.Rewrite, steps.Write, steps.Close};
  return WriteReplacing(os, path, temp, data, steps.StopAtFirstFailure,
                        [&](int step, int code) { return report(names[step], code); });
}

}  // namespace

bool SaveWholeFile(OsSeam& os, const std::string& path, std::string_view data,
                   const SaveSteps& steps) {
  if (HeldUntilKeptAside(os, path)) return true;
  return Save(os, path, data, steps, [&](std::string_view step, int code) {
    return ReportFileError(os, code, step);
  });
}

std::string_view SaveWholeFileQuietly(OsSeam& os, const std::string& path, std::string_view data,
                                      const SaveSteps& steps) {
  if (HeldUntilKeptAside(os, path)) return kHeldStep;
  std::string_view failed;
  Save(os, path, data, steps, [&](std::string_view step, int code) {
    if (code != 0 && failed.empty()) failed = step;
    return code != 0;
  });
  return failed;
}

std::string TemporaryFilesOf(const std::string& path) {
  return path + std::string(kTemporaryMark) + "*" + std::string(kTemporaryEnd);
}

bool WriteWholeFile(OsSeam& os, const std::string& path, std::string_view data, bool* notCreated) {
  if (notCreated) *notCreated = false;
  if (HeldUntilKeptAside(os, path)) return true;
  return WriteReplacing(os, path, FreshTemporaryName(os, path), data, true, [&](int step, int code) {
    if (step == 0 && code != 0 && notCreated) *notCreated = true;
    return code != 0;
  });
}

ReadOutcome ReadExactFile(OsSeam& os, const std::string& path, void* buffer, std::size_t size,
                          int& closeCode) {
  closeCode = 0;
  std::FILE* f = os.OpenStream(path, "rb");
  if (!f) return ReadOutcome::Missing;
  std::size_t got = std::fread(buffer, 1, size, f);
  bool ok = got == size && !std::ferror(f);
  // A longer file is not this record either.
  if (ok && std::fgetc(f) != EOF) ok = false;
  errno = 0;
  if (std::fclose(f) != 0) closeCode = LastError();
  return ok ? ReadOutcome::Ok : ReadOutcome::BadSize;
}

bool ReadFileBytes(OsSeam& os, const std::string& path, std::string& out, int* error) {
  out.clear();
  errno = 0;
  std::FILE* f = os.OpenStream(path, "rb");
  if (!f) {
    if (error) *error = LastError();
    return false;
  }
  char buf[65536];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  const bool ok = !std::ferror(f);
  if (!ok && error) *error = LastError();
  std::fclose(f);
  return ok;
}

std::string AsideName(const std::string& path) { return NumberedAsideName(path, 1); }

std::string AsideNamesOf(const std::string& path) { return path + ".*" + std::string(kAsideEnd); }

AsideResult KeepAside(OsSeam& os, const std::string& path) {
  AsideResult r;
  r.Aside = FreeAsideName(os, path);
  std::string bytes;
  r.Failed = r.Aside.empty() || !ReadFileBytes(os, path, bytes) || WriteWholeFile(os, r.Aside, bytes);
  if (r.Aside.empty()) r.Aside = NumberedAsideName(path, kMaxAsideCopies);
  std::lock_guard<std::mutex> g(held_lock);
  if (r.Failed)
    HeldFiles()[path] = r.Aside;
  else
    HeldFiles().erase(path);
  return r;
}

bool HeldUntilKeptAside(OsSeam& os, const std::string& path) {
  {
    std::lock_guard<std::mutex> g(held_lock);
    if (HeldFiles().count(path) == 0) return false;
  }
  // Once the damaged file is gone there is nothing left to lose.
  if (os.FileStamp(path) == -1) {
    std::lock_guard<std::mutex> g(held_lock);
    HeldFiles().erase(path);
    return false;
  }
  return KeepAside(os, path).Failed;
}

}  // namespace zel
