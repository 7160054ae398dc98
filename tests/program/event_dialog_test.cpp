// The event dialog of the running program: each control writes the edited
// event, OK and Add store it, the picker, the message history, new action
// files, and how the dialog is opened.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cctype>
#include <cstring>
#include <cwchar>
#include <memory>
#include <thread>
#include <string>
#include <vector>

#include "core/settings_records.h"
#include "core/win32/app_messages.h"
#include "driver.h"
#include "remote_controls.h"
#include "editor/event_dialog_model.h"
#include "editor/picker.h"
#include "support/message_box_answer.h"
#include "support/wine_paths.h"
#include "toolkit/codepage.h"
#include "support/pause.h"

namespace zel::test {
namespace {

// The dialog's controls in creation order (direct children by class).
enum Combo { kMessage, kCategory, kAction, kPeriod, kCycle, kDigit0 };
enum Box { kBoxDelete, kBoxDisable, kBoxRealTime, kBoxInfluence, kBoxShow };
enum List { kMonths, kDays, kWeekdays, kFiles };
constexpr int kPictures = 14;  // the statics before the year and time labels

class EventDialogTest : public testing::Test {
 protected:
  void SetUp() override {
    DeleteFileW(SysTuningPath().c_str());
    SetClock("2026-03-05 10:20:30");  // a Thursday
    install = FreshInstall(Ed::Ru);
  }
  void TearDown() override { DeleteFileW(SysTuningPath().c_str()); }

  void WriteTuning(bool twelveHour, bool sundayFirst) {
    TTuning t{};
    DefaultTuning(Edition::Russian, t);
    t.TwelveHour = BoolByte(twelveHour);
    t.WeekStartsSunday = BoolByte(sundayFirst);
    WriteFileBytes(install + L"vell.tun", &t, sizeof t);
  }

  // Starts the program and opens the dialog for a new event.
  HWND Start() {
    program = std::make_unique<Program>(install);
    return OpenDialog();
  }
  // Opens the dialog for a new event in the program started.
  HWND OpenDialog() {
    bar = program->WaitWindow(L"MyMain:");
    if (!bar) return nullptr;
    PostMessageW(bar, WM_COMMAND, kCmdAddEvent, 0);
    dialog = program->WaitWindow(L"MyAlarmDlg:");
    if (dialog) WaitChild(dialog, L"ListBox", kFiles);
    return dialog;
  }

  HWND ComboAt(int n) { return ChildOfClass(dialog, L"ComboBox", n); }
  HWND BoxAt(Box b) { return ChildOfClass(dialog, L"Button", b); }
  HWND ListAt(List l) { return ChildOfClass(dialog, L"ListBox", l); }
  HWND YearLabel() { return ChildOfClass(dialog, L"Static", kPictures); }
  HWND TimeLabel() { return ChildOfClass(dialog, L"Static", kPictures + 1); }
  HWND MessageEdit() { return ChildOfClass(ComboAt(kMessage), L"Edit"); }

