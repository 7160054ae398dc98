#include "toolkit/win32/single_window.h"

#include <gtest/gtest.h>

#include "support/gdi_count.h"
#include "support/host_window.h"
#include "toolkit/win32/gdi_objects.h"

namespace zel {
namespace {

// Remembers what its slot said while the window was being made.
class OnceWindow : public TSingleWindow {
 public:
  OnceWindow(TWindowSlot& slot, HWND owner, int tag) : TSingleWindow(slot, owner), Tag(tag) {}
  void CreateParams() override {
    TSingleWindow::CreateParams();
    Style = WS_OVERLAPPEDWINDOW;
  }
  void CreateControls() override {
    openWhileCreated = Slot().Open;
    handleWhileCreated = Slot().Handle;
  }
  int Tag;
  bool openWhileCreated = true;
  HWND handleWhileCreated = reinterpret_cast<HWND>(1);
};

TEST(SingleWindow, PublishesItselfOnceItExistsAndClearsItsSlotWhenItGoes) {
  TWindowSlot slot;
  EXPECT_EQ(slot.OpenHandle(), nullptr);
  bool created = false;
  OnceWindow& first = OpenSingle<OnceWindow>(slot, created, slot, nullptr, 1);
  EXPECT_TRUE(created);
  // Nothing was published before the window existed.
  EXPECT_FALSE(first.openWhileCreated);
  EXPECT_EQ(first.handleWhileCreated, nullptr);
  EXPECT_TRUE(slot.Open);
  EXPECT_EQ(slot.Handle, first.Handle);
  EXPECT_EQ(slot.Object, &first);
  EXPECT_EQ(slot.OpenHandle(), first.Handle);

  // Open again: the open one, not a second.
  OnceWindow& again = OpenSingle<OnceWindow>(slot, created, slot, nullptr, 2);
  EXPECT_FALSE(created);
  EXPECT_EQ(&again, &first);
  EXPECT_EQ(again.Tag, 1);

  const HWND window = first.Handle;
  first.Destroy();
  EXPECT_FALSE(IsWindow(window));
  EXPECT_FALSE(slot.Open);
  EXPECT_EQ(slot.Handle, nullptr);
  EXPECT_EQ(slot.Object, nullptr);
  EXPECT_EQ(slot.OpenHandle(), nullptr);
}

TEST(SingleWindow, AWindowTheSystemDestroysIsNoLongerOpen) {
  auto* owner = new test::HostWindow;
  owner->Create(nullptr);
  TWindowSlot slot;
  OnceWindow& owned = OpenSingle<OnceWindow>(slot, slot, owner->Handle, 1);
  ASSERT_TRUE(slot.Open);
  EXPECT_EQ(GetWindow(owned.Handle, GW_OWNER), owner->Handle);
  owner->Destroy();  // takes the owned window with it
  EXPECT_FALSE(slot.Open);
  EXPECT_EQ(slot.Object, nullptr);
  owned.Destroy();  // the object still goes; the slot stays clear
  EXPECT_EQ(slot.Object, nullptr);
}

// A subclass that binds WM_NCDESTROY does not take it from the base: the
// slot is still cleared when the window goes.
class RebindingWindow : public OnceWindow {
 public:
  RebindingWindow(TWindowSlot& slot) : OnceWindow(slot, nullptr, 3) {
    Bind(WM_NCDESTROY, &RebindingWindow::OnNcDestroy);
  }
  void OnNcDestroy(TMessage& m) { DefaultHandler(m); }
};

TEST(SingleWindow, TheBasesWindowEndCannotBeBoundOver) {
  TWindowSlot slot;
  RebindingWindow& window = OpenSingle<RebindingWindow>(slot, slot);
  ASSERT_TRUE(slot.Open);
  DestroyWindow(window.Handle);
  EXPECT_FALSE(slot.Open);
  EXPECT_EQ(slot.Object, nullptr);
  window.Destroy();
}

TEST(SingleWindow, RaisingRestoresAMinimisedWindow) {
  TWindowSlot slot;
  OnceWindow& w = OpenSingle<OnceWindow>(slot, slot, nullptr, 1);
  ShowWindow(w.Handle, SW_SHOWMINIMIZED);
  ASSERT_TRUE(IsIconic(w.Handle));
  RaiseWindow(w.Handle);
  EXPECT_FALSE(IsIconic(w.Handle));
  EXPECT_TRUE(IsWindowVisible(w.Handle));
  w.Destroy();
}

TEST(GdiObjects, EachHasOneOwnerThatDeletesItOnce) {
  const int before = test::GdiObjectCount();
  ASSERT_GT(before, 0);
  HBRUSH first = CreateSolidBrush(RGB(1, 1, 1));
  HBRUSH second = CreateSolidBrush(RGB(2, 2, 2));
  {
    TBrush owner(first);
    EXPECT_EQ(owner.Get(), first);
    EXPECT_EQ(static_cast<HBRUSH>(owner), first);
    TBrush moved(std::move(owner));  // the object changes hands, not count
    EXPECT_FALSE(owner);
    EXPECT_EQ(moved.Get(), first);
    moved.Reset(second);  // the first goes, the second is held
    EXPECT_EQ(GetObjectType(first), 0u);
    EXPECT_EQ(GetObjectType(second), static_cast<DWORD>(OBJ_BRUSH));
    EXPECT_EQ(test::GdiObjectCount(), before + 1);
  }
  EXPECT_EQ(GetObjectType(second), 0u);
  EXPECT_EQ(test::GdiObjectCount(), before);
}

}  // namespace
}  // namespace zel
