// The calendar sync in the running program, against a real CalDAV server
// (caldav_program.sh starts Radicale and gives its address in
// ZEL_CALDAV_URL). Two install folders stand for two computers; the Wine
// prefix is one user, so both see the one password the Credential Manager
// keeps.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>
#include <wincred.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "core/win32/app_messages.h"
#include "driver.h"
#include "editor/event_dialog_model.h"
#include "remote_controls.h"
#include "support/message_box_answer.h"
#include "support/make_event.h"
#include "toolkit/codepage.h"

namespace zel::test {
namespace {

constexpr int kSyncPage = 8;
constexpr wchar_t kPassword[] = L"alice-secret";

// Every file under the folder whose bytes hold `needle`.
void FilesHolding(const std::wstring& folder, const std::string& needle,
                  std::vector<std::wstring>& found) {
  WIN32_FIND_DATAW fd;
  HANDLE h = FindFirstFileW((folder + L"*").c_str(), &fd);
  if (h == INVALID_HANDLE_VALUE) return;
  do {
    const std::wstring name = fd.cFileName;
    if (name == L"." || name == L"..") continue;
    if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
      FilesHolding(folder + name + L"\\", needle, found);
    else if (ReadFileBytes(folder + name).find(needle) != std::string::npos)
      found.push_back(folder + name);
  } while (FindNextFileW(h, &fd));
  FindClose(h);
}

class CalendarSync : public testing::Test {
 protected:
  void SetUp() override {
    DeleteFileW(SysTuningPath().c_str());
    SetClock("2026-03-05 10:20:30");
    CredDeleteW(L"Zelmora/CalDAV", CRED_TYPE_GENERIC, 0);
    const char* url = std::getenv("ZEL_CALDAV_URL");
    ASSERT_TRUE(url) << "run through caldav_program.sh, which starts the server";
    address = std::wstring(url, url + std::strlen(url));
  }
  void TearDown() override { DeleteFileW(SysTuningPath().c_str()); }

  // The settings' calendar page of a running program, filled in and saved
  // (an empty password keeps the stored one; an empty address turns the
  // sync off); the window stays open.
  HWND SaveSyncPage(Program& p, const std::wstring& password, const wchar_t* url = nullptr) {
    HWND bar = p.WaitWindow(L"MyMain:");
    if (!bar) return nullptr;
    PostMessageW(bar, WM_COMMAND, kCmdSettings, 0);
    settings = p.WaitWindow(L"MySetupWindow:");
    if (!settings || !WaitChild(settings, L"Button", 1)) return nullptr;
    HWND pages = ChildOfClass(settings, L"ListBox");
    SendMessageW(pages, LB_SETCURSEL, kSyncPage, 0);
    Notify(pages, LBN_SELCHANGE);
    page = SettingsPanel(settings, kSyncPage);
    if (!page || !WaitFor([&] { return IsWindowVisible(page) != FALSE; }, 5000)) return nullptr;
    SendMessageW(ChildOfClass(page, L"Edit", 0), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(url ? url : address.c_str()));
    SendMessageW(ChildOfClass(page, L"Edit", 1), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"alice"));
    SendMessageW(ChildOfClass(page, L"Edit", 2), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(password.c_str()));
    SendMessageW(ChildOfClass(page, L"ComboBox"), CB_SETCURSEL, 0, 0);  // 5 minutes
    Notify(ChildOfClass(page, L"Button", 0), BN_CLICKED);                // save
    return page;
  }
  void Notify(HWND control, int code) { PostNotify(settings, control, code); }
  // The page's last result, once it holds `part`.
  bool ResultHolds(const std::wstring& part, DWORD ms = 30000) {
    return WaitFor([&] { return WindowText(ChildOfClass(page, L"Static", 5)).find(part) != std::wstring::npos; }, ms);
  }
  std::wstring Result() { return WindowText(ChildOfClass(page, L"Static", 5)); }

