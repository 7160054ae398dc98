// The program's entry, at the top of the layers: the instance lock,
// "SETUP", then the application core started with the upper layers' hooks
// (the clock bar, the hotkeys, the melodies and sounds, the actions) and the
// message loop (the process ends inside the orderly exit).
#include <windows.h>
#include <shellapi.h>

#include <cwctype>

#include "alarm/win32/actions.h"
#include "alarm/win32/melody_player.h"
#include "calsync/win32/sync_thread.h"
#include "core/data_folders.h"
#include "core/win32/autostart.h"
#include "core/win32/instance_lock.h"
#include "core/win32/win_app.h"
#include "editor/win32/voice_recorder.h"
#include "mainwin/clock_format.h"
#include "mainwin/win32/clock_bar.h"
#include "mainwin/win32/hotkeys.h"

namespace {

using namespace zel;

bool IsSetupArgument() {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  bool setup = false;
  if (argv && argc >= 2) {
    std::wstring first = argv[1];
    for (wchar_t& c : first) c = static_cast<wchar_t>(std::towupper(c));
    setup = first == L"SETUP";
  }
  LocalFree(argv);
  return setup;
}

TAppHooks ProgramHooks() {
  TAppHooks hooks;
  hooks.LoadMelodyNames = [](TApp& app) {
    ReadMelodyNames(app.Core.Paths.MusicLibrary, app.MelodyNames);
  };
  hooks.CreateMainWindow = CreateClockBar;
  hooks.RegisterHotkeys = RegisterHotkeys;
  hooks.UnregisterHotkeys = UnregisterHotkeys;
  hooks.PlayLibraryMelody = [](TApp&, const std::string& library, int index) {
    StartMelody(library, index, false);
  };
  hooks.ReadMelodyNames = ReadMelodyNames;
  hooks.SaveClockFormat = [](TApp& app, const std::string& text) {
    return SaveClockFormat(app.Core, text);
  };
  hooks.StopSounds = [](TApp&) { StopSounds(); };
  hooks.StopMelody = [](TApp&) { StopMelody(); };
  hooks.RunAction = ExecuteAction;
  hooks.FinishWork = CloseVoiceRecorder;
  hooks.StartSync = StartSync;
  hooks.StopSync = StopSync;
  return hooks;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  if (!kEnglish && !TakeInstanceLock(L"Zelmora32")) return 0;
  TApp& app = App();
  app.Core.Paths = FormPaths(app.Seam, kProgramEdition);
  const bool setup = IsSetupArgument();
  if (setup) {
    SetAutostart(app, true);
    if (!kEnglish) return 0;
  }
  InitApp(app, ProgramHooks(), setup);
  RunMessageLoop(app);
}
