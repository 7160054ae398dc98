#include "alarm/win32/reminder_window.h"

#include <mutex>

#include "alarm/win32/actions.h"
#include "core/win32/win_app.h"
#include "events/event_table.h"
#include "resources/texts.h"
#include "setup/help_topics.h"
#include "setup/win32/help_window.h"
#include "toolkit/win32/control_helpers.h"
#include "toolkit/win32/picture_quad.h"
#include "toolkit/win32/single_window.h"
#include "toolkit/win32/thread.h"

namespace zel {
namespace {

// The flasher: every 400 ms it flashes the window's caption and taskbar
// button and posts one blink step. It keeps its own window handle and waits
// on its own stop signal, so the window never waits for it and never kills it.
class TDt : public TThread {
 public:
  TDt(HWND window, HANDLE stop) : TThread(Ownership::FreeWhenDone), window_(window), stop_(stop) {}
  ~TDt() override { CloseHandle(stop_); }

  DWORD Execute() override {
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_LOWEST);
    while (WaitForSingleObject(stop_, 400) == WAIT_TIMEOUT) {
      FlashWindow(window_, TRUE);
      PostMessageW(window_, kMsgBlink, 0, 0);
    }
    FlashWindow(window_, FALSE);
    return 0;
  }

 private:
  HWND window_;
  HANDLE stop_;
};

MyQuad Quad(const TRect& area) { return {0, area.X, area.Y, area.Width, area.Height, true, L""}; }

// The two animation pictures and where each is shown: they alternate and
// shift by one pixel.
constexpr int kPictureY = 93;
constexpr int kPictureX[2] = {462, 461};  // phase false: AB2, true: AB1

class MyMesWin : public TSingleWindow {
 public:
  explicit MyMesWin(TApp& app) : TSingleWindow(app.Reminder, app.Desktop), app_(app) {
    Bind(WM_CLOSE, &MyMesWin::OnClose);
    Bind(WM_LBUTTONDOWN, &MyMesWin::OnLButtonDown);
    Bind(kMsgBlink, &MyMesWin::OnBlink);
    BindKey(WM_KEYDOWN, &MyMesWin::OnKeyDown);
    BindKey(WM_KEYUP, &MyMesWin::OnKeyUp);
  }

  void CreateParams() override {
    TSingleWindow::CreateParams();
    WndClass.hInstance = app_.Instance;
    SetClassBackground(0xE1E1E1);
    WndClass.hIcon = app_.Icons[4];
    Width = 555;
    Height = 320 + GetSystemMetrics(SM_CYCAPTION);
    Top = app_.ScreenHeight / 2 - Height / 2;
    Left = app_.ScreenWidth / 2 - 277;
    Style = 0x100A0000;
    ExStyle = WS_EX_APPWINDOW;
    Caption = Wide(TextsOf(kProgramEdition).LookHereText);
  }

  void CreateControls() override {
    ListBox = CreateListBox({.parent = Handle,
                             .rect = kReminderList,
                             .sunken = true,
                             .noIntegralHeight = true,
                             .tabStops = true});
    // The English list keeps the list box's own item height and font.
    if (!kEnglish) {
      SendMessageW(ListBox, LB_SETITEMHEIGHT, 0, 16);
      SendMessageW(ListBox, WM_SETFONT, reinterpret_cast<WPARAM>(app_.ListFont.Get()), TRUE);
    }
    {
      std::lock_guard<std::recursive_mutex> g(app_.Core.Store.TableLock);
      for (const auto& line : app_.Core.Store.Work.ReminderLog)
        if (line.Size() > 0) ListAdd(ListBox, Wide(line.Get()));
    }
    SendMessageW(ListBox, LB_SETHORIZONTALEXTENT, 2400, 0);
    Picture = nullptr;
    Pictures.Show({.parent = Handle, .bitmap = L"OKBTN", .x = 460, .y = 280});
    Pictures.Show({.parent = Handle, .bitmap = L"CNBTN", .x = 460, .y = 250});
    Pictures.Show({.parent = Handle, .bitmap = L"HLBTN", .x = 460, .y = 10});
    Animation[0] = Pictures.Load(app_.Instance, L"AB2");
    Animation[1] = Pictures.Load(app_.Instance, L"AB1");
    HANDLE stop = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE threadStop = nullptr;
    DuplicateHandle(GetCurrentProcess(), stop, GetCurrentProcess(), &threadStop, 0, FALSE,
                    DUPLICATE_SAME_ACCESS);
    FlasherStop = stop;
    (new TDt(Handle, threadStop))->Resume();
    OkArea = Quad(kReminderOkArea);
    CancelArea = Quad(kReminderCancelArea);
    HelpArea = Quad(kReminderHelpArea);
    SetFocus(ListBox);
  }

