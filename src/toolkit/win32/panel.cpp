/*
 * A child window that groups controls: it passes their WM_COMMAND (and, outside the English
 * edition, WM_CTLCOLORLISTBOX) on to Parent, and it answers the static and button colour messages
 * itself once SetPanelFont has given it a font. CreateParams turns the stored bounds, visibility
 * and colour into the window's creation fields.
 */
#include "toolkit/win32/panel.h"

namespace zel {

MyPanel::MyPanel(bool visible, COLORREF panelColour, int height, int width, int top, int left,
                 HINSTANCE instance, Edition edition)
    : PanelLeft(left),
      PanelTop(top),
      PanelWidth(width),
      PanelHeight(height),
      Instance(instance),
      Visible(visible),
      PanelColour(panelColour) {
  Bind(WM_COMMAND, &MyPanel::OnForward);
  if (edition != Edition::English) Bind(WM_CTLCOLORLISTBOX, &MyPanel::OnForward);
  Bind(WM_CTLCOLORSTATIC, &MyPanel::OnCtlColorStatic);
  Bind(WM_CTLCOLORBTN, &MyPanel::OnCtlColorBtn);
}

void MyPanel::SetPanelFont(HFONT font, COLORREF textColour) {
  PanelFont = font;
  TextColour = textColour;
}

void MyPanel::CreateParams() {
  TLiteWindow::CreateParams();
  Left = PanelLeft;
  Top = PanelTop;
  Width = PanelWidth;
  Height = PanelHeight;
  Caption.clear();
  Style = WS_CHILD | (Visible ? WS_VISIBLE : 0);
  ExStyle = 0x300;
  WndClass.hInstance = Instance;
  // A colour of 0 leaves brush_ null, so BackgroundBrush falls back to the system's button-face
  // brush.
  if (PanelColour != 0) brush_ = SetClassBackground(PanelColour);
}

HBRUSH MyPanel::BackgroundBrush() const {
  return brush_ ? brush_ : GetSysColorBrush(COLOR_BTNFACE);
}

void MyPanel::OnForward(TMessage& message) {
  // The parent's answer becomes the panel's answer, so the control sees what the parent returned.
  message.Result = SendMessageW(Parent, message.Msg, message.WParam, message.LParam);
}

void MyPanel::OnCtlColorStatic(TMessage& message) {
  // Until SetPanelFont gives a font, statics keep the default colouring of the former procedure or
  // DefWindowProc.
  if (!PanelFont) return DefaultHandler(message);
  HDC dc = message.WParamDc();
  SelectObject(dc, PanelFont);
  SetBkColor(dc, PanelColour);
  SetTextColor(dc, TextColour);
  message.Result = reinterpret_cast<LRESULT>(BackgroundBrush());
}

void MyPanel::OnCtlColorBtn(TMessage& message) {
  if (!PanelFont) return DefaultHandler(message);
  SelectObject(message.WParamDc(), PanelFont);
  message.Result = reinterpret_cast<LRESULT>(BackgroundBrush());
}

}  // namespace zel
