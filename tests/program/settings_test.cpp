// The settings window of the running program: its options reaching the
// settings files, the hotkey page, the melody and icon libraries, the clock
// format and the bar's width, autostart, and the uninstaller's run.
#include <gtest/gtest.h>

#include <aclapi.h>
#include <sddl.h>

#include <cstring>
#include <memory>
#include <string>

#include "core/hotkey_entries.h"
#include "core/settings_records.h"
#include "core/win32/app_messages.h"
#include "driver.h"
#include "resources/texts.h"
#include "support/message_box_answer.h"
#include "toolkit/codepage.h"

namespace zel::test {
namespace {

// The panel after the pages, shown by the uninstall button.
constexpr int kUninstallPanel = 9;
constexpr const wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

std::wstring RunValue(HKEY root) {
  wchar_t data[1024] = {};
  DWORD size = sizeof data;
  if (RegGetValueW(root, kRunKey, L"Zelmora", RRF_RT_REG_SZ, nullptr, data, &size) != ERROR_SUCCESS)
    return L"";
  return data;
}

// The machine's Run key refuses new values while this lives.
class MachineRunKeyRefused {
 public:
  MachineRunKeyRefused() { Secure(L"D:(D;;0x6;;;WD)(A;;KA;;;WD)"); }
  ~MachineRunKeyRefused() { Secure(L"D:(A;;KA;;;WD)"); }

 private:
  static void Secure(const wchar_t* sddl) {
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, kRunKey, 0, nullptr, 0, READ_CONTROL | WRITE_DAC,
                        nullptr, &key, nullptr) != ERROR_SUCCESS)
      return;
    PSECURITY_DESCRIPTOR sd = nullptr;
    if (ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl, SDDL_REVISION_1, &sd, nullptr)) {
      RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, sd);
      LocalFree(sd);
    }
    RegCloseKey(key);
  }
};

class Settings : public testing::Test {
 protected:
  void SetUp() override {
    DeleteFileW(SysTuningPath().c_str());
    SetClock("2026-03-05 10:20:30");
  }
  void TearDown() override { DeleteFileW(SysTuningPath().c_str()); }

  Edition Edn() const { return ed == Ed::En ? Edition::English : Edition::Russian; }
  const Texts& T() const { return TextsOf(Edn()); }
  std::wstring Tx(const std::string& pageText) const {
    const std::u16string w = ToUtf16(Edn(), pageText);
    return std::wstring(w.begin(), w.end());
  }

  // A fresh install; the editions' vellsys.tun differ, so none is left.
  void Install(Ed edition) {
    ed = edition;
    install = FreshInstall(edition);
    DeleteFileW(SysTuningPath().c_str());
  }
  // Starts the program and opens the settings from the bar's menu command.
  HWND Open() {
    if (!program) program = std::make_unique<Program>(install);
    bar = program->WaitWindow(L"MyMain:");
    if (!bar) return nullptr;
    PostMessageW(bar, WM_COMMAND, kCmdSettings, 0);
    settings = program->WaitWindow(L"MySetupWindow:");
    if (settings) WaitChild(settings, L"Button", 1);
    return settings;
  }
  void Finish() {
    BoxGone();
    program->Exit();
    EXPECT_EQ(program->WaitExit(), 0);
    program.reset();
  }

