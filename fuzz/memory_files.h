// Files kept in memory for the fuzz targets: a read opens the file's bytes,
// a write fills a buffer that becomes the file when the save puts it in
// place. Message boxes are counted and answered yes. Everything else is the
// platform's own.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "seam/platform_seam.h"

namespace zel::fuzz {

class MemoryFiles : public PlatformSeam {
 public:
  std::map<std::string, std::string> Files;
  int Boxes = 0;
  std::string LastBox;

  ~MemoryFiles() override {
    for (auto& [path, w] : writing_) std::free(w.Data);
  }

  bool Has(const std::string& path) const { return Files.count(path) != 0; }

  std::FILE* OpenStream(const std::string& path, const char* mode) override {
    if (mode[0] == 'r') {
      auto it = Files.find(path);
      if (it == Files.end()) return nullptr;
      if (it->second.empty()) return std::fopen("/dev/null", "rb");
      return fmemopen(it->second.data(), it->second.size(), "rb");
    }
    // Only whole-file saves are expected here.
    if (mode[0] != 'w') std::abort();
    Written& w = writing_[path];
    std::free(w.Data);
    w = Written{};
    return open_memstream(&w.Data, &w.Size);
  }
  // The stream is closed by now, so its buffer is final.
  int CommitFile(const std::string& temp, const std::string& target) override {
    auto it = writing_.find(temp);
    if (it == writing_.end()) return 2;
    Files[target].assign(it->second.Data ? it->second.Data : "", it->second.Size);
    std::free(it->second.Data);
    writing_.erase(it);
    return 0;
  }
  int RemoveFile(const std::string& path) override {
    auto it = writing_.find(path);
    if (it != writing_.end()) {
      std::free(it->second.Data);
      writing_.erase(it);
    }
    return Files.erase(path) ? 0 : 2;
  }
  int SetAttributes(const std::string& path, std::uint32_t) override { return Has(path) ? 0 : 2; }
  std::int32_t FileStamp(const std::string& path) override {
    return Has(path) || writing_.count(path) ? 0 : -1;
  }
  bool FolderExists(const std::string&) override { return false; }
  bool MakeFolder(const std::string&) override { return true; }
  int ShowMessage(WindowRef, const std::string& text, const std::string&, unsigned) override {
    ++Boxes;
    LastBox = text;
    return kIdYes;
  }
  WindowRef MainWindow() override { return 0; }

 private:
  struct Written {
    char* Data = nullptr;
    std::size_t Size = 0;
  };
  std::map<std::string, Written> writing_;
};

}  // namespace zel::fuzz