  // One computer: its install folder and, while it runs, its program and
  // editor on every event (one program runs at a time: one user).
  struct Computer {
    std::wstring Install;
    std::unique_ptr<Program> Run;
    HWND Editor = nullptr, List = nullptr;
  };
  static void Start(Computer& c) {
    c.Run = std::make_unique<Program>(c.Install);
    HWND bar = c.Run->WaitWindow(L"MyMain:");
    ASSERT_TRUE(bar);
    PostMessageW(bar, WM_COMMAND, kCmdEditorAll, 0);
    c.Editor = c.Run->WaitWindow(L"MyEvEdit:");
    ASSERT_TRUE(c.Editor);
    c.List = WaitChild(c.Editor, WC_LISTVIEWW);
    ASSERT_TRUE(c.List);
  }
  static void Stop(Computer& c) {
    c.Run->Exit();
    EXPECT_EQ(c.Run->WaitExit(), 0);
    c.Run.reset();
  }
  // The events of the computer's work file by their texts (UTF-8).
  static std::vector<std::string> EventTexts(const Computer& c) {
    std::vector<std::string> texts;
    for (const TEventRec& e : ReadWork(c.Install).Events)
      if (e.Slot != 0) texts.push_back(ToUtf8(Edition::Russian, e.Message.Get()));
    std::sort(texts.begin(), texts.end());
    return texts;
  }
  static bool TextsBecome(const Computer& c, std::vector<std::string> want) {
    std::sort(want.begin(), want.end());
    return WaitFor([&] { return EventTexts(c) == want; }, 30000);
  }
  static int RowOf(const Computer& c, const char* text) {
    for (int row = 0; row < ListViewCount(c.List); ++row)
      if (ListViewText(c.List, row, 0).find(W(text)) != std::wstring::npos) return row;
    return -1;
  }
  // The event dialog on the editor's row holding `text`, its message
  // replaced by `now`, stored.
  static void EditEvent(Computer& c, const char* text, const char* now) {
    ASSERT_TRUE(WaitFor([&] { return RowOf(c, text) >= 0; })) << text;
    const RECT row = ListViewRowRect(c.List, RowOf(c, text));
    PostClick(c.List, {row.left + 5, (row.top + row.bottom) / 2});
    HWND dialog = c.Run->WaitWindow(L"MyAlarmDlg:");
    ASSERT_TRUE(dialog && WaitChild(dialog, L"ListBox", 3));
    HWND message = ChildOfClass(ChildOfClass(dialog, L"ComboBox", 0), L"Edit");
    SendMessageW(message, EM_SETSEL, 0, -1);
    for (wchar_t ch : W(now)) SendMessageW(message, WM_CHAR, ch, 0);
    ClickArea(dialog, kDlgOk);
    ASSERT_TRUE(c.Run->WaitGone(dialog));
  }
  // A new event from the bar's command, a year ahead (not due at once).
  static void NewEvent(Program& p, const char* text) {
    PostMessageW(p.WaitWindow(L"MyMain:"), WM_COMMAND, kCmdAddEvent, 0);
    HWND dialog = p.WaitWindow(L"MyAlarmDlg:");
    ASSERT_TRUE(dialog && WaitChild(dialog, L"ListBox", 3));
    ClickArea(dialog, kDlgYearOn);
    HWND message = ChildOfClass(ChildOfClass(dialog, L"ComboBox", 0), L"Edit");
    for (wchar_t ch : W(text)) SendMessageW(message, WM_CHAR, ch, 0);
    ClickArea(dialog, kDlgOk);
    ASSERT_TRUE(p.WaitGone(dialog));
  }
  static void DeleteEvent(Computer& c, const char* text) {
    ASSERT_TRUE(WaitFor([&] { return RowOf(c, text) >= 0; })) << text;
    ListViewSelect(c.List, {RowOf(c, text)});
    MessageBoxAnswer yes(L"Zelmora", IDYES, 10000, c.Run->Info.dwProcessId);
    PostKey(c.List, WM_KEYDOWN, VK_DELETE);
    ASSERT_TRUE(yes.Result().Found);
    ASSERT_TRUE(WaitFor([&] { return RowOf(c, text) < 0; })) << text;  // carried out at the ticker's word
  }
  static void ClickArea(HWND dialog, int command) {
    for (const AreaRect& r : EventDialogAreas())
      if (r.Command == command) SendMessageW(dialog, WM_LBUTTONUP, 0, MAKELPARAM(r.X + r.W / 2, r.Y + r.H / 2));
  }
  // The resource name the sync state gives a slot ("" when none).
  static std::string NameOfSlot(const Computer& c, int slot) {
    const std::string state = ReadFileBytes(c.Install + L"userdata\\vell.rwo.sync");
    const std::string head = "entry\t" + std::to_string(slot) + "\t";
    const std::size_t at = state.find(head);
    if (at == std::string::npos) return "";
    const std::size_t name = state.find('\t', at + head.size()) + 1;
    return state.substr(name, state.find('\t', name) - name);
  }

