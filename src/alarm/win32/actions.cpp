/*
 * Carries out a fired event's action. Action numbers 0 to 9 play the library melody of that index
 * on the speaker. The other actions beep, start the CD player or a batch file through the shell,
 * hand a sound file to the main window, or post the reboot or shutdown countdown to the main
 * window. Two flags in the core's tuning can be changed by another thread, so they are read
 * atomically: one stops every action, the other only the melody, beep, CD player and sound file.
 */
#include "alarm/win32/actions.h"

#include <windows.h>
#include <mmsystem.h>
#include <shellapi.h>

#include <atomic>

#include "alarm/event_file_name.h"
#include "alarm/win32/melody_player.h"
#include "resources/texts.h"
#include "core/win32/win_app.h"
#include "toolkit/win32/win_text.h"

namespace zel {
namespace {

// Reads the flag byte through atomic_ref, so a write from another thread is seen whole; any
// nonzero value counts as on.
bool Switch(std::uint8_t& field) { return std::atomic_ref<std::uint8_t>(field).load() != 0; }

}  // namespace

bool RunProgram(HWND owner, const std::wstring& file, const std::wstring& parameters,
                int showCommand) {
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof info;
  // No shell dialog: on the ticker thread it would stop the scans.
  info.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
  info.hwnd = owner;
  info.lpFile = file.c_str();
  // Empty parameters go to the shell as null rather than as an empty string.
  info.lpParameters = parameters.empty() ? nullptr : parameters.c_str();
  info.nShow = showCommand;
  // Returns true on failure: either the call itself fails, or hInstApp comes back at 32 or below,
  // the shell's error range.
  return !ShellExecuteExW(&info) || reinterpret_cast<INT_PTR>(info.hInstApp) <= 32;
}

void PlaySoundFile(TApp& app, const std::string& path, bool synchronous) {
  WPARAM flags = SND_FILENAME | SND_NOWAIT | SND_NODEFAULT;
  if (!synchronous) flags |= SND_ASYNC;
  // SendMessageW waits until the main window has handled the message, so the string behind
  // path.c_str() stays alive for it; without a main window nothing plays.
  if (HWND main = app.Main.Handle)
    SendMessageW(main, kMsgPlaySound, flags, reinterpret_cast<LPARAM>(path.c_str()));
}

void PlayLibraryMelody(TApp& app, int index, bool synchronous) {
  StartMelody(app.Core.Paths.MusicLibrary, index, synchronous);
}

void StopSounds() {
  PlaySoundW(nullptr, nullptr, SND_PURGE);
  StopMelody();
}

void ExecuteAction(TApp& app, const TEventRec& event, bool trial) {
  AppCore& core = app.Core;
  if (Switch(core.Tuning.ActionsOff)) return;
  const bool mute = Switch(core.Tuning.SoundsOff);
  const std::string name = event.FileName.Get();
  const Texts& t = TextsOf(kProgramEdition);
  switch (event.Action) {
    case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9:
      // A trial always starts the melody asynchronously; a fired event follows MelodySync.
      if (!mute) PlayLibraryMelody(app, event.Action, !trial && core.Tuning.MelodySync);
      break;
    case kActionBeep:
      if (!mute) MessageBeep(0);
      break;
    case kActionAudioCd:
      // True from RunProgram means the start failed, so the error box appears only then.
      if (!mute && RunProgram(app.Main.Handle, L"cdplayer.exe", L"-play", SW_SHOWMINIMIZED))
        core.Os.ShowMessage(core.Os.MainWindow(), t.CdPlayerError, t.AppCaption, MB_ICONERROR);
      break;
    case kActionVoice:
      // The event's file name becomes a path under SoundsDir with ".wav" appended, for example
      // "wake" gives SoundsDir + "wake.wav".
      if (!mute && SafeEventFileName(name))
        PlaySoundFile(app, core.Paths.SoundsDir + ToUtf8(kProgramEdition, name) + ".wav",
                      !trial && core.Tuning.SoundSync);
      break;
    case kActionBatch:
      if (SafeEventFileName(name))
        RunProgram(app.Main.Handle, WideFromUtf8(core.Paths.BatchsDir) + Wide(name) + L".bat", L"",
                   SW_MINIMIZE);
      break;
    case kActionReboot:
      // Reboot and shutdown only post the countdown request, with the countdown as wParam, and
      // return at once.
      PostMessageW(app.Main.Handle, kMsgSystemEnd, kRebootCountdown, 0);
      break;
    case kActionShutdown:
      PostMessageW(app.Main.Handle, kMsgSystemEnd, kShutdownCountdown, 0);
      break;
    default:
      break;
  }
}

}  // namespace zel