  // The page panels in their order (the tenth is the uninstall panel).
  HWND Panel(int page) { return SettingsPanel(settings, page); }
  HWND Pages() { return ChildOfClass(settings, L"ListBox"); }
  // The control of a page that shows `text`.
  HWND Control(int page, const std::wstring& text, int skip = 0) {
    for (HWND c = GetWindow(Panel(page), GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
      if (WindowText(c) == text && skip-- == 0) return c;
    return nullptr;
  }
  HWND ListOn(int page, int skip = 0) { return ChildOfClass(Panel(page), L"ListBox", skip); }
  // A control's notification as its panel hands it on.
  void Notify(HWND control, int code) { PostNotify(settings, control, code); }
  void Click(HWND control) { Notify(control, BN_CLICKED); }
  void Pick(HWND list, int index) {
    SendMessageW(list, LB_SETCURSEL, index, 0);
    Notify(list, LBN_SELCHANGE);
  }
  void PickCombo(HWND combo, int index) {
    SendMessageW(combo, CB_SETCURSEL, index, 0);
    Notify(combo, CBN_SELCHANGE);
  }
  void ShowPage(int page) {
    Pick(Pages(), page);
    ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(Panel(page)) != FALSE; }, 5000));
  }
  int ListIndexOf(HWND list, const std::wstring& text) {
    const int count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i)
      if (ListText(list, i) == text) return i;
    return -1;
  }
  bool Checked(HWND box) { return SendMessageW(box, BM_GETCHECK, 0, 0) != 0; }
  // The program's box answered is gone, before the next watcher looks for
  // one (it would take the closing box for its own).
  void BoxGone() { EXPECT_TRUE(WaitFor([] { return !FindWindowW(L"#32770", L"Zelmora"); })); }
  // Waits until the window has worked through what was posted to it.
  void Settle() { SendMessageW(settings, WM_NULL, 0, 0); }

  Ed ed = Ed::Ru;
  std::wstring install;
  std::unique_ptr<Program> program;
  HWND bar = nullptr, settings = nullptr;
};

