// What differs between the editions' windows, tested in this process
// against each edition's program library (compiled into both tools).
#include <gtest/gtest.h>

#include "alarm/win32/reminder_window.h"
#include "app_setup.h"
#include "driver.h"
#include "setup/help_topics.h"
#include "setup/win32/help_window.h"

namespace zel {
namespace {

using test::ChildOfClass;

// The Russian edition gives its lists and the help window's controls the
// bold Courier New; the English edition never sets a font on them, so they
// keep the system's.
HFONT WantedFont(TApp& app) { return kEnglish ? nullptr : app.ListFont.Get(); }

HFONT FontOf(HWND control) {
  return reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
}

TEST(EditionWindows, TheReminderListKeepsTheEditionsFont) {
  TApp& app = test::WindowApp();
  OpenReminderWindow(app);
  const HWND window = app.Reminder.OpenHandle();
  ASSERT_TRUE(window);
  const HWND list = ChildOfClass(window, L"ListBox");
  ASSERT_TRUE(list);
  EXPECT_EQ(FontOf(list), WantedFont(app));
  SendMessageW(window, WM_CLOSE, 0, 0);
}

TEST(EditionWindows, TheHelpWindowsControlsKeepTheEditionsFont) {
  TApp& app = test::WindowApp();
  OpenHelp(app, kHelpReminder);
  const HWND window = app.Help.OpenHandle();
  ASSERT_TRUE(window);
  const HWND controls[] = {ChildOfClass(window, L"ListBox"), ChildOfClass(window, L"Edit"),
                           ChildOfClass(window, L"Button", 0), ChildOfClass(window, L"Button", 1)};
  for (HWND control : controls) {
    ASSERT_TRUE(control);
    EXPECT_EQ(FontOf(control), WantedFont(app)) << test::WindowText(control).size();
  }
  SendMessageW(window, WM_CLOSE, 0, 0);
}

}  // namespace
}  // namespace zel