  // A choice in a drop-down list or list box, as the user's click reports it.
  void Pick(HWND control, int index, bool combo = true) {
    SendMessageW(control, combo ? CB_SETCURSEL : LB_SETCURSEL, index, 0);
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(0, combo ? CBN_SELCHANGE : LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(control));
  }
  void Toggle(Box b) {
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(0, BN_CLICKED), reinterpret_cast<LPARAM>(BoxAt(b)));
  }
  bool Marked(Box b) { return SendMessageW(BoxAt(b), BM_GETCHECK, 0, 0) != 0; }
  void Type(const std::wstring& text) {
    for (wchar_t c : text) SendMessageW(MessageEdit(), WM_CHAR, c, 0);
  }
  // The middle of one of the dialog's areas, from its own layout.
  static LPARAM AreaPoint(int command) {
    for (const AreaRect& a : EventDialogAreas())
      if (a.Command == command) return MAKELPARAM(a.X + a.W / 2, a.Y + a.H / 2);
    return 0;
  }
  // A click on one of the dialog's areas, aimed from its own layout.
  void Click(int command) {
    for (const AreaRect& a : EventDialogAreas())
      if (a.Command == command) {
        SendMessageW(dialog, WM_LBUTTONUP, 0, MAKELPARAM(a.X + a.W / 2, a.Y + a.H / 2));
        return;
      }
    ADD_FAILURE() << "no area " << command;
  }
  void PostClick(int command) {
    for (const AreaRect& a : EventDialogAreas())
      if (a.Command == command) {
        PostMessageW(dialog, WM_LBUTTONUP, 0, MAKELPARAM(a.X + a.W / 2, a.Y + a.H / 2));
        return;
      }
    ADD_FAILURE() << "no area " << command;
  }
  // A key pressed and released in the message field (the program's loop
  // offers it to the dialog first), with Ctrl held until `done` holds: the
  // dialog reads Ctrl when it takes the key.
  template <typename Done>
  bool Key(WORD key, bool ctrl, Done done) {
    std::unique_ptr<CtrlState> held(ctrl ? new CtrlState(dialog) : nullptr);
    PostKey(MessageEdit(), WM_KEYDOWN, key);
    PostKey(MessageEdit(), WM_KEYUP, key);
    return WaitFor(done, 10000);
  }
  // Waits until every key posted before has been taken: F6 flips the "show
  // message" mark, a second F6 flips it back.
  void Fence() {
    for (int i = 0; i < 2; ++i) {
      const bool before = Marked(kBoxShow);
      Key(VK_F6, false, [&] { return Marked(kBoxShow) != before; });
    }
  }

  // The slot once the ticker's pass has saved it.
  TEventRec Saved(int slot) {
    TEventRec e{};
    WaitFor([&] { return (e = ReadWork(install).Events[slot - 1]).Slot == slot; });
    return e;
  }

  std::wstring install;
  std::unique_ptr<Program> program;
  HWND bar = nullptr, dialog = nullptr;
};

TEST_F(EventDialogTest, EachControlWritesTheEventAndOkAndAddStoreExactlyIt) {
  ASSERT_TRUE(Start());
  RECT client{};
  GetClientRect(dialog, &client);
  EXPECT_EQ(client.right, kEventDialogWidth);
  EXPECT_EQ(client.bottom, kEventDialogHeight);
  // A new event: now, one time, delete after use, the cycle list disabled.
  EXPECT_EQ(WindowText(YearLabel()), L"2026");
  EXPECT_EQ(WindowText(TimeLabel()), L"10:20");
  EXPECT_TRUE(Marked(kBoxDelete));
  EXPECT_FALSE(IsWindowEnabled(ComboAt(kCycle)));
  EXPECT_FALSE(IsWindowEnabled(ListAt(kFiles)));

  Click(kDlgYearOn);                      // 2027-01-01
  Pick(ListAt(kMonths), 5, false);        // June: the 1st
  const int offset = WeekOffset(MakeEvent(2027, 6, 1, 0, 0), false);
  Pick(ListAt(kDays), offset + 9, false);  // the 10th
  Click(214);                             // 14 h
  Click(30);                              // :30
  Click(105);                             // :35
  EXPECT_EQ(WindowText(TimeLabel()), L"14:35");
  Pick(ComboAt(kPeriod), kPeriodDays);    // presets: no delete after use
  EXPECT_FALSE(Marked(kBoxDelete));
  EXPECT_FALSE(IsWindowEnabled(BoxAt(kBoxDelete)));
  EXPECT_TRUE(IsWindowEnabled(ComboAt(kCycle)));
  Pick(ComboAt(kCycle), 5);               // 7 days
  Pick(ComboAt(kAction), kActionAudioCd);
  Pick(ComboAt(kCategory), 4);
  for (int i = 0; i < 5; ++i) Pick(ComboAt(kDigit0 + i), i + 1);  // 12345
  SendMessageW(ListAt(kWeekdays), LB_SETSEL, TRUE, 0);
  SendMessageW(ListAt(kWeekdays), LB_SETSEL, TRUE, 6);
  SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(0, LBN_SELCHANGE),
               reinterpret_cast<LPARAM>(ListAt(kWeekdays)));
  for (Box b : {kBoxDisable, kBoxRealTime, kBoxInfluence}) Toggle(b);
  EXPECT_FALSE(Marked(kBoxShow));
  Type(W("Чай"));  // typing marks "show message"
  EXPECT_TRUE(Marked(kBoxShow));