// Each box writes its own field as 255 or 0, the default action and a
// hotkey entry theirs, and all of it is in vell.tun and vellsys.tun after
// the exit; the window opens on page 0 with the focus in the page list.
TEST_F(Settings, EveryOptionChangesItsFieldAndReachesTheFilesAtExit) {
  for (Ed edition : {Ed::Ru, Ed::En}) {
    Install(edition);
    ASSERT_TRUE(Open()) << OpenBoxText();
    EXPECT_TRUE(IsWindowVisible(Panel(0)));
    for (int p = 1; p <= kUninstallPanel; ++p) EXPECT_FALSE(IsWindowVisible(Panel(p))) << p;
    EXPECT_TRUE(WaitFor([&] { return ThreadInfo(settings).hwndFocus == Pages(); }, 5000));
    EXPECT_EQ(WindowText(settings), Tx(T().SettingsCaption));
    // Tab walks through the shown page and the page list only.
    HWND home = Control(0, Tx(T().AboutButtons[0])), mail = Control(0, Tx(T().AboutButtons[1]));
    for (HWND next : {home, mail, Pages()}) {
      PostKey(ThreadInfo(settings).hwndFocus, WM_KEYDOWN, VK_TAB);
      PostKey(ThreadInfo(settings).hwndFocus, WM_KEYUP, VK_TAB);
      EXPECT_TRUE(WaitFor([&] { return ThreadInfo(settings).hwndFocus == next; }, 5000));
    }
    // The English "Other" page has no clock-format and bar-width controls.
    EXPECT_EQ(Control(7, L"+") != nullptr, edition == Ed::Ru);

    TTuning before{};
    TSysTuning sysBefore{};
    DefaultTuning(Edn(), before);
    DefaultSysTuning(Edn(), sysBefore);
    struct Box {
      int page;
      std::string text;
      int skip;
    };
    const Box boxes[] = {{2, T().PlaySyncText, 0},     {3, T().PlaySyncText, 0},
                         {4, T().ShutdownBoxes[0], 0}, {4, T().ShutdownBoxes[1], 0},
                         {4, T().ShutdownBoxes[2], 0}, {7, T().TwelveHourText, 0},
                         {7, T().SundayFirstText, 0}};
    for (const Box& b : boxes) {
      ShowPage(b.page);
      HWND box = Control(b.page, Tx(b.text), b.skip);
      ASSERT_TRUE(box) << b.text;
      const bool was = Checked(box);
      Click(box);
      EXPECT_TRUE(WaitFor([&] { return Checked(box) != was; }, 5000)) << b.text;
    }
    ShowPage(7);
    PickCombo(ChildOfClass(Panel(7), L"ComboBox"), 12);  // action 12, the CD player

    ShowPage(5);
    Pick(ListOn(5), kHotkeyEditorAll);
    HWND key = ChildOfClass(Panel(5), L"ComboBox");
    ASSERT_TRUE(WaitFor([&] { return IsWindowEnabled(key) != FALSE; }, 5000));
    PickCombo(key, VK_F6);
    Click(Control(5, L"Ctrl"));
    Click(Control(5, Tx(T().HotkeyOnText)));
    Settle();
    // F1 opens the settings' help topic; Esc closes the window.
    PostKey(Pages(), WM_KEYDOWN, VK_F1);
    PostKey(Pages(), WM_KEYUP, VK_F1);
    HWND help = program->WaitWindow(L"MyHelpWindow:");
    ASSERT_TRUE(help);
    const std::string topics = ReadFileBytes(install + L"help\\w_setup.txt");
    const size_t title = topics.find('=') + 1;
    const std::wstring first = Tx(topics.substr(title, topics.find_first_of("\r\n", title) - title));
    EXPECT_TRUE(WaitFor([&] { return ListText(ChildOfClass(help, L"ListBox"), 0) == first; }, 5000))
        << first;
    program->Close(help);
    SetForegroundWindow(settings);
    PostKey(Pages(), WM_KEYDOWN, VK_ESCAPE);
    EXPECT_TRUE(program->WaitGone(settings));
    Finish();

    const std::string tun = ReadFileBytes(install + L"vell.tun");
    const std::string sys = ReadFileBytes(SysTuningPath());
    ASSERT_GE(tun.size(), 486u);
    ASSERT_EQ(sys.size(), SysTuningSize(Edn()));
    TTuning after{};
    TSysTuning sysAfter{};
    std::memcpy(&after, tun.data(), tun.size());
    std::memcpy(&sysAfter, sys.data(), sys.size());
    auto flipped = [](std::uint8_t was) { return was ? 0 : 255; };
    EXPECT_EQ(after.MelodySync, flipped(before.MelodySync));
    EXPECT_EQ(after.SoundSync, flipped(before.SoundSync));
    EXPECT_EQ(sysAfter.ForceReboot, flipped(sysBefore.ForceReboot));
    EXPECT_EQ(sysAfter.ForceShutdown, flipped(sysBefore.ForceShutdown));
    EXPECT_EQ(sysAfter.PowerOff, flipped(sysBefore.PowerOff));
    EXPECT_EQ(after.TwelveHour, flipped(before.TwelveHour));
    EXPECT_EQ(after.WeekStartsSunday, flipped(before.WeekStartsSunday));
    EXPECT_EQ(after.DefaultAction, 12);
    const THotkeyEntry& entry = after.Hotkeys[kHotkeyEditorAll];
    EXPECT_EQ(entry.KeyCode, VK_F6);
    EXPECT_EQ(entry.Ctrl != 0, before.Hotkeys[kHotkeyEditorAll].Ctrl == 0);
    EXPECT_EQ(entry.Enabled != 0, before.Hotkeys[kHotkeyEditorAll].Enabled == 0);
  }
}

