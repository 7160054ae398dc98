/*
 * Plays melodies from a library loaded at run time, note by note, through a tone output that can
 * be replaced. StartMelody claims the busy flag and stores the library and index under a mutex. It
 * then plays in the calling thread or starts a thread of its own. PlayMelody copies that request,
 * loads the module, gets the note count from note 1, and sounds each note until the count is
 * reached or a stop is seen. PlayTone gives way to a melody or another tone, and ReadMelodyNames
 * fills the ten names.
 */
#include "alarm/win32/melody_player.h"

#include <windows.h>

#include <atomic>
#include <mutex>

#include "toolkit/win32/thread.h"
#include "toolkit/win32/win_text.h"

namespace zel {
namespace {

using GetMusicFn = void(__stdcall*)(TNoteRec*, int, int);
using GetMusicNameFn = const char*(__stdcall*)(int);

// Frequency 0 is a pause: it only sleeps for the duration.
void SpeakerTone(unsigned frequency, unsigned durationMs) {
  if (frequency == 0)
    Sleep(durationMs);
  else
    Beep(frequency, durationMs);
}

// Shared by every caller; the flags are written by one thread and read by
// another.
std::atomic<bool> melody_busy{false};
std::atomic<bool> melody_stop{false};
std::atomic<bool> tone_busy{false};
// Atomic, so a SetToneOutput from another thread swaps the whole pointer while a player reads it.
std::atomic<ToneOutput> tone_output{SpeakerTone};
// The request being played; written only while no melody is busy.
std::mutex request_mutex;
std::wstring melody_library;
int melody_index = 0;

class MySpeakerPlay : public TThread {
 public:
  MySpeakerPlay() : TThread(Ownership::FreeWhenDone) {}
  DWORD Execute() override {
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL);
    PlayMelody();
    return 0;
  }
};

}  // namespace

bool MelodyBusy() { return melody_busy; }

void SetToneOutput(ToneOutput output) { tone_output = output ? output : SpeakerTone; }

void StartMelody(const std::string& libraryPath, int index, bool synchronous) {
  // Taking the busy flag in one step keeps two callers from both starting.
  bool idle = false;
  // Only a caller that finds the flag false sets it; a request while a melody plays returns
  // without queueing.
  if (!melody_busy.compare_exchange_strong(idle, true)) return;
  {
    std::lock_guard<std::mutex> lock(request_mutex);
    melody_library = WideFromUtf8(libraryPath);
    melody_index = index;
  }
  melody_stop = false;
  if (synchronous) {
    PlayMelody();
    return;
  }
  auto* player = new MySpeakerPlay;
  // Without a thread handle, the busy flag is released so that later requests are not locked out
  // for good.
  if (!player->ThreadHandle) {
    delete player;
    melody_busy = false;
    return;
  }
  player->Resume();
}

void StopMelody() { melody_stop = true; }

void PlayMelody() {
  // Setting the flag here keeps a direct PlayMelody call from overlapping a started melody; the
  // flag is cleared at the end, whether the module loaded or not.
  melody_busy = true;
  std::wstring library;
  int index = 0;
  {
    std::lock_guard<std::mutex> lock(request_mutex);
    library = melody_library;
    index = melody_index;
  }
  HMODULE module = LoadLibraryW(library.c_str());
  auto getMusic = module ? reinterpret_cast<GetMusicFn>(
                               reinterpret_cast<void*>(GetProcAddress(module, "GetMusic")))
                         : nullptr;
  if (getMusic) {
    TNoteRec note;
    // The first call with n = 1 fills Count; only the index's low byte is passed, so 258 asks for
    // melody 2.
    getMusic(&note, index & 0xFF, 1);
    const int count = note.Count;
    const ToneOutput output = tone_output;
    // The stop flag is checked before each note, so StopMelody ends playing only after the note
    // that is sounding.
    for (int n = 1; n <= count && !melody_stop; ++n) {
      getMusic(&note, index & 0xFF, n);
      // Freq 0 and 1 both mean a pause.
      output(note.Freq <= 1 ? 0 : note.Freq, note.NoteLength);
    }
  }
  if (module) FreeLibrary(module);
  melody_busy = false;
}

void PlayTone(unsigned frequency, unsigned durationMs) {
  // A tone is dropped, not delayed, while a tone or a melody is sounding.
  if (tone_busy || melody_busy) return;
  tone_busy = true;
  ToneOutput output = tone_output;
  output(frequency, durationMs);
  tone_busy = false;
}

bool ReadMelodyNames(const std::string& libraryPath, std::string (&names)[10]) {
  for (auto& name : names) name.clear();
  HMODULE module = LoadLibraryW(WideFromUtf8(libraryPath).c_str());
  // A missing library leaves all ten names empty and reports failure; with the library but no
  // export the names stay empty too, and a null name leaves only that entry empty.
  if (!module) return true;
  auto getName = reinterpret_cast<GetMusicNameFn>(
      reinterpret_cast<void*>(GetProcAddress(module, "GetMusicName")));
  if (getName) {
    for (int i = 0; i < 10; ++i) {
      const char* text = getName(i);
      if (text) names[i] = text;
    }
  }
  FreeLibrary(module);
  return getName == nullptr;
}

}  // namespace zel