  void CloseReminder() {
    if (!kEnglish) StopSounds();
    SetEvent(FlasherStop);
    CloseHandle(FlasherStop);
    if (Picture) DestroyWindow(Picture);
    Picture = nullptr;
    Destroy();  // the pictures are deleted with the object, after their control
  }

  void AcceptReminders() {
    ClearHistory(app_.Core.Store);
    app_.Core.PurgeRequest = true;
    CloseReminder();
  }

 private:
  // Tab, Enter and Esc are kept from the list box; every key goes on after
  // its release is handled.
  LRESULT OnKeyDown(const TKeyData& key) {
    return key.CharCode == VK_TAB || key.CharCode == VK_RETURN || key.CharCode == VK_ESCAPE;
  }

  LRESULT OnKeyUp(const TKeyData& key) {
    const bool ctrl = IsKeyHeld(VK_CONTROL);
    if (key.CharCode == VK_BACK && ctrl)
      CloseReminder();
    else if (key.CharCode == VK_TAB)
      SetFocus(ListBox);
    else if (key.CharCode == VK_RETURN && ctrl)
      AcceptReminders();
    else if (key.CharCode == VK_F1)
      OpenHelp(app_, kHelpReminder);
    return 0;
  }

  void OnClose(TMessage&) { CloseReminder(); }

  void OnLButtonDown(TMessage& m) {
    DefaultHandler(m);
    ClickAt(m.LParamLo(), m.LParamHi());
  }

  void ClickAt(int x, int y) {
    if (QuadHit(OkArea, x, y)) {
      FlashArea(Handle, OkArea);
      AcceptReminders();
    } else if (QuadHit(CancelArea, x, y)) {
      FlashArea(Handle, CancelArea);
      CloseReminder();
    } else if (QuadHit(HelpArea, x, y)) {
      FlashArea(Handle, HelpArea);
      OpenHelp(app_, kHelpReminder);
    }
  }

  void OnBlink(TMessage&) { SetPicturePhase(!PicturePhase); }

  // One picture control for the whole life of the window; each blink only
  // switches its picture (both loaded once) and its place.
  void SetPicturePhase(bool phase) {
    PicturePhase = phase;
    const int x = kPictureX[phase ? 1 : 0];
    if (!Picture) Picture = CreateBitmapStatic({.parent = Handle, .x = x, .y = kPictureY});
    SetBitmapStaticImage(Picture, Animation[phase ? 1 : 0]);
    SetWindowPos(Picture, nullptr, x, kPictureY, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }

  TApp& app_;
  bool PicturePhase = false;
  HWND ListBox = nullptr;
  HWND Picture = nullptr;
  TPictures Pictures;  // every bitmap the window shows
  HBITMAP Animation[2] = {};  // AB2, AB1
  MyQuad OkArea, CancelArea, HelpArea;
  HANDLE FlasherStop = nullptr;
};

}  // namespace

void OpenReminderWindow(TApp& app) {
  if (app.Reminder.Object) static_cast<MyMesWin*>(app.Reminder.Object)->CloseReminder();
  auto& window = OpenSingle<MyMesWin>(app.Reminder, app);
  SetWindowPos(window.Handle, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  SetForegroundWindow(window.Handle);
}

}  // namespace zel
