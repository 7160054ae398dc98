// The Russian edition's windows in this process: what they make and free,
// and how they count.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "alarm/win32/countdown_window.h"
#include "alarm/win32/reminder_window.h"
#include "app_setup.h"
#include "driver.h"
#include "setup/help_topics.h"
#include "setup/win32/help_window.h"
#include "support/gdi_count.h"
#include "support/pause.h"

namespace zel {
namespace {

using test::ChildOfClass;
using test::GdiObjectCount;
using test::PumpMessages;
using test::WindowText;

// Gets the control's left edge in its parent's client coordinates. GetWindowRect gives screen
// coordinates, and MapWindowPoints with a null source maps both corners of the RECT, read as two
// POINTs, into the parent.
int LeftInParent(HWND control) {
  RECT r{};
  GetWindowRect(control, &r);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&r), 2);
  return r.left;
}

TEST(ReminderWindow, BlinkingSwitchesBetweenItsTwoPicturesAndMakesNoGdiObjects) {
  TApp& app = test::WindowApp();
  OpenReminderWindow(app);
  const HWND window = app.Reminder.OpenHandle();
  ASSERT_TRUE(window);
  // SendMessageW is synchronous, so each blink has been handled by the window before the lambda
  // returns.
  auto blink = [&] { SendMessageW(window, kMsgBlink, 0, 0); };
  // Whatever the system makes once for a shown, flashing window is made
  // before the count starts: the flasher has flashed it twice by then.
  blink();
  // Pumps for about one second. Unsigned tick subtraction stays correct even if GetTickCount wraps
  // during the wait.
  const DWORD start = GetTickCount();
  while (GetTickCount() - start < 1000) {
    PumpMessages();
    zel::test::Pause(20);
  }
  // The animation is the fourth picture (after OK, cancel and help).
  const HWND picture = ChildOfClass(window, L"Static", 3);
  ASSERT_TRUE(picture);
  const int before = GdiObjectCount();
  ASSERT_GT(before, 0);
  std::set<HBITMAP> images;
  std::set<int> places;
  // After each of 300 blinks, records which bitmap the picture holds and where its left edge sits.
  for (int i = 0; i < 300; ++i) {
    blink();
    images.insert(reinterpret_cast<HBITMAP>(SendMessageW(picture, STM_GETIMAGE, IMAGE_BITMAP, 0)));
    places.insert(LeftInParent(picture));
  }
  PumpMessages();
  // Pumping first lets queued messages run before the count is compared. Any object made or freed
  // unevenly across the 300 blinks changes the count.
  EXPECT_EQ(GdiObjectCount(), before);
  EXPECT_TRUE(IsWindow(picture));
  // Blinking must alternate between exactly two real bitmaps, reused rather than remade, and move
  // the picture between two left edges one pixel apart.
  EXPECT_EQ(images.size(), 2u);
  EXPECT_EQ(images.count(nullptr), 0u);
  EXPECT_EQ(places, (std::set<int>{461, 462}));
  SendMessageW(window, WM_CLOSE, 0, 0);
  // WM_CLOSE is handled synchronously, so the slot's Open flag must already be cleared here.
  EXPECT_FALSE(app.Reminder.Open);
}

TEST(CountdownWindow, CountsDownFromNineAndAsksAtZero) {
  TApp& app = test::WindowApp();
  // Runs once for each kind of request. A shutdown countdown must end in a power-off request, and
  // the other kind in a reboot request.
  for (bool shutdown : {false, true}) {
    OpenCountdown(app, shutdown);
    const HWND window = app.Countdown.OpenHandle();
    ASSERT_TRUE(window);
    const HWND counter = ChildOfClass(window, L"Static", 1);
    EXPECT_EQ(WindowText(counter), L"9");
    OpenCountdown(app, !shutdown);  // a second request while counting is ignored
    EXPECT_EQ(app.Countdown.Handle, window);
    // Each kMsgCountdownSecond takes the shown number down by one. Eight ticks take it from 9 to 1
    // without requesting anything.
    for (int left = 8; left >= 1; --left) {
      SendMessageW(window, kMsgCountdownSecond, 0, 0);
      EXPECT_EQ(WindowText(counter), std::to_wstring(left));
    }
    EXPECT_FALSE(app.Core.RebootRequested || app.Core.PowerOffRequested);
    // The ninth tick reaches zero. The window is destroyed and exactly one flag is set.
    // exchange(false) reads the flag and clears it, so the next loop pass starts from clear flags.
    SendMessageW(window, kMsgCountdownSecond, 0, 0);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_FALSE(app.Countdown.Open);
    EXPECT_EQ(app.Core.PowerOffRequested.exchange(false), shutdown);
    EXPECT_EQ(app.Core.RebootRequested.exchange(false), !shutdown);
  }
}

TEST(SingleWindows, OpeningAndClosingAgainLeavesNoGdiObjectsBehind) {
  TApp& app = test::WindowApp();
  struct Case {
    const char* name;
    void (*open)(TApp&);
    // A reference into the app, so Open and OpenHandle always show the live window of that kind.
    TWindowSlot& slot;
  } cases[] = {
      {"reminder", [](TApp& a) { OpenReminderWindow(a); }, app.Reminder},
      {"countdown", [](TApp& a) { OpenCountdown(a, false); }, app.Countdown},
      {"help", [](TApp& a) { OpenHelp(a, kHelpReminder); }, app.Help},
  };
  for (const Case& c : cases) {
    auto cycle = [&] {
      c.open(app);
      PumpMessages();
      // Switching the help topic inside the cycle means anything a topic change creates must also
      // be freed by the close.
      SendMessageW(c.slot.OpenHandle(), kMsgShowHelpTopic, 0, kHelpReminder);
      SendMessageW(c.slot.OpenHandle(), WM_CLOSE, 0, 0);
      PumpMessages();
    };
    cycle();  // whatever is made once for all windows
    const int before = GdiObjectCount();
    // Ten more full cycles must leave the GDI count where it was. A leak of even one object per
    // cycle would show as a difference of ten.
    for (int i = 0; i < 10; ++i) cycle();
    EXPECT_EQ(GdiObjectCount(), before) << c.name;
    EXPECT_FALSE(c.slot.Open) << c.name;
  }
}

}  // namespace
}  // namespace zel