  Click(kDlgAdd);  // stored, and the dialog stays with its contents
  const TEventRec first = Saved(1);
  EXPECT_TRUE(IsWindow(dialog));
  EXPECT_EQ(WindowText(MessageEdit()), W("Чай"));
  Click(kDlgOk);  // the same again, as a new event
  EXPECT_TRUE(program->WaitGone(dialog));
  const TEventRec second = Saved(2);

  TEventRec want = MakeEvent(2027, 6, 10, 14, 35, kPeriodDays, kActionAudioCd, "Чай", 1);
  want.Cycle = 7;
  want.Category = 4;
  want.Duration = 12345;
  want.WeekMask = 1 | 64;
  want.DeleteAfterUse = 0;
  want.Disabled = want.RealTime = want.Influence = want.ShowMessage = kTrue;
  EXPECT_EQ(std::memcmp(&first, &want, sizeof want), 0);
  want.Slot = 2;
  EXPECT_EQ(std::memcmp(&second, &want, sizeof want), 0);

  program->Exit();
  ASSERT_EQ(program->WaitExit(), 0);
  // The companion reads the stored event the same way.
  const std::string listed = RunVellctl(L"list \"" + install + L"userdata\\vell.rwo\"");
  const size_t line = listed.find("\n1 ");
  ASSERT_NE(line, std::string::npos) << listed;
  const std::string row = listed.substr(line + 1, listed.find('\n', line + 1) - line - 1);
  for (const char* part : {"2027-06-10 14:35", "Период дни", " 7 ", "Запустить Audio-CD", "-RXSI", "Чай"})
    EXPECT_NE(row.find(part), std::string::npos) << part << " in " << row;
}

TEST_F(EventDialogTest, APassedOneTimeEventIsAskedAboutAndAFullTableRefused) {
  ASSERT_TRUE(Start());
  Click(209);  // 09:20, before now
  {
    MessageBoxAnswer no(L"Zelmora", IDNO);
    Click(kDlgOk);
    EXPECT_EQ(no.Result().Text, W("Устаревшие дата\\время\nВсё равно продолжить ?"));
  }
  EXPECT_TRUE(IsWindow(dialog));
  {
    MessageBoxAnswer yes(L"Zelmora", IDYES);
    Click(kDlgOk);
    EXPECT_TRUE(yes.Result().Found);
  }
  EXPECT_TRUE(program->WaitGone(dialog));
  EXPECT_EQ(Saved(1).Hour, 9);
  program->Exit();
  ASSERT_EQ(program->WaitExit(), 0);

  TWorkRecord full{};
  for (int n = 1; n <= kSlotCount; ++n) full.Events[n - 1] = MakeEvent(2026, 1, 1, 0, 0, kPeriodDaily, 0, "", n);
  WriteWork(install, full);
  ASSERT_TRUE(Start());
  {
    MessageBoxAnswer limit(L"Zelmora", IDOK);
    Click(kDlgAdd);
    EXPECT_NE(limit.Result().Text.find(W("(max 1000)")), std::wstring::npos);
  }
  EXPECT_TRUE(IsWindow(dialog));
}