// Apply: a free key runs its command at once; a key another program holds
// is refused with the message and shows switched off.
TEST_F(Settings, AppliedHotkeysRunTheirCommandOrAreRefused) {
  Install(Ed::Ru);
  ASSERT_TRUE(Open());
  ShowPage(5);
  auto bind = [&](int id, BYTE code) {
    Pick(ListOn(5), id);
    HWND key = ChildOfClass(Panel(5), L"ComboBox");
    ASSERT_TRUE(WaitFor([&] { return IsWindowEnabled(key) != FALSE; }, 5000));
    PickCombo(key, code);
    for (const wchar_t* modifier : {L"Ctrl", L"Alt"})
      if (!Checked(Control(5, modifier))) Click(Control(5, modifier));
    HWND on = Control(5, Tx(T().HotkeyOnText));
    if (!Checked(on)) Click(on);
    ASSERT_TRUE(WaitFor([&] { return Checked(on); }, 5000));
  };
  bind(kHotkeyAddEvent, VK_F7);
  bind(kHotkeyFlash, VK_F8);
  ASSERT_TRUE(RegisterHotKey(nullptr, 1, MOD_CONTROL | MOD_ALT, VK_F8));
  {
    MessageBoxAnswer refusal(L"Zelmora", IDOK);
    Click(Control(5, Tx(T().ApplyHotkeysText)));
    const SeenBox seen = refusal.Result();
    EXPECT_NE(seen.Text.find(Tx(T().HotkeyRefusalText)), std::wstring::npos) << OpenBoxText();
    EXPECT_NE(seen.Text.find(Tx(HotkeyCommandName(Edition::Russian, kHotkeyFlash))),
              std::wstring::npos);
  }
  UnregisterHotKey(nullptr, 1);
  HWND on = Control(5, Tx(T().HotkeyOnText));
  EXPECT_TRUE(WaitFor([&] { return !Checked(on); }, 5000));  // the refused entry is shown

  PressCtrlAlt(VK_F7);
  EXPECT_TRUE(program->WaitWindow(L"MyAlarmDlg:", 10000));
  Finish();
}

