/*
 * Shows a borderless yellow strip beside the clock bar whose text scrolls while the mouse rests on
 * the bar. MyHintWindow creates the strip and starts a THTrd thread; the two share a HintShared
 * through shared_ptr. The thread builds the text, rotates it one character every 200 ms, stores it
 * under the lock and posts WM_PAINT. OnPaint copies the text under the same lock and draws it.
 * When the cursor leaves the bar the thread sends WM_CLOSE; closing the window otherwise sets
 * Stop, which ends the thread without it sending anything back.
 */
#include "english/win32/hint_window.h"

#include <memory>
#include <mutex>

#include "calsync/win32/sync_thread.h"
#include "core/win32/win_app.h"
#include "english/hint_text.h"
#include "resources/texts.h"
#include "toolkit/win32/single_window.h"
#include "toolkit/win32/thread.h"

namespace zel {
namespace {

// What the window and its thread share: the text (handed over in one step
// under the lock) and the stop request. Each side keeps it alive.
struct HintShared {
  std::mutex Lock;
  std::wstring Text;
  std::atomic<bool> Stop{false};
};

constexpr int kHintWidth = 220;
constexpr int kHintHeight = 18;

// The last calendar sync, once a server is set.
std::string SyncHintPart() {
  // No server configured means no sync part at all; otherwise it carries its own separator so it
  // scrolls along with the date text.
  if (SyncSettingsNow().Url.empty()) return std::string();
  return TextsOf(kProgramEdition).SyncConflictCaption + ": " + LastSyncResult() + " . . . ";
}

class THTrd : public TThread {
 public:
  THTrd(TApp& app, HWND window, std::shared_ptr<HintShared> shared)
      : TThread(Ownership::FreeWhenDone), app_(app), window_(window), shared_(std::move(shared)) {}

  DWORD Execute() override {
    TApp& app = app_;
    const HWND bar = app.Main.Handle;
    std::wstring text;
    // Starting at 100 makes the first pass build the text; it is rebuilt every 100 passes, about
    // every 20 seconds at 200 ms a pass.
    for (int i = 100; !shared_->Stop && IsWindow(window_); ++i) {
      POINT at{};
      GetCursorPos(&at);
      // Only the bar itself counts: the cursor over the hint strip or anywhere else ends the loop.
      if (WindowFromPoint(at) != bar) break;
      if (i == 100) {
        text = Wide(BuildHintText(app.Core.Today().Now, app.Core.Today().EventsToday) +
                    SyncHintPart());
        i = 0;
      }
      // Rotates left by one character, so "abc" becomes "bca"; repeated passes make the text
      // scroll round.
      if (!text.empty()) text = text.substr(1) + text[0];
      {
        std::lock_guard<std::mutex> g(shared_->Lock);
        shared_->Text = text;
      }
      PostMessageW(window_, WM_PAINT, 0, 0);
      Sleep(200);
    }
    // The mouse left the bar: the window closes itself on the main thread.
    if (!shared_->Stop) SendMessageW(window_, WM_CLOSE, 0, 0);
    return 0;
  }

 private:
  TApp& app_;
  HWND window_;
  std::shared_ptr<HintShared> shared_;
};

class MyHintWindow : public TSingleWindow {
 public:
  explicit MyHintWindow(TApp& app)
      : TSingleWindow(app.Hint, app.Main.Handle), app_(app), shared_(std::make_shared<HintShared>()) {
    Bind(WM_CLOSE, &MyHintWindow::OnClose);
    Bind(WM_PAINT, &MyHintWindow::OnPaint);
  }

  void CreateParams() override {
    TSingleWindow::CreateParams();
    RECT bar{};
    GetWindowRect(app_.Main.Handle, &bar);
    Height = kHintHeight;
    Width = kHintWidth;
    Top = bar.top;
    // On the right half of the screen the strip goes 230 px left of the bar (its 220 px width plus
    // a 10 px gap); otherwise 90 px right of the bar's left edge.
    Left = bar.left > app_.ScreenWidth / 2 ? bar.left - 230 : bar.left + 80 + 10;
    Caption.clear();
    Style = 0;
    ExStyle = 0;
    SetClassBackground(RGB(255, 255, 150));
    WndClass.hInstance = app_.Instance;
  }

  void CreateControls() override {
    SetWindowLongW(Handle, GWL_STYLE, GetWindowLongW(Handle, GWL_STYLE) & ~WS_CAPTION);
    // The window owns the region from here on.
    SetWindowRgn(Handle, CreateRectRgn(0, 0, kHintWidth, kHintHeight - 1), TRUE);
    // Shown without activation so the strip never takes focus from the window the user is in.
    ShowWindow(Handle, SW_SHOWNOACTIVATE);
    (new THTrd(app_, Handle, shared_))->Resume();
  }

 private:
  void OnClose(TMessage&) {
    // Set before Destroy so the thread sees it and skips its own WM_CLOSE.
    shared_->Stop = true;
    Destroy();
  }

  void OnPaint(TMessage& m) {
    DC = GetWindowDC(Handle);
    PAINTSTRUCT ps;
    BeginPaint(Handle, &ps);
    EndPaint(Handle, &ps);
    SetTextColor(DC, RGB(0, 0, 110));
    SetBkColor(DC, RGB(255, 255, 150));
    SetBkMode(DC, OPAQUE);
    HGDIOBJ old = SelectObject(DC, app_.BarFont);
    std::wstring text;
    {
      std::lock_guard<std::mutex> g(shared_->Lock);
      text = shared_->Text;
    }
    TextOutW(DC, 0, 0, text.c_str(), static_cast<int>(text.size()));
    SelectObject(DC, old);
    ReleaseDC(Handle, DC);
    DC = nullptr;
    DefaultHandler(m);
    m.Result = 0;
  }

  TApp& app_;
  std::shared_ptr<HintShared> shared_;
};

}  // namespace

void OpenHint(TApp& app) {
  // A second call while the strip is open does nothing, so only one thread ever runs.
  if (app.Hint.Object || app.Core.Tuning.ActionsOff) return;
  OpenSingle<MyHintWindow>(app.Hint, app);
}

}  // namespace zel
