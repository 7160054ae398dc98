// The keyboard paths of the running program's windows: keys are queued to
// the focused control as the keyboard would, the program's message loop
// offers them to the window; Ctrl is held for real.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/win32/app_messages.h"
#include "driver.h"
#include "support/wine_paths.h"
#include "setup/help_topics.h"
#include "toolkit/codepage.h"

namespace zel::test {
namespace {

constexpr wchar_t kExe[] = L"Vell32x.exe";

class KeysTest : public testing::Test {
 protected:
  void SetUp() override {
    DeleteFileW(SysTuningPath().c_str());
    SetClock("2026-01-05 10:59:30");
    install = FreshInstall(Ed::Ru);
    // The test build of the program: a countdown that ran out writes its
    // request to exit.log beside it and never reaches the system.
    ASSERT_TRUE(CopyFileW(W(WindowsPath(ZEL_EXIT_LOG_RU).c_str()).c_str(),
                          (install + kExe).c_str(), FALSE));
  }
  void TearDown() override {
    DeleteFileW(SysTuningPath().c_str());
  }

  // The program started with one missed event, so that it opens with the
  // reminder window; the window and its list.
  struct Started {
    std::unique_ptr<Program> program;
    HWND reminder = nullptr;
    HWND list = nullptr;
  };
  Started StartWithReminder() {
    TWorkRecord work{};
    work.Events[0] = MakeEvent(2026, 1, 5, 10, 30, kPeriodOnce, kActionNone, "Позвонить маме", 1);
    WriteWork(install, work);
    SetClock("2026-01-05 11:00:30");
    Started started{std::make_unique<Program>(install, L"", kExe)};
    started.reminder = started.program->WaitWindow(L"MyMesWin:");
    started.list = started.reminder ? WaitChild(started.reminder, L"ListBox") : nullptr;
    return started;
  }

  // The titles the help window lists, once it lists `count` of them.
  std::vector<std::wstring> HelpTitlesShown(HWND help, size_t count) {
    HWND topics = WaitChild(help, L"ListBox");
    WaitFor([&] { return SendMessageW(topics, LB_GETCOUNT, 0, 0) == LRESULT(count); });
    std::vector<std::wstring> shown;
    for (int i = 0; i < SendMessageW(topics, LB_GETCOUNT, 0, 0); ++i)
      shown.push_back(ListText(topics, i));
    return shown;
  }

  std::vector<std::wstring> FileTitles(const wchar_t* file) {
    std::vector<std::wstring> titles;
    for (const std::string& title : HelpTitles(HelpLines(ReadFileBytes(install + L"help\\" + file))))
      titles.push_back(W(Cp1251ToUtf8(title).c_str()));
    return titles;
  }

