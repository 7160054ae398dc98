/*
 * Lists and creates the files behind sound and batch actions, doing all file access through
 * OsSeam. A new sound file takes the first free numbered name, found by probing each candidate in
 * turn. A new batch file reuses an existing file of the same name.
 */
#include "editor/action_files.h"

#include "editor/event_dialog_model.h"
#include "toolkit/codepage.h"
#include "toolkit/whole_file.h"

namespace zel {

std::vector<std::string> ActionFileNames(OsSeam& os, Edition edition, const std::string& folder,
                                         const std::string& mask) {
  std::vector<std::string> names;
  for (const SearchEntry& entry : os.FindFiles(folder + mask, kAttrArchive)) {
    if (entry.Attributes & kAttrDirectory) continue;
    if (auto name = ListedFileName(edition, os.ShortPathName(folder + entry.Name)))
      names.push_back(*name);
  }
  return names;
}

std::string ActionFilePath(Edition edition, const std::string& folder, const std::string& name,
                           const char* extension) {
  return folder + ToUtf8(edition, name) + extension;
}

namespace {

SoundSlot ProbeSound(OsSeam& os, const std::string& path) {
  // A folder of that name counts as taken. So does a file that exists but the search does not
  // find, a non-empty file or a read-only file. Only a missing file or an empty, writable one is
  // free.
  if (os.FolderExists(path)) return SoundSlot::Taken;
  const auto found = os.FindFiles(path, kAttrHidden | kAttrSystem | kAttrReadOnly);
  if (found.empty()) return os.FileStamp(path) == -1 ? SoundSlot::Missing : SoundSlot::Taken;
  const SearchEntry& e = found.front();
  if (e.Size != 0 || (e.Attributes & (kAttrReadOnly | kAttrDirectory))) return SoundSlot::Taken;
  return SoundSlot::EmptyWritable;
}

}  // namespace

TNewActionFile MakeNewSoundFile(OsSeam& os, const std::string& soundsDir) {
  TNewActionFile made;
  const auto index = FirstFreeSoundIndex(
      [&](const std::string& file) { return ProbeSound(os, soundsDir + file); });
  // Result stays Failed unless a step below succeeds. A failed write therefore returns Failed with
  // FailedStep set.
  if (!index) {
    made.Result = TNewActionFile::AllTaken;
    return made;
  }
  made.Name = SoundFileName(*index);
  made.Path = soundsDir + made.Name + ".wav";
  // Written beside and put in place in one step: an existing empty file is
  // replaced, never opened for writing.
  bool notCreated = false;
  if (WriteWholeFile(os, made.Path, EmptySoundFile(), &notCreated)) {
    made.FailedStep = notCreated ? "Error [RewriteWavFil]" : "Error [WriteWavFil(1)]";
    return made;
  }
  made.Result = TNewActionFile::Made;
  return made;
}

TNewActionFile MakeBatchFile(OsSeam& os, Edition edition, const std::string& batchsDir,
                             const std::string& name) {
  TNewActionFile made;
  // The name is cut to eight bytes: "BACKUPDAILY", for example, becomes BACKUPDA.bat.
  made.Name = name.substr(0, 8);
  made.Path = ActionFilePath(edition, batchsDir, made.Name, ".bat");
  // An existing file (a FileStamp other than -1) is kept and counts as made. WriteWholeFile
  // returns true on failure.
  if (os.FileStamp(made.Path) == -1 && WriteWholeFile(os, made.Path, "")) {
    made.FailedStep = "Error [RewriteBatFil]";
    return made;
  }
  made.Result = TNewActionFile::Made;
  return made;
}

}  // namespace zel
