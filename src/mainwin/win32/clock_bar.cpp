#include "mainwin/win32/clock_bar.h"

#include <windows.h>
#include <mmsystem.h>

#include "alarm/win32/actions.h"
#include "alarm/win32/countdown_window.h"
#include "alarm/win32/reminder_window.h"
#include "core/win32/win_app.h"
#include "events/calendar.h"
#include "mainwin/clock_format.h"
#include "core/hotkey_entries.h"
#include "mainwin/win32/hotkeys.h"
#include "editor/editor_commands.h"
#include "editor/win32/event_dialog.h"
#include "editor/win32/event_editor.h"
#include "notebook/win32/notebook_window.h"
#include "notes/win32/quick_notes.h"
#include "resources/texts.h"
#include "setup/win32/settings_window.h"
#include "toolkit/win32/single_window.h"
#include "toolkit/win32/win_text.h"
#ifdef ZEL_EDITION_ENGLISH
#include "english/win32/hint_window.h"
#endif

namespace zel {
namespace {

constexpr int kBarHeight = 18;
constexpr int kEnglishBarWidth = 80;

class MyMain : public TSingleWindow {
 public:
  explicit MyMain(TApp& app) : TSingleWindow(app.Main, nullptr), app_(app) {
    Bind(WM_NCHITTEST, &MyMain::OnNcHitTest);
    Bind(WM_NCRBUTTONDOWN, &MyMain::OnNcRButtonDown);
    Bind(WM_NCRBUTTONUP, &MyMain::OnNcRButtonUp);
    Bind(WM_NCMOUSEMOVE, &MyMain::OnNcMouseMove);
    Bind(WM_NCLBUTTONDBLCLK, &MyMain::OnNcLButtonDblClk);
    Bind(WM_MOVE, &MyMain::OnMove);
    Bind(WM_CLOSE, &MyMain::OnClose);
    Bind(WM_QUERYENDSESSION, &MyMain::OnQueryEndSession);
    Bind(WM_ENDSESSION, &MyMain::OnEndSession);
    Bind(kMsgShowReminders, &MyMain::OnShowReminders);
    Bind(kMsgPlaySound, &MyMain::OnPlaySound);
    Bind(kMsgSystemEnd, &MyMain::OnSystemEnd);
    Bind(kMsgShowBoxes, &MyMain::OnShowBoxes);
    Bind(kMsgBarWidth, &MyMain::OnBarWidth);
    Bind(WM_PAINT, &MyMain::OnPaint);
    BindCommand(&MyMain::OnCommand);
    Bind(WM_SYSCOMMAND, &MyMain::OnSysCommand);
    Bind(WM_HOTKEY, &MyMain::OnHotkey);
    Bind(WM_WINDOWPOSCHANGING, &MyMain::OnWindowPosChanging);
    Bind(WM_GETMINMAXINFO, &MyMain::OnGetMinMaxInfo);
  }

  void CreateParams() override {
    TSingleWindow::CreateParams();
    AppCore& core = app_.Core;
    Left = core.SysTuning.BarLeft;
    Top = core.SysTuning.BarTop;
    Width = BarWidth();
    Height = kBarHeight;
    KeepOnScreen();
    Caption.clear();
    Style = 0;
    ExStyle = WS_EX_TOPMOST | WS_EX_ACCEPTFILES | WS_EX_TOOLWINDOW;
    WndClass.hbrBackground = nullptr;
    WndClass.hInstance = app_.Instance;
  }

  void CreateControls() override {
    SetWindowLongW(Handle, GWL_STYLE, GetWindowLongW(Handle, GWL_STYLE) & ~0x00C00000L);
    ApplyShape();
    ShowWindow(Handle, SW_SHOWNORMAL);
    UpdateBounds();
    app_.Core.LastBarLeft = Left;
    app_.Core.LastBarTop = Top;
    if (!kEnglish) LoadClockFormat(app_.Core);
  }

 private:
  // A place on no monitor (a screen was removed) comes back to the top
  // right corner of the primary screen's work area.
  void KeepOnScreen() {
    RECT bar{Left, Top, Left + Width, Top + Height};
    if (MonitorFromRect(&bar, MONITOR_DEFAULTTONULL)) return;
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    Left = work.right - Width;
    Top = work.top;
  }