// "choose" replaces music.dll in one step and the names follow into the
// settings and the event dialog; nothing chosen, a file that is no melody
// library, or a copy the system refuses leave music.dll as it was.
TEST_F(Settings, TheChosenMelodyLibraryReplacesMusicDllAndItsNamesFollow) {
  Install(Ed::Ru);
  const std::wstring music = install + L"music.dll";
  const std::string original = ReadFileBytes(music);
  WriteFileBytes(install + L"melodys\\broken.mus", "not a library", 13);
  ASSERT_TRUE(Open());
  ShowPage(2);
  HWND choose = Control(2, Tx(T().ChooseLibraryText));
  HWND libraries = ListOn(2);
  Click(choose);  // none chosen: nothing happens
  Settle();
  EXPECT_EQ(ReadFileBytes(music), original);

  {
    MessageBoxAnswer refused(L"Zelmora", IDOK);
    Pick(libraries, ListIndexOf(libraries, L"broken.mus"));
    Click(choose);
    EXPECT_EQ(refused.Result().Text.find(Tx(T().LibraryNotUsable)), 0u) << OpenBoxText();
  }
  BoxGone();
  EXPECT_EQ(ReadFileBytes(music), original);

  Pick(libraries, ListIndexOf(libraries, L"folk.mus"));
  HWND melodies = ListOn(2, 1);
  ASSERT_TRUE(WaitFor([&] { return SendMessageW(melodies, LB_GETCOUNT, 0, 0) == 10; }, 5000));
  const std::wstring firstFolk = ListText(melodies, 0);
  {
    // Held by another program: the copy cannot take its place.
    HANDLE held = CreateFileW(music.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    MessageBoxAnswer failed(L"Zelmora", IDOK);
    Click(choose);
    EXPECT_EQ(failed.Result().Text, Tx(T().LibraryReplaceFailed)) << OpenBoxText();
    CloseHandle(held);
  }
  BoxGone();
  EXPECT_EQ(ReadFileBytes(music), original);

  Click(choose);
  ASSERT_TRUE(WaitFor([&] {
    return ReadFileBytes(music) == ReadFileBytes(install + L"melodys\\folk.mus");
  }, 5000));
  ShowPage(7);
  HWND action = ChildOfClass(Panel(7), L"ComboBox");
  EXPECT_TRUE(WaitFor([&] {
    wchar_t text[256] = {};
    SendMessageW(action, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(text));
    return firstFolk == text;
  }, 5000));
  PostMessageW(bar, WM_COMMAND, kCmdAddEvent, 0);
  HWND dialog = program->WaitWindow(L"MyAlarmDlg:");
  ASSERT_TRUE(dialog);
  HWND actions = WaitChild(dialog, L"ComboBox");
  bool found = false;
  for (int skip = 0; HWND combo = ChildOfClass(dialog, L"ComboBox", skip); ++skip) {
    wchar_t text[256] = {};
    SendMessageW(combo, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(text));
    found = found || std::wstring(text).find(firstFolk) != std::wstring::npos;
  }
  EXPECT_TRUE(actions && found);
  Finish();
}

// The icon page's "choose": a file that is no icon library is refused and
// icons.dll stays; a library replaces icons.dll whole.
TEST_F(Settings, TheChosenIconLibraryReplacesIconsDllAndAnythingElseIsRefused) {
  Install(Ed::En);
  const std::wstring icons = install + L"icons.dll";
  const std::string original = ReadFileBytes(icons);
  const std::string mine = original + "own pictures";  // a library with a tail of its own
  CreateDirectoryW((install + L"iconslib").c_str(), nullptr);
  WriteFileBytes(install + L"iconslib\\mine.dll", mine.data(), mine.size());
  WriteFileBytes(install + L"iconslib\\bad.dll", "xx", 2);
  ASSERT_TRUE(Open());
  ShowPage(6);
  HWND list = ListOn(6);
  HWND choose = Control(6, Tx(T().ChooseLibraryText));
  ASSERT_TRUE(WaitFor([&] { return ListIndexOf(list, L"bad.dll") >= 0; }, 5000));
  {
    MessageBoxAnswer refused(L"Zelmora", IDOK);
    Pick(list, ListIndexOf(list, L"bad.dll"));
    Click(choose);
    EXPECT_EQ(refused.Result().Text.find(Tx(T().LibraryNotUsable)), 0u) << OpenBoxText();
  }
  EXPECT_EQ(ReadFileBytes(icons), original);
  Pick(list, ListIndexOf(list, L"mine.dll"));
  Click(choose);
  EXPECT_TRUE(WaitFor([&] { return ReadFileBytes(icons) == mine; }, 5000));
  Finish();
}

// "+" starts in the user's documents and copies a library into the melodys
// folder whole; a file that is no library is refused, and a library picked
// from the folder itself stays as it is.
TEST_F(Settings, AnAddedLibraryIsCopiedWholeAndNeverOntoItself) {
  Install(Ed::Ru);
  const std::wstring folk = install + L"melodys\\folk.mus";
  const std::string folkBytes = ReadFileBytes(folk);
  const std::wstring documents = DocumentsPath() + L"\\";
  WriteFileBytes(documents + L"extra.mus", folkBytes.data(), folkBytes.size());
  WriteFileBytes(documents + L"junk.mus", "xx", 2);
  ASSERT_TRUE(Open());
  ShowPage(2);
  HWND add = Control(2, L"+");
  HWND libraries = ListOn(2);
  const DWORD pid = program->Info.dwProcessId;

  Click(add);
  EXPECT_EQ(AnswerFileDialog(pid, documents + L"extra.mus") + L"\\", documents);
  EXPECT_TRUE(WaitFor([&] { return ListIndexOf(libraries, L"extra.mus") >= 0; }, 5000));
  EXPECT_EQ(ReadFileBytes(install + L"melodys\\extra.mus"), folkBytes);

  {
    MessageBoxAnswer refused(L"Zelmora", IDOK);
    Click(add);
    AnswerFileDialog(pid, documents + L"junk.mus");
    EXPECT_EQ(refused.Result().Text.find(Tx(T().LibraryNotUsable)), 0u) << OpenBoxText();
  }
  BoxGone();
  EXPECT_EQ(GetFileAttributesW((install + L"melodys\\junk.mus").c_str()), INVALID_FILE_ATTRIBUTES);

  Click(add);
  AnswerFileDialog(pid, folk);
  Settle();
  EXPECT_EQ(ReadFileBytes(folk), folkBytes);
  EXPECT_FALSE(FindWindowW(L"#32770", L"Zelmora")) << OpenBoxText();
  DeleteFileW((documents + L"extra.mus").c_str());
  DeleteFileW((documents + L"junk.mus").c_str());
  Finish();
}

// The clock format through the input box: the button, the file and the bar
// show it at once.
TEST_F(Settings, TheClockFormatIsEditedInTheInputBoxAndTheBarShowsIt) {
  Install(Ed::Ru);
  ASSERT_TRUE(Open());
  ShowPage(7);
  HWND format = Control(7, Tx(T().DefaultClockFormat));
  ASSERT_TRUE(format);
  Click(format);
  HWND box = nullptr;
  ASSERT_TRUE(WaitFor([&] {
    for (HWND d : DialogsOf(program->Info.dwProcessId))
      if (ChildOfClass(d, L"Edit")) box = d;
    return box != nullptr;
  }));
  HWND edit = ChildOfClass(box, L"Edit");
  EXPECT_EQ(WindowText(edit), Tx(T().DefaultClockFormat));
  const std::wstring text = L"%h2:%m2 *";
  SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
  PostMessageW(box, WM_COMMAND, MAKEWPARAM(4, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, 4)));
  EXPECT_TRUE(WaitFor([&] { return WindowText(format) == text; }, 5000));
  EXPECT_EQ(ReadFileBytes(install + L"userdata\\format_clock_panel.txt"), "%h2:%m2 *");
  EXPECT_TRUE(WaitFor([&] { return WindowText(bar) == L"10:20 *"; }, 5000)) << WindowText(bar);
  Finish();
}

