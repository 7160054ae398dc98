// What real_input.sh asks about the running program, from inside Wine. Each
// command waits for what it names and exits 1 after its time:
//   bar            the clock bar; prints its screen rectangle "x y w h"
//   menu-open      a popup menu is shown
//   menu-closed    no popup menu is shown
//   front          shows a window of its own in the foreground and keeps it
//                  until the process is ended
//   tuning FILE    writes settings with Ctrl+Alt+E as the hotkey of the
//                  editor's all-events view
//   dialog         the event dialog; prints the screen points of its
//                  message field and of its OK picture "mx my ox oy"
//   dialog-gone    no event dialog
//   dialog-box N V the dialog's flag box N (creation order) is checked (V 1)
//                  or not (V 0)
//   dialog-focus N the focus is in the dialog's drop-down list N (creation
//                  order; 0 the message field)
//   dialog-when    prints the dialog's year and time labels, its month
//                  list's and its day grid's selected rows "Y HH:MM M D"
//   history DIR T  the message history of the install folder DIR starts
//                  with the line T, once
//   editor         the event editor with its list and tree
//   editor-gone    no event editor
//   tree-point N   prints the screen point of the tree item running N
//   row-point N    prints the screen point of the list's row N
//   rows N         the list holds N rows
//   box-yes        a message box is shown; prints the screen point of Yes
//   events DIR N   the work file of the install folder DIR holds N events
//   holds DIR T    ... and one of them has the message T
//   file-dialog    a file dialog (or any other dialog box) is shown
//   file-holds F T the file F holds the text T
//   clip T         puts the text T on the clipboard
//   menu-item N    prints the screen point of the popup menu's item N (four
//                  rows in three columns, in the order they were appended)
//   flash T        quick notes, its note showing T; prints the screen points
//                  of its subject field and of its filing picture "sx sy fx fy"
//   flash-gone     no quick-notes window
//   flash-top DIR S N  flash.txt of the install folder DIR starts with a
//                  note of subject S and text N
//   settings-page N  the settings window; prints the screen point of its
//                  page list's item N
//   settings-other the settings' "Other" page is shown; prints the screen
//                  points of its 12-hour box and of the window's close
//                  button "bx by cx cy"
//   settings-sync  the settings' calendar page is shown; prints the screen
//                  points of its address field, its user field and its
//                  save button "ax ay ux uy sx sy"
//   settings-gone  no settings window
//   bar-twelve     the clock bar shows the hour of now on the 12-hour dial
//   tun-byte F O V the file F holds the byte V at offset O
//   notebook       the notebook with its list and tree
//   nb-tree-point N  prints the screen point of the notebook's first tree
//                  item running N (its root expanded first)
//   nb-row-point N prints the screen point of the notebook list's row N
//   nb-rows N      the notebook's list holds N rows
//   person         the person dialog; prints the screen points of its
//                  field row 0, its editor and its OK picture
//                  "rx ry ex ey ox oy"
//   person-gone    no person dialog
//   exit           asks the program to end, answers its question and waits
//                  until the bar is gone
#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "core/settings_records.h"
#include "core/win32/app_messages.h"
#include "driver.h"
#include "editor/event_dialog_model.h"
#include "notes/quick_notes_model.h"
#include "core/hotkey_entries.h"
#include "remote_controls.h"
#include "support/message_box_answer.h"
#include "toolkit/win32/win_text.h"
#include "support/pause.h"

