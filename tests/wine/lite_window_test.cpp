/*
 * Tests TLiteWindow, the toolkit's window object, through its message binding. Bind ties a message
 * number to a member handler, a later bind in a derived constructor replaces the earlier one, and
 * messages with no handler go to the default procedure. Each object registers a window class of
 * its own, named from its type and address, and removes it when destroyed. An object may also
 * destroy itself inside a handler, or attach to an existing window and put back that window's
 * procedure on Destroy. TLiteFrame serves dialogs through StdDlgProc after BindNextWindow. The
 * decoded handlers receive message parameters taken apart, and a TControl wrapper attached to a
 * child sees that child's notifications before the parent.
 */
#include "toolkit/win32/lite_window.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "child_scenarios.h"
#include "support/host_window.h"
#include "support/message_box_answer.h"
#include "toolkit/win32/control.h"

namespace zel {
namespace {

// Private message numbers above WM_USER, answered only by the probes' own handlers.
constexpr UINT kAsk = WM_USER + 1;
constexpr UINT kOther = WM_USER + 2;
constexpr UINT kSilent = WM_USER + 3;

// Records the messages of window creation with the Handle each one saw.
class CreationProbe : public TLiteWindow {
 public:
  CreationProbe() {
    // WM_GETMINMAXINFO comes before WM_NCCREATE during CreateWindowExW, so recording it shows that
    // the object is bound by the first message.
    Bind(WM_GETMINMAXINFO, &CreationProbe::Record);
    Bind(WM_NCCREATE, &CreationProbe::RecordAndPass);
  }
  void CreateParams() override {
    TLiteWindow::CreateParams();
    // Style is set after the base's CreateParams so that the base call does not overwrite it.
    Style = WS_OVERLAPPEDWINDOW;
  }
  struct Seen {
    UINT Msg;
    HWND Handle;
  };
  std::vector<Seen> seen;

 private:
  void Record(TMessage& m) {
    seen.push_back({m.Msg, Handle});
    // Passing the message to default handling lets creation continue; WM_NCCREATE must answer TRUE
    // or no window is made.
    DefaultHandler(m);
  }
  void RecordAndPass(TMessage& m) { Record(m); }
};

TEST(LiteWindow, MessagesOfCreationReachTheObjectWithItsHandle) {
  auto* probe = new CreationProbe;
  probe->Create(nullptr);
  ASSERT_NE(probe->Handle, nullptr);
  ASSERT_GE(probe->seen.size(), 2u);
  EXPECT_EQ(probe->seen[0].Msg, static_cast<UINT>(WM_GETMINMAXINFO));
  bool sawNcCreate = false;
  for (const auto& s : probe->seen) {
    // Every recorded message, including those before Create returned, must have seen Handle
    // already set to the final window.
    EXPECT_EQ(s.Handle, probe->Handle);
    sawNcCreate |= s.Msg == WM_NCCREATE;
  }
  EXPECT_TRUE(sawNcCreate);
  probe->Destroy();
}

class ProbeWindow : public test::HostWindow {};

bool ClassExists(const std::wstring& name) {
  WNDCLASSEXW info{};
  info.cbSize = sizeof info;
  return GetClassInfoExW(GetModuleHandleW(nullptr), name.c_str(), &info) != 0;
}

TEST(LiteWindow, EachObjectRegistersAndRemovesItsOwnClass) {
  auto* a = new ProbeWindow;
  auto* b = new ProbeWindow;
  a->Create(nullptr);
  b->Create(nullptr);
  EXPECT_EQ(a->WndClass.cbSize, sizeof(WNDCLASSEXW));
  EXPECT_EQ(a->ClassNameText,
            L"ProbeWindow:" + std::to_wstring(reinterpret_cast<std::intptr_t>(a)));
  EXPECT_NE(a->ClassNameText, b->ClassNameText);
  const std::wstring aClass = a->ClassNameText, bClass = b->ClassNameText;
  ASSERT_TRUE(ClassExists(aClass));
  a->Destroy();
  // Destroying a removes only a's class, and b's class remains while b lives.
  EXPECT_FALSE(ClassExists(aClass));
  EXPECT_TRUE(ClassExists(bClass));
  b->Destroy();
}

class BaseWindow : public ProbeWindow {
 public:
  BaseWindow() {
    // Binds are kept by message number, and the derived constructor runs after this one, so its
    // bind for kAsk wins.
    Bind(kAsk, &BaseWindow::Eleven);
    Bind(kOther, &BaseWindow::TwentyTwo);
    Bind(kSilent, &BaseWindow::LeavesResult);
  }