// The day grid and the weekday column in both week orders, the year arrows,
// the month list, and Ctrl+D across a month's end.
TEST_F(EventDialogTest, ThePickerSetsTheDateInBothWeekOrders) {
  for (bool sunday : {false, true}) {
    SCOPED_TRACE(sunday ? "Sunday first" : "Monday first");
    install = FreshInstall(Ed::Ru);
    WriteTuning(false, sunday);
    ASSERT_TRUE(Start());
    HWND days = ListAt(kDays);
    // March 2026 begins on a Sunday.
    const int offset = sunday ? 0 : 6;
    ASSERT_EQ(SendMessageW(days, LB_GETCOUNT, 0, 0), offset + 31);
    EXPECT_EQ(ListText(days, offset), L" 1");
    EXPECT_EQ(SendMessageW(days, LB_GETCURSEL, 0, 0), offset + 4);  // the 5th
    EXPECT_EQ(ListText(ListAt(kWeekdays), 0), sunday ? W("в") : W("п"));
    if (!sunday) {
      Pick(days, 0, false);  // a blank cell before the 1st picks the 1st
      EXPECT_EQ(SendMessageW(days, LB_GETCURSEL, 0, 0), offset);
    }
    Pick(days, offset + 30, false);  // the 31st: Ctrl+D gives 1 April
    EXPECT_TRUE(Key('D', true, [&] { return SendMessageW(ListAt(kMonths), LB_GETCURSEL, 0, 0) == 3; }));
    // The top row of the weekday column is Monday or Sunday.
    SendMessageW(ListAt(kWeekdays), LB_SETSEL, TRUE, 0);
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(0, LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(ListAt(kWeekdays)));
    Click(kDlgOk);
    ASSERT_TRUE(program->WaitGone(dialog));
    const TEventRec e = Saved(1);
    EXPECT_EQ(e.Month, 4);
    EXPECT_EQ(e.Day, 1);
    EXPECT_EQ(e.WeekMask, sunday ? 64 : 1);
    program->Exit();
    ASSERT_EQ(program->WaitExit(), 0);
  }
  // The year arrows start the year: 1 January.
  install = FreshInstall(Ed::Ru);
  ASSERT_TRUE(Start());
  Click(kDlgYearBack);
  EXPECT_EQ(WindowText(YearLabel()), L"2025");
  EXPECT_EQ(SendMessageW(ListAt(kMonths), LB_GETCURSEL, 0, 0), 0);
  const int offset = WeekOffset(MakeEvent(2025, 1, 1, 0, 0), false);
  EXPECT_EQ(SendMessageW(ListAt(kDays), LB_GETCURSEL, 0, 0), offset);
  EXPECT_EQ(ListText(ListAt(kDays), offset), L" 1");
}

TEST_F(EventDialogTest, TwelveHourPicturesAndLabel) {
  WriteTuning(true, false);
  ASSERT_TRUE(Start());
  EXPECT_EQ(WindowText(TimeLabel()), W("у10:20"));
  Click(212);  // fourth row, first column: labelled 12 in the evening
  EXPECT_EQ(WindowText(TimeLabel()), W("в12:20"));
  Click(200);
  EXPECT_EQ(WindowText(TimeLabel()), W("у12:20"));
}

TEST_F(EventDialogTest, F2PutsTheMessageFirstInTheHistoryOfAtMostAHundredLines) {
  std::string lines;
  for (int i = 1; i <= 100; ++i) lines += "line " + std::to_string(i) + "\r\n";
  WriteFileBytes(install + L"userdata\\vell.sav", lines.data(), lines.size());
  ASSERT_TRUE(Start());
  EXPECT_EQ(SendMessageW(ComboAt(kMessage), CB_GETCOUNT, 0, 0), 100);
  PostKey(MessageEdit(), WM_KEYDOWN, VK_F2);  // an empty field: nothing
  PostKey(MessageEdit(), WM_KEYUP, VK_F2);
  Fence();
  EXPECT_EQ(ReadFileBytes(install + L"userdata\\vell.sav"), lines);
  Type(W("чай"));
  EXPECT_TRUE(Key(VK_F2, false, [&] {
    return ReadFileBytes(install + L"userdata\\vell.sav").substr(0, 3) == Utf8ToCp1251("чай");
  }));
  const std::string saved = ReadFileBytes(install + L"userdata\\vell.sav");
  EXPECT_EQ(saved.substr(0, 5), Utf8ToCp1251("чай\r\n"));
  EXPECT_EQ(saved.find("line 100"), std::string::npos);  // 100 lines at most
  EXPECT_NE(saved.find("line 99"), std::string::npos);
  EXPECT_EQ(WindowText(MessageEdit()), W("чай"));
}

// Closes the notepad the dialog starts for a new batch file.
void CloseNotepads() {
  WaitFor([] { return FindWindowW(L"Notepad", nullptr) != nullptr; }, 5000);
  while (HWND notepad = FindWindowW(L"Notepad", nullptr)) {
    PostMessageW(notepad, WM_CLOSE, 0, 0);
    Pause(200);
  }
}

