/*
 * Shows one help topic file at a time. OpenHelp creates or raises the single help window and posts
 * it the topic number. OnShowTopic turns that number into a file of the help folder, and
 * ReadHelpFile lists the file's titles; it then reads the file again on each change of selection
 * to show the chosen title's text. The close button, Esc, Enter's release and the window's close
 * each destroy the window. The other button starts the outside help through the shell and falls
 * back to the home page links. ShellOpen and HomePageFallback are also used by the settings
 * window.
 */
#include "setup/win32/help_window.h"

#include <windows.h>
#include <shellapi.h>

#include "resources/texts.h"
#include "core/win32/win_app.h"
#include "setup/help_topics.h"
#include "toolkit/codepage.h"
#include "toolkit/whole_file.h"
#include "toolkit/win32/control_helpers.h"
#include "toolkit/win32/gdi_objects.h"
#include "toolkit/win32/single_window.h"
#include "toolkit/win32/win_text.h"

namespace zel {
namespace {

// Looks the member up in the current edition's texts and widens it for the window functions.
std::wstring Text(std::string Texts::*text) { return Wide(TextsOf(kProgramEdition).*text); }

class MyHelpWindow : public TSingleWindow {
 public:
  explicit MyHelpWindow(TApp& app) : TSingleWindow(app.Help, app.Desktop), app_(app) {
    Bind(WM_CLOSE, &MyHelpWindow::OnClose);
    Bind(kMsgShowHelpTopic, &MyHelpWindow::OnShowTopic);
    BindCommand(&MyHelpWindow::OnCommand);
    Bind(WM_CTLCOLORLISTBOX, &MyHelpWindow::OnColorList);
    Bind(WM_CTLCOLORSTATIC, &MyHelpWindow::OnColorStatic);
    BindKey(WM_KEYDOWN, &MyHelpWindow::OnKeyDown);
    BindKey(WM_KEYUP, &MyHelpWindow::OnKeyUp);
  }

  void CreateParams() override {
    TSingleWindow::CreateParams();
    Width = 520;
    // The height is the 400-pixel client plus the caption. The left edge centers the 520-pixel
    // width, since 260 is half of it.
    Height = GetSystemMetrics(SM_CYCAPTION) + 400;
    Top = app_.ScreenHeight / 2 - Height / 2;
    Left = app_.ScreenWidth / 2 - 260;
    Caption = Text(&Texts::HelpCaption);
    Style = 0x100A0000;
    ExStyle = WS_EX_APPWINDOW;
    WndClass.hInstance = app_.Instance;
    WndClass.hIcon = app_.Icons[5];
    // This is the text view's background brush, in the same colour OnColorStatic paints behind its
    // text.
    TextBrush.Reset(CreateSolidBrush(RGB(255, 255, 240)));
  }

  void CreateControls() override {
    TopicList = CreateListBox(
        {.parent = Handle, .rect = {0, 0, 516, 120}, .sunken = true, .noIntegralHeight = true});
    TextView = CreateEdit({.parent = Handle,
                           .rect = {0, 121, 516, 234},
                           .readOnly = true,
                           .multiLine = true,
                           .edge = true});
    CloseButton = CreatePushButton({.parent = Handle,
                                    .rect = {350, 360, 160, 30},
                                    .text = Text(&Texts::HelpCloseText),
                                    .edge = true});
    WebHelpButton = CreatePushButton({.parent = Handle,
                                      .rect = {4, 360, 160, 30},
                                      .text = Text(&Texts::HelpOnlineText),
                                      .edge = true});
    // The English edition's controls keep the system font.
    if (!kEnglish) {
      // Sets a 16-pixel row height to go with the list font that is set just below.
      SendMessageW(TopicList, LB_SETITEMHEIGHT, 0, 16);
      for (HWND control : {TopicList, TextView, CloseButton, WebHelpButton})
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(app_.ListFont.Get()), TRUE);
    }
  }

 private:
  // Tab moves between the list and the text; Enter (at its release) and Esc
  // close. All three are kept from the controls.
  LRESULT OnKeyDown(const TKeyData& key) {
    switch (key.CharCode) {
      case VK_TAB:
      case VK_RETURN:
        // Returning 1 keeps the press from the control with the focus; the action waits for the
        // release.
        return 1;
      case VK_ESCAPE:
        CloseHelp();
        return 1;
      default:
        return 0;
    }
  }