 private:
  void Eleven(TMessage& m) { m.Result = 11; }
  void TwentyTwo(TMessage& m) { m.Result = 22; }
  void LeavesResult(TMessage&) {}
};

class DerivedWindow : public BaseWindow {
 public:
  DerivedWindow() { Bind(kAsk, &DerivedWindow::ThirtyThree); }

 private:
  void ThirtyThree(TMessage& m) { m.Result = 33; }
};

TEST(LiteWindow, HandlersAreFoundByNumberAndDerivedOnesHideTheBase) {
  auto* w = new DerivedWindow;
  w->Create(nullptr);
  // The caption "caption" has 7 characters, which the default procedure returns for
  // WM_GETTEXTLENGTH.
  w->SetCaption(L"caption");
  struct Case {
    UINT msg;
    LRESULT answer;
  } cases[] = {
      {kAsk, 33},               // the derived handler hides the base's
      {kOther, 22},             // the base's handler still serves
      {kSilent, 0},             // a handler that sets nothing answers 0
      {WM_GETTEXTLENGTH, 7},    // no handler: the default procedure
  };
  for (const auto& c : cases) EXPECT_EQ(SendMessageW(w->Handle, c.msg, 0, 0), c.answer) << c.msg;
  w->Destroy();
}

// This counts destructor runs, so the test can see that Destroy inside OnClose deleted the object.
int destroyed_in_handler = 0;

class SelfClosing : public ProbeWindow {
 public:
  SelfClosing() { Bind(WM_CLOSE, &SelfClosing::OnClose); }
  ~SelfClosing() override { ++destroyed_in_handler; }

 private:
  void OnClose(TMessage& m) {
    m.Result = 7;
    Destroy();  // nothing of the object is touched after this
  }
};

TEST(LiteWindow, AnObjectMayDestroyItselfInItsOwnHandler) {
  auto* w = new SelfClosing;
  w->Create(nullptr);
  const HWND window = w->Handle;
  const std::wstring className = w->ClassNameText;
  destroyed_in_handler = 0;
  // The result 7, set before Destroy, still reaches the caller even though the object no longer
  // exists.
  EXPECT_EQ(SendMessageW(window, WM_CLOSE, 0, 0), 7);
  EXPECT_EQ(destroyed_in_handler, 1);
  EXPECT_FALSE(IsWindow(window));
  // Destroying itself also removed the object's own class.
  EXPECT_FALSE(ClassExists(className));
}

class Subclass : public TLiteWindow {
 public:
  Subclass() { Bind(kAsk, &Subclass::Answer); }

 private:
  void Answer(TMessage& m) { m.Result = 5; }
};

TEST(LiteWindow, AnAttachedObjectLeavesTheWindowAsItWas) {
  HWND parent = CreateWindowExW(0, L"STATIC", L"parent", WS_OVERLAPPED, 0, 0, 50, 50, nullptr,
                                nullptr, nullptr, nullptr);
  HWND edit = CreateWindowExW(0, L"EDIT", L"text", WS_CHILD, 0, 0, 40, 20, parent, nullptr,
                              nullptr, nullptr);
  const LONG_PTR original = GetWindowLongPtrW(edit, GWLP_WNDPROC);
  auto* object = new Subclass;
  // CreateFromHandle replaces the edit's procedure. The object then answers kAsk and passes
  // everything else to the edit's original procedure.
  object->CreateFromHandle(edit);
  EXPECT_EQ(object->Parent, parent);
  EXPECT_EQ(SendMessageW(edit, kAsk, 0, 0), 5);
  EXPECT_EQ(SendMessageW(edit, WM_GETTEXTLENGTH, 0, 0), 4);  // the edit's own procedure
  object->Destroy();
  EXPECT_TRUE(IsWindow(edit));
  // Destroy detaches the object without destroying the window: the original procedure is back, and
  // kAsk now gets the edit's own answer of 0.
  EXPECT_EQ(GetWindowLongPtrW(edit, GWLP_WNDPROC), original);
  EXPECT_EQ(SendMessageW(edit, kAsk, 0, 0), 0);
  DestroyWindow(parent);
}

// A dialog from a template in memory, served by the same procedure.
class ProbeDialog : public TLiteFrame {
 public:
  ProbeDialog() {
    Bind(WM_INITDIALOG, &ProbeDialog::OnInit);
    Bind(kAsk, &ProbeDialog::OnAsk);
  }
  HWND handleAtInit = nullptr;

