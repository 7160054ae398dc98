/*
 * Builds the settings window: a page list on the left and ten panels on the right, shown one at a
 * time by index. The index comes either from the list's selection or, for the uninstall panel,
 * from the uninstall question. CreateControls makes every panel's controls, loads the check boxes
 * from the tuning records and starts the focus cycle. OnCommand then routes each control's
 * notification through RunControl to a handler. A handler may write the tuning, copy or delete
 * library files, or call the application's hooks. Keys go through SettingsKeyFor, and a one-second
 * timer keeps the last sync's line current until CloseSettings.
 */
#include "setup/win32/settings_window.h"

#include <array>
#include <memory>
#include <string>

#include "calsync/win32/sync_thread.h"

#include "core/hotkey_entries.h"
#include "core/uninstall_batch.h"
#include "core/win32/autostart.h"
#include "core/win32/win_app.h"
#include "resources/texts.h"
#include "setup/help_topics.h"
#include "setup/library_files.h"
#include "setup/settings_model.h"
#include "setup/win32/help_window.h"
#include "toolkit/file_utils.h"
#include "toolkit/text_utils.h"
#include "toolkit/win32/control_helpers.h"
#include "toolkit/win32/file_dialog.h"
#include "toolkit/win32/icon_library.h"
#include "toolkit/win32/input_box.h"
#include "toolkit/win32/panel.h"
#include "toolkit/win32/single_window.h"
#include "toolkit/win32/win_text.h"

namespace zel {
namespace {

// These panel indexes lie past pages 0..7: the sync page and the uninstall panel. ShowPage reaches
// them like any other page.
constexpr int kSyncPage = 8;
constexpr int kUninstallPanel = 9;
// The last sync's line is read again this often while the window is open.
constexpr UINT kResultTimerMs = 1000;
// The timer id, set in CreateSyncPage and killed in CloseSettings.
constexpr UINT_PTR kResultTimer = 1;
// Every panel shares these bounds and sits right of the page list, which starts at 5 and is 220
// pixels wide.
constexpr int kPanelLeft = 230, kPanelTop = 5, kPanelWidth = 365, kPanelHeight = 290;
// The width of a control across the page.
constexpr int kInner = kPanelWidth - 24;
// The height of a row of push buttons.
constexpr int kRow = 28;

// The texts of the edition this program is built for.
const Texts& T() { return TextsOf(kProgramEdition); }

// The folder's files of one kind, by name (UTF-8), in the order found.
std::vector<std::string> FilesIn(OsSeam& os, const std::string& folder, const char* mask) {
  std::vector<std::string> names;
  TSearchRec rec;
  // StartSearch and NextMatch answer 0 while a match is found. Directories are skipped, and
  // EndSearch runs even when nothing matched.
  for (int rc = StartSearch(os, folder + mask, kAttrArchive | kAttrHidden | kAttrReadOnly, rec);
       rc == 0; rc = NextMatch(rec))
    if (!(rec.Attributes & kAttrDirectory)) names.push_back(rec.Name);
  EndSearch(rec);
  return names;
}

class MySetupWindow : public TSingleWindow {
 public:
  explicit MySetupWindow(TApp& app) : TSingleWindow(app.Settings, app.Desktop), app_(app) {
    BindCommand(&MySetupWindow::OnCommand);
    Bind(WM_CLOSE, &MySetupWindow::OnClose);
    Bind(WM_CTLCOLORLISTBOX, &MySetupWindow::OnColorList);
    Bind(WM_CTLCOLORBTN, &MySetupWindow::OnColorButton);
    Bind(WM_TIMER, &MySetupWindow::OnTimer);
    BindKey(WM_KEYDOWN, &MySetupWindow::OnKeyDown);
    BindKey(WM_KEYUP, &MySetupWindow::OnKeyUp);
  }

  void CreateParams() override {
    TSingleWindow::CreateParams();
    Width = 600;
    // The height is a 335-pixel client plus the caption. The left edge centers the 600-pixel
    // width.
    Height = 335 + GetSystemMetrics(SM_CYCAPTION);
    Left = app_.ScreenWidth / 2 - 300;
    Top = app_.ScreenHeight / 2 - Height / 2;
    Style = WS_VISIBLE | WS_SYSMENU | WS_MINIMIZEBOX;
    ExStyle = WS_EX_APPWINDOW;
    Caption = Wide(T().SettingsCaption);
    WndClass.hInstance = app_.Instance;
    WndClass.hIcon = app_.Icons[0];
  }

