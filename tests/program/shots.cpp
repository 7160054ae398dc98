// Screenshots of the running program for the docs, both editions: the clock
// bar, its menu, the reminder window, the help window, the countdown and
// (English) the hint. Run under a real X display (scripts/program-shots);
// each shot is the whole screen as a .bmp in the given folder.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include <commctrl.h>

#include "alarm/win32/reminder_window.h"
#include "core/win32/app_messages.h"
#include "driver.h"
#include "notebook/notebook_commands.h"
#include "remote_controls.h"
#include "resources/texts.h"
#include "support/full_book.h"
#include "support/full_table.h"
#include "support/message_box_answer.h"
#include "support/pause.h"
#include "toolkit/codepage.h"

using namespace zel;
using namespace zel::test;

namespace {

std::wstring out_dir;

// Waits 700 ms for painting to finish, copies the whole screen into a 24-bit DIB section and
// writes it as a .bmp named out_dir + name + ".bmp". If the file cannot be opened, nothing is
// written, but the GDI objects are still released.
void SaveScreen(const wchar_t* name) {
  Pause(700);  // let the windows finish painting
  const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = w;
  // A positive height makes the DIB bottom-up, which is the row order a .bmp file stores, so the
  // bits can be written unchanged.
  info.bmiHeader.biHeight = h;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, w, h, screen, 0, 0, SRCCOPY);
  // Makes sure the BitBlt has reached the DIB's memory before fwrite reads it.
  GdiFlush();
  // Each row is padded to a multiple of 4 bytes. For example, w = 1366 gives 4098 bytes, rounded
  // up to 4100; w = 1024 gives 3072, which needs no padding.
  const DWORD stride = ((w * 3 + 3) / 4) * 4, size = stride * h;
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;
  // A 24-bit DIB has no colour table, so the pixels follow the two headers directly.
  file.bfOffBits = sizeof file + sizeof info.bmiHeader;
  file.bfSize = file.bfOffBits + size;
  if (FILE* f = _wfopen((out_dir + name + L".bmp").c_str(), L"wb")) {
    std::fwrite(&file, sizeof file, 1, f);
    std::fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, f);
    std::fwrite(bits, size, 1, f);
    std::fclose(f);
  }
  // The old bitmap is selected back in before the DIB section is deleted, so the bitmap is no
  // longer in a DC when DeleteObject runs.
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
}

// Starts from the edition's default tuning and sets only the 12-hour clock and the week start. The
// English file is its first 486 bytes; the Russian one is the whole struct.
void WriteTuning(const std::wstring& dir, bool english, bool twelveHour, bool sundayFirst) {
  TTuning t{};
  DefaultTuning(english ? Edition::English : Edition::Russian, t);
  t.TwelveHour = BoolByte(twelveHour);
  t.WeekStartsSunday = BoolByte(sundayFirst);
  WriteFileBytes(dir + L"vell.tun", &t, english ? 486 : sizeof t);
}

// Quick notes with a caught text and its subject, at the top left.
void ShootFlash(Program& program, HWND bar, const std::wstring& suffix) {
  const bool ru = suffix == L"-ru";
  const std::wstring text = ru ? W("Купить хлеба и молока\r\nЗабрать пальто из химчистки")
                               : L"Buy bread and milk\r\nFetch the coat from the cleaners";
  // The text goes onto the clipboard before the command is posted, so the notes window opens with
  // it as the caught text.
  PutClipboardText(text);
  PostMessageW(bar, WM_COMMAND, kCmdFlash, 0);
  HWND flash = program.WaitWindow(L"MyFlash:");
  if (!flash) return;
  if (ru) SetWindowPos(flash, nullptr, 20, 40, 660, 360, SWP_NOZORDER);
  // The subject field is the Edit control inside the ComboBox, and it receives the title through
  // WM_SETTEXT.
  HWND subject = ChildOfClass(ChildOfClass(flash, L"ComboBox"), L"Edit");
  const std::wstring title = ru ? W("дом") : L"home";
  SendMessageW(subject, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(title.c_str()));
  SaveScreen((L"flash" + suffix).c_str());
  program.Close(flash);
}