  void ApplyShape() {
    Width = BarWidth();
    Height = kBarHeight;
    HRGN region = CreateRoundRectRgn(0, 0, Width, Height - 1, 22, 22);
    // The window owns the region from here on.
    SetWindowRgn(Handle, region, TRUE);
    SetWindowPos(Handle, nullptr, 0, 0, Width, Height,
                 SWP_FRAMECHANGED | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE);
  }

  // The settings changed the width: the bar takes it at once.
  void OnBarWidth(TMessage&) {
    ApplyShape();
    InvalidateRect(Handle, nullptr, TRUE);
  }

  // A bar narrower than a captioned window's least width keeps its width.
  void OnGetMinMaxInfo(TMessage& m) {
    DefaultHandler(m);
    reinterpret_cast<MINMAXINFO*>(m.LParam)->ptMinTrackSize = POINT{1, 1};
  }

  void OnNcHitTest(TMessage& m) {
    DefaultHandler(m);
    if (m.Result == HTCLIENT) m.Result = HTCAPTION;
  }

  void OnWindowPosChanging(TMessage& m) {
    if (Locked()) reinterpret_cast<WINDOWPOS*>(m.LParam)->flags |= SWP_NOMOVE;
    DefaultHandler(m);
  }

  void OnMove(TMessage& m) {
    UpdateBounds();
    app_.Core.LastBarLeft = Left;
    app_.Core.LastBarTop = Top;
    DefaultHandler(m);
  }

  // The bar answers the right press itself: the caption's default handling
  // would capture the pointer and swallow the release that opens the menu.
  void OnNcRButtonDown(TMessage& m) { m.Result = 0; }

  // The menu opens at the release, with the bar in the foreground, so that
  // a click elsewhere closes it; the WM_NULL lets the menu's end settle.
  void OnNcRButtonUp(TMessage&) {
    POINT at{};
    GetCursorPos(&at);
    SetForegroundWindow(Handle);
    TrackPopupMenu(app_.PopupMenu, TPM_CENTERALIGN, at.x, at.y, 0, Handle, nullptr);
    PostMessageW(Handle, WM_NULL, 0, 0);
  }

  void OnNcMouseMove(TMessage&) {
#ifdef ZEL_EDITION_ENGLISH
    OpenHint(app_);
#endif
  }

  void OnNcLButtonDblClk(TMessage&) {
    if (!kEnglish) StopSounds();
    OpenEventDialog(app_, 0);
  }

  void OnPaint(TMessage& m) {
    TApp& app = app_;
    AppCore& core = app.Core;
    DC = GetWindowDC(Handle);
    const bool red = std::atomic_ref<std::uint8_t>(core.Tuning.SoundsOff).load() ||
                     std::atomic_ref<std::uint8_t>(core.Tuning.ActionsOff).load();
    const COLORREF back = red ? 0x0000D2 : 0x6E0000;
    PAINTSTRUCT ps;
    BeginPaint(Handle, &ps);
    RECT all{0, 0, Width, Height};
    FillRect(DC, &all, red ? app.RedBrush.Get() : app.BlueBrush.Get());
    EndPaint(Handle, &ps);
    HGDIOBJ oldFont = SelectObject(DC, app.BarFont);
    SetTextColor(DC, !kEnglish && core.Today().EventsToday > 0 ? 0xFFFFFF : 0x96FFFF);
    SetBkColor(DC, back);
    SetTextAlign(DC, TA_CENTER | TA_TOP);
    std::string text;
    if (kEnglish)
      text = HourText(kProgramEdition, core.TwelveHour(), core.Today().Now.Hour) + "." +
             TwoDigits(core.Today().Now.Minute);
    else
      text = FormatClock(core, core.ClockFormat);
    const std::wstring wide = Wide(text);
    TextOutW(DC, Width / 2 - 1, 0, wide.c_str(), static_cast<int>(wide.size()));
    // The window's text is what it shows, for screen readers (and tests).
    if (wide != ShownText) {
      ShownText = wide;
      SetWindowTextW(Handle, wide.c_str());
    }
    SelectObject(DC, oldFont);
    ReleaseDC(Handle, DC);
    DC = nullptr;
    DefaultHandler(m);
    m.Result = 0;
  }