// "-" at 30 gives 20 and stays there, "+" next to the screen's width gives
// exactly that width; the bar takes each width at once.
TEST_F(Settings, TheBarWidthStepsAndTheBarTakesItAtOnce) {
  const int screen = GetSystemMetrics(SM_CXSCREEN);
  struct Step {
    int start;
    bool wider;
    int expected;
  };
  for (const Step& s : {Step{30, false, 20}, Step{20, false, 20}, Step{screen - 5, true, screen}}) {
    Install(Ed::Ru);
    TSysTuning sys{};  // written after the install, which removes it
    DefaultSysTuning(Edition::Russian, sys);
    sys.BarWidth = static_cast<std::int16_t>(s.start);
    sys.BarLeft = 0;
    WriteFileBytes(SysTuningPath(), &sys, sizeof sys);
    ASSERT_TRUE(Open());
    ShowPage(7);
    Click(Control(7, s.wider ? L"+" : L"-"));
    HWND label = Control(7, std::to_wstring(s.expected));
    EXPECT_TRUE(WaitFor([&] { return (label = Control(7, std::to_wstring(s.expected))) != nullptr; },
                        5000))
        << s.start;
    EXPECT_TRUE(WaitFor([&] {
      RECT r{};
      GetWindowRect(bar, &r);
      return r.right - r.left == s.expected;
    }, 5000)) << s.start;
    Finish();
    TSysTuning saved{};
    const std::string bytes = ReadFileBytes(SysTuningPath());
    ASSERT_EQ(bytes.size(), sizeof saved);
    std::memcpy(&saved, bytes.data(), sizeof saved);
    EXPECT_EQ(saved.BarWidth, s.expected);
  }
}