  std::wstring address;
  HWND settings = nullptr, page = nullptr;
};

TEST_F(CalendarSync, AnEventMadeInADialogReachesTheOtherComputersOpenEditorAndWorkFile) {
  // Computer A: the page keeps the address, the user and the interval in
  // its file, the password only in the Credential Manager.
  const std::wstring a = FreshInstall(Ed::Ru);
  auto programA = std::make_unique<Program>(a);
  ASSERT_TRUE(SaveSyncPage(*programA, kPassword)) << OpenBoxText();
  ASSERT_TRUE(ResultHolds(W("готово: отправлено 0"))) << Result() << OpenBoxText();
  const std::string url(address.begin(), address.end());
  EXPECT_EQ(ReadFileBytes(a + L"userdata\\caldav.txt"),
            "zelmora caldav settings 1\nurl=" + url + "\nuser=alice\ninterval=5\n");
  std::vector<std::wstring> holding;
  FilesHolding(a, "alice-secret", holding);
  EXPECT_TRUE(holding.empty()) << holding.size() << " files hold the password";
  CREDENTIALW* cred = nullptr;
  ASSERT_TRUE(CredReadW(L"Zelmora/CalDAV", CRED_TYPE_GENERIC, 0, &cred));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(cred->CredentialBlob), cred->CredentialBlobSize),
            "alice-secret");
  EXPECT_EQ(std::wstring(cred->UserName), L"alice");
  CredFree(cred);
  // An address holding a password is refused with a message, and nothing
  // of it is written.
  {
    MessageBoxAnswer told(L"Zelmora", IDOK, 10000, programA->Info.dwProcessId);
    SendMessageW(ChildOfClass(page, L"Edit", 0), WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(L"https://alice:alice-secret@127.0.0.1/alice/zel/"));
    Notify(ChildOfClass(page, L"Button", 0), BN_CLICKED);
    const SeenBox box = told.Result();
    ASSERT_TRUE(box.Found);
    EXPECT_NE(box.Text.find(W("не должен содержать имя пользователя и пароль")), std::wstring::npos);
    EXPECT_EQ(box.Text.find(L"alice-secret"), std::wstring::npos);
  }
  EXPECT_TRUE(WaitFor([] { return !FindBox(L"Zelmora"); }));
  FilesHolding(a, "alice-secret", holding);
  EXPECT_TRUE(holding.empty()) << holding.size() << " files hold the password";
  EXPECT_NE(ReadFileBytes(a + L"userdata\\caldav.txt").find("url=" + url + "\n"), std::string::npos);
  ASSERT_TRUE(programA->Close(settings));

  // A new event from A's event dialog goes up soon after it is stored.
  ASSERT_NO_FATAL_FAILURE(NewEvent(*programA, "Чай на даче"));
  EXPECT_TRUE(WaitFor([&] { return ReadFileBytes(a + L"userdata\\vell.rwo.sync").find("entry\t1\t") != std::string::npos; }, 30000))
      << OpenBoxText();
  programA->Exit();
  ASSERT_EQ(programA->WaitExit(), 0);
  programA.reset();

  // Computer B, its editor open before it syncs: the pass that the saved
  // page starts puts the event into the open editor and the work file.
  const std::wstring b = FreshInstall(Ed::Ru);
  Program programB(b);
  HWND barB = programB.WaitWindow(L"MyMain:");
  ASSERT_TRUE(barB);
  PostMessageW(barB, WM_COMMAND, kCmdEditorAll, 0);
  HWND editor = programB.WaitWindow(L"MyEvEdit:");
  ASSERT_TRUE(editor);
  HWND list = WaitChild(editor, WC_LISTVIEWW);
  ASSERT_TRUE(list);
  EXPECT_EQ(ListViewCount(list), 0);
  ASSERT_TRUE(SaveSyncPage(programB, L"")) << OpenBoxText();
  ASSERT_TRUE(ResultHolds(W("получено 1"))) << Result() << OpenBoxText();
  ASSERT_TRUE(WaitFor([&] { return ListViewCount(list) == 1; })) << OpenBoxText();
  EXPECT_NE(ListViewText(list, 0, 0).find(W("Чай на даче")), std::wstring::npos)
      << ListViewText(list, 0, 0).size();
  const std::string want = FromUtf8(Edition::Russian, "Чай на даче");
  EXPECT_TRUE(WaitFor([&] {
    for (const TEventRec& e : ReadWork(b).Events)
      if (e.Slot != 0 && e.Message.Get() == want) return true;
    return false;
  }));
  programB.Exit();
  EXPECT_EQ(programB.WaitExit(), 0);
}

