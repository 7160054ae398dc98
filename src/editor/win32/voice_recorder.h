// Recording the sound file of a voice event. The system's sound recorder
// ("sndrec32.exe") is started when there is one; current Windows has none,
// and then the program records itself: a small window with Record, Stop and
// Play that writes the microphone's sound into the file as PCM.
#pragma once

#include <windows.h>

#include <string>

namespace zel {

struct TApp;

// A new (empty) sound file: recording starts at once.
void RecordVoice(TApp& app, HWND owner, const std::string& path);
// An existing sound file: shown for playing or recording again.
void OpenVoiceFile(TApp& app, HWND owner, const std::string& path);
// Ends the recorder, writing what it recorded (the program is ending).
void CloseVoiceRecorder(TApp& app);

}  // namespace zel
