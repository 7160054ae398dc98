#include "core/uninstall_batch.h"

#include <mutex>
#include <vector>

#include "core/app_core.h"
#include "toolkit/codepage.h"
#include "toolkit/oem_codepage.h"
#include "resources/texts.h"
#include "toolkit/whole_file.h"
#include "events/work_file.h"

namespace zel {
namespace {

// How many times the batch tries to delete the program file, about a second
// apart, before it gives up (the file may be held or protected).
constexpr int kDeleteTries = 30;

std::string WithoutFinalSeparator(std::string folder) {
  if (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
  return folder;
}

// Collects the lines; every path goes through Quote, which fails the whole
// batch when the OEM page cannot hold it.
class Lines {
 public:
  explicit Lines(int oemPage) : page_(oemPage) {}

  // A path in double quotes, in the OEM page. Inside quotes the command
  // interpreter takes & | < > ^ literally (the batch runs without delayed
  // expansion); only % would still expand, so it is doubled.
  std::string Quote(const std::string& path) {
    std::optional<std::string> oem = Utf8ToOem(page_, path);
    if (!oem) {
      Fail(path);
      return "\"\"";
    }
    std::string q = "\"";
    for (char c : *oem) q += c == '%' ? std::string("%%") : std::string(1, c);
    return q + "\"";
  }

  void Add(const std::string& line) { lines_.push_back(line); }
  void Del(const std::string& path) { Add("del " + Quote(path)); }
  void DelWithLeftovers(const std::string& path) {
    Del(path);
    Del(AsideName(path));
    Del(AsideNamesOf(path));
    Del(TemporaryFilesOf(path));
  }
  // A folder whose path is empty or a drive's root would take far more than
  // the user chose: such a path fails the batch.
  void RemoveTree(const std::string& folder) {
    const std::string path = WithoutFinalSeparator(folder);
    const bool root = path.empty() || path.back() == ':' || path.back() == '\\' ||
                      path.find_first_of("\\/") == std::string::npos;
    if (root) Fail(folder);
    Add("rmdir /s /q " + Quote(path));
  }
  // Removes a folder only when it is empty.
  void RemoveEmpty(const std::string& folder) { Add("rmdir " + Quote(WithoutFinalSeparator(folder))); }

  BatchText Finish() const {
    if (failed_) return {std::nullopt, bad_};
    std::string text;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      text += lines_[i];
      if (i + 1 < lines_.size()) text += "\r\n";
    }
    return {text, std::string()};
  }

 private:
  int page_;
  // The first path the batch cannot take.
  void Fail(const std::string& path) {
    if (!failed_) bad_ = path;
    failed_ = true;
  }
  bool failed_ = false;
  std::string bad_;
  std::vector<std::string> lines_;
};

}  // namespace

BatchText BuildUninstallBatch(const UninstallChoices& c, const TPaths& p,
                              const std::string& batchFile, int oemPage) {
  Lines b(oemPage);
  if (c.Program) {
    // The program's own settings files by name (the folder may be shared),
    // each with what the program may have left beside it: the copy of a
    // damaged file and the temporary files of an interrupted save.
    b.DelWithLeftovers(p.ProgramDir + "vell.tun");
    if (p.DataDir != p.ProgramDir) b.DelWithLeftovers(p.TuningFile);
    b.DelWithLeftovers(p.SysTuningFile);
    if (p.SysTuningSource != p.SysTuningFile) b.DelWithLeftovers(p.SysTuningSource);
  }
  // The chosen folders, in this order.
  const std::pair<bool, const std::string*> folders[] = {
      {c.Help, &p.HelpDir},       {c.UserData, &p.UserDataDir}, {c.Sounds, &p.SoundsDir},
      {c.Melodys, &p.MelodysDir}, {c.Icons, &p.IconsLibDir},    {c.Batchs, &p.BatchsDir}};
  for (const auto& [chosen, folder] : folders)
    if (chosen) b.RemoveTree(*folder);
  if (c.Program) {
    b.Del(p.MusicLibrary);
    b.Del(p.IconLibrary);
    b.Del(p.ProgramDir + "deltree.exe");  // left by older installations
    b.RemoveEmpty(SubFolder(p.ProgramDir, "flash"));  // made by older installations
    const std::string exe = b.Quote(p.ModulePath);
    b.Add("set /a zeltries=0");
    b.Add(":try");
    b.Add("del " + exe);
    b.Add("if not exist " + exe + " goto gone");
    b.Add("set /a zeltries+=1");
    b.Add("if %zeltries% geq " + std::to_string(kDeleteTries) + " goto gone");
    b.Add("ping -n 2 127.0.0.1 > nul");
    b.Add("goto try");
    b.Add(":gone");
  }
  if (c.All()) {
    b.RemoveEmpty(p.ProgramDir);
    const bool ownFolderUsed = !p.AppDataDir.empty() && (p.DataDir == p.AppDataDir ||
                                                         p.SysTuningFile.rfind(p.AppDataDir, 0) == 0);
    if (ownFolderUsed) b.RemoveEmpty(p.AppDataDir);
  }
  b.Add("cls");
  b.Add("@del " + b.Quote(batchFile) + " > nul");
  return b.Finish();
}

namespace {

std::string ParentFolder(std::string folder) {
  folder = WithoutFinalSeparator(folder);
  const std::size_t cut = folder.find_last_of("\\/");
  return cut == std::string::npos ? std::string() : folder.substr(0, cut + 1);
}

// The first place the batch would have to change that the user may not
// (a program under Program Files without rights): the program folder for
// the program files, each chosen folder that exists and the folder holding
// it. Empty when every place is open.
std::string RefusedPlace(OsSeam& os, const UninstallChoices& c, const TPaths& p) {
  if (c.Program && !os.FolderWritable(p.ProgramDir)) return p.ProgramDir;
  const std::pair<bool, const std::string*> folders[] = {
      {c.Help, &p.HelpDir},       {c.UserData, &p.UserDataDir}, {c.Sounds, &p.SoundsDir},
      {c.Melodys, &p.MelodysDir}, {c.Icons, &p.IconsLibDir},    {c.Batchs, &p.BatchsDir}};
  for (const auto& [chosen, folder] : folders) {
    if (!chosen || !os.FolderExists(WithoutFinalSeparator(*folder))) continue;
    if (!os.FolderWritable(*folder)) return *folder;
    const std::string parent = ParentFolder(*folder);
    if (!parent.empty() && !os.FolderWritable(parent)) return parent;
  }
  return std::string();
}

// The user data goes with its files: what the program holds of it in
// memory is dropped too, so that the exit writes nothing back.
void DiscardUserData(AppCore& app) {
  std::lock_guard<std::recursive_mutex> g(app.Store.TableLock);
  app.Store.Work = TWorkRecord{};
  app.Store.TableChanged = false;
  app.UserDataRemoved = true;
}

}  // namespace

UninstallOutcome Uninstall(AppCore& app, const UninstallChoices& choices, WindowRef owner) {
  UninstallOutcome out;
  if (!choices.Any()) return out;
  const Texts& t = TextsOf(app.Edition);
  auto tell = [&](const std::string& text) {
    app.Os.ShowMessage(owner, text, t.AppCaption, kMbIconError);
  };
  const std::string refused = RefusedPlace(app.Os, choices, app.Paths);
  if (!refused.empty()) {
    tell(t.UninstallFolderRefused[0] + FromUtf8(app.Edition, refused) + t.UninstallFolderRefused[1]);
    return out;
  }
  if (choices.Program && !choices.UserData) {
    // The kept user data must be up to date; the ticker may be saving too.
    std::lock_guard<std::recursive_mutex> g(app.Store.TableLock);
    if (SaveWork(app.Store, app.Os, app.Paths.WorkFile)) {
      tell(t.UninstallSaveFailed);
      return out;
    }
    out.SavedWork = true;
  }

  int page = app.Os.OemCodePage();
  if (page == 0) page = UsualOemPage(app.Edition);

  // The first place, then the user's temporary folder when the system refuses it.
  bool badPathShown = false;
  std::string lastTried;
  for (const std::string* file : {&app.Paths.UninstallBatch, &app.Paths.UninstallBatchFallback}) {
    if (file->empty()) continue;
    BatchText batch = BuildUninstallBatch(choices, app.Paths, *file, page);
    if (!batch.Text) {
      // Only the batch's own place differs between the tries: a bad data
      // path fails them all, a bad batch place just moves on.
      if (batch.BadPath == *file) continue;
      tell(t.BatchPathTexts[0] + FromUtf8(app.Edition, batch.BadPath) + t.BatchPathTexts[1]);
      badPathShown = true;
      break;
    }
    lastTried = *file;
    if (WriteWholeFile(app.Os, *file, *batch.Text)) continue;
    // Started in the temporary folder: a batch whose working folder is the
    // program folder could not remove it.
    out.Started = app.Os.StartHiddenBatch(*file, app.Os.TempFolder()) == 0;
    break;
  }
  if (!out.Started) {
    if (!badPathShown) tell(t.UninstallBatchFailed + FromUtf8(app.Edition, lastTried));
    return out;  // nothing deleted: the settings stay open
  }
  if (choices.UserData && !choices.Program) DiscardUserData(app);
  out.SwitchAutostartOff = choices.Program;
  out.EndProgram = choices.Program;
  out.CloseSettings = !out.EndProgram;
  return out;
}

}  // namespace zel