  INT_PTR Run() {
    // This is a minimal in-memory template with zero items: the header followed by empty menu,
    // class and title words, aligned to 4 bytes as DLGTEMPLATE requires.
    struct alignas(4) Template {
      DLGTEMPLATE head;
      WORD menu, windowClass, title;
    } dialog{};
    dialog.head.style = WS_POPUP | WS_CAPTION;
    dialog.head.cx = 100;
    dialog.head.cy = 50;
    // After this call, StdDlgProc gives the next window it sees to this object, so WM_INITDIALOG
    // already finds Handle set.
    BindNextWindow();
    return DialogBoxIndirectParamW(GetModuleHandleW(nullptr), &dialog.head, nullptr, StdDlgProc,
                                   0);
  }

 private:
  void OnInit(TMessage& m) {
    handleAtInit = Handle;
    // The message is posted so that the dialog ends from its own loop, through kAsk, once
    // initialization is over.
    PostMessageW(Handle, kAsk, 0, 0);
    // Answering TRUE from WM_INITDIALOG lets the system set the default focus.
    m.Result = TRUE;
  }
  void OnAsk(TMessage& m) {
    EndDialog(Handle, 42);
    m.Result = TRUE;
  }
};

TEST(LiteFrame, ServesDialogProcedures) {
  ProbeDialog dialog;
  EXPECT_EQ(dialog.Run(), 42);
  EXPECT_NE(dialog.handleAtInit, nullptr);
}

TEST(LiteWindow, DecodeKeyDataTakesTheKeyMessageApart) {
  // A key lParam holds the repeat count in bits 0-15, the scan code in bits 16-23, the extended
  // flag in bit 24 and the previous state in bit 30. For example, 0x414D0003 gives repeat 3, scan
  // 0x4D, and both flags set, while 0xC03F0001 also sets bit 31, which TKeyData does not report.
  struct Case {
    WPARAM wParam;
    LPARAM lParam;
    TKeyData want;
  } cases[] = {
      {'A', 0x001E0001, {'A', 1, 0x1E, false, false}},
      {VK_RIGHT, 0x414D0003, {VK_RIGHT, 3, 0x4D, true, true}},
      {VK_F5, static_cast<LPARAM>(0xC03F0001u), {VK_F5, 1, 0x3F, false, true}},
  };
  for (const auto& c : cases) {
    const TKeyData k = DecodeKeyData(c.wParam, c.lParam);
    EXPECT_EQ(k.CharCode, c.want.CharCode);
    EXPECT_EQ(k.RepeatCount, c.want.RepeatCount);
    EXPECT_EQ(k.ScanCode, c.want.ScanCode);
    EXPECT_EQ(k.Extended, c.want.Extended);
    EXPECT_EQ(k.PrevState, c.want.PrevState);
  }
}

TEST(LiteWindow, AFailedRegistrationEndsTheProgramAfterItsMessage) {
  test::MessageBoxAnswer answer(L"Not System Resources", IDOK);
  // The "register-failure" child scenario must exit with code 1 after its message box, which
  // MessageBoxAnswer answers with IDOK.
  EXPECT_EQ(test::RunChild("register-failure"), 1);
  const test::SeenBox box = answer.Result();
  ASSERT_TRUE(box.Found);
  EXPECT_EQ(box.Text, L"Microsoft Windows (c) Error");
  EXPECT_NE(box.Icon, nullptr);  // another process's icon: its handle is its own
}

}  // namespace
}  // namespace zel