  LRESULT OnKeyUp(const TKeyData& key) {
    switch (key.CharCode) {
      case VK_TAB:
        // Any focus other than the list goes to the list, including the focus on a button.
        SetFocus(GetFocus() == TopicList ? TextView : TopicList);
        return 1;
      case VK_RETURN:
        CloseHelp();
        return 0;
      default:
        return 0;
    }
  }

  void CloseHelp() { Destroy(); }

  void OnClose(TMessage&) { CloseHelp(); }

  void OnShowTopic(TMessage& m) {
    // Topic numbers outside 0..7 are dropped, and the window stays as it was.
    if (m.LParam < 0 || m.LParam > 7) return;
    // The path is kept so that each selection change reads the same file again.
    HelpFile = app_.Core.Paths.HelpDir + HelpTopicFile(static_cast<int>(m.LParam));
    ReadHelpFile(0);
    SetFocus(TopicList);
  }

  // Mode 0 lists the file's titles; mode 1 shows the chosen title's text.
  void ReadHelpFile(int mode) {
    std::string bytes;
    // A file that cannot be read leaves the list and the text as they are.
    if (!ReadFileBytes(app_.Seam, HelpFile, bytes)) return;
    const std::vector<std::string> lines = HelpLines(bytes);
    if (mode == 0) {
      ListClear(TopicList);
      SetControlText(TextView, L"");
      for (const std::string& title : HelpTitles(lines)) ListAdd(TopicList, Wide(title));
      return;
    }
    const int selected = ListSelectedIndex(TopicList);
    if (selected < 0) return;
    // The item's text is turned back into the edition's code page, so it matches the title as the
    // file stores it.
    const std::string title = PageFromWide(kProgramEdition, ListItemText(TopicList, selected));
    SetControlText(TextView, Wide(HelpTopicText(lines, title)));
  }

  void OnCommand(const TCommandArgs& command) {
    // Commands that carry no control handle are ignored.
    if (!command.Control) return;
    if (command.Control == CloseButton) {
      CloseHelp();
    } else if (command.Control == WebHelpButton) {
      OpenOutsideHelp();
    } else if (command.Control == TopicList && command.Code == LBN_SELCHANGE) {
      ReadHelpFile(1);
    }
  }

  void OpenOutsideHelp() {
    const std::string& dir = app_.Core.Paths.HelpDir;
    HWND owner = app_.Main.Handle;
    // The English edition opens the link file normally. The other edition opens the local index
    // page, maximized.
    const bool opened = kEnglish ? ShellOpen(owner, dir + "onlhelp.url", SW_SHOWNORMAL)
                                 : ShellOpen(owner, dir + "index.htm", SW_SHOWMAXIMIZED);
    // When that fails, the help folder's home page link is tried, and then the built-in address.
    if (!opened) HomePageFallback(owner, dir);
  }

  void OnColorList(TMessage& m) {
    // The default handler's result stays as the answer; only the text colour changes, to red.
    DefaultHandler(m);
    SetTextColor(m.WParamDc(), RGB(210, 0, 0));
  }

  void OnColorStatic(TMessage& m) {
    SetBkColor(m.WParamDc(), RGB(255, 255, 240));
    SetTextColor(m.WParamDc(), RGB(0, 0, 255));
    // A read-only edit gets its colours through WM_CTLCOLORSTATIC, so this brush fills the
    // background of the topic text.
    m.Result = reinterpret_cast<LRESULT>(TextBrush.Get());
  }

  TApp& app_;
  HWND TopicList = nullptr, TextView = nullptr, CloseButton = nullptr, WebHelpButton = nullptr;
  std::string HelpFile;
  TBrush TextBrush;
};

}  // namespace

void OpenHelp(TApp& app, int topic) {
  // Creates the window or returns the open one. The topic is posted, so it is handled once the
  // message loop reaches it.
  auto& window = OpenSingle<MyHelpWindow>(app.Help, app);
  PostMessageW(window.Handle, kMsgShowHelpTopic, 0, topic);
  RaiseWindow(window.Handle);
}

bool ShellOpen(HWND owner, const std::string& path, int show) {
  const auto r = reinterpret_cast<INT_PTR>(
      ShellExecuteW(owner, nullptr, WideFromUtf8(path).c_str(), nullptr, nullptr, show));
  // ShellExecuteW reports success with a value above 32; lower values are error codes.
  return r > 32;
}

void HomePageFallback(HWND owner, const std::string& helpDir) {
  if (!ShellOpen(owner, helpDir + "homep.url", SW_SHOWNORMAL))
    ShellOpen(owner, kHomePageAddress, SW_SHOWNORMAL);
}

}  // namespace zel
