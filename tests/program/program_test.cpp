// The real Vell32.exe, in a fresh install folder, driven from outside by
// messages, input and files, with the clock it sees under the test's control.
#include <gtest/gtest.h>

#include <cstring>

#include "alarm/win32/reminder_window.h"
#include "core/win32/app_messages.h"
#include "driver.h"

#include <commctrl.h>
#include <psapi.h>

#include "core/hotkey_entries.h"
#include "setup/help_topics.h"
#include "support/message_box_answer.h"
#include "toolkit/codepage.h"
#include "support/wine_paths.h"

namespace zel::test {
namespace {

// Runs the built program in fresh install folders and drives it from outside, through window
// messages, input, the registry and its files. The clock the program sees is set by SetClock. Each
// test starts a Program, waits for its windows by class prefix, and checks either what the windows
// show or the records the program saves: the work record, the tuning and the system tuning. The
// fixture deletes the system tuning file before and after every test, so a bar position or lock
// from one test never reaches the next. The helpers read and remove the Run value that the setup
// argument writes.
class ProgramTest : public testing::Test {
 protected:
  void SetUp() override {
    DeleteFileW(SysTuningPath().c_str());
    SetClock("2026-01-05 10:59:30");
  }
  void TearDown() override { DeleteFileW(SysTuningPath().c_str()); }
};

// RunValue returns an empty string when the Run value is missing, is not a string, or does not fit
// the 1024-character buffer; size is in bytes, as RegGetValueW takes it.
std::wstring RunValue(HKEY root) {
  wchar_t data[1024] = {};
  DWORD size = sizeof data;
  if (RegGetValueW(root, L"Software\\Microsoft\\Windows\\CurrentVersion\\Run", L"Zelmora",
                   RRF_RT_REG_SZ, nullptr, data, &size) != ERROR_SUCCESS)
    return L"";
  return data;
}

void DeleteRunValue() {
  // Deleting the value from both roots covers either place where setup may have written it; a key
  // that cannot be opened for writing is skipped.
  for (HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) {
    HKEY run;
    if (RegOpenKeyExW(root, L"Software\\Microsoft\\Windows\\CurrentVersion\\Run", 0,
                      KEY_SET_VALUE, &run) == ERROR_SUCCESS) {
      RegDeleteValueW(run, L"Zelmora");
      RegCloseKey(run);
    }
  }
}

TEST_F(ProgramTest, SecondRussianStartEndsWithoutWindowAndEnglishOneRuns) {
  const std::wstring ru = FreshInstall(Ed::Ru);
  Program first(ru);
  ASSERT_TRUE(first.WaitWindow(L"MyMain:"));
  // A second Russian copy must exit with 0 while the first is still running.
  Program second(ru);
  EXPECT_EQ(second.WaitExit(), 0);
  Program setup(ru, L"SETUP");  // the lock is tested before the argument
  EXPECT_EQ(setup.WaitExit(), 0);
  // The SETUP run ended at the lock, so no Run value was written.
  EXPECT_EQ(RunValue(HKEY_LOCAL_MACHINE), L"");

  const std::wstring en = FreshInstall(Ed::En);
  // The English edition has no single-instance lock: both copies open their bar.
  Program english1(en), english2(en);
  EXPECT_TRUE(english1.WaitWindow(L"MyMain:")) << OpenBoxText();
  EXPECT_TRUE(english2.WaitWindow(L"MyMain:"));
}

TEST_F(ProgramTest, SetupInAnyCaseWritesTheQuotedRunValueAndEnds) {
  DeleteRunValue();
  const std::wstring ru = FreshInstall(Ed::Ru);
  Program setup(ru, L"sEtUp");
  EXPECT_EQ(setup.WaitExit(), 0);
  std::wstring value = RunValue(HKEY_LOCAL_MACHINE);
  // Setup may be unable to write under HKEY_LOCAL_MACHINE, so the value is also looked for under
  // the current user.
  if (value.empty()) value = RunValue(HKEY_CURRENT_USER);
  // The value is the full path to the executable in double quotes, for example "C:\x\Vell32.exe"
  // for an install at C:\x\.
  EXPECT_EQ(value, L"\"" + ru + L"Vell32.exe\"");
  DeleteRunValue();
}

TEST_F(ProgramTest, MissedEventIsCaughtUpShownAndAcceptedWithHelpAtItsTopic) {
  const std::wstring ru = FreshInstall(Ed::Ru);
  TWorkRecord work{};
  work.Events[0] = MakeEvent(2026, 1, 5, 10, 30, kPeriodOnce, kActionNone, "Позвонить маме", 1);
  // Real time only: never caught up, so it stays until the reminders are
  // accepted, which purges passed one-time events.
  work.Events[1] = MakeEvent(2026, 1, 5, 10, 40, kPeriodOnce, kActionNone, "Только сейчас", 2);
  work.Events[1].RealTime = kTrue;
  WriteWork(ru, work);
  // The clock moves to 11:00:30 the same day, past both events, before the program starts, so the
  // 10:30 event is caught up at start.
  SetClock("2026-01-05 11:00:30");

  Program program(ru);
  HWND reminder = program.WaitWindow(L"MyMesWin:");
  ASSERT_TRUE(reminder);
  EXPECT_EQ(WindowText(reminder), W("Смотри сюда !!! "));
  HWND list = WaitChild(reminder, L"ListBox");
  ASSERT_TRUE(list);
  // The list fills after the window appears, so the test waits for exactly one line: the real-time
  // event must not be listed.
  ASSERT_TRUE(WaitFor([&] { return SendMessageW(list, LB_GETCOUNT, 0, 0) == 1; }));
  EXPECT_NE(ListText(list, 0).find(W("Позвонить маме")), std::wstring::npos);

  // The changing pass saved at once: the history line, the fired event freed.
  const TWorkRecord saved = ReadWork(ru);
  // The work file stores text in code page 1251, so the expected text is converted before it is
  // searched for.
  EXPECT_NE(saved.ReminderLog[0].Get().find(Utf8ToCp1251("Позвонить маме")), std::string::npos);
  // Slot 0 marks the fired one-time event's entry as freed; the real-time event keeps its slot 2.
  EXPECT_EQ(saved.Events[0].Slot, 0);
  EXPECT_EQ(saved.Events[1].Slot, 2);

  // Help at the reminder window's topic: its titles, and the chosen text.
  PostMessageW(reminder, WM_LBUTTONDOWN, MK_LBUTTON, AreaCentre(kReminderHelpArea));
  HWND help = program.WaitWindow(L"MyHelpWindow:");
  ASSERT_TRUE(help);
  HWND topics = WaitChild(help, L"ListBox");
  const std::vector<std::string> lines = HelpLines(ReadFileBytes(ru + L"help\\w_meswin.txt"));
  const auto titles = HelpTitles(lines);
  ASSERT_GE(titles.size(), 2u);
  // The topic list must hold as many lines as the help file has titles before the second title is
  // compared and chosen.
  ASSERT_TRUE(WaitFor([&] { return SendMessageW(topics, LB_GETCOUNT, 0, 0) == LRESULT(titles.size()); }));
  EXPECT_EQ(ListText(topics, 1), W(Cp1251ToUtf8(titles[1]).c_str()));
  SendMessageW(topics, LB_SETCURSEL, 1, 0);
  // Sending LBN_SELCHANGE with the list's handle as lParam acts like the list's own notification
  // to its parent, since LB_SETCURSEL raises none.
  SendMessageW(help, WM_COMMAND, MAKEWPARAM(0, LBN_SELCHANGE), reinterpret_cast<LPARAM>(topics));
  EXPECT_EQ(WindowText(WaitChild(help, L"Edit")),
            W(Cp1251ToUtf8(HelpTopicText(lines, titles[1])).c_str()));
  EXPECT_TRUE(program.Close(help));

  // OK accepts: the history is cleared and the passed event purged.
  PostMessageW(reminder, WM_LBUTTONDOWN, MK_LBUTTON, AreaCentre(kReminderOkArea));
  EXPECT_TRUE(program.WaitGone(reminder));
  // The ticker's next pass purges and saves.
  EXPECT_TRUE(WaitFor([&] { return ReadWork(ru).Events[1].Slot == 0; }));
  program.Exit();
  EXPECT_EQ(program.WaitExit(), 0);
  const TWorkRecord after = ReadWork(ru);
  // After a normal exit, the history written when the reminder was caught up is empty.
  EXPECT_EQ(after.ReminderLog[0].Size(), 0u);
  EXPECT_EQ(after.Events[1].Slot, 0);
}

TEST_F(ProgramTest, EventDueAtTheCurrentMinuteFiresInTheScanAndSkippedMinutesAreScanned) {
  const std::wstring ru = FreshInstall(Ed::Ru);
  TWorkRecord work{};
  work.Events[0] = MakeEvent(2026, 1, 1, 11, 0, kPeriodDaily, kActionNone, "Обед", 1);
  work.Events[1] = MakeEvent(2026, 1, 1, 11, 2, kPeriodDaily, kActionNone, "Чай", 2);
  WriteWork(ru, work);
  Program program(ru);
  ASSERT_TRUE(program.WaitWindow(L"MyMain:"));
  // At 10:59:30 nothing is due yet, so no reminder window may exist.
  EXPECT_FALSE(program.FindWindowOf(L"MyMesWin:"));
  // Moving the clock to exactly 11:00:00 must fire the 11:00 event within the scan of that same
  // minute.
  SetClock("2026-01-05 11:00:00");
  HWND reminder = program.WaitWindow(L"MyMesWin:");
  ASSERT_TRUE(reminder);
  HWND list = WaitChild(reminder, L"ListBox");
  ASSERT_TRUE(WaitFor([&] { return SendMessageW(list, LB_GETCOUNT, 0, 0) == 1; }));
  EXPECT_NE(ListText(list, 0).find(W("Обед")), std::wstring::npos);
  EXPECT_NE(ReadWork(ru).ReminderLog[0].Get().find(Utf8ToCp1251("Обед")), std::string::npos);

  // Minutes the clock jumps over (sleep, a long melody) are scanned too.
  SetClock("2026-01-05 11:04:00");
  // The clock jumps from 11:00 to 11:04, so the 11:02 event can only fire if the skipped minutes
  // are scanned.
  EXPECT_TRUE(WaitFor([&] {
    return ReadWork(ru).ReminderLog[0].Get().find(Utf8ToCp1251("Чай")) != std::string::npos;
  }));
}

TEST_F(ProgramTest, ExitQuestionNoKeepsTheProgramYesSavesEverything) {
  const std::wstring ru = FreshInstall(Ed::Ru);
  Program program(ru);
  HWND bar = program.WaitWindow(L"MyMain:");
  ASSERT_TRUE(bar);
  // The bar is moved to 123,45 so that the saved system tuning can be checked for that position at
  // exit.
  SetWindowPos(bar, nullptr, 123, 45, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  program.Exit(false);
  // Had No ended the program, this second question would never come.
  {
    // The answer is armed before the close is posted, so the question box is answered with Yes as
    // soon as it opens, and its text is kept.
    MessageBoxAnswer answer(L"Zelmora", IDYES);
    PostMessageW(bar, WM_SYSCOMMAND, SC_CLOSE, 0);
    const SeenBox seen = answer.Result();
    ASSERT_TRUE(seen.Found);
    EXPECT_EQ(seen.Text, W("Действительно выйти ?"));
  }
  EXPECT_EQ(program.WaitExit(), 0);
  // Each saved file's size must equal its record's size, so the exit wrote whole records.
  EXPECT_EQ(ReadFileBytes(ru + L"userdata\\vell.rwo").size(), sizeof(TWorkRecord));
  EXPECT_EQ(ReadFileBytes(ru + L"vell.tun").size(), sizeof(TTuning));
  const std::string sys = ReadFileBytes(SysTuningPath());
  ASSERT_EQ(sys.size(), sizeof(TSysTuning));
  TSysTuning s;
  // The system tuning file is read back byte for byte into the record to check the bar's position.
  std::memcpy(&s, sys.data(), sizeof s);
  EXPECT_EQ(s.BarLeft, 123);
  EXPECT_EQ(s.BarTop, 45);
}

TEST_F(ProgramTest, RebootCountdownCancelledAtOneSetsNothingAndRunOutReboots) {
  const std::wstring ru = FreshInstall(Ed::Ru);
  // The test build of the program writes its request to end the session to
  // exit.log beside it instead of asking the system.
  const std::wstring log = ru + L"exit.log";
  // A copy of the logging build is placed as Vell32x.exe in the install and started under that
  // name.
  ASSERT_TRUE(CopyFileW(W(WindowsPath(ZEL_EXIT_LOG_RU).c_str()).c_str(),
                        (ru + L"Vell32x.exe").c_str(), FALSE));
  TWorkRecord work{};
  work.Events[0] = MakeEvent(2026, 1, 1, 11, 0, kPeriodDaily, kActionReboot, "", 1);
  // With ShowMessage at 0, the event opens only the countdown window and no reminder window.
  work.Events[0].ShowMessage = 0;
  work.Events[1] = MakeEvent(2026, 1, 1, 11, 1, kPeriodDaily, kActionReboot, "", 2);
  work.Events[1].ShowMessage = 0;
  WriteWork(ru, work);
  Program program(ru, L"", L"Vell32x.exe");
  ASSERT_TRUE(program.WaitWindow(L"MyMain:"));

  SetClock("2026-01-05 11:00:00");
  HWND countdown = program.WaitWindow(L"MyEndWin:");
  ASSERT_TRUE(countdown);
  EXPECT_EQ(GetWindowLongW(countdown, GWL_EXSTYLE) & WS_EX_TOPMOST, WS_EX_TOPMOST);
  HWND counter = WaitChild(countdown, L"Static", 1);
  HWND cancel = WaitChild(countdown, L"Button");
  EXPECT_EQ(WindowText(cancel), W("ОТМЕНА"));
  // The countdown is given up to 20000 ms to reach 1, so Cancel is pressed at its last step.
  ASSERT_TRUE(WaitFor([&] { return WindowText(counter) == L"1"; }, 20000));
  PostMessageW(countdown, WM_COMMAND, MAKEWPARAM(0, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
  EXPECT_TRUE(program.WaitGone(countdown));
  EXPECT_TRUE(program.Running());

  // The 11:01 reboot is not cancelled, so the program has to end on its own and write its request.
  SetClock("2026-01-05 11:01:00");
  EXPECT_EQ(program.WaitExit(30000), 0);
  EXPECT_EQ(ReadFileBytes(log), "2\n");  // EWX_REBOOT, no force
  EXPECT_EQ(ReadFileBytes(ru + L"userdata\\vell.rwo").size(), sizeof(TWorkRecord));
}

TTuning ReadTuning(const std::wstring& install) {
  // A missing file or one of the wrong size gives an all-zero record.
  TTuning t{};
  const std::string bytes = ReadFileBytes(install + L"vell.tun");
  if (bytes.size() == sizeof t) std::memcpy(&t, bytes.data(), sizeof t);
  return t;
}

TEST_F(ProgramTest, MuteAndActionsOffToggleAndAreStored) {
  const std::wstring ru = FreshInstall(Ed::Ru);
  Program program(ru);
  HWND bar = program.WaitWindow(L"MyMain:");
  ASSERT_TRUE(bar);
  // The four commands are posted in order, so the stored result shows their sum: sounds off and
  // actions on.
  PostMessageW(bar, WM_COMMAND, kCmdActionsOff, 0);  // actions off: also mutes
  PostMessageW(bar, WM_COMMAND, kCmdActionsOff, 0);  // actions on: also unmutes
  PostMessageW(bar, WM_COMMAND, kCmdSoundsOff, 0);   // mute
  PostMessageW(bar, WM_COMMAND, kCmdSoundsOff, 1);   // a control's notification: ignored
  program.Exit();
  ASSERT_EQ(program.WaitExit(), 0);
  const TTuning t = ReadTuning(ru);
  EXPECT_NE(t.SoundsOff, 0);
  EXPECT_EQ(t.ActionsOff, 0);
}

TEST_F(ProgramTest, StoredMuteAndActionsOffComeBackAsStoredAtTheNextStart) {
  const struct {
    std::uint8_t actionsOff, soundsOff;
  } cases[] = {{0, 255}, {255, 0}, {255, 255}};
  for (const auto& c : cases) {
    const std::wstring ru = FreshInstall(Ed::Ru);
    TTuning t{};
    // The defaults come first, so only the two switches under test differ from a normal tuning.
    DefaultTuning(Edition::Russian, t);
    t.ActionsOff = c.actionsOff;
    t.SoundsOff = c.soundsOff;
    WriteFileBytes(ru + L"vell.tun", &t, sizeof t);
    Program program(ru);
    ASSERT_TRUE(program.WaitWindow(L"MyMain:"));
    program.Exit();
    ASSERT_EQ(program.WaitExit(), 0);
    const TTuning after = ReadTuning(ru);
    // The case is streamed as actions/sounds, so a failing row can be found.
    EXPECT_EQ(after.ActionsOff != 0, c.actionsOff != 0) << int(c.actionsOff) << "/" << int(c.soundsOff);
    EXPECT_EQ(after.SoundsOff != 0, c.soundsOff != 0) << int(c.actionsOff) << "/" << int(c.soundsOff);
  }
}

bool MenuOpen() {
  // "#32768" is the system class of popup menus; the menu counts as open only while one of them is
  // visible.
  HWND menu = FindWindowW(L"#32768", nullptr);
  return menu && IsWindowVisible(menu);
}

// The messages of a right click on the bar (a real click: real_input.sh).
TEST_F(ProgramTest, TheBarTakesTheRightPressItselfAndOpensItsMenuAtTheReleaseInFront) {
  const std::wstring ru = FreshInstall(Ed::Ru);
  Program program(ru);
  HWND bar = program.WaitWindow(L"MyMain:");
  ASSERT_TRUE(bar);
  RECT r{};
  GetWindowRect(bar, &r);
  // The centre of the bar is used both for the cursor and for the coordinates in the messages.
  const POINT at{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  SetCursorPos(at.x, at.y);
  // Another program in front: the bar must come to the foreground itself.
  HWND front = CreateWindowExW(0, L"STATIC", L"front", WS_POPUP | WS_VISIBLE, 600, 400, 100, 100,
                               nullptr, nullptr, nullptr, nullptr);
  SetForegroundWindow(front);
  ASSERT_EQ(GetForegroundWindow(), front);
  // The caption's own right-button handling would capture the pointer and
  // swallow the release.
  DWORD_PTR answer = 1;
  // The answer starts at 1 so that a 0 proves the bar handled the press itself and returned 0.
  ASSERT_TRUE(SendMessageTimeoutW(bar, WM_NCRBUTTONDOWN, HTCAPTION, MAKELPARAM(at.x, at.y),
                                  SMTO_BLOCK, 5000, &answer));
  EXPECT_EQ(answer, 0u);
  // ThreadInfo gives the bar's thread state; the press must not have left the bar holding the
  // capture.
  EXPECT_NE(ThreadInfo(bar).hwndCapture, bar);
  EXPECT_FALSE(MenuOpen());

  PostMessageW(bar, WM_NCRBUTTONUP, HTCAPTION, MAKELPARAM(at.x, at.y));
  // The menu is posted on release and shows up later, so the test polls for up to 5000 ms.
  ASSERT_TRUE(WaitFor(MenuOpen, 5000));
  // In front, so that a click elsewhere would close the menu.
  EXPECT_EQ(GetForegroundWindow(), bar);
  // WM_CANCELMODE closes the open menu so the program can be told to exit.
  PostMessageW(bar, WM_CANCELMODE, 0, 0);
  EXPECT_TRUE(WaitFor([] { return !MenuOpen(); }, 5000));
  DestroyWindow(front);
  program.Exit();
  EXPECT_EQ(program.WaitExit(), 0);
}

TEST_F(ProgramTest, HotkeysFromTheSettingsRunTheirCommandOrAreRefusedAndSwitchedOff) {
  const std::wstring ru = FreshInstall(Ed::Ru);
  TTuning t{};
  DefaultTuning(Edition::Russian, t);
  t.ActionsOff = 0;
  // Each binding enables its hotkey as Ctrl+Alt plus the given key.
  auto bind = [&](int id, BYTE key) {
    t.Hotkeys[id].Enabled = kTrue;
    t.Hotkeys[id].KeyCode = key;
    t.Hotkeys[id].Ctrl = t.Hotkeys[id].Alt = kTrue;
  };
  bind(kHotkeySoundsOff, VK_F9);
  bind(kHotkeyActionsOff, VK_F10);
  bind(12, VK_F11);  // carried, never bound
  WriteFileBytes(ru + L"vell.tun", &t, sizeof t);
  // The test holds Ctrl+Alt+F10 first, so the program's own registration of the actions-off hotkey
  // fails.
  ASSERT_TRUE(RegisterHotKey(nullptr, 1, MOD_CONTROL | MOD_ALT, VK_F10));

  // The answer is armed before the start, so the refusal box shown during start-up is answered
  // with OK and its text kept.
  MessageBoxAnswer refusal(L"Zelmora", IDOK);
  Program program(ru);
  const SeenBox seen = refusal.Result();
  // The test's hold on the key is released once the box has been seen.
  UnregisterHotKey(nullptr, 1);
  ASSERT_TRUE(seen.Found);
  EXPECT_NE(seen.Text.find(W("Невозможно зарегистрировать горячую клавишу")), std::wstring::npos);
  EXPECT_NE(seen.Text.find(W("Действие: Выключить действия")), std::wstring::npos);
  ASSERT_TRUE(program.WaitWindow(L"MyMain:"));
  // Ctrl+Alt+F11 can still be registered here, which shows that id 12 was not bound by the
  // program.
  EXPECT_TRUE(RegisterHotKey(nullptr, 2, MOD_CONTROL | MOD_ALT, VK_F11));
  UnregisterHotKey(nullptr, 2);

  // The sounds-off hotkey toggles sounds off, which shows up in the saved tuning.
  PressCtrlAlt(VK_F9);
  program.Exit();
  ASSERT_EQ(program.WaitExit(), 0);
  const TTuning after = ReadTuning(ru);
  EXPECT_NE(after.SoundsOff, 0);
  EXPECT_NE(after.Hotkeys[kHotkeySoundsOff].Enabled, 0);
  // The refused hotkey is stored as switched off, while the accepted one stays on.
  EXPECT_EQ(after.Hotkeys[kHotkeyActionsOff].Enabled, 0);
}

// Whether the process has loaded the library (lower-case file name).
bool HasLoaded(DWORD processId, const std::wstring& name) {
  // Without the process handle, or if the modules cannot be listed, the result is false.
  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId);
  HMODULE modules[512];
  DWORD bytes = 0;
  bool found = false;
  if (process && K32EnumProcessModules(process, modules, sizeof modules, &bytes)) {
    // The byte count divided by the handle size gives the number of modules listed, at most 512;
    // the loop stops at the first name that matches, compared without regard to case.
    for (DWORD i = 0; i < bytes / sizeof(HMODULE) && !found; ++i) {
      wchar_t base[MAX_PATH] = {};
      K32GetModuleBaseNameW(process, modules[i], base, MAX_PATH);
      found = _wcsicmp(base, name.c_str()) == 0;
    }
  }
  if (process) CloseHandle(process);
  return found;
}

// Loading the list views' library alone doubled the start-up time: it, the
// file dialogs and the sound library come with the first window or sound
// that needs them.
TEST_F(ProgramTest, TheBarStartsWithoutTheLibrariesOnlyOtherWindowsNeed) {
  for (Ed edition : {Ed::Ru, Ed::En}) {
    Program program(FreshInstall(edition));
    HWND bar = program.WaitWindow(L"MyMain:");
    ASSERT_TRUE(bar);
    for (const wchar_t* late : {L"comctl32.dll", L"comdlg32.dll", L"winmm.dll"})
      EXPECT_FALSE(HasLoaded(program.Info.dwProcessId, late)) << late;
    PostMessageW(bar, WM_COMMAND, kCmdEditorAll, 0);
    HWND editor = program.WaitWindow(L"MyEvEdit:");
    ASSERT_TRUE(editor);
    // A list-view child in the editor shows that opening it brought in its library.
    EXPECT_TRUE(WaitChild(editor, WC_LISTVIEWW));
    EXPECT_TRUE(HasLoaded(program.Info.dwProcessId, L"comctl32.dll"));
  }
}

TEST_F(ProgramTest, EnglishEditionShowsItsReminderAndEnds) {
  const std::wstring en = FreshInstall(Ed::En);
  TWorkRecord work{};
  work.Events[0] = MakeEvent(2026, 1, 5, 10, 30, kPeriodOnce, kActionNone, "Call home", 1);
  WriteWork(en, work);
  SetClock("2026-01-05 11:00:30");
  Program program(en);
  HWND reminder = program.WaitWindow(L"MyMesWin:");
  ASSERT_TRUE(reminder);
  EXPECT_EQ(WindowText(reminder), L"See here !!! ");
  HWND bar = program.FindWindowOf(L"MyMain:");
  RECT r{};
  GetWindowRect(bar, &r);
  // The English bar is 80 pixels wide.
  EXPECT_EQ(r.right - r.left, 80);
  {
    MessageBoxAnswer answer(L"Zelmora", IDYES);
    PostMessageW(bar, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(answer.Result().Text, L"Really exit ?");
  }
  EXPECT_EQ(program.WaitExit(), 0);
  // The tuning file written by the English edition is 486 bytes long.
  EXPECT_EQ(ReadFileBytes(en + L"vell.tun").size(), 486u);
}

}  // namespace
}  // namespace zel::test

namespace zel::test {
namespace {

HWND OpenBox() {
  // "#32770" is the dialog class that message boxes use; only a visible box with that title
  // counts.
  HWND box = FindWindowW(L"#32770", L"Zelmora");
  return box && IsWindowVisible(box) ? box : nullptr;
}

TEST_F(ProgramTest, ABoxAnActionAsksForNeverStopsTheScans) {
  const std::wstring ru = FreshInstall(Ed::Ru);
  TWorkRecord work{};
  // No CD player under Wine: its failure is reported while the box waits.
  work.Events[0] = MakeEvent(2026, 1, 1, 11, 0, kPeriodDaily, kActionAudioCd, "", 1);
  work.Events[0].ShowMessage = 0;
  work.Events[1] = MakeEvent(2026, 1, 1, 11, 1, kPeriodDaily, kActionNone, "Next minute", 2);
  WriteWork(ru, work);
  Program program(ru);
  ASSERT_TRUE(program.WaitWindow(L"MyMain:"));
  SetClock("2026-01-05 11:00:00");
  HWND box = nullptr;
  // The lambda stores the box it finds, so the same window can be checked again once the next
  // minute has passed.
  ASSERT_TRUE(WaitFor([&] { return (box = OpenBox()) != nullptr; }));
  SetClock("2026-01-05 11:01:00");
  EXPECT_TRUE(program.WaitWindow(L"MyMesWin:"));
  // The error box is still open when the next minute's reminder window appears, so the box did not
  // hold up the scans.
  EXPECT_TRUE(IsWindow(box));
  // Answering with OK closes the waiting box and reads its text.
  MessageBoxAnswer answer(L"Zelmora", IDOK);
  EXPECT_EQ(answer.Result().Text, W("Ошибка запуска CD плэера [cdplayer.exe]"));
}

TEST_F(ProgramTest, SessionEndSavesWithoutBoxesAndACancelledOneKeepsTheReminders) {
  const std::wstring ru = FreshInstall(Ed::Ru);
  Program program(ru);
  HWND bar = program.WaitWindow(L"MyMain:");
  ASSERT_TRUE(bar);
  DWORD_PTR answer = 0;
  // The answer 1 means the bar allows the session to end, without asking anything.
  SendMessageTimeoutW(bar, WM_QUERYENDSESSION, 0, 0, SMTO_BLOCK, 5000, &answer);
  EXPECT_EQ(answer, 1u);
  // A wParam of FALSE says the session end was cancelled.
  SendMessageTimeoutW(bar, WM_ENDSESSION, FALSE, 0, SMTO_BLOCK, 5000, nullptr);
  // Still answering: the cancelled session end changed nothing.
  EXPECT_TRUE(SendMessageTimeoutW(bar, WM_NULL, 0, 0, SMTO_BLOCK, 5000, nullptr));
  EXPECT_TRUE(program.Running());
  // The real end: the handler waits while the ticker saves and ends the process.
  SendMessageTimeoutW(bar, WM_ENDSESSION, TRUE, 0, SMTO_BLOCK, 15000, nullptr);
  EXPECT_EQ(program.WaitExit(), 0);
  EXPECT_EQ(ReadFileBytes(ru + L"vell.tun").size(), sizeof(TTuning));
  EXPECT_EQ(ReadFileBytes(SysTuningPath()).size(), sizeof(TSysTuning));
}

TEST_F(ProgramTest, ABarPlacedOnNoMonitorComesBackOnTheScreen) {
  const std::wstring ru = FreshInstall(Ed::Ru);
  TSysTuning s{};
  DefaultSysTuning(Edition::Russian, s);
  // The saved position is far outside any monitor, both to the right and above.
  s.BarLeft = 5000;
  s.BarTop = -3000;
  WriteFileBytes(SysTuningPath(), &s, sizeof s);
  Program program(ru);
  HWND bar = program.WaitWindow(L"MyMain:");
  ASSERT_TRUE(bar);
  RECT r{}, work{};
  GetWindowRect(bar, &r);
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  EXPECT_GE(r.left, work.left);
  EXPECT_LE(r.right, work.right);
  EXPECT_GE(r.top, work.top);
  EXPECT_LE(r.bottom, work.bottom);
  // The Russian bar is 280 pixels wide.
  EXPECT_EQ(r.right - r.left, 280);
}

}  // namespace
}  // namespace zel::test