// The settings window, each of its pages, then the uninstall panel.
void ShootSettings(Program& program, HWND bar, const std::wstring& suffix) {
  PostMessageW(bar, WM_COMMAND, kCmdSettings, 0);
  HWND settings = program.WaitWindow(L"MySetupWindow:");
  if (!settings) return;
  // Waiting for the control with id 1 ensures the window has made all its controls before any page
  // is selected.
  WaitChild(settings, L"Button", 1);  // the last control made
  HWND pages = ChildOfClass(settings, L"ListBox");
  // LB_SETCURSEL sends no notification, so the LBN_SELCHANGE is sent by hand. That is what makes
  // the window switch to the page.
  auto select = [](HWND window, HWND list, int index) {
    SendMessageW(list, LB_SETCURSEL, index, 0);
    SendMessageW(window, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
  };
  // Pages 0 to 8 give the files settings-0 to settings-8 plus the suffix.
  for (int page = 0; page < 9; ++page) {
    select(settings, pages, page);
    // The page's first list shows something chosen: a library's melodies,
    // a hotkey's binding.
    if (page == 2 || page == 5) {
      HWND panel = nullptr;
      // Takes the last visible child, other than the page list, that holds a ListBox. On pages 2
      // and 5, that child's list gets its first entry selected.
      for (HWND child = GetWindow(settings, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (child != pages && IsWindowVisible(child) && ChildOfClass(child, L"ListBox")) panel = child;
      if (HWND list = panel ? ChildOfClass(panel, L"ListBox") : nullptr) select(settings, list, 0);
    }
    SaveScreen((L"settings-" + std::to_wstring(page) + suffix).c_str());
  }
  // The uninstall panel, as the installation page's button shows it once
  // its question is answered Yes.
  const Edition edition = suffix == L"-ru" ? Edition::Russian : Edition::English;
  // Finds the uninstall button by its caption from the edition's texts, comparing UTF-16 code
  // units against each child's window text on page 1.
  const std::u16string uninstall = ToUtf16(edition, TextsOf(edition).InstallButtons[2]);
  select(settings, pages, 1);
  for (HWND c = GetWindow(SettingsPanel(settings, 1), GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    if (WindowText(c) != std::wstring(uninstall.begin(), uninstall.end())) continue;
    // The confirmation titled "Zelmora" is answered Yes. Result waits until the click has been
    // handled.
    MessageBoxAnswer sure(L"Zelmora", IDYES);
    PostNotify(settings, c, BN_CLICKED);
    sure.Result();
    break;
  }
  // Panel 9 is the uninstall panel. If it is not visible within 5 s, the shot is skipped.
  if (WaitFor([&] { return IsWindowVisible(SettingsPanel(settings, 9)) != FALSE; }, 5000))
    SaveScreen((L"settings-uninstall" + suffix).c_str());
  program.Close(settings);
}

// A full book in the install folder, for the notebook's shots.
void WriteBook(const std::wstring& dir, bool ru) {
  const std::string people = FullPeopleFile(ru), orgs = FullOrgFile(ru);
  WriteFileBytes(dir + L"userdata\\peoples.txt", people.data(), people.size());
  WriteFileBytes(dir + L"userdata\\orgnztns.txt", orgs.data(), orgs.size());
}

// A click on the notebook's tree item running `command`.
void ClickNotebookItem(HWND tree, int command) {
  // Clicks the centre of the first tree item whose data equals command; if there is none, nothing
  // happens. The wait ends once the tree reports no selection, or after 5 s.
  for (const TreeEntry& e : TreeViewItems(tree)) {
    if (e.Data != command) continue;
    const RECT r = TreeViewItemRect(tree, e.Item);
    PostClick(tree, {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    WaitFor([&] { return TreeViewSelection(tree) == nullptr; }, 5000);
    return;
  }
}

// The notebook on a full book, the people in large icons, then the person
// dialog of the first and the organization dialog of the first.
void ShootNotebook(Ed edition) {
  const bool ru = edition == Ed::Ru;
  const std::wstring suffix = ru ? L"-ru" : L"-en";
  const std::wstring dir = FreshInstall(edition);
  WriteBook(dir, ru);
  // Removes the system-wide tuning file so nothing carries over from an earlier run.
  DeleteFileW(SysTuningPath().c_str());
  SetClock("2026-03-05 10:20:00");
  Program program(dir);
  HWND bar = program.WaitWindow(L"MyMain:");
  if (!bar) return;
  // The bar goes to (900, 740), outside the notebook's area at (10, 10) to (770, 530).
  SetWindowPos(bar, nullptr, 900, 740, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  PostMessageW(bar, WM_COMMAND, kCmdNotebook, 0);
  HWND notebook = program.WaitWindow(L"MyNoteBook:");
  if (!notebook) return;
  SetWindowPos(notebook, nullptr, 10, 10, 760, 520, SWP_NOZORDER);
  HWND tree = WaitChild(notebook, WC_TREEVIEWW), list = WaitChild(notebook, WC_LISTVIEWW);
  WaitFor([&] { return !TreeViewItems(tree).empty(); });
  // Expands the first root item so the item that lists everyone can be found and clicked.
  SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(TreeViewItems(tree)[0].Item));
  ClickNotebookItem(tree, kNbAllPeople);
  WaitFor([&] { return ListViewCount(list) == 1001; });
  SaveScreen((L"notebook" + suffix).c_str());
  const RECT row = ListViewRowRect(list, 0);
  // A point on the first row, 8 pixels below its top. It is used again for the organizations list.
  const POINT at{(row.left + row.right) / 2, row.top + 8};
  PostClick(list, at);
  if (HWND person = program.WaitWindow(L"MyPeopleDlg:")) {
    ListViewFocus(WaitChild(person, WC_LISTVIEWW), 1);
    SaveScreen((L"person" + suffix).c_str());
    program.Close(person);
  }
  ClickNotebookItem(tree, kNbAllOrgs);
  WaitFor([&] { return ListViewCount(list) == 1001; });
  PostClick(list, at);
  if (HWND org = program.WaitWindow(L"MyOrgDlg:")) {
    ListViewFocus(WaitChild(org, WC_LISTVIEWW), 15);
    SaveScreen((L"org" + suffix).c_str());
    program.Close(org);
  }
  program.Close(notebook);
  program.Exit();
  program.WaitExit();
}

// The editor on a full table, then the event dialog of one of its events
// (24-hour, week from Monday) and a new event (12-hour, week from Sunday).
void ShootEditing(Ed edition) {
  const bool ru = edition == Ed::Ru;
  const std::wstring suffix = ru ? L"-ru" : L"-en";
  // Two runs. The first is 24-hour with the week from Monday; the second is 12-hour with the week
  // from Sunday, because twelve sets both switches.
  for (bool twelve : {false, true}) {
    const std::wstring dir = FreshInstall(edition);
    WriteWork(dir, FullTable(ru));
    WriteTuning(dir, !ru, twelve, twelve);
    DeleteFileW(SysTuningPath().c_str());
    SetClock("2026-03-05 10:20:00");
    Program program(dir);
    HWND bar = program.WaitWindow(L"MyMain:");
    if (!bar) return;
    // A reminder may open first on the full table; it is closed if it appears within 5 s.
    if (HWND first = program.WaitWindow(L"MyMesWin:", 5000)) program.Close(first);
    SetWindowPos(bar, nullptr, 700, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The editor, the quick notes and the settings are shot only in the 24-hour run, so once per
    // edition.
    if (!twelve) {
      PostMessageW(bar, WM_COMMAND, kCmdEditorAll, 0);
      HWND editor = program.WaitWindow(L"MyEvEdit:");
      if (!editor) return;
      SetWindowPos(editor, nullptr, 20, 40, 980, 640, SWP_NOZORDER);
      SaveScreen((L"editor" + suffix).c_str());
      program.Close(editor);
      ShootFlash(program, bar, suffix);
      ShootSettings(program, bar, suffix);
    }
    PostMessageW(bar, WM_COMMAND, kCmdAddEvent, 0);
    if (HWND dialog = program.WaitWindow(L"MyAlarmDlg:")) {
      SaveScreen((std::wstring(twelve ? L"dialog-12h" : L"dialog-24h") + suffix).c_str());
      program.Close(dialog);
    }
    program.Exit();
    program.WaitExit();
  }
}

void Shoot(Ed edition) {
  const bool ru = edition == Ed::Ru;
  const std::wstring suffix = ru ? L"-ru" : L"-en";
  const std::wstring dir = FreshInstall(edition);
  TWorkRecord work{};
  // The clock is later set to 10:59:40 on 5 January, so the 09:15 event of that day is already
  // past as the program starts. The daily 11:00 event fires once the clock reaches 11:00.
  work.Events[0] = MakeEvent(2026, 1, 1, 11, 0, kPeriodDaily, kActionNone,
                             ru ? "Совещание в 11:00, комната 204" : "Meeting at 11:00, room 204", 1);
  work.Events[1] = MakeEvent(2026, 1, 5, 9, 15, kPeriodOnce, kActionNone,
                             ru ? "Позвонить в банк" : "Call the bank", 2);
  WriteWork(dir, work);
  DeleteFileW(SysTuningPath().c_str());
  SetClock("2026-01-05 10:59:40");
  Program program(dir);
  HWND bar = program.WaitWindow(L"MyMain:");
  if (!bar) return;
  // The caught-up reminder comes first; put it aside for the bar's shots.
  if (HWND first = program.WaitWindow(L"MyMesWin:", 5000)) program.Close(first);
  SetWindowPos(bar, nullptr, 360, 12, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  SaveScreen((L"clock-bar" + suffix).c_str());

  SetCursorPos(420, 20);
  // Releasing the right button over the caption at (420, 20), inside the bar placed at (360, 12),
  // opens its menu. The wait is for the window of class #32768, the system's popup menu class.
  PostMessageW(bar, WM_NCRBUTTONUP, HTCAPTION, MAKELPARAM(420, 20));
  WaitFor([] { return FindWindowW(L"#32768", nullptr) != nullptr; }, 5000);
  SaveScreen((L"menu" + suffix).c_str());
  // WM_CANCELMODE closes the menu, and the next line waits until no menu window is visible.
  PostMessageW(bar, WM_CANCELMODE, 0, 0);
  WaitFor([] { return !IsWindowVisible(FindWindowW(L"#32768", nullptr)); }, 5000);

  if (!ru) {
    // Hovering over the caption brings up the hint. The extra 1200 ms pause lets it finish showing
    // before the shot.
    SetCursorPos(390, 20);
    PostMessageW(bar, WM_NCMOUSEMOVE, HTCAPTION, MAKELPARAM(390, 20));
    program.WaitWindow(L"MyHintWindow:", 5000);
    Pause(1200);
    SaveScreen(L"hint-en");
  }
  // Moves the cursor off the bar so no hint or hover shows in the shots that follow.
  SetCursorPos(900, 700);

  // Setting the clock to exactly 11:00 makes the daily meeting event fire, opening the reminder
  // window.
  SetClock("2026-01-05 11:00:00");
  HWND reminder = program.WaitWindow(L"MyMesWin:");
  Pause(900);
  SaveScreen((L"reminder" + suffix).c_str());

  // A left click at the centre of the reminder's help area opens the help window.
  PostMessageW(reminder, WM_LBUTTONDOWN, MK_LBUTTON, AreaCentre(kReminderHelpArea));
  if (HWND help = program.WaitWindow(L"MyHelpWindow:")) {
    HWND topics = WaitChild(help, L"ListBox");
    WaitFor([&] { return SendMessageW(topics, LB_GETCOUNT, 0, 0) > 1; }, 5000);
    SendMessageW(topics, LB_SETCURSEL, 1, 0);
    // Selecting topic 1 and notifying the window makes it show that topic rather than the first.
    SendMessageW(help, WM_COMMAND, MAKEWPARAM(0, LBN_SELCHANGE), reinterpret_cast<LPARAM>(topics));
    SaveScreen((L"help" + suffix).c_str());
    program.Close(help);
  }
  program.Close(reminder);

  // Posting the system-end message with the reboot countdown opens the countdown window.
  PostMessageW(bar, kMsgSystemEnd, kRebootCountdown, 0);
  if (HWND countdown = program.WaitWindow(L"MyEndWin:")) {
    SaveScreen((L"countdown" + suffix).c_str());
    program.Close(countdown);
  }
  program.Exit();
  program.WaitExit();
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  // Returns 2 if no output folder is given.
  if (argc < 2) return 2;
  out_dir = argv[1];
  // The folder gets a trailing backslash so that SaveScreen can append the file name directly.
  if (out_dir.back() != L'\\') out_dir += L'\\';
  // The editing windows first: the full-screen countdown's paint stays on
  // a desktop that nothing repaints.
  ShootEditing(Ed::Ru);
  ShootEditing(Ed::En);
  // The notebook shots each start from a fresh install with the full book written in.
  ShootNotebook(Ed::Ru);
  ShootNotebook(Ed::En);
  // The clock bar, menu, hint, reminder, help and countdown shots come last, as the comment above
  // explains.
  Shoot(Ed::Ru);
  Shoot(Ed::En);
  DeleteFileW(SysTuningPath().c_str());  // the editions' files differ
  return 0;
}
