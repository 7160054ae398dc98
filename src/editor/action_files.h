// The files the voice and batch actions play or run: listed for the event
// dialog, and new ones made for a new event. Folder paths are UTF-8 and end
// in a separator; names are the edition's code-page bytes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "seam/os_seam.h"
#include "toolkit/edition.h"

namespace zel {

// The names the files matching folder + mask are listed (and stored in an
// event) under: upper case, without extension, in the 8.3 form where the
// volume has one; files no event could name are left out.
std::vector<std::string> ActionFileNames(OsSeam& os, Edition edition, const std::string& folder,
                                         const std::string& mask);

// What making a new action file came to.
struct TNewActionFile {
  enum Outcome { Made, AllTaken, Failed } Result = Failed;
  std::string Name;        // the bare name (code page)
  std::string Path;        // the file (UTF-8)
  std::string FailedStep;  // with Failed: the step's report text
};

// The first of V0.wav .. V1999.wav in `soundsDir` that is missing or empty
// and writable, written as an empty sound file. Files with content and
// files that may not be written are skipped, never opened for writing.
TNewActionFile MakeNewSoundFile(OsSeam& os, const std::string& soundsDir);

// `name`.bat in `batchsDir`, created empty unless it exists (then it is
// kept as it is).
TNewActionFile MakeBatchFile(OsSeam& os, Edition edition, const std::string& batchsDir,
                             const std::string& name);

// The file of an action's file name (code page) in its folder.
std::string ActionFilePath(Edition edition, const std::string& folder, const std::string& name,
                           const char* extension);

}  // namespace zel
