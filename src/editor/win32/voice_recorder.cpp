#include "editor/win32/voice_recorder.h"

#include <mmsystem.h>

#include <array>
#include <string>
#include <vector>

#include "alarm/win32/actions.h"
#include "core/win32/win_app.h"
#include "editor/event_dialog_model.h"
#include "resources/texts.h"
#include "toolkit/codepage.h"
#include "toolkit/whole_file.h"
#include "toolkit/win32/control_helpers.h"
#include "toolkit/win32/single_window.h"
#include "toolkit/win32/win_text.h"

namespace zel {
namespace {

// 8-bit mono at 22050 samples a second, as the program's empty sound files
// announce.
constexpr DWORD kRate = 22050;
constexpr size_t kBufferBytes = kRate / 4;
constexpr int kBuffers = 4;

enum : int { kRecordButton = 1, kStopButton = 2, kPlayButton = 3 };

// One recorder at a time, owned by the program: it outlives the event
// dialog that asked for it, and however it ends (its Stop, its close box,
// the program's end) what was recorded is written into the file.
class MyVoiceRecorder : public TSingleWindow {
 public:
  MyVoiceRecorder(TApp& app, std::string path)
      : TSingleWindow(app.Recorder, app.Desktop), app_(app), path_(std::move(path)) {
    BindCommand(&MyVoiceRecorder::OnCommand);
    Bind(MM_WIM_DATA, &MyVoiceRecorder::OnData);
    Bind(WM_CLOSE, &MyVoiceRecorder::OnClose);
    Bind(WM_TIMER, &MyVoiceRecorder::OnTimer);
    Bind(kMsgHeldSoundFile, &MyVoiceRecorder::OnHeldSoundFile);
  }

  void CreateParams() override {
    TSingleWindow::CreateParams();
    const std::wstring name = WideFromUtf8(path_.substr(path_.find_last_of("\\/") + 1));
    Caption = Wide(TextsOf(kProgramEdition).RecorderCaption) + name;
    Style = WS_VISIBLE | WS_CAPTION | WS_SYSMENU;
    ExStyle = WS_EX_DLGMODALFRAME;
    RECT r{0, 0, 300, 80};
    AdjustWindowRectEx(&r, Style, FALSE, ExStyle);
    Width = r.right - r.left;
    Height = r.bottom - r.top;
    Left = app_.ScreenWidth / 2 - Width / 2;
    Top = app_.ScreenHeight / 2 - Height / 2;
    WndClass.hInstance = app_.Instance;
  }

  void CreateControls() override {
    const Texts& t = TextsOf(kProgramEdition);
    const HFONT font = kEnglish ? static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)) : app_.ListFont.Get();
    Status = CreateStaticText({.parent = Handle, .rect = {10, 10, 280, 20}});
    const std::wstring captions[3] = {Wide(t.RecorderRecord), Wide(t.RecorderStop), Wide(t.RecorderPlay)};
    for (int i = 0; i < 3; ++i) {
      Buttons[static_cast<size_t>(i)] =
          CreatePushButton({.parent = Handle, .rect = {10 + 95 * i, 42, 90, 28}, .text = captions[i]});
      SetWindowLongPtrW(Buttons[static_cast<size_t>(i)], GWLP_ID, kRecordButton + i);
    }
    for (HWND control : {Status, Buttons[0], Buttons[1], Buttons[2]})
      SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    ShowState();
  }

  // Starts recording; false (with the message shown) without a device.
  bool Start() {
    Samples.clear();
    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = 1;
    format.nSamplesPerSec = kRate;
    format.wBitsPerSample = 8;
    format.nBlockAlign = 1;
    format.nAvgBytesPerSec = kRate;
    if (waveInGetNumDevs() == 0 ||
        waveInOpen(&In, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(Handle), 0,
                   CALLBACK_WINDOW) != MMSYSERR_NOERROR) {
      In = nullptr;
      const Texts& t = TextsOf(kProgramEdition);
      MessageBoxW(Handle, Wide(t.NoRecordingDevice).c_str(), Wide(t.AppCaption).c_str(),
                  MB_ICONEXCLAMATION);
      return false;
    }
    for (size_t i = 0; i < kBuffers; ++i) {
      Memory[i].assign(kBufferBytes, '\0');
      Headers[i] = WAVEHDR{};
      Headers[i].lpData = Memory[i].data();
      Headers[i].dwBufferLength = static_cast<DWORD>(kBufferBytes);
      waveInPrepareHeader(In, &Headers[i], sizeof(WAVEHDR));
      waveInAddBuffer(In, &Headers[i], sizeof(WAVEHDR));
    }
    waveInStart(In);
    SetTimer(Handle, 1, 500, nullptr);
    ShowState();
    return true;
  }