TEST_F(EventDialogTest, NewBatchFilesRefuseBadAndDeviceNames) {
  ASSERT_TRUE(Start());
  Pick(ComboAt(kAction), kActionBatch);
  EXPECT_TRUE(IsWindowEnabled(ListAt(kFiles)));
  const std::wstring caption = W("Введи имя файла (без расширения)");
  // The click is posted: a sent one would hold the test until the box
  // closes, for ever should the box be missed. Each box is gone before the
  // next click, so that no closing box is taken for the new one.
  auto answer = [&](const wchar_t* name) {
    PostClick(kDlgNewFile);
    HWND box = nullptr;
    ASSERT_TRUE(WaitFor([&] {
      box = FindWindowW(L"#32770", caption.c_str());
      return box && IsWindowVisible(box) && GetDlgItem(box, 3);
    }));
    SetDlgItemTextW(box, 3, name);
    PostMessageW(box, WM_COMMAND, 4, 0);
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(box); }));
  };
  for (const wchar_t* bad : {L"A.B", L"NUL", L"COM1", L"C:X"}) {
    MessageBoxAnswer refused(L"Zelmora", IDOK);
    answer(bad);
    EXPECT_EQ(refused.Result().Text,
              W("Имя файла должно не быть пустым и не содержать символов: +%?/|\\*<>\""))
        << bad;
    // Gone before the next watcher looks, which would take it for its own.
    EXPECT_TRUE(WaitFor([] { return !FindWindowW(L"#32770", L"Zelmora"); }));
  }
  answer(L"   ");  // blank: nothing at all
  answer(L"run");
  CloseNotepads();
  EXPECT_EQ(ReadFileBytes(install + L"batchs\\RUN.bat"), "");
  EXPECT_NE(GetFileAttributesW((install + L"batchs\\RUN.bat").c_str()), INVALID_FILE_ATTRIBUTES);
  ASSERT_EQ(SendMessageW(ListAt(kFiles), LB_GETCOUNT, 0, 0), 1);
  EXPECT_EQ(ListText(ListAt(kFiles), 0), L"RUN");
  EXPECT_EQ(SendMessageW(ListAt(kFiles), LB_GETCURSEL, 0, 0), 0);
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((install + L"batchs\\*").c_str(), &found);
  int files = 0;
  if (search != INVALID_HANDLE_VALUE) {
    do files += !(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
    while (FindNextFileW(search, &found));
    FindClose(search);
  }
  EXPECT_EQ(files, 1);  // no file for a refused name
}

TEST_F(EventDialogTest, ANewSoundFileNeverTouchesFilesWithContentOrReadOnlyOnes) {
  const std::string data(100, 'x');
  WriteFileBytes(install + L"sounds\\V0.wav", data.data(), data.size());
  WriteFileBytes(install + L"sounds\\V1.wav", "", 0);
  SetFileAttributesW((install + L"sounds\\V1.wav").c_str(), FILE_ATTRIBUTE_READONLY);
  ASSERT_TRUE(Start());
  Pick(ComboAt(kAction), kActionVoice);
  EXPECT_EQ(SendMessageW(ListAt(kFiles), LB_GETCOUNT, 0, 0), 2);
  {
    // There is no system sound recorder here, and no recording device: the
    // program's own recorder says so.
    MessageBoxAnswer noDevice(L"Zelmora", IDOK);
    EXPECT_TRUE(Key('R', true, [&] {
      return GetFileAttributesW((install + L"sounds\\V2.wav").c_str()) != INVALID_FILE_ATTRIBUTES;
    }));
    EXPECT_NE(noDevice.Result().Text.find(W("Нет устройства записи звука")), std::wstring::npos);
  }
  EXPECT_EQ(ReadFileBytes(install + L"sounds\\V0.wav"), data);
  EXPECT_EQ(ReadFileBytes(install + L"sounds\\V1.wav"), "");
  EXPECT_EQ(ReadFileBytes(install + L"sounds\\V2.wav"), EmptySoundFile());
  ASSERT_EQ(SendMessageW(ListAt(kFiles), LB_GETCOUNT, 0, 0), 3);
  const int selected = static_cast<int>(SendMessageW(ListAt(kFiles), LB_GETCURSEL, 0, 0));
  ASSERT_GE(selected, 0);
  EXPECT_EQ(ListText(ListAt(kFiles), selected), L"V2");
  SetFileAttributesW((install + L"sounds\\V1.wav").c_str(), FILE_ATTRIBUTE_NORMAL);
}

