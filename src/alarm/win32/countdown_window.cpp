/*
 * Shows a full-screen, topmost countdown before a reboot or shutdown. Each kMsgCountdownSecond
 * message counts down by one. At 0 the window sets the core's reboot or power-off request and
 * closes itself. The Cancel button or a WM_CLOSE closes it without setting either request.
 * app.Countdown holds the single instance, so a second request while one is counting is dropped.
 */
#include "alarm/win32/countdown_window.h"

#include <string>

#include "core/win32/win_app.h"
#include "resources/texts.h"
#include "toolkit/win32/control_helpers.h"
#include "toolkit/win32/gdi_objects.h"
#include "toolkit/win32/single_window.h"

namespace zel {
namespace {

// The number the countdown starts from; the request is made at 0.
constexpr int kCountdownSeconds = 9;

// The negative height asks GDI for that character height rather than cell height; the empty face
// name with FF_SWISS lets GDI pick a face of that family at weight 800.
HFONT SwissFont(int height) {
  return CreateFontW(-height, 0, 0, 0, 800, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY, FF_SWISS, L"");
}

class MyEndWin : public TSingleWindow {
 public:
  MyEndWin(TApp& app, bool isShutdown)
      : TSingleWindow(app.Countdown, app.Main.Handle), app_(app), IsShutdown(isShutdown) {
    Bind(WM_CTLCOLORSTATIC, &MyEndWin::OnColorStatic);
    Bind(WM_CLOSE, &MyEndWin::OnClose);
    Bind(kMsgCountdownSecond, &MyEndWin::OnTick);
    BindCommand(&MyEndWin::OnCommand);
  }

  void CreateParams() override {
    TSingleWindow::CreateParams();
    // These are overwritten in effect when CreateControls shows the window maximized.
    Left = Top = 0;
    Width = Height = 100;
    Caption.clear();
    Style = 0;
    // Topmost, so that no other program hides it before a reboot.
    ExStyle = WS_EX_TOPMOST;
    WndClass.hInstance = app_.Instance;
    SetClassBackground(0x0000D2);
    SmallFont.Reset(SwissFont(20));
    LargeFont.Reset(SwissFont(30));
  }

  void CreateControls() override {
    SetWindowLongW(Handle, GWL_STYLE, GetWindowLongW(Handle, GWL_STYLE) & ~0x00C00000L);
    ShowWindow(Handle, SW_SHOWMAXIMIZED);
    const Texts& t = TextsOf(kProgramEdition);
    // Controls are placed from the screen size: on 1920 by 1080 the warning sits at y 270 across
    // the full width, the counter at 943,540 and the button at 910,810.
    const int w = app_.ScreenWidth, h = app_.ScreenHeight;
    WarningText = CreateStaticText({.parent = Handle,
                                    .rect = {0, h / 4, w, 25},
                                    .text = Wide(IsShutdown ? t.ShutdownWarning : t.RebootWarning)});
    CounterText = CreateStaticText({.parent = Handle,
                                    .rect = {w / 2 - 17, h / 2, 34, 34},
                                    .text = std::to_wstring(Counter)});
    // The Cancel label is the first of CancelOkTexts, upper-cased in place in its own buffer.
    std::wstring cancel = Wide(t.CancelOkTexts[0]);
    CharUpperBuffW(cancel.data(), static_cast<DWORD>(cancel.size()));
    CancelButton = CreatePushButton(
        {.parent = Handle, .rect = {w / 2 - 50, h / 2 + h / 4, 100, 40}, .text = cancel});
    for (HWND control : {WarningText, CancelButton})
      SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(SmallFont.Get()), TRUE);
    SendMessageW(CounterText, WM_SETFONT, reinterpret_cast<WPARAM>(LargeFont.Get()), TRUE);
    SetFocus(CancelButton);
  }

  // The fonts go with the object, after the window that shows them; the
  // background brush goes with the window's class.
  void CloseCountdown() { Destroy(); }

  HWND CancelButton = nullptr;

 private:
  void OnColorStatic(TMessage& m) {
    HDC dc = m.WParamDc();
    SetBkColor(dc, 0x6E0000);
    SetTextColor(dc, 0x96FFFF);
    // Each static control gets the colors and the font meant for it; returning the app's brush is
    // what paints the controls' background.
    SelectObject(dc, m.LParamWindow() == CounterText ? LargeFont : SmallFont);
    m.Result = reinterpret_cast<LRESULT>(app_.BlueBrush.Get());
  }
  void OnClose(TMessage&) { CloseCountdown(); }
  void OnCommand(const TCommandArgs& command) {
    // The null check keeps a command without a control from matching while CancelButton is still
    // null.
    if (command.Control && command.Control == CancelButton) CloseCountdown();
  }
  // Counter starts at 9: the first tick shows 8 and the ninth shows 0, sets the request and closes
  // the window.
  void OnTick(TMessage&) {
    --Counter;
    SetWindowTextW(CounterText, std::to_wstring(Counter).c_str());
    if (Counter > 0) return;
    if (IsShutdown)
      app_.Core.PowerOffRequested = true;
    else
      app_.Core.RebootRequested = true;
    CloseCountdown();
  }

  TApp& app_;
  HWND WarningText = nullptr;
  HWND CounterText = nullptr;
  TFont SmallFont;
  TFont LargeFont;
  bool IsShutdown;
  int Counter = kCountdownSeconds;
};

}  // namespace

void OpenCountdown(TApp& app, bool isShutdown) {
  // The first request wins, even when the second asks for the other kind.
  if (app.Countdown.Object) return;
  auto& window = OpenSingle<MyEndWin>(app.Countdown, app, isShutdown);
  RaiseWindow(window.Handle);
  SetFocus(window.CancelButton);
}

}  // namespace zel