  void CreateControls() override {
    // English uses a 10-pixel MS Sans Serif; the other edition uses an 11-pixel Arial with the
    // Russian character set. Only page 0 uses this font (see Styled).
    Font.Reset(kEnglish ? CreateFontW(-10, 0, 0, 0, 400, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0,
                                      L"MS Sans Serif")
                        : CreateFontW(-11, 0, 0, 0, 500, 0, 0, 0, RUSSIAN_CHARSET, 0, 0, 0, 0,
                                      L"Arial"));
    Pages = CreateListBox({.parent = Handle, .instance = app_.Instance, .rect = {5, 5, 220, 290},
                           .sunken = true, .noIntegralHeight = true});
    Courier(Pages);
    for (const std::string& name : T().SettingsPages) ListAdd(Pages, Wide(name));
    // All ten panels, 0 through kUninstallPanel, share one geometry and are created before the
    // pages fill them.
    for (int p = 0; p <= kUninstallPanel; ++p) {
      Panels[p] = std::make_unique<MyPanel>(p == 0, 0, kPanelHeight, kPanelWidth, kPanelTop,
                                            kPanelLeft, app_.Instance, kProgramEdition);
      Panels[p]->Create(Handle);
    }
    CreateAboutPage(Panel(0));
    CreateInstallPage(Panel(1));
    CreateMusicPage(Panel(2));
    CreateSoundPage(Panel(3));
    CreateShutdownPage(Panel(4));
    CreateHotkeyPage(Panel(5));
    CreateIconPage(Panel(6));
    CreateOtherPage(Panel(7));
    CreateSyncPage(Panel(kSyncPage));
    CreateUninstallPanel(Panel(kUninstallPanel));
    HelpButton = Button(Handle, {kPanelLeft, 300, 40, 28}, L"?");
    CloseButton = Button(Handle, {495, 300, 100, 28}, Wide(T().HelpCloseText));

    // Page 0 is selected and shown first. Then the boxes take their states from the tuning
    // records, and both library lists are filled.
    ListSelectIndex(Pages, 0);
    ShowPage(0);
    for (SettingsFlag flag : kSettingsFlags) SetCheckButton(FlagBox(flag), FlagOn(flag));
    FillLibraries();
    FillIconLibraries();
    // Starting at kFocusChooseIcons, one step lands on the page list, which is the next position
    // in the cycle.
    FocusPosition = kSettingsFocusStart;
    FocusNext();
  }

  ~MySetupWindow() override = default;

 private:
  // ---- building

  HWND Panel(int p) const { return Panels[p]->Handle; }

  void Courier(HWND control) {
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(app_.ListFont.Get()), FALSE);
  }
  // Page 0 uses the window's own font, the other pages the Courier font.
  HWND Styled(HWND control, HWND panel) {
    if (panel == Panel(0))
      SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(Font.Get()), FALSE);
    else
      Courier(control);
    return control;
  }
  HWND Button(HWND panel, TRect rect, const std::wstring& text) {
    return Styled(CreatePushButton({.parent = panel, .instance = app_.Instance, .rect = rect,
                                    .text = text}),
                  panel);
  }
  HWND Box(HWND panel, TRect rect, const std::string& text) {
    return Styled(CreateCheckButton({.parent = panel, .instance = app_.Instance, .rect = rect,
                                     .text = Wide(text)}),
                  panel);
  }
  HWND Label(HWND panel, TRect rect, const std::wstring& text) {
    return Styled(CreateStaticText({.parent = panel, .instance = app_.Instance, .rect = rect,
                                    .text = text}),
                  panel);
  }
  HWND List(HWND panel, TRect rect) {
    return Styled(CreateListBox({.parent = panel, .instance = app_.Instance, .rect = rect,
                                 .sunken = true, .noIntegralHeight = true}),
                  panel);
  }

  void CreateAboutPage(HWND p) {
    CreateBitmapStatic({.parent = p, .instance = app_.Instance, .bitmap = L"LOGOTYPE", .x = 60,
                        .y = 24});
    Label(p, {10, 110, kInner, 20}, Wide(T().SettingsVersion));
    HomePageButton = Button(p, {40, 160, 276, kRow}, Wide(T().AboutButtons[0]));
    MailButton = Button(p, {40, 196, 276, kRow}, Wide(T().AboutButtons[1]));
  }

  void CreateInstallPage(HWND p) {
    AutostartOn = Button(p, {20, 30, kInner - 20, kRow}, Wide(T().InstallButtons[0]));
    AutostartOff = Button(p, {20, 66, kInner - 20, kRow}, Wide(T().InstallButtons[1]));
    UninstallButton = Button(p, {20, 130, kInner - 20, kRow}, Wide(T().InstallButtons[2]));
  }

  void CreateMusicPage(HWND p) {
    Flags[0] = Box(p, {10, 8, kInner, 22}, T().PlaySyncText);
    // The rows of Libraries follow LibraryNames. Melodies shows the ten names of the chosen
    // library.
    Libraries = List(p, {10, 36, 150, 200});
    Melodies = List(p, {166, 36, 185, 200});
    PlayButton = Button(p, {10, 246, 40, kRow}, L">");
    StopButton = Button(p, {54, 246, 40, kRow}, L"#");
    AddLibraryButton = Button(p, {98, 246, 40, kRow}, L"+");
    DeleteLibraryButton = Button(p, {142, 246, 40, kRow}, L"-");
    ChooseMusicButton = Button(p, {190, 246, 161, kRow}, Wide(T().ChooseLibraryText));
  }

  void CreateSoundPage(HWND p) {
    Flags[1] = Box(p, {10, 8, kInner, 22}, T().PlaySyncText);
    PurgeButton = Button(p, {10, 50, kInner, kRow}, Wide(T().PurgeSoundsText));
  }

  void CreateShutdownPage(HWND p) {
    // Flags[2..4] stand for ForceReboot, ForceShutdown and PowerOff, by their places in
    // kSettingsFlags.
    for (int i = 0; i < 3; ++i) Flags[2 + i] = Box(p, {10, 8 + 30 * i, kInner, 22}, T().ShutdownBoxes[i]);
  }