namespace zel::test {
namespace {

// The first visible top-level window whose class starts with `prefix`.
HWND Top(const wchar_t* prefix) {
  struct Search {
    const wchar_t* Prefix;
    HWND Found;
  } search{prefix, nullptr};
  EnumWindows(
      [](HWND window, LPARAM param) -> BOOL {
        auto& s = *reinterpret_cast<Search*>(param);
        wchar_t name[64] = {};
        GetClassNameW(window, name, 64);
        if (std::wcsncmp(name, s.Prefix, std::wcslen(s.Prefix)) != 0 || !IsWindowVisible(window))
          return TRUE;
        s.Found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.Found;
}

bool MenuShown() {
  HWND menu = FindWindowW(L"#32768", nullptr);
  return menu && IsWindowVisible(menu);
}

void PrintPoint(HWND window, POINT p) {
  ClientToScreen(window, &p);
  std::printf("%ld %ld", p.x, p.y);
}
POINT Centre(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

HWND NotebookList() { return ChildOfClass(Top(L"MyNoteBook:"), WC_LISTVIEWW); }
HWND NotebookTree() { return ChildOfClass(Top(L"MyNoteBook:"), WC_TREEVIEWW); }

HWND EditorList() { return ChildOfClass(Top(L"MyEvEdit:"), WC_LISTVIEWW); }
HWND EditorTree() { return ChildOfClass(Top(L"MyEvEdit:"), WC_TREEVIEWW); }

int Run(const std::wstring& what, const wchar_t* arg, const wchar_t* arg2, const wchar_t* arg3) {
  if (what == L"bar") {
    HWND bar = nullptr;
    if (!WaitFor([&] { return (bar = Top(L"MyMain:")) != nullptr; })) return 1;
    RECT r{};
    GetWindowRect(bar, &r);
    std::printf("%ld %ld %ld %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
    return 0;
  }
  if (what == L"menu-open") return WaitFor(MenuShown, 10000) ? 0 : 1;
  if (what == L"menu-closed") return WaitFor([] { return !MenuShown(); }, 10000) ? 0 : 1;
  if (what == L"front") {
    HWND front = CreateWindowExW(0, L"STATIC", L"front", WS_POPUP | WS_VISIBLE | WS_BORDER, 700,
                                 500, 200, 150, nullptr, nullptr, nullptr, nullptr);
    SetForegroundWindow(front);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
    return 0;
  }
  if (what == L"tuning" && arg) {
    TTuning t{};
    DefaultTuning(Edition::Russian, t);
    THotkeyEntry& key = t.Hotkeys[kHotkeyEditorAll];
    key.Enabled = key.Ctrl = key.Alt = 1;
    key.KeyCode = 'E';
    WriteFileBytes(arg, &t, sizeof t);
    return 0;
  }
  if (what == L"dialog") {
    HWND dialog = nullptr, field = nullptr;
    if (!WaitFor([&] {
          dialog = Top(L"MyAlarmDlg:");
          field = dialog ? ChildOfClass(ChildOfClass(dialog, L"ComboBox"), L"Edit") : nullptr;
          return field != nullptr;
        }))
      return 1;
    RECT r{};
    GetClientRect(field, &r);
    PrintPoint(field, Centre(r));
    for (const AreaRect& a : EventDialogAreas())
      if (a.Command == kDlgOk) {
        std::printf(" ");
        PrintPoint(dialog, {a.X + a.W / 2, a.Y + a.H / 2});
      }
    std::printf("\n");
    return 0;
  }
  if (what == L"dialog-gone") return WaitFor([] { return !Top(L"MyAlarmDlg:"); }) ? 0 : 1;
  if (what == L"dialog-box" && arg && arg2) {
    const int box = _wtoi(arg), want = _wtoi(arg2);
    return WaitFor([&] {
             HWND dialog = Top(L"MyAlarmDlg:");
             HWND button = dialog ? ChildOfClass(dialog, L"Button", box) : nullptr;
             return button && (SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED) == (want == 1);
           }, 5000)
               ? 0
               : 1;
  }
  if (what == L"dialog-when") {
    HWND dialog = Top(L"MyAlarmDlg:");
    if (!dialog) return 1;
    Pause(300);  // the keys just sent are worked through
    constexpr int kPictures = 14;  // the statics before the year and time labels
    const std::wstring year = WindowText(ChildOfClass(dialog, L"Static", kPictures));
    const std::wstring time = WindowText(ChildOfClass(dialog, L"Static", kPictures + 1));
    const auto selected = [&](int list) {
      return SendMessageW(ChildOfClass(dialog, L"ListBox", list), LB_GETCURSEL, 0, 0);
    };
    std::printf("%ls %ls %ld %ld\n", year.c_str(), time.c_str(), static_cast<long>(selected(0)),
                static_cast<long>(selected(1)));
    return 0;
  }
  if (what == L"history" && arg && arg2) {
    const std::string line = PageFromWide(Edition::Russian, arg2) + "\r\n";
    return WaitFor([&] {
             const std::string h = ReadFileBytes(std::wstring(arg) + L"userdata\\vell.sav");
             return h.compare(0, line.size(), line) == 0 && h.find(line, line.size()) == std::string::npos;
           }, 5000)
               ? 0
               : 1;
  }
  if (what == L"dialog-focus" && arg) {
    const int combo = _wtoi(arg);
    return WaitFor([&] {
             HWND dialog = Top(L"MyAlarmDlg:");
             HWND target = dialog ? ChildOfClass(dialog, L"ComboBox", combo) : nullptr;
             HWND focus = dialog ? ThreadInfo(dialog).hwndFocus : nullptr;
             return target && focus && (focus == target || IsChild(target, focus));
           }, 5000)
               ? 0
               : 1;
  }
  if (what == L"editor-gone") return WaitFor([] { return !Top(L"MyEvEdit:"); }) ? 0 : 1;
  if (what == L"editor") return WaitFor([] { return EditorList() && EditorTree(); }) ? 0 : 1;
  if (what == L"tree-point" && arg) {
    HWND tree = EditorTree();
    if (!tree) return 1;
    for (const TreeEntry& e : TreeViewItems(tree))
      if (e.Data == _wtoi(arg)) {
        PrintPoint(tree, Centre(TreeViewItemRect(tree, e.Item)));
        std::printf("\n");
        return 0;
      }
    return 1;
  }
  if (what == L"row-point" && arg) {
    HWND list = EditorList();
    if (!list || ListViewCount(list) <= _wtoi(arg)) return 1;
    PrintPoint(list, Centre(ListViewRowRect(list, _wtoi(arg))));
    std::printf("\n");
    return 0;
  }
  if (what == L"rows" && arg) {
    const int want = _wtoi(arg);
    if (WaitFor([&] { return EditorList() && ListViewCount(EditorList()) == want; }, 10000)) return 0;
    std::printf("rows: %d\n", EditorList() ? ListViewCount(EditorList()) : -1);
    return 1;
  }
  if (what == L"box-yes") {
    HWND yes = nullptr;
    if (!WaitFor([&] {
          HWND box = FindWindowW(L"#32770", nullptr);
          return box && IsWindowVisible(box) && (yes = GetDlgItem(box, IDYES)) != nullptr;
        }))
      return 1;
    RECT r{};
    GetClientRect(yes, &r);
    PrintPoint(yes, Centre(r));
    std::printf("\n");
    return 0;
  }
  if ((what == L"events" || what == L"holds") && arg && arg2) {
    std::string message;
    for (const wchar_t* c = arg2; *c; ++c) message += static_cast<char>(*c);
    const bool count = what == L"events";
    return WaitFor([&] {
             int events = 0;
             bool found = false;
             for (const TEventRec& e : ReadWork(arg).Events) {
               if (e.Slot == 0) continue;
               ++events;
               found = found || e.Message.View() == message;
             }
             return count ? events == _wtoi(arg2) : found;
           })
               ? 0
               : 1;
  }
  if (what == L"file-dialog") return WaitFor([] { return Top(L"#32770") != nullptr; }) ? 0 : 1;
  if (what == L"file-holds" && arg && arg2) {
    const std::string text = PageFromWide(Edition::Russian, arg2);
    return WaitFor([&] { return ReadFileBytes(arg).find(text) != std::string::npos; }, 5000) ? 0 : 1;
  }
  if (what == L"clip" && arg) {
    return PutClipboardText(arg) ? 0 : 1;
  }
  if (what == L"menu-item" && arg) {
    HWND menu = nullptr;
    if (!WaitFor([&] { return (menu = FindWindowW(L"#32768", nullptr)) && IsWindowVisible(menu); }))
      return 1;
    const int item = _wtoi(arg);
    RECT r{};
    GetClientRect(menu, &r);
    const LONG w = (r.right - r.left) / 3, h = (r.bottom - r.top) / 4;
    PrintPoint(menu, {w * (item / 4) + w / 2, h * (item % 4) + h / 2});
    std::printf("\n");
    return 0;
  }
  if (what == L"flash" && arg) {
    HWND flash = nullptr, field = nullptr, note = nullptr;
    if (!WaitFor([&] {
          flash = Top(L"MyFlash:");
          field = flash ? ChildOfClass(ChildOfClass(flash, L"ComboBox"), L"Edit") : nullptr;
          note = flash ? ChildOfClass(flash, L"RichEdit20W") : nullptr;
          return field && note && WindowText(note) == arg;
        }))
      return 1;
    RECT r{};
    GetClientRect(field, &r);
    PrintPoint(field, Centre(r));
    for (const AreaRect& a : FlashAreas(Edition::Russian))
      if (a.Command == kFlashFile) {
        std::printf(" ");
        PrintPoint(flash, {a.X + a.W / 2, a.Y + a.H / 2});
      }
    std::printf("\n");
    return 0;
  }
  if (what == L"flash-gone") return WaitFor([] { return !Top(L"MyFlash:"); }) ? 0 : 1;
  if (what == L"flash-top" && arg && arg2 && arg3) {
    const std::string subject = PageFromWide(Edition::Russian, arg2);
    const std::string note = PageFromWide(Edition::Russian, arg3);
    return WaitFor([&] {
             const std::string f = ReadFileBytes(std::wstring(arg) + L"userdata\\flash.txt");
             const size_t end = f.find("\r\n");
             if (end == std::string::npos) return false;
             const std::string header = f.substr(0, end), tail = "    > " + subject;
             return header[0] == '=' && header.size() >= tail.size() &&
                    header.compare(header.size() - tail.size(), tail.size(), tail) == 0 &&
                    f.compare(end + 2, note.size() + 3, " " + note + "\r\n") == 0;
           }, 5000)
               ? 0
               : 1;
  }
  if (what == L"settings-page" && arg) {
    HWND settings = nullptr, pages = nullptr;
    if (!WaitFor([&] {
          settings = Top(L"MySetupWindow:");
          pages = settings ? ChildOfClass(settings, L"ListBox") : nullptr;
          return pages && SendMessageW(pages, LB_GETCOUNT, 0, 0) == 9;
        }))
      return 1;
    RECT r{};
    SendMessageW(pages, LB_GETITEMRECT, _wtoi(arg), reinterpret_cast<LPARAM>(&r));
    PrintPoint(pages, Centre(r));
    std::printf("\n");
    return 0;
  }
  if (what == L"settings-other") {
    HWND settings = Top(L"MySetupWindow:"), other = nullptr;
    if (!WaitFor([&] {
          other = settings ? SettingsPanel(settings, 7) : nullptr;
          return other && IsWindowVisible(other);
        }))
      return 1;
    HWND box = ChildOfClass(other, L"Button"), close = ChildOfClass(settings, L"Button", 1);
    RECT r{};
    GetClientRect(box, &r);
    PrintPoint(box, {10, r.bottom / 2});  // on the round mark
    std::printf(" ");
    GetClientRect(close, &r);
    PrintPoint(close, Centre(r));
    std::printf("\n");
    return 0;
  }
  if (what == L"settings-sync") {
    HWND settings = Top(L"MySetupWindow:"), page = nullptr;
    if (!WaitFor([&] {
          page = settings ? SettingsPanel(settings, 8) : nullptr;
          return page && IsWindowVisible(page);
        }))
      return 1;
    HWND controls[3] = {ChildOfClass(page, L"Edit", 0), ChildOfClass(page, L"Edit", 1),
                        ChildOfClass(page, L"Button", 0)};
    for (HWND c : controls) {
      RECT r{};
      GetClientRect(c, &r);
      PrintPoint(c, Centre(r));
      std::printf(c == controls[2] ? "\n" : " ");
    }
    return 0;
  }
  if (what == L"settings-gone") return WaitFor([] { return !Top(L"MySetupWindow:"); }) ? 0 : 1;
  if (what == L"bar-twelve") {
    return WaitFor([] {
             SYSTEMTIME now{};
             GetLocalTime(&now);
             const int hour = now.wHour % 12 == 0 ? 12 : now.wHour % 12;
             return WindowText(Top(L"MyMain:")).rfind(std::to_wstring(hour) + L":", 0) == 0;
           }, 5000)
               ? 0
               : 1;
  }
  if (what == L"tun-byte" && arg && arg2 && arg3) {
    const std::string tun = ReadFileBytes(arg);
    const size_t at = static_cast<size_t>(_wtoi(arg2));
    return tun.size() > at && static_cast<unsigned char>(tun[at]) == _wtoi(arg3) ? 0 : 1;
  }
  if (what == L"notebook")
    return WaitFor([] { return NotebookList() && NotebookTree(); }) ? 0 : 1;
  if (what == L"nb-tree-point" && arg) {
    HWND tree = NotebookTree();
    HTREEITEM item = nullptr;
    if (tree)
      for (const TreeEntry& e : TreeViewItems(tree))
        if (!item && e.Data == _wtoi(arg)) item = e.Item;
    if (!item) return 1;
    HTREEITEM parent = reinterpret_cast<HTREEITEM>(
        SendMessageW(tree, TVM_GETNEXTITEM, TVGN_PARENT, reinterpret_cast<LPARAM>(item)));
    if (parent) SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(parent));
    PrintPoint(tree, Centre(TreeViewItemRect(tree, item)));
    std::printf("\n");
    return 0;
  }
  if (what == L"nb-row-point" && arg) {
    HWND list = NotebookList();
    if (!list || ListViewCount(list) <= _wtoi(arg)) return 1;
    const RECT r = ListViewRowRect(list, _wtoi(arg));
    // Icon views take clicks at the top of a label only: aim above its middle.
    PrintPoint(list, {(r.left + r.right) / 2, r.top + (r.bottom - r.top) / 3});
    std::printf("\n");
    return 0;
  }
  if (what == L"nb-rows" && arg)
    return WaitFor([&] { return ListViewCount(NotebookList()) == _wtoi(arg); }, 5000) ? 0 : 1;
  if (what == L"person") {
    HWND dialog = nullptr, fields = nullptr, editor = nullptr;
    if (!WaitFor([&] {
          dialog = Top(L"MyPeopleDlg:");
          fields = dialog ? ChildOfClass(dialog, WC_LISTVIEWW) : nullptr;
          editor = dialog ? ChildOfClass(dialog, L"ComboBox") : nullptr;
          return fields && editor;
        }))
      return 1;
    PrintPoint(fields, Centre(ListViewRowRect(fields, 0)));
    RECT r{};
    GetClientRect(editor, &r);
    std::printf(" ");
    PrintPoint(editor, {r.left + 100, (r.top + r.bottom) / 2});
    std::printf(" ");
    PrintPoint(dialog, {522 + 40, 340 + 10});
    std::printf("\n");
    return 0;
  }
  if (what == L"person-gone") return WaitFor([] { return !Top(L"MyPeopleDlg:"); }) ? 0 : 1;
  if (what == L"exit") {
    MessageBoxAnswer answer(L"Zelmora", IDYES);
    PostMessageW(Top(L"MyMain:"), WM_COMMAND, kCmdExit, 0);
    if (!answer.Result().Found) return 1;
    return WaitFor([] { return Top(L"MyMain:") == nullptr; }) ? 0 : 1;
  }
  return 2;
}

}  // namespace
}  // namespace zel::test

int wmain(int argc, wchar_t** argv) {
  return zel::test::Run(argc > 1 ? argv[1] : L"", argc > 2 ? argv[2] : nullptr,
                        argc > 3 ? argv[3] : nullptr, argc > 4 ? argv[4] : nullptr);
}
