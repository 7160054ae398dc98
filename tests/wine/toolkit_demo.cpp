// A window built from the toolkit and the program's pictures, shown for the
// screenshot in the docs: picture buttons with their click areas, a panel
// with its own colours, and the popup menu's tiles.
#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "toolkit/win32/control_helpers.h"
#include "toolkit/win32/key_offering.h"
#include "toolkit/win32/lite_window.h"
#include "toolkit/win32/panel.h"
#include "toolkit/win32/picture_quad.h"

namespace zel {
namespace {

// A top-level window that lays out the pictures and the panel when it is created. When the user
// clicks inside a button's area, it flashes that area.
class DemoWindow : public TLiteWindow {
 public:
  DemoWindow() {
    Bind(WM_LBUTTONUP, &DemoWindow::OnClick);
    Bind(WM_CLOSE, &DemoWindow::OnClose);
  }
  ~DemoWindow() override {
    delete panel_;
    DeleteObject(font_);
  }
  void CreateParams() override {
    TLiteWindow::CreateParams();
    Caption = L"Zelmora - toolkit";
    Left = 20;
    Top = 20;
    Width = 640;
    Height = 420;
    WndClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  }
  void CreateControls() override {
    const HINSTANCE inst = GetModuleHandleW(nullptr);
    // A negative height asks for a character height of 13 pixels. The panel and its three controls
    // share this font, and the destructor deletes it.
    font_ = CreateFontW(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, PROOF_QUALITY, 0,
                        L"Tahoma");
    pictures_.Show({.parent = Handle, .instance = inst, .bitmap = L"LOGOTYPE", .x = 10, .y = 10});
    const wchar_t* buttons[] = {L"OKBTN", L"CNBTN", L"HLBTN"};
    // Each button sits 90 pixels right of the one before, so the third is at 270 + 2 * 90 = 450.
    // Its quad repeats that position, so clicks are tested against the area drawn.
    for (int i = 0; i < 3; ++i) {
      pictures_.Show(
          {.parent = Handle, .instance = inst, .bitmap = buttons[i], .x = 270 + i * 90, .y = 12});
      quads_.push_back(MyQuad{i, 270 + i * 90, 12, 81, 25, true, buttons[i]});
    }
    const wchar_t* tiles[] = {L"MITEMMUTE", L"MITEMNOACT", L"MITEMFIXATION", L"MITEMTRACK",
                              L"MITEMMASKS", L"MITEMSALE", L"MITEMNOTEBOOK", L"MITEMTOOL",
                              L"MITEMFLASH", L"MITEMMASK", L"MITEMFIRM", L"MITEMCLOCK"};
    // Twelve tiles 51 pixels apart start at x 10 through 10 + 11 * 51 = 571.
    for (int i = 0; i < 12; ++i)
      pictures_.Show(
          {.parent = Handle, .instance = inst, .bitmap = tiles[i], .x = 10 + i * 51, .y = 84});
    struct Picture {
      const wchar_t* name;
      int x, y;
      bool edge;
    };
    for (const Picture& p : {Picture{L"KNOPKI", 10, 146, true}, Picture{L"KNOPKIYEAR", 270, 146, false},
                             Picture{L"KNOPKIOTHER", 270, 180, false},
                             Picture{L"MENUFLASH", 450, 146, true}, Picture{L"PIROG", 450, 190, false},
                             Picture{L"NEBOSRJOB", 520, 190, false}})
      pictures_.Show(
          {.parent = Handle, .instance = inst, .bitmap = p.name, .x = p.x, .y = p.y, .edge = p.edge});

    // The window owns the panel and deletes it in its destructor. Create needs the window's
    // Handle, so this can only run once the window exists.
    panel_ = new MyPanel(true, RGB(255, 255, 150), 90, 340, 226, 270, inst, Edition::Russian);
    panel_->Create(Handle);
    panel_->SetPanelFont(font_, RGB(0, 0, 110));
    HWND text = CreateStaticText({.parent = panel_->Handle,
                                  .rect = {8, 8, 320, 20},
                                  .text = L"Панель: свой цвет и шрифт / a panel"});
    HWND check = CreateCheckButton(
        {.parent = panel_->Handle, .rect = {8, 34, 200, 20}, .text = L"Без звука / mute"});
    HWND edit = CreateEdit({.parent = panel_->Handle,
                            .rect = {8, 60, 200, 22},
                            .text = L"Zelmora",
                            .edge = true,
                            .textLimit = 50});
    // WM_SETFONT with lParam 0 sets the font without a redraw. Controls don't own the font, so
    // font_ must outlive them.
    for (HWND control : {text, check, edit}) SendMessageW(control, WM_SETFONT, (WPARAM)font_, 0);
    SetCheckButton(check, true);
  }

 private:
  // The point comes from lParam's low and high words, in client coordinates. Only the first
  // enabled quad containing it flashes.
  void OnClick(TMessage& m) {
    for (const MyQuad& quad : quads_) {
      if (quad.Enabled && QuadHit(quad, m.LParamLo(), m.LParamHi())) {
        FlashArea(Handle, quad);
        break;
      }
    }
  }
  // Queues the quit that ends main's message loop; Destroy then removes the window.
  void OnClose(TMessage&) {
    PostQuitMessage(0);
    Destroy();
  }

  std::vector<MyQuad> quads_;
  TPictures pictures_;
  MyPanel* panel_ = nullptr;
  HFONT font_ = nullptr;
};

}  // namespace
}  // namespace zel

int main(int argc, char** argv) {
  // --seconds N closes the window by itself after N seconds.
  int seconds = 0;
  // i + 1 < argc makes sure a value follows. If --seconds appears twice, the last one wins. A
  // value that is not a number gives 0, which leaves the window open.
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--seconds") == 0) seconds = std::atoi(argv[i + 1]);
  auto* demo = new zel::DemoWindow;
  demo->Create(nullptr);
  // A timer with no window reaches the loop with a null hwnd, which tells it apart from window
  // timers.
  if (seconds > 0) SetTimer(nullptr, 0, seconds * 1000, nullptr);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // The tick becomes WM_CLOSE, so a timed close takes the same path as the user closing the
    // window.
    if (message.message == WM_TIMER && !message.hwnd) {
      PostMessageW(demo->Handle, WM_CLOSE, 0, 0);
      continue;
    }
    if (zel::OfferKeyToTopLevel(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