// Two computers follow each other, one running at a time: a change made
// in B, a delete made in A, an event deleted and another made in its slot
// (a new event on the server, not an edit of the old one), and one event
// changed on both, which B tells in its own words and settles keeping both.
TEST_F(CalendarSync, TwoComputersFollowChangesDeletesAndConflicts) {
  // A calendar of its own, which no other test fills.
  address = address.substr(0, address.rfind(L"zel/")) + L"two/";
  Computer a, b;
  a.Install = FreshInstall(Ed::Ru);
  b.Install = FreshInstall(Ed::Ru);
  TWorkRecord work{};
  work.Events[0] = MakeEvent(2027, 1, 5, 10, 30, kPeriodOnce, kActionNone, "Позвонить маме", 1);
  work.Events[1] = MakeEvent(2026, 1, 1, 19, 0, kPeriodDaily, kActionNone, "Полить цветы", 2);
  work.Events[2] = MakeEvent(2027, 2, 1, 9, 0, kPeriodOnce, kActionNone, "Купить хлеб", 3);
  WriteWork(a.Install, work);
  const std::wstring stateA = a.Install + L"userdata\\vell.rwo.sync";
  const std::wstring stateB = b.Install + L"userdata\\vell.rwo.sync";
  auto changes = [](const std::wstring& file, const std::string& was) {
    return WaitFor([&] { return ReadFileBytes(file) != was; }, 30000);
  };

  ASSERT_NO_FATAL_FAILURE(Start(a));
  ASSERT_TRUE(SaveSyncPage(*a.Run, kPassword)) << OpenBoxText();
  ASSERT_TRUE(ResultHolds(W("отправлено 3"))) << Result() << OpenBoxText();
  Stop(a);

  // A change in B reaches A.
  ASSERT_NO_FATAL_FAILURE(Start(b));
  ASSERT_TRUE(SaveSyncPage(*b.Run, L"")) << OpenBoxText();
  ASSERT_TRUE(ResultHolds(W("получено 3"))) << Result() << OpenBoxText();
  ASSERT_TRUE(TextsBecome(b, {"Позвонить маме", "Полить цветы", "Купить хлеб"}));
  std::string was = ReadFileBytes(stateB);
  ASSERT_NO_FATAL_FAILURE(EditEvent(b, "Полить цветы", "Полить цветы вечером"));
  ASSERT_TRUE(changes(stateB, was)) << OpenBoxText();
  Stop(b);
  ASSERT_NO_FATAL_FAILURE(Start(a));
  EXPECT_TRUE(TextsBecome(a, {"Позвонить маме", "Полить цветы вечером", "Купить хлеб"})) << OpenBoxText();

  // A delete in A leaves B.
  ASSERT_NO_FATAL_FAILURE(DeleteEvent(a, "Купить хлеб"));
  ASSERT_TRUE(WaitFor([&] { return NameOfSlot(a, 3).empty(); }, 30000)) << OpenBoxText();
  Stop(a);
  ASSERT_NO_FATAL_FAILURE(Start(b));
  EXPECT_TRUE(TextsBecome(b, {"Позвонить маме", "Полить цветы вечером"})) << OpenBoxText();

  // B changes an event while its sync is off.
  ASSERT_TRUE(SaveSyncPage(*b.Run, L"", L""));
  ASSERT_NO_FATAL_FAILURE(EditEvent(b, "Полить цветы вечером", "Полить цветы днём"));
  Stop(b);

  // In A, with the sync off, slot 1's event is deleted and a new one made,
  // which takes the freed slot: the server gets a new event and loses the
  // old one. A also changes the event B changed.
  ASSERT_NO_FATAL_FAILURE(Start(a));
  const std::string oldName = NameOfSlot(a, 1);
  ASSERT_FALSE(oldName.empty());
  ASSERT_TRUE(SaveSyncPage(*a.Run, L"", L""));
  ASSERT_NO_FATAL_FAILURE(DeleteEvent(a, "Позвонить маме"));
  ASSERT_NO_FATAL_FAILURE(NewEvent(*a.Run, "Чай на даче"));
  ASSERT_NO_FATAL_FAILURE(EditEvent(a, "Полить цветы вечером", "Полить цветы утром"));
  ASSERT_TRUE(WaitFor([&] {
    const int row = RowOf(a, "Чай на даче");
    return row >= 0 && SendMessageW(a.Editor, kMsgEditorRowSlot, static_cast<WPARAM>(row), 0) == 1;
  }));
  was = ReadFileBytes(stateA);
  ASSERT_TRUE(SaveSyncPage(*a.Run, kPassword)) << OpenBoxText();
  ASSERT_TRUE(changes(stateA, was)) << OpenBoxText();
  EXPECT_TRUE(WaitFor([&] { const std::string n = NameOfSlot(a, 1); return !n.empty() && n != oldName; }))
      << NameOfSlot(a, 1);
  Stop(a);

  // B's sync on again: told of the conflict in Russian, it keeps both
  // versions and follows A's new event.
  ASSERT_NO_FATAL_FAILURE(Start(b));
  {
    MessageBoxAnswer told(W("Синхронизация календаря"), IDOK, 30000, b.Run->Info.dwProcessId);
    ASSERT_TRUE(SaveSyncPage(*b.Run, kPassword)) << OpenBoxText();
    const SeenBox box = told.Result();
    ASSERT_TRUE(box.Found) << OpenBoxText();
    EXPECT_NE(box.Text.find(W("«Полить цветы днём» изменено и здесь, и на сервере")), std::wstring::npos)
        << box.Text.size();
  }
  EXPECT_TRUE(TextsBecome(b, {"Чай на даче", "Полить цветы утром", "Полить цветы днём"})) << OpenBoxText();
  Stop(b);
  ASSERT_NO_FATAL_FAILURE(Start(a));
  EXPECT_TRUE(TextsBecome(a, {"Чай на даче", "Полить цветы утром", "Полить цветы днём"})) << OpenBoxText();
  Stop(a);
}