  std::wstring install;
};

TEST_F(KeysTest, ReminderKeepsTabEnterAndEscFromItsListAndOpensHelpAtItsTopicWithF1) {
  auto [program, reminder, list] = StartWithReminder();
  ASSERT_TRUE(reminder && list);
  const struct {
    WPARAM key;
    LRESULT kept;
  } downs[] = {{VK_TAB, 1}, {VK_RETURN, 1}, {VK_ESCAPE, 1}, {VK_BACK, 0}, {'A', 0}, {VK_F1, 0}};
  for (const auto& d : downs)
    EXPECT_EQ(SendMessageW(reminder, WM_KEYDOWN, d.key, 0), d.kept) << d.key;

  // Without Ctrl, Enter and Backspace do nothing, nor does Esc; F1 queued
  // after them opens help, so they have been handled by then.
  PostKey(list, WM_KEYUP, VK_RETURN);
  PostKey(list, WM_KEYUP, VK_BACK);
  PostKey(list, WM_KEYDOWN, VK_ESCAPE);
  PostKey(list, WM_KEYUP, VK_F1);
  HWND help = program->WaitWindow(L"MyHelpWindow:");
  ASSERT_TRUE(help);
  EXPECT_TRUE(IsWindow(reminder));
  // The reminder window's own topic file.
  const auto titles = FileTitles(L"w_meswin.txt");
  ASSERT_GE(titles.size(), 2u);
  EXPECT_EQ(HelpTitlesShown(help, titles.size()), titles);

  // Help has the focus now; Tab gives it back to the reminder list.
  WaitFor([&] { return ThreadInfo(help).hwndFocus != list; });
  PostKey(list, WM_KEYUP, VK_TAB);
  EXPECT_TRUE(WaitFor([&] { return ThreadInfo(reminder).hwndFocus == list; }));
  program->Exit();
  EXPECT_EQ(program->WaitExit(), 0);
  EXPECT_NE(ReadWork(install).ReminderLog[0].Size(), 0u);
}

TEST_F(KeysTest, CtrlBackspaceClosesTheReminderAndKeepsTheLogCtrlEnterAcceptsIt) {
  for (bool accept : {false, true}) {
    auto [program, reminder, list] = StartWithReminder();
    ASSERT_TRUE(reminder && list);
    {
      CtrlState ctrl(list);
      PostKey(list, WM_KEYUP, accept ? VK_RETURN : VK_BACK);
      EXPECT_TRUE(program->WaitGone(reminder)) << accept;
    }
    program->Exit();
    EXPECT_EQ(program->WaitExit(), 0);
    EXPECT_EQ(ReadWork(install).ReminderLog[0].Size() == 0, accept) << accept;
  }
}

TEST_F(KeysTest, HelpMovesWithTabAndClosesWithEnterOrEsc) {
  auto [program, reminder, list] = StartWithReminder();
  ASSERT_TRUE(reminder && list);
  for (UINT closing : {WM_KEYUP, WM_KEYDOWN}) {
    PostKey(list, WM_KEYUP, VK_F1);
    HWND help = program->WaitWindow(L"MyHelpWindow:");
    ASSERT_TRUE(help);
    HWND topics = WaitChild(help, L"ListBox");
    HWND text = WaitChild(help, L"Edit");
    const struct {
      UINT msg;
      WPARAM key;
      LRESULT kept;
    } answers[] = {{WM_KEYDOWN, VK_TAB, 1},   {WM_KEYDOWN, VK_RETURN, 1}, {WM_KEYDOWN, 'A', 0},
                   {WM_KEYUP, VK_ESCAPE, 0}, {WM_KEYUP, 'A', 0}};
    for (const auto& a : answers)
      EXPECT_EQ(SendMessageW(help, a.msg, a.key, 0), a.kept) << a.msg << " " << a.key;
    ASSERT_TRUE(WaitFor([&] { return ThreadInfo(help).hwndFocus == topics; }));
    PostKey(topics, WM_KEYUP, VK_TAB);
    EXPECT_TRUE(WaitFor([&] { return ThreadInfo(help).hwndFocus == text; }));
    PostKey(text, WM_KEYUP, VK_TAB);
    EXPECT_TRUE(WaitFor([&] { return ThreadInfo(help).hwndFocus == topics; }));
    // Enter closes at its release, Esc at its press.
    PostKey(topics, closing, closing == WM_KEYUP ? VK_RETURN : VK_ESCAPE);
    EXPECT_TRUE(program->WaitGone(help)) << closing;
  }
  EXPECT_TRUE(IsWindow(reminder));
}

TEST_F(KeysTest, TheCountdownIsCancelledBySpaceOnItsButtonOrAltF4) {
  Program program(install, L"", kExe);
  HWND bar = program.WaitWindow(L"MyMain:");
  ASSERT_TRUE(bar);
  for (bool altF4 : {false, true}) {
    PostMessageW(bar, kMsgSystemEnd, kRebootCountdown, 0);
    HWND countdown = program.WaitWindow(L"MyEndWin:");
    ASSERT_TRUE(countdown);
    HWND cancel = WaitChild(countdown, L"Button");
    ASSERT_TRUE(WaitFor([&] { return ThreadInfo(countdown).hwndFocus == cancel; }));
    if (altF4) {
      PostKey(cancel, WM_SYSKEYDOWN, VK_F4);
    } else {
      PostKey(cancel, WM_KEYDOWN, VK_SPACE);
      PostKey(cancel, WM_KEYUP, VK_SPACE);
    }
    EXPECT_TRUE(program.WaitGone(countdown, 5000)) << altF4;
  }
  EXPECT_TRUE(program.Running());
  program.Exit();
  EXPECT_EQ(program.WaitExit(), 0);
  EXPECT_EQ(ReadFileBytes(install + L"exit.log"), "");
}

}  // namespace
}  // namespace zel::test