  void CreateHotkeyPage(HWND p) {
    HotkeyList = List(p, {10, 8, 190, 230});
    for (int id = 0; id < kHotkeyCommands; ++id)
      ListAdd(HotkeyList, Wide(HotkeyCommandName(kProgramEdition, id)));
    KeyCombo = Styled(CreateComboBox({.parent = p, .instance = app_.Instance,
                                      .rect = {208, 8, 143, 230}, .dropDownList = true}),
                      p);
    // There is one item per key code, 0..255, so a combo index equals the key code that an entry
    // stores.
    for (int code = 0; code < 256; ++code) ComboAdd(KeyCombo, Wide(KeyName(code)));
    const char* modifiers[] = {"Shift", "Ctrl", "Alt"};
    for (int i = 0; i < 3; ++i) ModifierBoxes[i] = Box(p, {208, 48 + 28 * i, 143, 22}, modifiers[i]);
    HotkeyOnBox = Box(p, {208, 140, 143, 22}, T().HotkeyOnText);
    ApplyButton = Button(p, {208, 210, 143, kRow}, Wide(T().ApplyHotkeysText));
    // These controls stay disabled until a command is chosen in the list (LoadHotkeyEntry). While
    // disabled, they are also out of the focus cycle.
    for (HWND control : HotkeyControls()) EnableControl(control, false);
  }

  // The six hotkey controls that are enabled together once a command is chosen.
  std::array<HWND, 6> HotkeyControls() const {
    return {KeyCombo, ModifierBoxes[0], ModifierBoxes[1], ModifierBoxes[2], HotkeyOnBox, ApplyButton};
  }

  void CreateIconPage(HWND p) {
    IconLibraries = List(p, {10, 8, 220, 230});
    ChooseIconsButton = Button(p, {238, 8, 113, kRow}, Wide(T().ChooseLibraryText));
  }

  void CreateOtherPage(HWND p) {
    Label(p, {10, 8, kInner, 18}, Wide(T().DefaultActionText));
    DefaultAction = Styled(CreateComboBox({.parent = p, .instance = app_.Instance,
                                           .rect = {10, 28, kInner, 300}, .dropDownList = true}),
                           p);
    // Melody names come first and action names after them, so the tuning's DefaultAction indexes
    // this combined list.
    FillDefaultActions();
    Flags[5] = Box(p, {10, 70, kInner, 22}, T().TwelveHourText);
    Flags[6] = Box(p, {10, 98, kInner, 22}, T().SundayFirstText);
    // The English edition stops here. Its clock format and bar width handles stay null, so no
    // command can match them.
    if (kEnglish) return;
    Label(p, {4, 140, 170, 18}, Wide(T().ClockFormatLabel));
    ClockFormatButton = Button(p, {178, 135, 173, kRow}, Wide(app_.Core.ClockFormat));
    Label(p, {4, 180, 170, 18}, Wide(T().BarWidthLabel));
    WiderButton = Button(p, {178, 175, 40, kRow}, L"+");
    NarrowerButton = Button(p, {222, 175, 40, kRow}, L"-");
    // Shows dashes until StepBarWidth first writes a width.
    WidthLabel = Label(p, {266, 180, 85, 18}, L"----");
  }

