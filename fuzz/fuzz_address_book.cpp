// Any people or organizations file: the notebook loads it, saves it back and
// reloads it, and imports it again into the loaded list. Checked against the
// line format read independently: which lines load, into which fields, what
// the saved file holds, and that nothing read is lost (a file with lines
// left out is kept aside, the backup holds the file as it was).
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_app.h"
#include "notebook/address_book_files.h"
#include "toolkit/text_utils.h"
#include "toolkit/whole_file.h"

using zel::fuzz::Check;

namespace {

// One line of the file as the format defines it.
struct Expected {
  std::int32_t Icon = 0;
  std::vector<std::string> Fields;  // as read, before the save's clean-up
};

struct ExpectedLoad {
  std::vector<Expected> Records;  // at most a full list
  bool LeftOut = false;           // a line refused, or past a full list
  bool Failed = false;
};

std::vector<std::string_view> SplitAt(std::string_view text, char sep) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find(sep, start)) != std::string_view::npos; start = at + 1)
    parts.push_back(text.substr(start, at - start));
  parts.push_back(text.substr(start));
  return parts;
}

ExpectedLoad ReadAsFormat(std::string_view bytes, int fieldCount, bool strictLines) {
  ExpectedLoad r;
  std::vector<std::string_view> lines = SplitAt(bytes, '\n');
  if (!lines.empty() && lines.back().empty()) lines.pop_back();  // the last line end
  for (std::string_view line : lines) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    std::vector<std::string_view> fields = SplitAt(line, '\t');
    // A TAB at the very end closes the last field and opens no further one.
    if (fields.size() > 1 && fields.back().empty()) fields.pop_back();
    const std::optional<std::int32_t> icon = zel::ParseInt32(fields[0]);
    if (!icon || *icon == -1) {
      r.LeftOut = true;
      if (strictLines) r.Failed = true;
      continue;
    }
    if (r.Records.size() == static_cast<std::size_t>(zel::kBookSlots)) {
      r.LeftOut = r.Failed = true;
      break;
    }
    Expected e;
    e.Icon = *icon < 0 || *icon > zel::MaxIconIndex ? 0 : *icon;
    e.Fields.resize(static_cast<std::size_t>(fieldCount));
    for (std::size_t i = 1; i < fields.size() && i <= e.Fields.size(); ++i)
      e.Fields[i - 1] = std::string(fields[i]);
    r.Records.push_back(std::move(e));
  }
  return r;
}

// A value as saved: a TAB, CR or LF inside it becomes a space.
std::string Clean(std::string_view value) {
  std::string out;
  for (char c : value) out += c == '\t' || c == '\r' || c == '\n' ? ' ' : c;
  return out;
}

std::string SavedLine(const Expected& e) {
  std::string line = std::to_string(e.Icon);
  for (const std::string& f : e.Fields) line += '\t' + Clean(f);
  return line;
}

template <typename List>
void CheckList(const List& list, const std::vector<Expected>& expected, bool cleaned) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto& rec = list[i];
    if (i >= expected.size()) {
      Check(!rec.Used && rec.Icon == 0);
      // Free slots are empty; once is enough (the whole list is slow).
      if (!cleaned)
        for (const std::string& f : rec.Fields) Check(f.empty());
      continue;
    }
    Check(rec.Used && rec.Icon == expected[i].Icon);
    for (std::size_t f = 0; f < rec.Fields.size(); ++f) {
      const std::string& want = expected[i].Fields[f];
      Check(rec.Fields[f] == (cleaned ? Clean(want) : want));
    }
  }
}

template <typename List, typename Sync, typename FileIO>
void Run(zel::fuzz::MemoryFiles& os, List& list, const std::string& file, const std::string& backup,
         int fieldCount, bool strictLines, std::string_view bytes, Sync sync, FileIO fileIO) {
  os.Files[file] = std::string(bytes);
  const ExpectedLoad expected = ReadAsFormat(bytes, fieldCount, strictLines);

  // The notebook opens: the file is read as it is.
  const bool loaded = sync(false);
  Check(loaded == !expected.Failed);
  Check(os.Boxes == (expected.Failed ? 1 : 0));
  CheckList(list, expected.Records, false);
  Check(os.Files[file] == bytes);
  // What was left out survives beside the file.
  const std::string aside = zel::AsideName(file);
  Check(os.Has(aside) == expected.LeftOut);
  if (expected.LeftOut) Check(os.Files[aside] == bytes);

  // A change is saved: the backup is the old file, the new one the records.
  std::string savedText;
  for (const Expected& e : expected.Records) savedText += SavedLine(e) + "\r\n";
  Check(sync(true));
  Check(os.Boxes == (expected.Failed ? 1 : 0));
  Check(os.Files[backup] == bytes);
  Check(os.Files[file] == savedText);
  CheckList(list, expected.Records, true);

  // Importing the saved file again appends into the free slots.
  const std::string import = file + ".import";
  os.Files[import] = savedText;
  const std::size_t n = expected.Records.size();
  const bool full = 2 * n > static_cast<std::size_t>(zel::kBookSlots);
  Check(fileIO(import, false) == full);
  std::vector<Expected> twice = expected.Records;
  for (std::size_t i = 0; i < n && twice.size() < static_cast<std::size_t>(zel::kBookSlots); ++i)
    twice.push_back(expected.Records[i]);
  CheckList(list, twice, true);
  // And the export writes what it holds.
  const std::string exported = file + ".export";
  Check(!fileIO(exported, true));
  std::string twiceText;
  for (const Expected& e : twice) twiceText += SavedLine(e) + "\r\n";
  Check(os.Files[exported] == twiceText);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const bool orgs = data[0] & 1;
  const zel::Edition ed = data[0] & 2 ? zel::Edition::English : zel::Edition::Russian;
  std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  // A first byte of Fx repeats the rest into a file of about a full list, so
  // that a list filling up is reached from a short input.
  if ((data[0] & 0xF0) == 0xF0) {
    std::string unit = bytes;
    if (unit.find('\n') == std::string::npos) unit += '\n';
    const std::size_t perUnit =
        static_cast<std::size_t>(std::count(unit.begin(), unit.end(), '\n'));
    const std::size_t wanted = 1000 + ((data[0] >> 2) & 3);
    bytes.clear();
    for (std::size_t lines = 0; lines < wanted; lines += perUnit) bytes += unit;
  }

  // Made once: a book of 2002 slots costs more to map than a run takes.
  static zel::TBoook* const book = new zel::TBoook;
  zel::fuzz::MemoryFiles& os = zel::fuzz::Memory();
  zel::AppCore* const app = &zel::fuzz::FreshApp(ed);
  zel::TBoook& b = *book;
  zel::ClearPeople(b);
  zel::ClearOrgs(b);
  if (orgs) {
    Run(
        os, b.Orgs, app->Paths.OrgFile, app->Paths.OrgBackup, zel::kOrgFields, true, bytes,
        [&](bool save) { return zel::SyncOrgs(*app, b, save, 0); },
        [&](const std::string& f, bool save) {
          return zel::OrgFileIO(os, b, f, save, zel::MaxIconIndex, false);
        });
  } else {
    Run(
        os, b.People, app->Paths.PeopleFile, app->Paths.PeopleBackup, zel::kPersonFields, false,
        bytes, [&](bool save) { return zel::SyncPeople(*app, b, save, 0); },
        [&](const std::string& f, bool save) {
          return zel::PeopleFileIO(os, b, f, save, zel::MaxIconIndex, false);
        });
  }
  return 0;
}
