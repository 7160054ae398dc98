/*
 * Tests OfferKeyToTopLevel, which hands a key message aimed at a window to that window's top-level
 * ancestor before normal dispatch. It also tests DispatchOffered, which keeps the program's loop
 * from giving a top-level window the same key twice. KeyTop records each WM_KEYDOWN and WM_KEYUP
 * it sees and keeps only 'K', by answering 1. The loop helpers show the order a main loop needs:
 * offer the key first, then translate and dispatch only the keys that were not kept. A last test
 * checks IsKeyHeld against a Shift press made with SendInput.
 */
#include "toolkit/win32/key_offering.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/host_window.h"
#include "toolkit/win32/lite_window.h"

namespace zel {
namespace {

// A top-level window that keeps 'K' (answers 1) and lets other keys pass.
class KeyTop : public test::HostWindow {
 public:
  void WndProc(TMessage& m) override {
    if (m.Msg == WM_KEYDOWN || m.Msg == WM_KEYUP) {
      offered.push_back(static_cast<int>(m.WParam));
      // An answer of 1 keeps the key, and 0 lets it go on, which OfferKeyToTopLevel must read as
      // not kept.
      m.Result = m.WParam == 'K' ? 1 : 0;
      return;
    }
    Dispatch(m);
  }
  std::vector<int> offered;
};

// A chain of `depth` child windows below the top; answers the deepest.
HWND ChildChain(HWND top, int depth) {
  // With depth 0 this returns the top itself; each step makes the new static a child of the
  // previous window.
  HWND window = top;
  for (int i = 0; i < depth; ++i)
    window = CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 10, 10, window, nullptr, nullptr,
                             nullptr);
  return window;
}

MSG KeyMessage(HWND window, UINT msg, WPARAM key) {
  MSG m{};
  m.hwnd = window;
  m.message = msg;
  m.wParam = key;
  return m;
}

TEST(KeyOffering, ReachesTheTopWithinNineParentSteps) {
  struct Case {
    int depth;
    bool offered;
  } cases[] = {{0, true}, {1, true}, {9, true}, {10, false}, {12, false}};
  for (const auto& c : cases) {
    auto* top = new KeyTop;
    top->Create(nullptr);
    HWND target = ChildChain(top->Handle, c.depth);
    EXPECT_EQ(OfferKeyToTopLevel(KeyMessage(target, WM_KEYDOWN, 'K')), c.offered) << c.depth;
    EXPECT_EQ(top->offered.size(), c.offered ? 1u : 0u) << c.depth;
    top->Destroy();
  }
}

TEST(KeyOffering, OnlyAnAnswerOfOneKeepsTheKeyAndOnlyKeysAreOffered) {
  auto* top = new KeyTop;
  top->Create(nullptr);
  HWND child = ChildChain(top->Handle, 3);
  EXPECT_TRUE(OfferKeyToTopLevel(KeyMessage(child, WM_KEYUP, 'K')));
  EXPECT_FALSE(OfferKeyToTopLevel(KeyMessage(child, WM_KEYDOWN, 'J')));
  // WM_CHAR is never offered, so only 'K' and 'J' are recorded, in that order.
  EXPECT_FALSE(OfferKeyToTopLevel(KeyMessage(child, WM_CHAR, 'K')));
  EXPECT_EQ(top->offered, (std::vector<int>{'K', 'J'}));
  top->Destroy();
}

// What the main loop does with one key message: offer, then dispatch.
void LoopStep(const MSG& m) {
  // A kept key ends here, so translation and dispatch run only for keys the top let go.
  if (OfferKeyToTopLevel(m)) return;
  TranslateMessage(&m);
  DispatchMessageW(&m);
}

TEST(KeyOffering, AKeyForTheTopItselfArrivesTwiceUnlessKept) {
  auto* top = new KeyTop;
  top->Create(nullptr);
  LoopStep(KeyMessage(top->Handle, WM_KEYDOWN, 'J'));
  LoopStep(KeyMessage(top->Handle, WM_KEYDOWN, 'K'));
  // 'J' is seen once as the offer and again when dispatched to the top itself, while 'K' is kept
  // at the offer and never dispatched.
  EXPECT_EQ(top->offered, (std::vector<int>{'J', 'J', 'K'}));
  top->Destroy();
}

class DeleteKeeper : public KeyTop {
 public:
  void WndProc(TMessage& m) override {
    // Delete is kept only while keep is set; every other message, and an unkept Delete, fall
    // through to KeyTop's recording.
    if (m.Msg == WM_KEYDOWN && m.WParam == VK_DELETE && keep) {
      m.Result = 1;
      return;
    }
    KeyTop::WndProc(m);
  }
  bool keep = true;
};

// The program's loop: a key for the top-level window itself reaches its
// bound handler once (the offer); a key for a child reaches the top once and
// the child after.
class BoundKeys : public test::HostWindow {
 public:
  BoundKeys() { BindKey(WM_KEYDOWN, &BoundKeys::OnKey); }
  // Returning 0 means the key is not kept, so the loop goes on to dispatch it.
  LRESULT OnKey(const TKeyData& key) {
    taken.push_back(static_cast<int>(key.CharCode));
    return 0;
  }
  std::vector<int> taken;
};

void ProgramLoopStep(const MSG& m) {
  if (OfferKeyToTopLevel(m)) return;
  TranslateMessage(&m);
  // Unlike LoopStep, dispatching through DispatchOffered means the F6 already offered to the top
  // is not handled again by the same window.
  DispatchOffered(m);
}

TEST(KeyOffering, NoBoundKeyActsTwiceThroughTheProgramsLoop) {
  auto* top = new BoundKeys;
  top->Create(nullptr);
  ProgramLoopStep(KeyMessage(top->Handle, WM_KEYDOWN, VK_F6));
  EXPECT_EQ(top->taken, (std::vector<int>{VK_F6}));
  HWND edit = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 0, 0, 80, 20, top->Handle,
                              nullptr, nullptr, nullptr);
  ProgramLoopStep(KeyMessage(edit, WM_KEYDOWN, 'X'));
  // The 'X' aimed at the child edit reaches the top's bound handler once, through the offer, and
  // only then goes to the edit.
  EXPECT_EQ(top->taken, (std::vector<int>{VK_F6, 'X'}));
  top->Destroy();
}