 private:
  bool Recording() const { return In != nullptr; }

  void ShowState() {
    const Texts& t = TextsOf(kProgramEdition);
    std::wstring text = Recording() ? Wide(t.RecorderRecording) : L"";
    if (Recording()) text += std::to_wstring(Samples.size() / kRate) + L" s";
    SetControlText(Status, text);
    EnableControl(Buttons[0], !Recording());
    EnableControl(Buttons[1], Recording());
    EnableControl(Buttons[2], !Recording());
  }

  void OnData(TMessage& m) {
    auto* header = reinterpret_cast<WAVEHDR*>(m.LParam);
    Samples.append(header->lpData, header->dwBytesRecorded);
    // Stopping returns every buffer; only a running recording takes them back.
    if (Recording() && !Stopping) waveInAddBuffer(In, header, sizeof(WAVEHDR));
  }

  // Stops and writes what was recorded into the file.
  void Stop() {
    if (!Recording()) return;
    KillTimer(Handle, 1);
    Stopping = true;
    waveInReset(In);  // the buffers come back as MM_WIM_DATA
    MSG msg;
    while (PeekMessageW(&msg, Handle, MM_WIM_DATA, MM_WIM_DATA, PM_REMOVE)) DispatchMessageW(&msg);
    for (WAVEHDR& header : Headers) waveInUnprepareHeader(In, &header, sizeof(WAVEHDR));
    waveInClose(In);
    In = nullptr;
    Stopping = false;
    if (WriteWholeFile(app_.Core.Os, path_, PcmSoundFile(Samples, kRate, 8, 1)))
      MessageBoxW(Handle, L"Error [WriteWavFil(1)]",
                  Wide(TextsOf(kProgramEdition).IoErrorCaption).c_str(), MB_ICONERROR);
    ShowState();
  }

  void OnCommand(const TCommandArgs& c) {
    if (c.Id == kRecordButton) Start();
    if (c.Id == kStopButton) Stop();
    if (c.Id == kPlayButton) PlaySoundW(WideFromUtf8(path_).c_str(), nullptr, SND_FILENAME | SND_ASYNC);
  }

  void OnTimer(TMessage&) { ShowState(); }

  void OnHeldSoundFile(TMessage& m) {
    *reinterpret_cast<std::string*>(m.LParam) =
        FromUtf8(kProgramEdition, path_.substr(path_.find_last_of("\\/") + 1));
  }

  void OnClose(TMessage&) { Destroy(); }

  // Every way the recorder ends comes through here while its window still
  // exists: the recording is stopped and written first.
  void Release() override {
    if (IsAttached() && IsWindow(Handle)) Stop();
    TSingleWindow::Release();
  }

  TApp& app_;
  std::string path_;
  HWAVEIN In = nullptr;
  bool Stopping = false;
  std::array<std::string, kBuffers> Memory;
  std::array<WAVEHDR, kBuffers> Headers{};
  std::string Samples;
  HWND Status = nullptr;
  std::array<HWND, 3> Buttons{};
};

// The system's recorder, where there is one; true when it started.
bool StartSystemRecorder(HWND owner, const std::string& path) {
  return !RunProgram(owner, L"sndrec32.exe", L"\"" + WideFromUtf8(path) + L"\"", SW_SHOWNORMAL);
}

}  // namespace

// A second request while one is open brings that one forward.
void RecordVoice(TApp& app, HWND owner, const std::string& path) {
  // The recorder takes over from here; no key press is sent to whatever
  // window happens to be in front.
  if (StartSystemRecorder(owner, path)) return;
  bool created = false;
  MyVoiceRecorder& recorder = OpenSingle<MyVoiceRecorder>(app.Recorder, created, app, path);
  RaiseWindow(recorder.Handle);
  if (created && !recorder.Start()) PostMessageW(recorder.Handle, WM_CLOSE, 0, 0);
}

void OpenVoiceFile(TApp& app, HWND owner, const std::string& path) {
  if (StartSystemRecorder(owner, path)) return;
  RaiseWindow(OpenSingle<MyVoiceRecorder>(app.Recorder, app, path).Handle);
}

void CloseVoiceRecorder(TApp& app) {
  if (app.Recorder.Object) app.Recorder.Object->Destroy();
}

}  // namespace zel