// A sound file the open dialog names is no stored event's yet: the sound
// purge asked for in the settings keeps it, and deletes an unused one.
TEST_F(EventDialogTest, TheSoundPurgeKeepsTheFileTheOpenDialogNames) {
  WriteFileBytes(install + L"sounds\\old.wav", "x", 1);
  ASSERT_TRUE(Start());
  Pick(ComboAt(kAction), kActionVoice);
  {
    MessageBoxAnswer noDevice(L"Zelmora", IDOK);
    ASSERT_TRUE(Key('R', true, [&] {
      return GetFileAttributesW((install + L"sounds\\V0.wav").c_str()) != INVALID_FILE_ATTRIBUTES;
    }));
  }
  PostMessageW(bar, WM_COMMAND, kCmdSettings, 0);
  HWND settings = program->WaitWindow(L"MySetupWindow:");
  ASSERT_TRUE(settings);
  // The sound page (made while the window opens): its box, then its purge
  // button.
  HWND purge = nullptr;
  ASSERT_TRUE(WaitFor([&] {
    HWND sounds = SettingsPanel(settings, 3);
    purge = sounds ? ChildOfClass(sounds, L"Button", 1) : nullptr;
    return purge != nullptr;
  }));
  {
    MessageBoxAnswer sure(L"Zelmora", IDYES);
    PostMessageW(settings, WM_COMMAND, MAKEWPARAM(0, BN_CLICKED), reinterpret_cast<LPARAM>(purge));
    EXPECT_TRUE(sure.Result().Found);
  }
  EXPECT_TRUE(WaitFor([&] {
    return GetFileAttributesW((install + L"sounds\\old.wav").c_str()) == INVALID_FILE_ATTRIBUTES;
  }, 10000));
  EXPECT_NE(GetFileAttributesW((install + L"sounds\\V0.wav").c_str()), INVALID_FILE_ATTRIBUTES);
}

// A recording ends in a whole sound file however it ends: the recorder
// outlives the dialog (closed by Esc, OK or Cancel), ends by its close box
// or with the program, and a second request brings the one recorder forward.
// ALSA's null device records silence for real: ctest program_recording runs
// this test where it is the default capture device.
TEST_F(EventDialogTest, ARecordingIsWrittenWholeHoweverItEnds) {
  if (!std::getenv("ZEL_RECORDING_HOME")) GTEST_SKIP() << "no capture device set up";
  program = std::make_unique<Program>(install);
  const auto whole = [&](const wchar_t* name) {
    const std::string wav = ReadFileBytes(install + L"sounds\\" + name);
    if (wav.size() <= 44 || wav.compare(0, 4, "RIFF") != 0) return false;
    std::uint32_t riff = 0, data = 0;
    std::memcpy(&riff, wav.data() + 4, 4);
    std::memcpy(&data, wav.data() + 40, 4);
    return riff == wav.size() - 8 && data == wav.size() - 44;
  };
  const auto record = [&](const wchar_t* name) -> HWND {
    if (!OpenDialog()) return nullptr;
    Pick(ComboAt(kAction), kActionVoice);
    // Posted: without a device the recorder's box would hold a sent click.
    MessageBoxAnswer noDevice(L"Zelmora", IDOK, 3000);
    PostMessageW(dialog, WM_LBUTTONUP, 0, AreaPoint(kDlgNewFile));
    HWND recorder = program->WaitWindow(L"MyVoiceRecorder:");
    EXPECT_FALSE(noDevice.Result().Found) << "no capture device";
    if (recorder) Pause(1500);  // a second and a half of silence
    EXPECT_FALSE(whole(name));  // still recording
    return recorder;
  };

  // Closed by Esc, the dialog leaves the recorder running; a second request
  // brings it forward instead of a second recorder on a second file.
  HWND recorder = record(L"V0.wav");
  ASSERT_TRUE(recorder) << OpenBoxText();
  Click(kDlgNewFile);
  PostKey(MessageEdit(), WM_KEYDOWN, VK_ESCAPE);
  ASSERT_TRUE(program->WaitGone(dialog));
  EXPECT_TRUE(IsWindow(recorder));
  EXPECT_EQ(GetFileAttributesW((install + L"sounds\\V1.wav").c_str()), INVALID_FILE_ATTRIBUTES);
  ASSERT_TRUE(program->Close(recorder));
  EXPECT_TRUE(whole(L"V0.wav"));

  // Ended with the program while recording.
  recorder = record(L"V1.wav");
  ASSERT_TRUE(recorder);
  program->Exit();
  EXPECT_EQ(program->WaitExit(), 0);
  EXPECT_TRUE(whole(L"V1.wav"));
}

