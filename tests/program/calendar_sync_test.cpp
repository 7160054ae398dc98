// The calendar sync in the running program, against a real CalDAV server
// (caldav_program.sh starts Radicale and gives its address in
// ZEL_CALDAV_URL). Two install folders stand for two computers; the Wine
// prefix is one user, so both see the one password the Credential Manager
// keeps.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>
#include <wincred.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "core/win32/app_messages.h"
#include "driver.h"
#include "editor/event_dialog_model.h"
#include "remote_controls.h"
#include "support/message_box_answer.h"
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
  // (an empty password keeps the stored one); the window stays open.
  HWND SaveSyncPage(Program& p, const std::wstring& password) {
    HWND bar = p.WaitWindow(L"MyMain:");
    if (!bar) return nullptr;
    PostMessageW(bar, WM_COMMAND, kCmdSettings, 0);
    settings = p.WaitWindow(L"MySetupWindow:");
    if (!settings || !WaitChild(settings, L"Button", 1)) return nullptr;
    HWND pages = ChildOfClass(settings, L"ListBox");
    SendMessageW(pages, LB_SETCURSEL, kSyncPage, 0);
    Notify(pages, LBN_SELCHANGE);
    page = Panel(kSyncPage);
    if (!page || !WaitFor([&] { return IsWindowVisible(page) != FALSE; }, 5000)) return nullptr;
    SendMessageW(ChildOfClass(page, L"Edit", 0), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(address.c_str()));
    SendMessageW(ChildOfClass(page, L"Edit", 1), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"alice"));
    SendMessageW(ChildOfClass(page, L"Edit", 2), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(password.c_str()));
    SendMessageW(ChildOfClass(page, L"ComboBox"), CB_SETCURSEL, 0, 0);  // 5 minutes
    Notify(ChildOfClass(page, L"Button", 0), BN_CLICKED);                // save
    return page;
  }
  HWND Panel(int n) {
    int seen = 0;
    for (HWND c = GetWindow(settings, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
      wchar_t name[64] = {};
      GetClassNameW(c, name, 64);
      if (std::wcsncmp(name, L"MyPanel:", 8) == 0 && seen++ == n) return c;
    }
    return nullptr;
  }
  void Notify(HWND control, int code) {
    PostMessageW(settings, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code),
                 reinterpret_cast<LPARAM>(control));
  }
  // The page's last result, once it holds `part`.
  bool ResultHolds(const std::wstring& part, DWORD ms = 30000) {
    return WaitFor([&] { return WindowText(ChildOfClass(page, L"Static", 5)).find(part) != std::wstring::npos; }, ms);
  }
  std::wstring Result() { return WindowText(ChildOfClass(page, L"Static", 5)); }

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
  HWND bar = programA->WaitWindow(L"MyMain:");
  PostMessageW(bar, WM_COMMAND, kCmdAddEvent, 0);
  HWND dialog = programA->WaitWindow(L"MyAlarmDlg:");
  ASSERT_TRUE(dialog && WaitChild(dialog, L"ListBox", 3));
  auto click = [&](int command) {
    for (const AreaRect& r : EventDialogAreas())
      if (r.Command == command)
        SendMessageW(dialog, WM_LBUTTONUP, 0, MAKELPARAM(r.X + r.W / 2, r.Y + r.H / 2));
  };
  click(kDlgYearOn);  // next year: the one-time event is not due at once
  HWND message = ChildOfClass(ChildOfClass(dialog, L"ComboBox", 0), L"Edit");
  for (wchar_t c : W("Чай на даче")) SendMessageW(message, WM_CHAR, c, 0);
  click(kDlgOk);
  ASSERT_TRUE(programA->WaitGone(dialog));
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