namespace zel {
namespace {

// Records what its decoded handlers received.
class DecodingWindow : public test::HostWindow {
 public:
  DecodingWindow() {
    // Each decoded bind takes the raw wParam and lParam apart before calling its member, and the
    // LRESULT returned by OnNotify or OnKeyUp becomes the message's answer.
    BindCommand(&DecodingWindow::OnCommand);
    BindNotify(&DecodingWindow::OnNotify);
    BindSize(&DecodingWindow::OnSize);
    BindKey(WM_KEYUP, &DecodingWindow::OnKeyUp);
  }
  TCommandArgs command;
  TNotifyArgs notify;
  TSizeArgs size;
  TKeyData key;

 private:
  void OnCommand(const TCommandArgs& c) { command = c; }
  LRESULT OnNotify(const TNotifyArgs& n) {
    notify = n;
    return 17;
  }
  void OnSize(const TSizeArgs& s) { size = s; }
  LRESULT OnKeyUp(const TKeyData& k) {
    key = k;
    // This returns 1 only for Tab, so a Tab key-up answers 1 and an 'A' key-up answers 0.
    return k.CharCode == VK_TAB;
  }
};

class DecodedHandlers : public test::HostWindowTest<DecodingWindow> {};

TEST_F(DecodedHandlers, ReceiveTheirMessagesArgumentsTakenApart) {
  HWND control = CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 5, 5, Parent(), nullptr,
                                 nullptr, nullptr);
  // MAKEWPARAM puts id 1234 in the low word and BN_CLICKED in the high word, and lParam carries
  // the control.
  SendMessageW(Parent(), WM_COMMAND, MAKEWPARAM(1234, BN_CLICKED), reinterpret_cast<LPARAM>(control));
  EXPECT_EQ(host->command.Id, 1234);
  EXPECT_EQ(host->command.Code, BN_CLICKED);
  EXPECT_EQ(host->command.Control, control);
  // With lParam 0, Control decodes to nullptr.
  SendMessageW(Parent(), WM_COMMAND, MAKEWPARAM(107, 0), 0);
  EXPECT_EQ(host->command.Id, 107);
  EXPECT_EQ(host->command.Control, nullptr);

  // NMHDR is {hwndFrom, idFrom, code}, and the decoded args keep the header pointer itself.
  NMHDR header{control, 5, static_cast<UINT>(LVN_ITEMCHANGED)};
  EXPECT_EQ(SendMessageW(Parent(), WM_NOTIFY, 5, reinterpret_cast<LPARAM>(&header)), 17);
  EXPECT_EQ(host->notify.Header, &header);
  EXPECT_EQ(host->notify.Code, LVN_ITEMCHANGED);
  EXPECT_EQ(host->notify.Control, control);

  // MAKELPARAM(640, 480) packs the width into the low word and the height into the high word.
  SendMessageW(Parent(), WM_SIZE, SIZE_MAXIMIZED, MAKELPARAM(640, 480));
  EXPECT_EQ(host->size.Kind, static_cast<UINT>(SIZE_MAXIMIZED));
  EXPECT_EQ(host->size.Width, 640);
  EXPECT_EQ(host->size.Height, 480);

