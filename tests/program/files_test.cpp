// The running program and its files: a save the system keeps refusing, and
// the English edition's texts in the system's code page.
#include <gtest/gtest.h>

#include <vector>

#include "core/win32/win_seam.h"
#include "driver.h"
#include "support/message_box_answer.h"
#include "toolkit/codepage.h"
#include "support/pause.h"

namespace zel::test {
namespace {

class ProgramFiles : public testing::Test {
 protected:
  void SetUp() override {
    DeleteFileW(SysTuningPath().c_str());
    SetClock("2026-01-05 10:59:30");
  }
  void TearDown() override { DeleteFileW(SysTuningPath().c_str()); }
};

// vell.rwo held open by another program cannot be replaced: the ticker
// retries the save at every pass, but the user sees one box, not one more
// box a second stacked inside the last.
TEST_F(ProgramFiles, ASaveThatKeepsFailingShowsOneBox) {
  const std::wstring ru = FreshInstall(Ed::Ru);
  TWorkRecord work{};
  work.Events[0] = MakeEvent(2026, 1, 5, 10, 30, kPeriodOnce, kActionNone, "Позвонить маме");
  WriteWork(ru, work);
  SetClock("2026-01-05 11:00:30");
  HANDLE held = CreateFileW((ru + L"userdata\\vell.rwo").c_str(), GENERIC_READ, FILE_SHARE_READ,
                            nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);

  Program program(ru);
  ASSERT_TRUE(WaitFor([&] { return !DialogsOf(program.Info.dwProcessId).empty(); }));
  Pause(4000);  // four more passes, four more failed saves
  const std::vector<HWND> boxes = DialogsOf(program.Info.dwProcessId);
  CloseHandle(held);
  ASSERT_EQ(boxes.size(), 1u) << OpenBoxText();
  {
    MessageBoxAnswer answer(L"Zelmora", IDOK);
    EXPECT_EQ(answer.Result().Text, L"Error work in file: [Close Work File]");
  }
  // The file is free again: the next pass saves, quietly.
  EXPECT_TRUE(WaitFor([&] { return ReadWork(ru).Events[0].Slot == 0; }));
  EXPECT_TRUE(DialogsOf(program.Info.dwProcessId).empty());
  program.Exit();
  EXPECT_EQ(program.WaitExit(), 0);
}

// A page without a portable table converts through the system.
TEST(ProgramCodePages, DoubleBytePagesConvertThroughTheSystem) {
  EXPECT_EQ(ProgramSeam().DecodeCodePage(932, "\x82\xA0\x41"), std::u16string(u"\u3042A"));
  EXPECT_EQ(ProgramSeam().EncodeCodePage(932, u"\u3042A"), std::string("\x82\xA0\x41"));
}

}  // namespace
}  // namespace zel::test

// Run with a Russian system locale (the program tests' runner, with
// ZEL_WINE_LOCALE=ru_RU.UTF-8): the system's ANSI page is Windows-1251.
namespace zel::test {
namespace {

class RussianLocale : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(GetACP(), 1251u) << "the runner's locale did not reach Wine";
    DeleteFileW(SysTuningPath().c_str());
  }
  void TearDown() override { DeleteFileW(SysTuningPath().c_str()); }
};

// The English edition on a Russian system: a message in the system's page
// (Windows-1251, as the user typed or imported it) shows in Cyrillic, and
// goes back into vell.rwo as the same bytes.
TEST_F(RussianLocale, TheEnglishEditionShowsAndKeepsMessagesInTheSystemsPage) {
  const std::wstring en = FreshInstall(Ed::En);
  TWorkRecord work{};
  work.Events[0] = MakeEvent(2026, 1, 5, 10, 30, kPeriodOnce, kActionNone, "Позвонить маме");
  work.Events[0].DeleteAfterUse = 0;
  WriteWork(en, work);
  SetClock("2026-01-05 11:00:30");
  Program program(en);
  HWND reminder = program.WaitWindow(L"MyMesWin:");
  ASSERT_TRUE(reminder);
  HWND list = WaitChild(reminder, L"ListBox");
  ASSERT_TRUE(WaitFor([&] { return SendMessageW(list, LB_GETCOUNT, 0, 0) == 1; }));
  EXPECT_NE(ListText(list, 0).find(W("Позвонить маме")), std::wstring::npos) << OpenBoxText();
  HWND bar = program.FindWindowOf(L"MyMain:");
  {
    MessageBoxAnswer answer(L"Zelmora", IDYES);
    PostMessageW(bar, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(answer.Result().Text, L"Really exit ?");
  }
  ASSERT_EQ(program.WaitExit(), 0);
  const TWorkRecord saved = ReadWork(en);
  EXPECT_EQ(saved.Events[0].Message.Get(), Utf8ToCp1251("Позвонить маме"));
  EXPECT_NE(saved.ReminderLog[0].Get().find(Utf8ToCp1251("Позвонить маме")), std::string::npos);
}

// The conversions the English edition's windows use at their boundary, with
// the page the program takes at start.
TEST_F(RussianLocale, TheEnglishEditionsPageIsTheSystemsAnsiPage) {
  ASSERT_TRUE(UseEnglishCodePage(ProgramSeam().AnsiCodePage(), &ProgramSeam()));
  EXPECT_EQ(FromUtf16(Edition::English, u"Привет"), Utf8ToCp1251("Привет"));
  EXPECT_EQ(ToUtf16(Edition::English, Utf8ToCp1251("Привет")), u"Привет");
  UseEnglishCodePage(1252);
}

}  // namespace
}  // namespace zel::test