// An event opened from the editor goes back into its own slot, never into
// the first free one.
TEST_F(EventDialogTest, AnEditedEventStaysInItsSlot) {
  TWorkRecord work{};
  work.Events[4] = MakeEvent(2026, 3, 9, 8, 0, kPeriodOnce, kActionNone, "Старое", 5);
  WriteWork(install, work);
  program = std::make_unique<Program>(install);
  bar = program->WaitWindow(L"MyMain:");
  ASSERT_TRUE(bar);
  PostMessageW(bar, WM_COMMAND, kCmdEditorAll, 0);
  HWND editor = program->WaitWindow(L"MyEvEdit:");
  ASSERT_TRUE(editor);
  HWND list = WaitChild(editor, L"SysListView32");
  ASSERT_TRUE(WaitFor([&] { return ListViewCount(list) == 1; }));
  const RECT row = ListViewRowRect(list, 0);
  zel::test::PostClick(list, {row.left + 5, (row.top + row.bottom) / 2});
  dialog = program->WaitWindow(L"MyAlarmDlg:");
  ASSERT_TRUE(dialog);
  WaitChild(dialog, L"ListBox", kFiles);
  EXPECT_EQ(WindowText(MessageEdit()), W("Старое"));
  SendMessageW(MessageEdit(), EM_SETSEL, 0, -1);
  Type(W("Новое"));
  Click(kDlgOk);
  ASSERT_TRUE(program->WaitGone(dialog));
  EXPECT_TRUE(WaitFor([&] {
    return ReadWork(install).Events[4].Message.Get() == Utf8ToCp1251("Новое");
  })) << Cp1251ToUtf8(ReadWork(install).Events[4].Message.Get()) << " / "
      << Cp1251ToUtf8(ReadWork(install).Events[0].Message.Get());
  EXPECT_EQ(ReadWork(install).Events[0].Slot, 0);
  EXPECT_EQ(ListViewCount(list), 1);  // the editor reloaded: still one event
}

// Keys aimed at the dialog's own window (it has the focus after a click on
// its pictures) act once: F7 flips its box once, F2 writes one history line.
TEST_F(EventDialogTest, AKeyForTheDialogItselfActsOnce) {
  ASSERT_TRUE(Start());
  const bool disabled = Marked(kBoxDisable);
  Type(W("раз"));
  for (WORD key : {VK_F7, VK_F2}) {
    PostKey(dialog, WM_KEYDOWN, key);
    PostKey(dialog, WM_KEYUP, key);
  }
  Fence();
  EXPECT_NE(Marked(kBoxDisable), disabled);
  EXPECT_EQ(ReadFileBytes(install + L"userdata\\vell.sav"), Utf8ToCp1251("раз\r\n"));
}

// Activated again (Alt+Tab back, a click on its caption), the dialog gives
// the focus back to the control that had it; a second request for a new
// event gives the message field the focus to type in.
TEST_F(EventDialogTest, TheFocusComesBackOnActivationAndANewRequestGoesToTheMessage) {
  ASSERT_TRUE(Start());
  const auto focus = [&] { return ThreadInfo(dialog).hwndFocus; };
  PostKey(MessageEdit(), WM_KEYDOWN, VK_TAB);
  PostKey(MessageEdit(), WM_KEYUP, VK_TAB);
  ASSERT_TRUE(WaitFor([&] { return focus() == ComboAt(kPeriod); }));
  SendMessageW(dialog, WM_ACTIVATE, WA_INACTIVE, 0);
  SendMessageW(dialog, WM_ACTIVATE, WA_CLICKACTIVE, 0);
  EXPECT_EQ(focus(), ComboAt(kPeriod));
  PostMessageW(bar, WM_COMMAND, kCmdAddEvent, 0);
  EXPECT_TRUE(WaitFor([&] { return focus() == MessageEdit(); }));
  EXPECT_EQ(program->FindWindowOf(L"MyAlarmDlg:"), dialog);
}

