/*
 * Checks MyPanel as a child of a host window whose handler answers 77 to WM_COMMAND and
 * WM_CTLCOLORLISTBOX and counts them, so a 77 from the panel shows a message was passed up. The
 * tests cover the panel's style, size and parent, and that its class brush is deleted with it.
 * They also check which notifications it forwards for each Edition and how it answers colour
 * requests before and after SetPanelFont. Each test makes its panels with MakePanel and ends them
 * with Destroy.
 */
#include "toolkit/win32/panel.h"

#include <gtest/gtest.h>

#include "support/host_window.h"

namespace zel {
namespace {

// The panel's parent answers every message it is sent with 77.
class PanelOwner : public test::HostWindow {
 public:
  PanelOwner() {
    Bind(WM_COMMAND, &PanelOwner::Answer);
    Bind(WM_CTLCOLORLISTBOX, &PanelOwner::Answer);
  }
  // Counts both bound messages, not only WM_COMMAND.
  int commands = 0;

 private:
  void Answer(TMessage& m) {
    ++commands;
    m.Result = 77;
  }
};

class PanelTest : public test::HostWindowTest<PanelOwner> {
 protected:
  MyPanel* MakePanel(Edition edition, COLORREF colour, bool visible = true) {
    // From the size check below, 40 is the height and 60 the width.
    auto* panel = new MyPanel(visible, colour, 40, 60, 5, 6, GetModuleHandleW(nullptr), edition);
    panel->Create(Parent());
    return panel;
  }
};

TEST_F(PanelTest, IsAnEdgedChildAtItsPlace) {
  MyPanel* panel = MakePanel(Edition::Russian, RGB(1, 2, 3), false);
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(panel->Handle, GWL_STYLE));
  EXPECT_TRUE(style & WS_CHILD);
  EXPECT_FALSE(style & WS_VISIBLE);
  EXPECT_TRUE(GetWindowLongPtrW(panel->Handle, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
  RECT r{};
  GetWindowRect(panel->Handle, &r);
  EXPECT_EQ(r.right - r.left, 60);
  EXPECT_EQ(r.bottom - r.top, 40);
  EXPECT_EQ(GetParent(panel->Handle), Parent());
  LOGBRUSH brush{};
  GetObjectW(reinterpret_cast<HBRUSH>(GetClassLongPtrW(panel->Handle, GCLP_HBRBACKGROUND)),
             sizeof brush, &brush);
  EXPECT_EQ(brush.lbColor, RGB(1, 2, 3));
  // The class owns its brush: it goes with the class, and nothing else
  // deletes it.
  const auto classBrush = reinterpret_cast<HGDIOBJ>(GetClassLongPtrW(panel->Handle, GCLP_HBRBACKGROUND));
  panel->Destroy();
  // A type of 0 means the handle no longer names an object: destroying the panel deleted the class
  // brush.
  EXPECT_EQ(GetObjectType(classBrush), 0u);
}

TEST_F(PanelTest, PassesNotificationsToItsParentByEdition) {
  struct Case {
    Edition edition;
    bool forwardsListColours;
  } cases[] = {{Edition::Russian, true}, {Edition::English, false}};
  for (const auto& c : cases) {
    MyPanel* panel = MakePanel(c.edition, 0);
    HDC dc = CreateCompatibleDC(nullptr);
    // WM_COMMAND reaches the parent in every edition.
    EXPECT_EQ(SendMessageW(panel->Handle, WM_COMMAND, 1, 0), 77);
    const LRESULT listColour =
        SendMessageW(panel->Handle, WM_CTLCOLORLISTBOX, reinterpret_cast<WPARAM>(dc), 0);
    // Only the Russian edition passes list-box colour requests up; the English one answers them
    // itself.
    EXPECT_EQ(listColour == 77, c.forwardsListColours);
    DeleteDC(dc);
    panel->Destroy();
  }
}

TEST_F(PanelTest, ColoursItsStaticsAndButtonsOnceItHasAFont) {
  MyPanel* panel = MakePanel(Edition::Russian, RGB(200, 220, 240));
  HDC dc = CreateCompatibleDC(nullptr);
  const auto dcParam = reinterpret_cast<WPARAM>(dc);
  const auto panelBrush = static_cast<LRESULT>(GetClassLongPtrW(panel->Handle, GCLP_HBRBACKGROUND));
  // Before a font is set, a static's colour request is not answered with the panel's brush.
  EXPECT_NE(SendMessageW(panel->Handle, WM_CTLCOLORSTATIC, dcParam, 0), panelBrush);

  HFONT font = CreateFontW(-12, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Tahoma");
  panel->SetPanelFont(font, RGB(10, 20, 30));
  // After SetPanelFont the panel answers with its class brush and prepares the DC: the given text
  // colour, its own colour as background, and the font selected.
  EXPECT_EQ(SendMessageW(panel->Handle, WM_CTLCOLORSTATIC, dcParam, 0), panelBrush);
  EXPECT_EQ(GetTextColor(dc), RGB(10, 20, 30));
  EXPECT_EQ(GetBkColor(dc), RGB(200, 220, 240));
  EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), font);
  EXPECT_EQ(SendMessageW(panel->Handle, WM_CTLCOLORBTN, dcParam, 0), panelBrush);
  DeleteDC(dc);
  panel->Destroy();
  // The font is deleted only after the DC and the panel that used it are gone.
  DeleteObject(font);
}

}  // namespace
}  // namespace zel