// A damaged settings file is told at start, kept aside, and nothing syncs.
TEST_F(CalendarSync, ADamagedSettingsFileIsToldAndKeptAside) {
  const std::wstring install = FreshInstall(Ed::En);
  const std::string damaged = "zelmora caldav settings 1\nurl=" +
                              std::string(address.begin(), address.end()) + "\ninterval=7\n";
  WriteFileBytes(install + L"userdata\\caldav.txt", damaged.data(), damaged.size());
  MessageBoxAnswer told(L"Zelmora", IDOK);
  Program program(install);
  const SeenBox box = told.Result();
  ASSERT_TRUE(box.Found);
  EXPECT_NE(box.Text.find(L"calendar sync settings could not be read"), std::wstring::npos);
  EXPECT_NE(box.Text.find(L"caldav.txt.bad"), std::wstring::npos);
  EXPECT_EQ(ReadFileBytes(install + L"userdata\\caldav.txt.bad"), damaged);
  EXPECT_TRUE(WaitFor([] { return !FindBox(L"Zelmora"); }));
  program.Exit();
  EXPECT_EQ(program.WaitExit(), 0);
  EXPECT_TRUE(ReadFileBytes(install + L"userdata\\vell.rwo.sync").empty());  // no pass ran
}


// A work file that cannot be read leaves an empty table, which the last
// sync's state would take for every event deleted here: the state is
// forgotten instead, and the pass takes the server's events back in.
TEST_F(CalendarSync, ADamagedWorkFileTakesTheServersEventsBackInsteadOfDeletingThem) {
  const std::wstring install = FreshInstall(Ed::Ru);
  TWorkRecord work{};
  work.Events[0] = MakeEvent(2027, 1, 5, 10, 30, kPeriodOnce, kActionNone, "Позвонить маме", 1);
  WriteWork(install, work);
  {
    Program program(install);
    ASSERT_TRUE(SaveSyncPage(program, kPassword)) << OpenBoxText();
    ASSERT_TRUE(ResultHolds(W("отправлено 1"))) << Result() << OpenBoxText();
    ASSERT_TRUE(program.Close(settings));
    program.Exit();
    ASSERT_EQ(program.WaitExit(), 0);
  }
  WriteFileBytes(install + L"userdata\\vell.rwo", "damaged", 7);
  Program program(install);
  const std::string want = FromUtf8(Edition::Russian, "Позвонить маме");
  // Whatever the start tells about the damaged file is answered meanwhile.
  EXPECT_TRUE(WaitFor([&] {
    if (HWND box = FindBox(L"Zelmora", program.Info.dwProcessId))
      PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    for (const TEventRec& e : ReadWork(install).Events)
      if (e.Slot != 0 && e.Message.Get() == want) return true;
    return false;
  }, 30000)) << OpenBoxText();
  EXPECT_EQ(ReadFileBytes(install + L"userdata\\vell.rwo.bad"), "damaged");
  EXPECT_TRUE(WaitFor([&] { return !FindBox(L"Zelmora", program.Info.dwProcessId); }));
  program.Exit();
  EXPECT_EQ(program.WaitExit(), 0);
}

}  // namespace
}  // namespace zel::test
