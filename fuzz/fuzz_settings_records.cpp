// Any vell.tun or vellsys.tun, of either edition: a file of the edition's
// record size loads into the record and saves back byte for byte; any other
// file is reported once, kept aside as it was, and gives the defaults, which
// save as a record that loads again. The part of the record the edition does
// not store is never touched.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/tuning_files.h"
#include "fuzz_app.h"
#include "toolkit/whole_file.h"

using zel::fuzz::Check;

namespace {

// The bits of the first byte.
enum : std::uint8_t {
  kSysRecord = 1,  // vellsys.tun, else vell.tun
  kEnglish = 2,
  kWholeRecord = 4,  // the rest of the input tiled to the edition's size
  kNoFile = 8,
};

std::string_view Bytes(const void* record, std::size_t size) {
  return {static_cast<const char*>(record), size};
}

template <typename Record, typename Load, typename Save, typename Defaults>
void Run(zel::fuzz::MemoryFiles& os, Record& record, std::size_t size, const std::string& source,
         const std::string& target, std::string_view fill, bool present, std::string_view bytes,
         Load load, Save save, Defaults defaults) {
  // What the record held before: the bytes past the edition's part must stay.
  for (std::size_t i = 0; i < sizeof record; ++i)
    reinterpret_cast<char*>(&record)[i] = fill.empty() ? '\x5a' : fill[i % fill.size()];
  const Record before = record;
  if (present) os.Files[source] = std::string(bytes);

  const zel::SettingsLoad r = load();
  const std::string aside = zel::AsideName(source);
  if (!present) {
    Check(r == zel::SettingsLoad::Missing && os.Boxes == 0 && !os.Has(aside));
  } else if (bytes.size() == size) {
    Check(r == zel::SettingsLoad::Loaded && os.Boxes == 0 && !os.Has(aside));
    Check(Bytes(&record, size) == bytes);
  } else {
    Check(r == zel::SettingsLoad::Damaged && os.Boxes == 1);
    Check(os.Has(aside) && os.Files[aside] == bytes);
  }
  if (r != zel::SettingsLoad::Loaded) {
    Record again = record;
    defaults(again);
    Check(std::memcmp(&again, &record, sizeof record) == 0);
  }
  Check(std::memcmp(reinterpret_cast<const char*>(&record) + size,
                    reinterpret_cast<const char*>(&before) + size, sizeof record - size) == 0);
  if (present) Check(os.Files[source] == bytes);

  // Saved at exit: the record's bytes, which load again as they are.
  const Record loaded = record;
  const int boxes = os.Boxes;
  Check(!save());
  Check(os.Boxes == boxes);
  Check(os.Files[target] == Bytes(&loaded, size));
  os.Files[source] = os.Files[target];
  std::memset(&record, 0, sizeof record);
  Check(load() == zel::SettingsLoad::Loaded);
  Check(os.Boxes == boxes);
  Check(std::memcmp(&record, &loaded, size) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::uint8_t mode = data[0];
  const zel::Edition ed = mode & kEnglish ? zel::Edition::English : zel::Edition::Russian;
  const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);

  zel::fuzz::MemoryFiles& os = zel::fuzz::Memory();
  zel::AppCore* const app = &zel::fuzz::FreshApp(ed);
  // vellsys.tun is read from its old place once when it moves.
  app->Paths.SysTuningSource = "C:\\Windows\\vellsys.tun";

  const std::size_t recordSize = mode & kSysRecord ? zel::SysTuningSize(ed) : zel::TuningSize(ed);
  std::string bytes(input);
  if (mode & kWholeRecord) {
    bytes.resize(recordSize);
    for (std::size_t i = 0; i < recordSize; ++i)
      bytes[i] = input.empty() ? 0 : input[i % input.size()];
  }
  const bool present = !(mode & kNoFile);
  zel::AppCore& a = *app;
  if (mode & kSysRecord) {
    Run(
        os, a.SysTuning, recordSize, a.Paths.SysTuningSource, a.Paths.SysTuningFile, input, present,
        bytes, [&] { return zel::LoadSysTuning(a); }, [&] { return zel::SaveSysTuning(a); },
        [&](zel::TSysTuning& s) { zel::DefaultSysTuning(ed, s); });
  } else {
    Run(
        os, a.Tuning, recordSize, a.Paths.TuningFile, a.Paths.TuningFile, input, present, bytes,
        [&] { return zel::LoadTuning(a); }, [&] { return zel::SaveTuning(a); },
        [&](zel::TTuning& t) { zel::DefaultTuning(ed, t); });
  }
  return 0;
}