  HWND LineEdit(HWND p, TRect rect, const std::wstring& text, bool password) {
    HWND edit = Styled(CreateEdit({.parent = p, .instance = app_.Instance, .rect = rect,
                                   .text = text, .edge = true}),
                       p);
    // One line: no scroll bar.
    SetWindowLongPtrW(edit, GWL_STYLE, GetWindowLongPtrW(edit, GWL_STYLE) & ~WS_VSCROLL);
    // SWP_FRAMECHANGED makes the changed style take effect.
    SetWindowPos(edit, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    if (password) SendMessageW(edit, EM_SETPASSWORDCHAR, L'*', 0);
    return edit;
  }

  // The calendar sync: the password is shown empty; an empty field keeps
  // the one the Credential Manager holds.
  void CreateSyncPage(HWND p) {
    const auto& l = T().SyncLabels;
    // The current settings fill the fields. The password field starts empty and never shows the
    // stored password.
    const TSyncSettings s = SyncSettingsNow();
    Label(p, {10, 8, kInner, 18}, Wide(l[0]));
    SyncAddress = LineEdit(p, {10, 28, kInner, 24}, WideFromUtf8(s.Url), false);
    Label(p, {10, 64, 120, 18}, Wide(l[1]));
    SyncUser = LineEdit(p, {130, 60, kInner - 120, 24}, WideFromUtf8(s.User), false);
    Label(p, {10, 96, 120, 18}, Wide(l[2]));
    SyncPassword = LineEdit(p, {130, 92, kInner - 120, 24}, L"", true);
    Label(p, {10, 128, 170, 18}, Wide(l[3]));
    SyncInterval = Styled(CreateComboBox({.parent = p, .instance = app_.Instance,
                                          .rect = {190, 124, kInner - 180, 200},
                                          .dropDownList = true}),
                          p);
    for (int i = 0; i < static_cast<int>(std::size(kSyncIntervals)); ++i) {
      ComboAdd(SyncInterval, std::to_wstring(kSyncIntervals[i]));
      // An interval that is not in kSyncIntervals leaves nothing selected, and SaveSyncPage then
      // falls back to kDefaultSyncInterval.
      if (kSyncIntervals[i] == s.IntervalMinutes) ComboSelectIndex(SyncInterval, i);
    }
    SyncSave = Button(p, {10, 160, 165, kRow}, Wide(l[4]));
    SyncNowButton = Button(p, {186, 160, 165, kRow}, Wide(l[5]));
    Label(p, {10, 200, kInner, 18}, Wide(l[6]));
    SyncResult = Label(p, {10, 220, kInner, 60}, Wide(LastSyncResult()));
    // The timer starts here and runs until CloseSettings kills it.
    SetTimer(Handle, kResultTimer, kResultTimerMs, nullptr);
  }

  void CreateUninstallPanel(HWND p) {
    for (int i = 0; i < 7; ++i)
      UninstallBoxes[i] = Box(p, {10, 8 + 28 * i, kInner, 22}, T().UninstallBoxes[i]);
    UninstallRun = Button(p, {10, 214, kInner, kRow}, Wide(T().UninstallRunText));
  }

  // The list is built when the window opens and again after a new music library is chosen, since
  // its first entries are the current melody names.
  void FillDefaultActions() {
    ComboClear(DefaultAction);
    for (const std::string& name : app_.MelodyNames) ComboAdd(DefaultAction, Wide(name));
    for (const std::string& name : T().ActionNames) ComboAdd(DefaultAction, Wide(name));
    // The value indexes the combined list built above.
    ComboSelectIndex(DefaultAction, app_.Core.Tuning.DefaultAction);
  }

  // ---- pages and the focus

  void ShowPage(int page) {
    for (int p = 0; p <= kUninstallPanel; ++p)
      if (p != page) ShowWindow(Panel(p), SW_HIDE);
    ShowWindow(Panel(page), SW_SHOW);
  }

  // Maps a cycle position to its control. The cycle follows the order of SettingsFocus, not the
  // screen, so on the shutdown page the shutdown box comes before the reboot box.
  HWND FocusControl(int position) const {
    switch (position) {
      case kFocusDefaultAction: return DefaultAction;
      case kFocusHomePage: return HomePageButton;
      case kFocusMail: return MailButton;
      case kFocusPurgeSounds: return PurgeButton;
      case kFocusAutostartOn: return AutostartOn;
      case kFocusAutostartOff: return AutostartOff;
      case kFocusUninstall: return UninstallButton;
      case kFocusUninstallRun: return UninstallRun;
      case kFocusMelodyLibraries: return Libraries;
      case kFocusMelodies: return Melodies;
      case kFocusMelodySync: return Flags[0];
      case kFocusPlayMelody: return PlayButton;
      case kFocusStopSounds: return StopButton;
      case kFocusAddLibrary: return AddLibraryButton;
      case kFocusDeleteLibrary: return DeleteLibraryButton;
      case kFocusChooseMusic: return ChooseMusicButton;
      case kFocusSoundSync: return Flags[1];
      case kFocusForceShutdown: return Flags[3];
      case kFocusForceReboot: return Flags[2];
      case kFocusPowerOff: return Flags[4];
      case kFocusHotkeyCommands: return HotkeyList;
      case kFocusHotkeyKey: return KeyCombo;
      case kFocusHotkeyShift: return ModifierBoxes[0];
      case kFocusHotkeyCtrl: return ModifierBoxes[1];
      case kFocusHotkeyAlt: return ModifierBoxes[2];
      case kFocusHotkeyOn: return HotkeyOnBox;
      case kFocusApplyHotkeys: return ApplyButton;
      case kFocusIconLibraries: return IconLibraries;
      case kFocusChooseIcons: return ChooseIconsButton;
      case kFocusPages: return Pages;
      case kFocusTwelveHour: return Flags[5];
      case kFocusSundayFirst: return Flags[6];
      case kFocusSyncAddress: return SyncAddress;
      case kFocusSyncUser: return SyncUser;
      case kFocusSyncPassword: return SyncPassword;
      case kFocusSyncInterval: return SyncInterval;
      case kFocusSyncSave: return SyncSave;
      case kFocusSyncNow: return SyncNowButton;
      default: break;
    }
    // The positions from kFocusUninstallBox up to kFocusUninstallRun map to the seven uninstall
    // boxes. kFocusNoControl and any other gap give null, and the cycle skips them.
    if (position >= kFocusUninstallBox && position < kFocusUninstallRun)
      return UninstallBoxes[position - kFocusUninstallBox];
    return nullptr;
  }

  void FocusNext() {
    // Busy is raised while the focus moves, so commands that arrive during SetFocus are dropped in
    // the Russian edition. The old value is then restored rather than cleared.
    const bool wasBusy = Busy;
    Busy = true;
    FocusPosition = SettingsFocusNext(FocusPosition, [this](int position) {
      HWND control = FocusControl(position);
      // A control counts only when it exists, is visible (with its panel shown) and is enabled. So
      // Tab stays among the current page and the page list.
      return control && IsWindowVisible(control) && IsWindowEnabled(control);
    });
    if (HWND control = FocusControl(FocusPosition)) SetFocus(control);
    Busy = wasBusy;
  }

  // ---- the settings' own boxes

  HWND FlagBox(SettingsFlag flag) const { return Flags[static_cast<int>(flag)]; }
  bool FlagOn(SettingsFlag flag) {
    return FlagField(app_.Core.Tuning, app_.Core.SysTuning, flag) != 0;
  }

  bool ToggleOwnBox(HWND control) {
    for (SettingsFlag flag : kSettingsFlags) {
      if (FlagBox(flag) != control) continue;
      // ToggleFlag writes 255 or 0 into the tuning field, and the box shows the new state.
      SetCheckButton(control, ToggleFlag(app_.Core.Tuning, app_.Core.SysTuning, flag));
      // The clock bar's hours follow the 12-hour box at its next second.
      if (flag == SettingsFlag::TwelveHour) InvalidateRect(app_.Main.OpenHandle(), nullptr, FALSE);
      return true;
    }
    // The uninstall boxes hold no field: RunUninstall reads their states from the controls.
    for (HWND box : UninstallBoxes) {
      if (box != control) continue;
      SetCheckButton(box, !CheckButtonOn(box));
      return true;
    }
    return false;
  }

  // ---- commands

  void OnCommand(const TCommandArgs& c) {
    if (!c.Control) return;
    // The Russian edition ignores what arrives while a command runs (its
    // message boxes let other clicks through).
    if (!kEnglish && Busy) return;
    Busy = true;
    RunControl(c);
    Busy = false;
  }

  void RunControl(const TCommandArgs& c) {
    const HWND w = c.Control;
    if (w == Pages) {
      // Selecting a page shows its panel; a cleared selection (-1) changes nothing.
      if (c.Code == LBN_SELCHANGE && ListSelectedIndex(Pages) >= 0) ShowPage(ListSelectedIndex(Pages));
      // List notifications other than a selection change are ignored.
      return;
    }
    if (w == HotkeyList) {
      if (c.Code == LBN_SELCHANGE) LoadHotkeyEntry();
      return;
    }
    if (w == Libraries) {
      if (c.Code == LBN_SELCHANGE) ShowMelodyNames();
      return;
    }
    if (w == KeyCombo) {
      // Only the key combo's selection change stores the entry here; the boxes store it through
      // ToggleHotkeyBox.
      if (c.Code == CBN_SELCHANGE) StoreHotkeyEntry();
      return;
    }
    if (w == DefaultAction) {
      if (c.Code == CBN_SELCHANGE && ComboSelectedIndex(DefaultAction) >= 0)
        app_.Core.Tuning.DefaultAction = static_cast<std::uint8_t>(ComboSelectedIndex(DefaultAction));
      return;
    }
    // Every remaining control is a button or a box, and each acts only on a click.
    if (c.Code != BN_CLICKED) return;
    // The settings' own boxes and the uninstall boxes are tried first. The hotkey boxes come next,
    // and they also write the chosen entry.
    if (ToggleOwnBox(w)) return;
    for (HWND box : ModifierBoxes)
      if (w == box) return ToggleHotkeyBox(box);
    if (w == HotkeyOnBox) return ToggleHotkeyBox(w);
    if (w == CloseButton) return CloseSettings();
    // The help window opens on the settings topic.
    if (w == HelpButton) return OpenHelp(app_, kHelpSettings);
    if (w == HomePageButton) return OpenHomePage();
    if (w == MailButton) return MailAuthor();
    if (w == AutostartOn || w == AutostartOff) return SwitchAutostart(w == AutostartOn);
    if (w == UninstallButton) return AskUninstall();
    if (w == UninstallRun) return RunUninstall();
    if (w == PlayButton) return PlayChosenMelody();
    if (w == StopButton) {
      if (app_.Hooks.StopSounds) app_.Hooks.StopSounds(app_);
      return;
    }
    if (w == AddLibraryButton) return AddLibrary();
    if (w == DeleteLibraryButton) return DeleteLibrary();
    if (w == ChooseMusicButton) return ChooseMusicLibrary();
    if (w == ChooseIconsButton) return ChooseIconLibrary();
    if (w == ApplyButton) return ApplyHotkeys();
    if (w == PurgeButton) return AskPurgeSounds();
    if (w == ClockFormatButton) return EditClockFormat();
    if (w == WiderButton || w == NarrowerButton) return StepBarWidth(w == WiderButton);
    if (w == SyncSave) return SaveSyncPage();
    if (w == SyncNowButton) return SyncNow();
  }

  int Ask(const std::string& text, const std::string& caption, UINT flags) {
    // Answers the MessageBoxW result, such as IDYES, with this window as the owner.
    return MessageBoxW(Handle, Wide(text).c_str(), Wide(caption).c_str(), flags);
  }
  // Shows a message under the program's caption; the answer is dropped.
  void Tell(const std::string& text, UINT flags) { Ask(text, T().AppCaption, flags); }

  // ---- page 0

  void OpenHomePage() { HomePageFallback(Handle, app_.Core.Paths.HelpDir); }

  void MailAuthor() {
    if (!ShellOpen(Handle, app_.Core.Paths.HelpDir + "autor.url", SW_SHOWNORMAL))
      ShellOpen(Handle, kAuthorMailAddress, SW_SHOWNORMAL);
  }

  // ---- page 1 and the uninstall panel

  void SwitchAutostart(bool on) {
    const AutostartPlace place = SetAutostart(app_, on);
    // Switching off always shows the same text, whatever SetAutostart answered.
    if (!on) return Tell(T().AutostartOffText, MB_ICONINFORMATION);
    // Machine gives text 0 and User gives 1. Anything else gives 2, which is shown as an error.
    const int text = place == AutostartPlace::Machine ? 0 : place == AutostartPlace::User ? 1 : 2;
    Tell(T().AutostartPlaces[text], text == 2 ? MB_ICONERROR : MB_ICONINFORMATION);
  }

  void AskUninstall() {
    if (Ask(T().UninstallQuestion, T().AppCaption, MB_YESNO | MB_ICONWARNING) == IDYES)
      ShowPage(kUninstallPanel);
  }

  void RunUninstall() {
    UninstallChoices c;
    bool* choices[] = {&c.Program, &c.Help, &c.Sounds, &c.Batchs, &c.Melodys, &c.UserData, &c.Icons};
    // The boxes map onto the choices in the array's order, which is also the order of
    // UninstallBoxes.
    for (int i = 0; i < 7; ++i) *choices[i] = CheckButtonOn(UninstallBoxes[i]);
    const UninstallOutcome out = Uninstall(app_.Core, c, reinterpret_cast<WindowRef>(Handle));
    // Autostart goes only once the batch that deletes the program runs.
    if (out.SwitchAutostartOff) SetAutostart(app_, false);
    // ExitProcess ends the process at once, so nothing after it runs, including the window's
    // destruction.
    if (out.EndProgram) ExitProcess(0);
    // The close is posted, so the window closes after this command has returned.
    if (out.CloseSettings) PostMessageW(Handle, WM_CLOSE, 0, 0);
  }

  // ---- page 2: the melody libraries

  std::string LibraryPath(int index) {
    // An index outside the names, such as -1 for no selection, gives an empty path. Every caller
    // treats that as no library.
    if (index < 0 || index >= static_cast<int>(LibraryNames.size())) return std::string();
    return app_.Core.Paths.MelodysDir + LibraryNames[static_cast<size_t>(index)];
  }
  std::string ChosenLibrary() { return LibraryPath(ListSelectedIndex(Libraries)); }

  void FillLibraries() {
    ListClear(Libraries);
    ListClear(Melodies);
    // The names are kept, so list row i maps to LibraryNames[i]. The melody list stays empty until
    // a library is chosen.
    LibraryNames = FilesIn(app_.Core.Os, app_.Core.Paths.MelodysDir, "*.mus");
    for (const std::string& name : LibraryNames) ListAdd(Libraries, WideFromUtf8(name));
  }

  bool ReadNames(const std::string& library, std::string (&names)[10]) {
    // Both callers treat true as a failure to read the names. A missing hook counts as that, so
    // every library is then refused.
    return !app_.Hooks.ReadMelodyNames || app_.Hooks.ReadMelodyNames(library, names);
  }

  void ShowMelodyNames() {
    std::string names[10];
    // On failure, the old melody names stay shown.
    if (ReadNames(ChosenLibrary(), names)) return;
    ListClear(Melodies);
    // All ten entries are listed, empty ones included.
    for (const std::string& name : names) ListAdd(Melodies, Wide(name));
  }

  void PlayChosenMelody() {
    const std::string library = ChosenLibrary();
    const int melody = ListSelectedIndex(Melodies);
    if (library.empty() || melody < 0 || !app_.Hooks.PlayLibraryMelody) return;
    // The melody number is the row in Melodies, 0..9.
    app_.Hooks.PlayLibraryMelody(app_, library, melody);
  }

  // A file that is no melody library for this program is named and refused.
  bool UsableMelodyLibrary(const std::string& path) {
    std::string names[10];
    // A file counts as usable only when its names can be read; the names themselves are thrown
    // away.
    if (!ReadNames(path, names)) return true;
    Tell(T().LibraryNotUsable + FromUtf8(kProgramEdition, path), MB_ICONERROR);
    return false;
  }

  void AddLibrary() {
    const std::string source = ChooseFile({.owner = Handle,
                                           .instance = app_.Instance,
                                           .initialFolder = DocumentsFolder(),
                                           .defaultExtension = L"MUS",
                                           .filter = L"Speaker Music Library\0*.mus\0"});
    // An empty path stops here.
    if (source.empty()) return;
    if (!UsableMelodyLibrary(source)) return;
    // The copy keeps the source's own file name inside the melody folder.
    const std::string target = AddedLibraryPath(app_.Core.Paths.MelodysDir, source);
    if (SameFile(source, target)) return;  // it is in the folder already
    // An existing file is overwritten only after a yes.
    if (IsFilePresent(app_.Core.Os, target) &&
        Ask(T().LibraryExistsQuestion, T().LibraryExistsCaption, MB_YESNO | MB_ICONWARNING) != IDYES)
      return;
    // ReplaceLibrary answers true on failure. The list is refilled either way.
    if (ReplaceLibrary(app_.Core.Os, source, target))
      Tell(T().LibraryCopyFailed + FromUtf8(kProgramEdition, target), MB_ICONERROR);
    FillLibraries();
  }

  bool SameFile(const std::string& a, const std::string& b) {
    // The paths are compared as upper-cased text in the edition's code page, so a difference in
    // case alone never makes two paths differ.
    return UpperText(kProgramEdition, FromUtf8(kProgramEdition, a)) ==
           UpperText(kProgramEdition, FromUtf8(kProgramEdition, b));
  }

  void DeleteLibrary() {
    const std::string library = ChosenLibrary();
    if (library.empty()) return;
    if (Ask(T().DeleteFileQuestion + FromUtf8(kProgramEdition, library), T().DeleteFileCaption,
            MB_YESNO | MB_ICONWARNING) != IDYES)
      return;
    app_.Core.Os.RemoveFile(library);
    // The list is refilled from the folder, so it shows whatever remains.
    FillLibraries();
  }

  void ChooseMusicLibrary() {
    const std::string library = ChosenLibrary();
    if (library.empty() || !UsableMelodyLibrary(library)) return;
    // A true answer means the copy failed, and the hooks below are then not run.
    if (ReplaceLibrary(app_.Core.Os, library, app_.Core.Paths.MusicLibrary))
      return Tell(T().LibraryReplaceFailed, MB_ICONERROR);
    // After a successful copy, the melody names are loaded again and the default action list is
    // rebuilt, since that list starts with those names.
    if (app_.Hooks.LoadMelodyNames) app_.Hooks.LoadMelodyNames(app_);
    FillDefaultActions();
  }

  // ---- page 3

  void AskPurgeSounds() {
    if (Ask(T().PurgeSoundsQuestion, T().AppCaption, MB_YESNO | MB_ICONQUESTION) == IDYES)
      app_.Core.SoundPurgeRequest = true;
  }

  // ---- page 5: the hotkeys

  THotkeyEntry* ChosenEntry() {
    const int id = ListSelectedIndex(HotkeyList);
    // The list row is the hotkey id. No selection, or a row outside kHotkeyCommands, gives null.
    return id >= 0 && id < kHotkeyCommands ? &app_.Core.Tuning.Hotkeys[id] : nullptr;
  }

  void LoadHotkeyEntry() {
    const THotkeyEntry* e = ChosenEntry();
    if (!e) return;
    // The first chosen command enables the hotkey controls, and they stay enabled from then on.
    for (HWND control : HotkeyControls()) EnableControl(control, true);
    SetCheckButton(ModifierBoxes[0], e->Shift != 0);
    SetCheckButton(ModifierBoxes[1], e->Ctrl != 0);
    SetCheckButton(ModifierBoxes[2], e->Alt != 0);
    SetCheckButton(HotkeyOnBox, e->Enabled != 0);
    // The key code is used as the combo index, since the combo holds codes 0..255.
    ComboSelectIndex(KeyCombo, e->KeyCode);
  }

  void ToggleHotkeyBox(HWND box) {
    // The box is flipped by hand, and then every hotkey control's state is written to the chosen
    // entry.
    SetCheckButton(box, !CheckButtonOn(box));
    StoreHotkeyEntry();
  }

  void StoreHotkeyEntry() {
    THotkeyEntry* e = ChosenEntry();
    if (!e) return;
    e->Shift = BoolByte(CheckButtonOn(ModifierBoxes[0]));
    e->Ctrl = BoolByte(CheckButtonOn(ModifierBoxes[1]));
    e->Alt = BoolByte(CheckButtonOn(ModifierBoxes[2]));
    e->Enabled = BoolByte(CheckButtonOn(HotkeyOnBox));
    const int key = ComboSelectedIndex(KeyCombo);
    // With no key selected, the entry keeps its key code.
    if (key >= 0) e->KeyCode = static_cast<std::uint8_t>(key);
  }

  void ApplyHotkeys() {
    // All hotkeys are unregistered and then registered again from the entries. Each step runs only
    // when its hook is set.
    if (app_.Hooks.UnregisterHotkeys) app_.Hooks.UnregisterHotkeys(app_);
    if (app_.Hooks.RegisterHotkeys) app_.Hooks.RegisterHotkeys(app_);
    LoadHotkeyEntry();  // a refused key shows switched off
  }

  // ---- page 6: the icon libraries

  void FillIconLibraries() {
    ListClear(IconLibraries);
    // As with the melody libraries, list row i maps to IconLibraryNames[i].
    IconLibraryNames = FilesIn(app_.Core.Os, app_.Core.Paths.IconsLibDir, "*.dll");
    for (const std::string& name : IconLibraryNames) ListAdd(IconLibraries, WideFromUtf8(name));
  }

  void ChooseIconLibrary() {
    const int index = ListSelectedIndex(IconLibraries);
    // No selection, or an index past the names, does nothing.
    if (index < 0 || index >= static_cast<int>(IconLibraryNames.size())) return;
    const std::string library = app_.Core.Paths.IconsLibDir + IconLibraryNames[static_cast<size_t>(index)];
    if (!IsIconLibrary(WideFromUtf8(library)))
      return Tell(T().LibraryNotUsable + FromUtf8(kProgramEdition, library), MB_ICONERROR);
    // The library is copied over the program's icon library only after IsIconLibrary has found a
    // picture in it.
    if (ReplaceLibrary(app_.Core.Os, library, app_.Core.Paths.IconLibrary))
      Tell(T().LibraryReplaceFailed, MB_ICONERROR);
  }

  // ---- page 7

  void EditClockFormat() {
    std::wstring text = Wide(app_.Core.ClockFormat);
    const Texts& t = T();
    // When InputString answers false, nothing changes.
    if (!InputString({.owner = Handle,
                      .caption = Wide(t.AppCaption),
                      .maxLength = 255,
                      .cancelText = Wide(t.CancelOkTexts[0]),
                      .okText = Wide(t.CancelOkTexts[1])},
                     text))
      return;
    // The typed text is stored in the edition's code page, shown on the button and passed to the
    // save hook.
    app_.Core.ClockFormat = PageFromWide(kProgramEdition, text);
    SetControlText(ClockFormatButton, text);
    if (app_.Hooks.SaveClockFormat) app_.Hooks.SaveClockFormat(app_, app_.Core.ClockFormat);
  }

  void StepBarWidth(bool wider) {
    std::int16_t& width = app_.Core.SysTuning.BarWidth;
    // BarWidthWider stops at the screen width, and BarWidthNarrower stops at 20: 25 goes to 15,
    // and then to 20.
    width = static_cast<std::int16_t>(wider ? BarWidthWider(width, app_.ScreenWidth)
                                            : BarWidthNarrower(width));
    SetControlText(WidthLabel, std::to_wstring(width));
    // The bar is told about the new width only when its window is open.
    if (HWND bar = app_.Main.OpenHandle()) SendMessageW(bar, kMsgBarWidth, 0, 0);
  }

  // ---- page 8: the calendar sync

  void SaveSyncPage() {
    TSyncSettings s;
    // The address and the user are stored as UTF-8, exactly as typed.
    s.Url = Utf8FromWide(ControlText(SyncAddress));
    s.User = Utf8FromWide(ControlText(SyncUser));
    const int interval = ComboSelectedIndex(SyncInterval);
    // With no selection, kDefaultSyncInterval is used.
    s.IntervalMinutes = interval >= 0 ? kSyncIntervals[interval] : kDefaultSyncInterval;
    std::wstring typed = ControlText(SyncPassword);
    std::string password = Utf8FromWide(typed);
    // The typed copy is overwritten with zeros as soon as it is converted. The UTF-8 copy is
    // zeroed right after ChangeSyncSettings, and the field is emptied.
    SecureZeroMemory(typed.data(), typed.size() * sizeof(wchar_t));
    // A non-empty answer names what was refused. It is shown after the result line has been
    // refreshed.
    const std::string refused = ChangeSyncSettings(app_, s, password);
    SecureZeroMemory(password.data(), password.size());
    SetControlText(SyncPassword, L"");
    SetControlText(SyncResult, Wide(LastSyncResult()));
    if (!refused.empty())
      Tell(T().SyncSettingsNotSaved + FromUtf8(kProgramEdition, refused), MB_ICONERROR);
  }

  void OnTimer(TMessage&) {
    const std::wstring result = Wide(LastSyncResult());
    // The text is set only when it has changed, so the label is not redrawn every second.
    if (ControlText(SyncResult) != result) SetControlText(SyncResult, result);
  }

  // ---- the window

  void CloseSettings() {
    // The result timer is killed before the window goes, so no WM_TIMER arrives for it afterwards.
    KillTimer(Handle, kResultTimer);
    Destroy();
  }
  void OnClose(TMessage&) { CloseSettings(); }

  LRESULT OnKeyDown(const TKeyData& key) { return RunKey(true, key); }
  LRESULT OnKeyUp(const TKeyData& key) { return RunKey(false, key); }
  // Answering 1 keeps the key from the control with the focus. Tab's press and Esc's release are
  // kept this way with no command.
  LRESULT RunKey(bool down, const TKeyData& key) {
    const SettingsKey k = SettingsKeyFor(down, static_cast<int>(key.CharCode));
    switch (k.Command) {
      case kSettingsClose: CloseSettings(); return 1;  // the window is gone
      case kSettingsFocusNext: FocusNext(); break;
      case kSettingsHelp: OpenHelp(app_, kHelpSettings); break;
      default: break;
    }
    return k.Handled ? 1 : 0;
  }

  void OnColorList(TMessage& m) {
    // The list font is selected into every list box's DC before the default handler picks the
    // colours.
    SelectObject(m.WParamDc(), app_.ListFont);
    DefaultHandler(m);
    // Only the page list gets the grey background and the application's back brush. Other lists
    // keep the default handler's result.
    if (m.LParamWindow() != Pages) return;
    SetBkColor(m.WParamDc(), RGB(225, 225, 225));
    m.Result = reinterpret_cast<LRESULT>(app_.BackBrush.Get());
  }

  void OnColorButton(TMessage& m) {
    SelectObject(m.WParamDc(), app_.ListFont);
    // Buttons get the list font, and the system button face as their background brush.
    m.Result = reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
  }

  TApp& app_;
  TFont Font;
  // Set while a command or a focus move runs; only the Russian edition's OnCommand reads it.
  bool Busy = false;
  // The current place in the focus cycle, as a SettingsFocus value.
  int FocusPosition = 0;
  // Indexed 0..kUninstallPanel, the page number that Panel and ShowPage take.
  std::unique_ptr<MyPanel> Panels[kUninstallPanel + 1];
  // The file names behind the two library lists, row for row.
  std::vector<std::string> LibraryNames, IconLibraryNames;
  HWND Pages = nullptr, HelpButton = nullptr, CloseButton = nullptr;
  HWND HomePageButton = nullptr, MailButton = nullptr;
  HWND AutostartOn = nullptr, AutostartOff = nullptr, UninstallButton = nullptr;
  HWND UninstallBoxes[7] = {}, UninstallRun = nullptr;
  // The settings' own boxes, in the order of kSettingsFlags.
  HWND Flags[7] = {};
  HWND Libraries = nullptr, Melodies = nullptr, PlayButton = nullptr, StopButton = nullptr;
  HWND AddLibraryButton = nullptr, DeleteLibraryButton = nullptr, ChooseMusicButton = nullptr;
  HWND PurgeButton = nullptr;
  HWND HotkeyList = nullptr, KeyCombo = nullptr, ModifierBoxes[3] = {}, HotkeyOnBox = nullptr;
  HWND ApplyButton = nullptr;
  HWND IconLibraries = nullptr, ChooseIconsButton = nullptr;
  HWND DefaultAction = nullptr, ClockFormatButton = nullptr;
  HWND WiderButton = nullptr, NarrowerButton = nullptr, WidthLabel = nullptr;
  HWND SyncAddress = nullptr, SyncUser = nullptr, SyncPassword = nullptr, SyncInterval = nullptr;
  HWND SyncSave = nullptr, SyncNowButton = nullptr, SyncResult = nullptr;
};

}  // namespace

// Creates the window or finds the open one, then brings it forward.
void OpenSettings(TApp& app) { RaiseWindow(OpenSingle<MySetupWindow>(app.Settings, app).Handle); }

}  // namespace zel
