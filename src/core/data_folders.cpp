#include "core/data_folders.h"

#include <vector>

#include "resources/texts.h"
#include "seam/os_seam.h"
#include "toolkit/codepage.h"
#include "toolkit/file_utils.h"
#include "toolkit/whole_file.h"

namespace zel {
namespace {

constexpr std::size_t kMaxModulePath = 261;

// A folder from the seam (without its final separator) with one.
std::string WithSeparator(const std::string& folder) {
  if (folder.empty() || folder.back() == '\\' || folder.back() == '/') return folder;
  const bool slashes = folder.find('/') != std::string::npos &&
                       folder.find('\\') == std::string::npos;
  return folder + (slashes ? '/' : '\\');
}

// The files that could not come along (their old paths).
using Failures = std::vector<std::string>;

void CopyIfAbsent(OsSeam& os, const std::string& from, const std::string& to, Failures& failed) {
  std::string bytes;
  if (IsFilePresent(os, to) || !IsFilePresent(os, from)) return;
  if (!ReadFileBytes(os, from, bytes) || WriteWholeFile(os, to, bytes)) failed.push_back(from);
}

// Copies a folder's files and subfolders, keeping whatever the target has.
void CopyTree(OsSeam& os, const std::string& from, const std::string& to, Failures& failed) {
  os.MakeFolder(to);
  const std::uint32_t all = kAttrDirectory | kAttrHidden | kAttrSystem;
  for (const SearchEntry& e : os.FindFiles(from + "*", all)) {
    if (e.Attributes & kAttrDirectory)
      CopyTree(os, SubFolder(from, e.Name), SubFolder(to, e.Name), failed);
    else
      CopyIfAbsent(os, from + e.Name, to + e.Name, failed);
  }
}

// The first time the user's data lives in dataDir, what lay beside the
// program comes along. The user-data folder marks that this has happened.
// Nothing is removed from the old place, so a file that could not come
// along is still there; the user is told which.
Failures CopyDataOnFirstUse(OsSeam& os, const std::string& programDir, const std::string& dataDir) {
  Failures failed;
  const std::string userData = SubFolder(dataDir, "userdata");
  if (os.FolderExists(userData)) return failed;
  CopyIfAbsent(os, programDir + "vell.tun", dataDir + "vell.tun", failed);
  CopyTree(os, SubFolder(programDir, "sounds"), SubFolder(dataDir, "sounds"), failed);
  CopyTree(os, SubFolder(programDir, "batchs"), SubFolder(dataDir, "batchs"), failed);
  CopyTree(os, SubFolder(programDir, "userdata"), userData, failed);
  return failed;
}

void TellNotCopied(OsSeam& os, Edition edition, const Failures& failed, const std::string& dataDir) {
  const Texts& t = TextsOf(edition);
  std::string names;
  for (const std::string& f : failed) names += FromUtf8(edition, f) + "\n";
  os.ShowMessage(os.MainWindow(), t.NotCopiedTexts[0] + names + t.NotCopiedTexts[1] +
                                      FromUtf8(edition, dataDir),
                 t.AppCaption, kMbIconError);
}

}  // namespace

std::string ModulePath(OsSeam& os) { return os.ProgramFile(); }

std::string SplitPath(const std::string& path) {
  if (path.empty() || Utf8ToUtf16(path).size() > kMaxModulePath) return "c:\\error.err\\";
  const std::size_t p = path.find_last_of("\\/");
  if (p == std::string::npos) return path.substr(0, 1);
  return path.substr(0, p + 1);
}

// The program's own parts (help, melodies, icon libraries, music.dll,
// icons.dll) always stay in the program folder. The rest follows the
// system's refusals, and only those:
// - vell.tun, userdata\, sounds\ and batchs\ live beside the program, unless
//   the program folder may not be written (under Program Files, say); then
//   they live in the user's application-data folder, "Zelmora" subfolder,
//   under the same names, from then on.
// - vellsys.tun lives in the Windows folder, shared by every installation,
//   unless the Windows folder may not be written; then it lives in that
//   "Zelmora" folder. Once that copy exists it is the one read; until then
//   the Windows folder's copy is read and the save goes to the user's.
// - The uninstall batch goes to "c:\vellunin.bat", or to the user's temporary
//   folder when the system refuses the root of C: (decided when it is
//   written; both names are formed here).
DataPlaces DecideDataPlaces(OsSeam& os) {
  DataPlaces d;
  d.ModulePath = ModulePath(os);
  d.ProgramDir = SplitPath(d.ModulePath);
  d.WindowsDir = WithSeparator(os.WindowsFolder());
  d.TempDir = WithSeparator(os.TempFolder());
  const std::string appData = WithSeparator(os.AppDataFolder());
  if (!appData.empty()) d.AppDataDir = SubFolder(appData, "Zelmora");

  // Once the user's folder holds the data it stays the data place: a later
  // start that may write the program folder (an elevated one) must not go
  // back to the old copies there.
  const bool ownPlace = !d.AppDataDir.empty();
  const bool dataMoved = ownPlace && os.FolderExists(SubFolder(d.AppDataDir, "userdata"));
  d.DataDir =
      ownPlace && (dataMoved || !os.FolderWritable(d.ProgramDir)) ? d.AppDataDir : d.ProgramDir;

  const std::string own = ownPlace ? d.AppDataDir + "vellsys.tun" : std::string();
  const std::string shared = d.WindowsDir.empty() ? std::string() : d.WindowsDir + "vellsys.tun";
  if (own.empty() && shared.empty()) {
    d.SysTuningFile = d.SysTuningSource = d.DataDir + "vellsys.tun";
  } else if (!own.empty() && IsFilePresent(os, own)) {
    d.SysTuningFile = d.SysTuningSource = own;
  } else if (!shared.empty() && (own.empty() || os.FolderWritable(d.WindowsDir))) {
    d.SysTuningFile = d.SysTuningSource = shared;
  } else {
    d.SysTuningFile = own;
    d.SysTuningSource = shared.empty() ? own : shared;
  }
  return d;
}

TPaths FormPaths(OsSeam& os, Edition edition) {
  DataPlaces d = DecideDataPlaces(os);
  if (!d.AppDataDir.empty() &&
      (d.DataDir == d.AppDataDir || d.SysTuningFile.rfind(d.AppDataDir, 0) == 0))
    os.MakeFolder(d.AppDataDir);
  if (d.DataDir != d.ProgramDir) {
    const Failures failed = CopyDataOnFirstUse(os, d.ProgramDir, d.DataDir);
    if (!failed.empty()) TellNotCopied(os, edition, failed, d.DataDir);
  }
  return MakePaths(d);
}

void CreateDataFolders(OsSeam& os, const TPaths& p, Edition edition, bool setupArgument) {
  if (edition == Edition::Russian) {
    for (const std::string* f : {&p.UserDataDir, &p.SoundsDir, &p.MelodysDir, &p.BatchsDir,
                                 &p.IconsLibDir, &p.HelpDir, &p.FlashDir})
      os.MakeFolder(*f);
  } else if (setupArgument) {
    for (const char* f : {"userdata", "sounds", "melodys", "batchs", "iconslib", "help"})
      os.MakeFolder(f);
  }
}

}  // namespace zel