// A damaged work file that could not be copied aside (here no name is left
// for a copy) is never written over: not by the save of a new event, not
// at exit. The user hears of it once, after the read error.
TEST_F(EventDialogTest, ADamagedWorkFileThatCouldNotBeKeptAsideIsNeverWrittenOver) {
  const std::wstring work = install + L"userdata\\vell.rwo";
  const std::string damaged(1000, '\x07');
  WriteFileBytes(work, damaged.data(), damaged.size());
  WriteFileBytes(work + L".bad", "x", 1);
  for (int n = 2; n <= 99; ++n) WriteFileBytes(work + L"." + std::to_wstring(n) + L".bad", "x", 1);

  program = std::make_unique<Program>(install);
  {
    MessageBoxAnswer read(L"Zelmora", IDOK);
    EXPECT_EQ(read.Result().Text, L"Error work in file: [Read Work File]");
  }
  // The first box may still be on its way out: wait for the second.
  EXPECT_TRUE(WaitFor([] { return OpenBoxText().find("vell.rwo.99.bad") != std::string::npos; }))
      << OpenBoxText();
  MessageBoxAnswer(L"Zelmora", IDOK).Result();
  ASSERT_TRUE(OpenDialog());
  Type(L"Позвонить");
  {
    MessageBoxAnswer now(L"Zelmora", IDYES);  // the current minute: store it anyway
    Click(kDlgOk);
  }
  ASSERT_TRUE(program->WaitGone(dialog));
  Pause(3000);  // three passes, each trying to save the new event
  EXPECT_TRUE(DialogsOf(program->Info.dwProcessId).empty()) << OpenBoxText();
  EXPECT_EQ(ReadFileBytes(work), damaged);
  program->Exit();
  EXPECT_EQ(program->WaitExit(), 0);
  EXPECT_EQ(ReadFileBytes(work), damaged);
}

TEST_F(EventDialogTest, TheBarOpensItAndOpeningAgainOnlyBringsItForward) {
  program = std::make_unique<Program>(install);
  bar = program->WaitWindow(L"MyMain:");
  ASSERT_TRUE(bar);
  PostMessageW(bar, WM_NCLBUTTONDBLCLK, HTCAPTION, 0);
  dialog = program->WaitWindow(L"MyAlarmDlg:");
  ASSERT_TRUE(dialog);
  WaitChild(dialog, L"ListBox", kFiles);
  Type(W("не теряется"));
  PostMessageW(bar, WM_COMMAND, kCmdAddEvent, 0);
  PostMessageW(bar, WM_NCLBUTTONDBLCLK, HTCAPTION, 0);
  SendMessageW(bar, WM_NULL, 0, 0);
  EXPECT_EQ(program->FindWindowOf(L"MyAlarmDlg:"), dialog);
  EXPECT_EQ(WindowText(MessageEdit()), W("не теряется"));
  Key(VK_ESCAPE, false, [&] { return !IsWindow(dialog); });
  EXPECT_TRUE(program->WaitGone(dialog));
  EXPECT_EQ(ReadWork(install).Events[0].Slot, 0);  // closed without storing
}

// Windows scales the fixed layouts (the dialog's 554 x 380 among them) only
// for a program that does not declare itself DPI-aware: neither edition
// carries a manifest that says so.
TEST(ProgramImage, NeitherEditionDeclaresItselfDpiAware) {
  for (const char* install : {ZEL_INSTALL_RU, ZEL_INSTALL_EN}) {
    const std::wstring exe = W(WindowsPath(install).c_str()) + L"\\Vell32.exe";
    HMODULE image =
        LoadLibraryExW(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_TRUE(image) << install;
    std::string manifests;
    EnumResourceNamesW(
        image, RT_MANIFEST,
        [](HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR text) -> BOOL {
          HRSRC found = FindResourceW(module, name, type);
          const char* bytes = static_cast<const char*>(LockResource(LoadResource(module, found)));
          if (bytes) reinterpret_cast<std::string*>(text)->append(bytes, SizeofResource(module, found));
          return TRUE;
        },
        reinterpret_cast<LONG_PTR>(&manifests));
    FreeLibrary(image);
    std::transform(manifests.begin(), manifests.end(), manifests.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    EXPECT_EQ(manifests.find("dpiaware"), std::string::npos) << install << ": " << manifests;
  }
}

}  // namespace
}  // namespace zel::test
