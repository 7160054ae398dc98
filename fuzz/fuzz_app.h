// What the fuzz targets share: a failed check ends the run, and one
// application object per edition working on files kept in memory.
#pragma once

#include <cstdlib>

#include "core/app_core.h"
#include "memory_files.h"
#include "seam/window_side.h"

namespace zel::fuzz {

inline void Check(bool ok) {
  if (!ok) std::abort();
}

// The files every application object here works on.
inline MemoryFiles& Memory() {
  static MemoryFiles os;
  return os;
}

// The edition's application object, made once (it holds the whole event
// table), with no files, no boxes counted and its install folder set.
inline AppCore& FreshApp(Edition edition) {
  static TQuietWindowSide windows;
  static AppCore* const apps[2] = {new AppCore(Edition::Russian, Memory(), windows),
                                   new AppCore(Edition::English, Memory(), windows)};
  Memory().Files.clear();
  Memory().Boxes = 0;
  AppCore& app = *apps[edition == Edition::English];
  app.Paths = MakePaths("C:\\Zelmora\\");
  return app;
}

}  // namespace zel::fuzz