// Autostart on with the machine's key refused lands under the user's key
// and says so; off removes it again.
TEST_F(Settings, AutostartGoesUnderTheUsersKeyWhenTheMachinesRefusesAndOffRemovesIt) {
  Install(Ed::En);
  ASSERT_TRUE(Open());
  ShowPage(1);
  {
    MachineRunKeyRefused refused;
    MessageBoxAnswer told(L"Zelmora", IDOK);
    Click(Control(1, Tx(T().InstallButtons[0])));
    EXPECT_EQ(told.Result().Text, Tx(T().AutostartPlaces[1])) << OpenBoxText();
    EXPECT_EQ(RunValue(HKEY_LOCAL_MACHINE), L"");
    EXPECT_EQ(RunValue(HKEY_CURRENT_USER), L"\"" + install + L"Vell32.exe\"");
  }
  BoxGone();
  {
    MessageBoxAnswer told(L"Zelmora", IDOK);
    Click(Control(1, Tx(T().InstallButtons[1])));
    EXPECT_EQ(told.Result().Text, Tx(T().AutostartOffText)) << OpenBoxText();
  }
  EXPECT_EQ(RunValue(HKEY_LOCAL_MACHINE), L"");
  EXPECT_EQ(RunValue(HKEY_CURRENT_USER), L"");
  Finish();
}

// The uninstall panel: the chosen folders go and the rest stays; the
// program goes on with the settings closed (and its exit writes no user
// data back), or (program files chosen) ends and its file goes too.
TEST_F(Settings, UninstallRemovesExactlyTheChosenPartsAndEndsWithTheProgramFiles) {
  struct Case {
    Ed edition;
    std::vector<int> boxes;  // in the panel's order
    std::vector<const wchar_t*> gone, kept;
    bool ends;
  };
  const Case cases[] = {
      {Ed::Ru, {1, 2, 5}, {L"help", L"sounds", L"userdata"}, {L"Vell32.exe", L"melodys"}, false},
      {Ed::En, {0, 5}, {L"Vell32.exe", L"userdata", L"music.dll"}, {L"help", L"melodys"}, true},
  };
  for (const Case& c : cases) {
    Install(c.edition);
    CreateDirectoryW((install + L"sounds").c_str(), nullptr);
    WriteFileBytes(install + L"sounds\\a.wav", "x", 1);
    ASSERT_TRUE(Open());
    ShowPage(1);
    {
      MessageBoxAnswer sure(L"Zelmora", IDYES);
      Click(Control(1, Tx(T().InstallButtons[2])));
      EXPECT_EQ(sure.Result().Text, Tx(T().UninstallQuestion));
    }
    BoxGone();
    ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(Panel(kUninstallPanel)) != FALSE; }, 5000));
    for (int b : c.boxes) {
      HWND box = Control(kUninstallPanel, Tx(T().UninstallBoxes[static_cast<size_t>(b)]));
      Click(box);
      ASSERT_TRUE(WaitFor([&] { return Checked(box); }, 5000));
    }
    Click(Control(kUninstallPanel, Tx(T().UninstallRunText)));
    if (c.ends) {
      EXPECT_EQ(program->WaitExit(), 0);
    } else {
      EXPECT_TRUE(program->WaitGone(settings));
      EXPECT_TRUE(program->Running());
    }
    EXPECT_TRUE(WaitFor([&] {
      for (const wchar_t* name : c.gone)
        if (GetFileAttributesW((install + name).c_str()) != INVALID_FILE_ATTRIBUTES) return false;
      return true;
    }, 60000)) << c.gone.front();
    for (const wchar_t* name : c.kept)
      EXPECT_NE(GetFileAttributesW((install + name).c_str()), INVALID_FILE_ATTRIBUTES) << name;
    if (!c.ends) Finish();
    program.reset();
    // The user data went with its files: the exit wrote nothing back.
    for (const wchar_t* name : c.gone)
      EXPECT_EQ(GetFileAttributesW((install + name).c_str()), INVALID_FILE_ATTRIBUTES) << name;
  }
}

}  // namespace
}  // namespace zel::test