  // Tab's key-up lParam carries scan code 0x0F in bits 16-23.
  EXPECT_EQ(SendMessageW(Parent(), WM_KEYUP, VK_TAB, static_cast<LPARAM>(0xC00F0001u)), 1);
  EXPECT_EQ(host->key.CharCode, static_cast<std::uint32_t>(VK_TAB));
  EXPECT_EQ(host->key.ScanCode, 0x0F);
  EXPECT_EQ(SendMessageW(Parent(), WM_KEYUP, 'A', 0x001E0001), 0);
}

// Wraps an edit control and takes the changes it reports, or passes them on.
class EditWrapper : public TControl {
 public:
  bool OnCommand(const TCommandArgs& command) override {
    if (command.Code == EN_CHANGE) ++changes;
    // Returning true keeps the command from the parent's handler, and returning false lets it go
    // on to the parent.
    return take;
  }
  int changes = 0;
  bool take = true;
};

// Wraps a list view and takes its notifications.
class ListViewWrapper : public TControl {
 public:
  bool OnNotify(const TNotifyArgs& notify, LRESULT& result) override {
    if (notify.Code == static_cast<int>(LVN_INSERTITEM)) ++inserted;
    result = 0;
    return true;
  }
  int inserted = 0;
};

TEST_F(DecodedHandlers, AControlsOwnNotificationsReachItsWrapperFirst) {
  auto edit = [&] {
    return CreateWindowExW(0, L"EDIT", L"", WS_CHILD, 0, 0, 50, 20, Parent(), nullptr, nullptr,
                           nullptr);
  };
  // Two identical edits, one attached and one not, let the same change be compared.
  HWND wrapped = edit(), plain = edit();
  EditWrapper wrapper;
  wrapper.AttachControl(wrapped);
  EXPECT_EQ(TControl::Of(wrapped), &wrapper);
  EXPECT_EQ(TControl::Of(plain), nullptr);

  // SetWindowTextW makes the edit report EN_CHANGE to its parent through WM_COMMAND, and the host
  // hands it to the attached wrapper first.
  SetWindowTextW(wrapped, L"one");
  EXPECT_EQ(wrapper.changes, 1);
  EXPECT_EQ(host->command.Control, nullptr);  // the window's handler never saw it
  SetWindowTextW(plain, L"two");
  EXPECT_EQ(host->command.Control, plain);
  EXPECT_EQ(host->command.Code, EN_CHANGE);
  // What the wrapper leaves goes on to the window.
  wrapper.take = false;
  SetWindowTextW(wrapped, L"three");
  EXPECT_EQ(wrapper.changes, 2);
  EXPECT_EQ(host->command.Control, wrapped);
  // A detached control reports to the window alone.
  wrapper.DetachControl();
  // The last command is cleared so that the check below proves this change arrived.
  host->command = {};
  SetWindowTextW(wrapped, L"four");
  EXPECT_EQ(wrapper.changes, 2);
  EXPECT_EQ(host->command.Control, wrapped);

  INITCOMMONCONTROLSEX classes{sizeof classes, ICC_LISTVIEW_CLASSES};
  // The list view class is registered before one is created.
  InitCommonControlsEx(&classes);
  HWND list = CreateWindowExW(0, WC_LISTVIEWW, L"", WS_CHILD | LVS_REPORT, 0, 0, 100, 100,
                              Parent(), nullptr, nullptr, nullptr);
  ASSERT_NE(list, nullptr);
  ListViewWrapper lister;
  lister.AttachControl(list);
  LVITEMW item{};
  item.mask = LVIF_TEXT;
  item.pszText = const_cast<wchar_t*>(L"row");
  // Inserting a row makes the list view send LVN_INSERTITEM, which the wrapper takes, so the
  // host's OnNotify never records it.
  SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
  EXPECT_EQ(lister.inserted, 1);
  EXPECT_EQ(host->notify.Control, nullptr);
}

TEST(LiteWindow, AClassBackgroundBrushGoesWithTheClass) {
  struct Painted : test::HostWindow {
    void CreateParams() override {
      HostWindow::CreateParams();
      // SetClassBackground makes a solid brush of the colour and puts it in the class being
      // prepared; the brush is deleted when the window object is destroyed with its class.
      brush = SetClassBackground(RGB(1, 2, 3));
    }
    HBRUSH brush = nullptr;
  };
  auto* w = new Painted;
  w->Create(nullptr);
  const HBRUSH brush = w->brush;
  EXPECT_EQ(reinterpret_cast<HBRUSH>(GetClassLongPtrW(w->Handle, GCLP_HBRBACKGROUND)), brush);
  EXPECT_EQ(GetObjectType(brush), static_cast<DWORD>(OBJ_BRUSH));
  w->Destroy();
  EXPECT_EQ(GetObjectType(brush), 0u);
}

}  // namespace
}  // namespace zel