  void OnSysCommand(TMessage& m) {
    if ((m.WParam & 0xFFF0) == SC_CLOSE) {
      const Texts& t = TextsOf(kProgramEdition);
      if (MessageBoxW(Handle, Wide(t.ExitQuestion).c_str(), Wide(t.AppCaption).c_str(),
                      MB_YESNO | MB_ICONQUESTION) != IDYES) {
        m.Result = 0;
        return;
      }
    }
    DefaultHandler(m);
  }

  void OnClose(TMessage& m) {
    RequestQuit(app_);
    m.Result = 0;
    Destroy();
  }

  // The session may end; only its real end (below) stops the reminders, so
  // a cancelled shutdown leaves them running.
  void OnQueryEndSession(TMessage& m) { m.Result = 1; }

  void OnEndSession(TMessage& m) {
    m.Result = 0;
    if (!m.WParam) return;
    app_.SessionEnding = true;
    RequestQuit(app_);
    // Wait for the ticker's orderly end, still answering what other threads
    // send (a repaint, a sound), so that the ticker can always finish. A
    // ticker held up for long (a synchronous melody) is not waited for.
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < 10000) {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_SENDMESSAGE);
      MSG msg;
      PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
    ShutDownApp(app_);
  }

  void OnShowReminders(TMessage&) { OpenReminderWindow(app_); }

  void OnPlaySound(TMessage& m) {
    const auto* path = reinterpret_cast<const char*>(m.LParam);
    PlaySoundW(WideFromUtf8(path).c_str(), nullptr, static_cast<DWORD>(m.WParam));
  }

  void OnSystemEnd(TMessage& m) {
    switch (m.WParam) {
      case kRebootCountdown: OpenCountdown(app_, false); break;
      case kShutdownCountdown: OpenCountdown(app_, true); break;
      case kOrderlyEnd: ShutDownApp(app_); break;
      default: break;
    }
  }

  void OnShowBoxes(TMessage&) { app_.Seam.ShowQueuedBoxes(); }

  // Menu commands only; a control's notification is not a command.
  void OnCommand(const TCommandArgs& command) {
    if (command.Control) return;
    RunCommand(app_, static_cast<TCommand>(command.Id));
  }

  void OnHotkey(TMessage& m) {
    if (m.WParam < kHotkeyCommands) RunCommand(app_, HotkeyCommand(static_cast<int>(m.WParam)));
  }

  int BarWidth() const { return kEnglish ? kEnglishBarWidth : app_.Core.SysTuning.BarWidth; }

  bool Locked() const {
    return std::atomic_ref<std::uint8_t>(app_.Core.SysTuning.PositionLocked).load() != 0;
  }

  TApp& app_;
  std::wstring ShownText;
};

}  // namespace

void CreateClockBar(TApp& app) { OpenSingle<MyMain>(app.Main, app); }

void RunCommand(TApp& app, TCommand command) {
  AppCore& core = app.Core;
  switch (command) {
    case kCmdSoundsOff: SetSoundsOff(app, !core.Tuning.SoundsOff); break;
    case kCmdActionsOff: SetActionsOff(app, !core.Tuning.ActionsOff); break;
    case kCmdLockPosition: SetPositionLocked(app, !core.SysTuning.PositionLocked); break;
    case kCmdExit: PostMessageW(app.Main.Handle, WM_SYSCOMMAND, SC_CLOSE, 0); break;
    case kCmdAddEvent: OpenEventDialog(app, 0); break;
    case kCmdEditorToday: OpenEventEditor(app, kFilterToday); break;
    case kCmdEditorAll: OpenEventEditor(app, kFilterAll); break;
    case kCmdFlash: OpenFlash(app); break;
    case kCmdNotebook: OpenNotebook(app, 0); break;
    case kCmdAddPerson: OpenNotebook(app, 1); break;
    case kCmdAddOrg: OpenNotebook(app, 2); break;
    case kCmdSettings: OpenSettings(app); break;
  }
}

}  // namespace zel