TEST(KeyOffering, AKeptKeyNeverReachesTheEditControl) {
  auto* top = new DeleteKeeper;
  top->Create(nullptr);
  HWND edit = CreateWindowExW(0, L"EDIT", L"abc", WS_CHILD | WS_VISIBLE, 0, 0, 80, 20,
                              top->Handle, nullptr, nullptr, nullptr);
  wchar_t text[8] = {};
  for (bool keep : {true, false}) {
    top->keep = keep;
    // The caret is put at the start so that an unkept Delete removes the 'a' of "abc".
    SendMessageW(edit, EM_SETSEL, 0, 0);
    LoopStep(KeyMessage(edit, WM_KEYDOWN, VK_DELETE));
    GetWindowTextW(edit, text, 8);
    EXPECT_STREQ(text, keep ? L"abc" : L"bc");
  }
  top->Destroy();
}

}  // namespace
}  // namespace zel

namespace zel {
namespace {

void PressShift(bool down) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = VK_SHIFT;
  input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
  SendInput(1, &input, sizeof input);
}

TEST(KeyState, AKeyIsHeldWhileItsHighBitIsSet) {
  PressShift(true);
  EXPECT_TRUE(IsKeyHeld(VK_SHIFT));
  PressShift(false);
  EXPECT_FALSE(IsKeyHeld(VK_SHIFT));
}

}  // namespace
}  // namespace zel
