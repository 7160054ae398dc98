// The address book of the running program: the notebook's categories and
// views, the person and organization dialogs, records that keep their
// identity while a dialog is open, the birthday command, and what the site
// and mail commands hand to the shell.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/win32/app_messages.h"
#include "driver.h"
#include "notebook/notebook_commands.h"
#include "remote_controls.h"
#include "support/message_box_answer.h"
#include "support/wine_paths.h"
#include "toolkit/codepage.h"
#include "support/pause.h"

namespace zel::test {
namespace {

// A people-file line: the icon, then 36 fields, the given ones set.
std::string PersonLine(int icon, std::vector<std::pair<int, const char*>> fields) {
  std::string f[36];
  for (const auto& [index, value] : fields) f[index] = Utf8ToCp1251(value);
  std::string line = std::to_string(icon);
  for (const std::string& v : f) line += "\t" + v;
  return line + "\r\n";
}
std::string OrgLine(int icon, std::vector<std::pair<int, const char*>> fields) {
  std::string f[19];
  for (const auto& [index, value] : fields) f[index] = Utf8ToCp1251(value);
  std::string line = std::to_string(icon);
  for (const std::string& v : f) line += "\t" + v;
  return line + "\r\n";
}

// A text of the book files (Windows-1251 bytes) as an edition shows it:
// the English edition reads the same bytes in its own page, 1252 here.
std::wstring Shown(Ed edition, const char* utf8) {
  if (edition == Ed::Ru) return W(utf8);
  const std::u16string wide = PageToUtf16(1252, Utf8ToCp1251(utf8));
  return std::wstring(wide.begin(), wide.end());
}

const std::string kAnna = PersonLine(3, {{1, "Анна"}, {2, "Петрова"}, {26, "Петровы"}, {30, "Ж"},
                                         {33, "1975.06.15"}, {22, "javascript:alert(1)"},
                                         {23, "anna@example.com?attach=c:/boot.ini"}});
const std::string kBoris = PersonLine(0, {{0, "Борис"}, {26, "ПЕТРОВЫ"}, {22, "example.com"}});
const std::string kVera = PersonLine(5, {{0, "Вера"}, {27, "Сидоровы"}});
const std::string kBank = OrgLine(12, {{0, "Банк"}, {15, "Финансы"}, {10, "https://bank.example"}});

class NotebookTest : public testing::Test {
 protected:
  void SetUp() override {
    DeleteFileW(SysTuningPath().c_str());
    SetClock("2026-01-05 10:59:30");
  }
  void TearDown() override {
    if (program) {
      program->Exit();
      program->WaitExit();
    }
    DeleteFileW(SysTuningPath().c_str());
  }

  // A fresh install (the test build, which logs the shell's addresses)
  // with the given book, the program started and the notebook opened by
  // the bar's command.
  void Start(Ed edition, const std::string& people, const std::string& orgs = kBank,
             UINT command = kCmdNotebook) {
    install = FreshInstall(edition);
    DeleteFileW(SysTuningPath().c_str());  // the editions' files differ
    if (edition == Ed::Ru) {
      ASSERT_TRUE(CopyFileW(W(WindowsPath(ZEL_EXIT_LOG_RU).c_str()).c_str(),
                            (install + L"Vell32.exe").c_str(), FALSE));
    }
    WriteFileBytes(Data(L"peoples.txt"), people.data(), people.size());
    WriteFileBytes(Data(L"orgnztns.txt"), orgs.data(), orgs.size());
    program = std::make_unique<Program>(install);
    bar = program->WaitWindow(L"MyMain:");
    ASSERT_TRUE(bar) << OpenBoxText();
    PostMessageW(bar, WM_COMMAND, command, 0);
    notebook = program->WaitWindow(L"MyNoteBook:");
    ASSERT_TRUE(notebook) << OpenBoxText();
    list = WaitChild(notebook, WC_LISTVIEWW);
    tree = WaitChild(notebook, WC_TREEVIEWW);
    ASSERT_TRUE(list && tree);
    ASSERT_TRUE(WaitFor([&] { return ItemOf(kNbExit) != nullptr; }));
  }
  std::wstring Data(const wchar_t* name) { return install + L"userdata\\" + name; }
  std::string People() { return ReadFileBytes(Data(L"peoples.txt")); }

  static void Click(HWND control, const RECT& r) {
    PostClick(control, {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
  }
  HTREEITEM ItemOf(int command, const std::wstring& text = L"") {
    for (const TreeEntry& e : TreeViewItems(tree))
      if (e.Data == command && (text.empty() || e.Text == text)) return e.Item;
    return nullptr;
  }
  // Clicks a tree item (its root expanded first); the caller waits for
  // what the click does.
  void ClickItem(int command, const std::wstring& text = L"") {
    HTREEITEM item = ItemOf(command, text);
    ASSERT_TRUE(item) << command;
    HTREEITEM parent = reinterpret_cast<HTREEITEM>(
        SendMessageW(tree, TVM_GETNEXTITEM, TVGN_PARENT, reinterpret_cast<LPARAM>(item)));
    if (parent) SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(parent));
    RECT r = TreeViewItemRect(tree, item);
    r.right = std::min<LONG>(r.right, r.left + 20);  // a long label runs past the tree's edge
    Click(tree, r);
  }
  std::vector<LPARAM> Rows() { return ListViewRows(list); }
  bool RowsBecome(const std::vector<LPARAM>& rows) {
    return WaitFor([&] { return Rows() == rows; }, 5000);
  }
  bool ViewBecomes(LONG view) {
    return WaitFor([&] { return (GetWindowLongW(list, GWL_STYLE) & LVS_TYPEMASK) == view; }, 5000);
  }
  void ClickRow(int row) { Click(list, ListViewRowRect(list, row)); }
  // Exactly these rows selected, once the list has finished with a click.
  void SelectRows(const std::vector<int>& rows) {
    ASSERT_TRUE(WaitFor([&] {
      ListViewSelect(list, rows);
      Pause(100);
      for (int r : rows)
        if (!ListViewSelected(list, r)) return false;
      return true;
    }, 5000));
  }

  // The dialog of a record, its field list and its editor's edit field.
  struct Dialog {
    HWND Window = nullptr, Fields = nullptr, Edit = nullptr;
  };
  Dialog WaitDialog(const wchar_t* kind) {
    Dialog d;
    d.Window = program->WaitWindow(kind);
    if (!d.Window) return d;
    d.Fields = WaitChild(d.Window, WC_LISTVIEWW);
    // The drop-down's edit field comes a moment after the drop-down itself.
    WaitFor([&] {
      HWND combo = ChildOfClass(d.Window, L"ComboBox");
      d.Edit = combo ? ChildOfClass(combo, L"Edit") : nullptr;
      return d.Edit != nullptr;
    });
    return d;
  }
  // Types a value into a row, as the keyboard would.
  void Type(const Dialog& d, int row, const std::wstring& text) {
    // Chosen again until the dialog, perhaps still making its controls,
    // has taken it.
    ASSERT_TRUE(WaitFor([&] {
      ListViewSelect(d.Fields, {});
      ListViewSelect(d.Fields, {row});
      Pause(50);
      return IsWindowEnabled(GetParent(d.Edit)) != FALSE;
    }, 5000));
    SendMessageW(d.Edit, EM_SETSEL, 0, -1);
    for (wchar_t c : text) PostMessageW(d.Edit, WM_CHAR, c, 1);
    SendMessageW(d.Edit, WM_NULL, 0, 0);
  }
  void Confirm(const Dialog& d) {
    PostKey(d.Window, WM_KEYDOWN, VK_RETURN);
    PostKey(d.Window, WM_KEYUP, VK_RETURN);
    ASSERT_TRUE(program->WaitGone(d.Window));
  }

  // Presses `button` in the next "Zelmora" box that is not `previous` and
  // waits until it is gone; the box (nullptr when none came) and its text.
  std::pair<HWND, std::wstring> Answer(int button, HWND previous = nullptr) {
    HWND box = nullptr;
    if (!WaitFor([&] {
          box = FindWindowW(L"#32770", L"Zelmora");
          return box && box != previous && IsWindowVisible(box);
        }, 10000))
      return {nullptr, L""};
    wchar_t text[2048] = {};
    GetDlgItemTextW(box, 0xFFFF, text, 2048);
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
    WaitFor([&] { return !IsWindow(box); }, 5000);
    return {box, text};
  }
  DWORD Pid() const { return program->Info.dwProcessId; }

  std::unique_ptr<Program> program;
  std::wstring install;
  HWND bar = nullptr, notebook = nullptr, list = nullptr, tree = nullptr;
};

TEST_F(NotebookTest, CategoriesComeFromTheFieldsAndEachListsItsRecords) {
  for (Ed edition : {Ed::Ru, Ed::En}) {
    SCOPED_TRACE(edition == Ed::Ru ? "ru" : "en");
    ASSERT_NO_FATAL_FAILURE(Start(edition, kAnna + kBoris + kVera));
    EXPECT_TRUE(Rows().empty());  // no category chosen yet
    // Петровы and ПЕТРОВЫ are one family, spelled as the later one.
    std::vector<std::wstring> families;
    for (const TreeEntry& e : TreeViewItems(tree))
      if (e.Data == kNbFamily) families.push_back(e.Text);
    EXPECT_EQ(families, (std::vector<std::wstring>{Shown(edition, "ПЕТРОВЫ"), Shown(edition, "Сидоровы")}));
    ClickItem(kNbFamily, Shown(edition, "ПЕТРОВЫ"));
    EXPECT_TRUE(RowsBecome({0, 1})) << testing::PrintToString(Rows());
    ClickItem(kNbAllOrgs);
    EXPECT_TRUE(RowsBecome({kOrgItemFlag | 0})) << testing::PrintToString(Rows());
    ClickItem(kNbSex);
    EXPECT_TRUE(RowsBecome({0})) << testing::PrintToString(Rows());
    ClickItem(kNbOrgGroup);
    EXPECT_TRUE(RowsBecome({kOrgItemFlag | 0})) << testing::PrintToString(Rows());
    ClickItem(kNbViewLarge + 1);
    EXPECT_TRUE(ViewBecomes(LVS_SMALLICON));
    ClickItem(kNbAllPeople);
    EXPECT_TRUE(RowsBecome({0, 1, 2})) << testing::PrintToString(Rows());
    // The table view shows every field; the other views the display text.
    ClickItem(kNbViewTable);
    EXPECT_TRUE(ViewBecomes(LVS_REPORT));
    EXPECT_EQ(ListViewText(list, 0, 2), Shown(edition, "Петрова"));
    EXPECT_EQ(ListViewText(list, 1, 0), Shown(edition, "Борис"));
    ClickItem(kNbViewLarge + 2);
    EXPECT_TRUE(ViewBecomes(LVS_LIST));
    program->Close(notebook);
    program->Exit();
    EXPECT_EQ(program->WaitExit(), 0);
    program.reset();
  }
}

// Edit, add and delete reach the file; a dialog open on a record keeps it
// through a delete and the reload that packs the slots.
TEST_F(NotebookTest, ADialogKeepsItsRecordThroughADeleteAndANewRecordIsNoGhost) {
  ASSERT_NO_FATAL_FAILURE(Start(Ed::Ru, kAnna + kBoris + kVera));
  ClickItem(kNbAllPeople);
  ASSERT_TRUE(RowsBecome({0, 1, 2}));
  ClickRow(2);  // Вера, in slot 2
  Dialog vera = WaitDialog(L"MyPeopleDlg:");
  ASSERT_TRUE(vera.Window);
  SelectRows({0});
  {
    MessageBoxAnswer asked(L"Zelmora", IDYES);
    PostKey(list, WM_KEYUP, VK_DELETE);
    EXPECT_EQ(asked.Result().Text, W("Действительно удалить записи ?\nКоличество: 1"));
  }
  ASSERT_TRUE(WaitFor([&] { return People() == kBoris + kVera; }));
  Type(vera, 0, W("Вера Н."));
  Confirm(vera);
  EXPECT_EQ(People(), kBoris + PersonLine(5, {{0, "Вера Н."}, {27, "Сидоровы"}}));

  // A new person: its reserved slot never reaches the file, and Esc frees it.
  PostMessageW(bar, WM_COMMAND, kCmdAddPerson, 0);
  Dialog fresh = WaitDialog(L"MyPeopleDlg:");
  ASSERT_TRUE(fresh.Window);
  SelectRows({0});
  {
    MessageBoxAnswer asked(L"Zelmora", IDYES);
    PostKey(list, WM_KEYUP, VK_DELETE);
    asked.Result();
  }
  ASSERT_TRUE(WaitFor([&] { return People() == PersonLine(5, {{0, "Вера Н."}, {27, "Сидоровы"}}); }));
  PostKey(fresh.Window, WM_KEYDOWN, VK_ESCAPE);
  ASSERT_TRUE(program->WaitGone(fresh.Window));
  EXPECT_EQ(Rows(), (std::vector<LPARAM>{0}));

  // Added and confirmed: it joins the file.
  PostMessageW(bar, WM_COMMAND, kCmdAddPerson, 0);
  fresh = WaitDialog(L"MyPeopleDlg:");
  ASSERT_TRUE(fresh.Window);
  Type(fresh, 0, L"Gleb");
  Confirm(fresh);
  EXPECT_EQ(People(), PersonLine(5, {{0, "Вера Н."}, {27, "Сидоровы"}}) + PersonLine(0, {{0, "Gleb"}}));
  EXPECT_EQ(Rows(), (std::vector<LPARAM>{0, 1}));
}

// A delete that meets the record open in a dialog keeps it and says so.
TEST_F(NotebookTest, DeletingTheOpenRecordKeepsItAndNamesIt) {
  ASSERT_NO_FATAL_FAILURE(Start(Ed::Ru, kAnna + kBoris));
  ClickItem(kNbAllPeople);
  ASSERT_TRUE(RowsBecome({0, 1}));
  ClickRow(1);
  ASSERT_TRUE(WaitDialog(L"MyPeopleDlg:").Window);
  Pause(300);  // the list done with the click
  SelectRows({0, 1});
  {
    MessageBoxAnswer asked(L"Zelmora", IDYES);
    PostKey(list, WM_KEYUP, VK_DELETE);
    ASSERT_EQ(asked.Result().Text, W("Действительно удалить записи ?\nКоличество: 2"));
  }
  // Saved before the user is told: by then the question is gone.
  EXPECT_TRUE(WaitFor([&] { return People() == kBoris; }));
  MessageBoxAnswer told(L"Zelmora", IDOK);
  EXPECT_EQ(told.Result().Text, W("Эта запись открыта в окне и не удалена:\nБорис\n"));
}

// The file commands through their real dialogs, which start in Documents:
// save selected, save as (never onto the program's own files), replace
// from a file that fails (nothing lost) and join (a backup first).
TEST_F(NotebookTest, FileCommandsSaveReplaceAndJoinThroughTheirDialogs) {
  ASSERT_NO_FATAL_FAILURE(Start(Ed::Ru, kAnna + kBoris));
  const std::wstring docs = DocumentsPath() + L"\\";
  ClickItem(kNbAllPeople);
  ASSERT_TRUE(RowsBecome({0, 1}));
  SelectRows({1});
  ClickItem(kNbSaveSelected);
  EXPECT_EQ(AnswerFileDialog(Pid(), docs + L"selected.txt") + L"\\", docs);
  EXPECT_TRUE(WaitFor([&] { return ReadFileBytes(docs + L"selected.txt") == kBoris; }));

  ClickItem(kNbSaveAs);
  EXPECT_NE(Answer(IDNO).second.find(W("Сохранить в файл")), std::wstring::npos);  // organizations
  EXPECT_EQ(AnswerFileDialog(Pid(), docs + L"orgs.txt") + L"\\", docs);
  EXPECT_TRUE(WaitFor([&] { return ReadFileBytes(docs + L"orgs.txt") == kBank; }));
  ClickItem(kNbSaveAs);
  Answer(IDYES);
  AnswerFileDialog(Pid(), Data(L"peoples.txt"));
  EXPECT_NE(Answer(IDOK).second.find(W("Это рабочий файл программы")), std::wstring::npos);
  EXPECT_EQ(People(), kAnna + kBoris);

  const std::wstring bad = docs + L"bad orgs.txt";
  const std::string badText = "1\tNew\r\nx\tunreadable\r\n";
  WriteFileBytes(bad, badText.data(), badText.size());
  ClickItem(kNbReplace);
  HWND question = Answer(IDNO).first;
  Answer(IDYES, question);  // the warning
  AnswerFileDialog(Pid(), bad);
  EXPECT_EQ(Answer(IDOK).second, W("Ошибка загрузки из файла :\n") + bad);
  EXPECT_EQ(ReadFileBytes(Data(L"orgnztns.txt")), kBank);
  ClickItem(kNbAllOrgs);
  EXPECT_TRUE(RowsBecome({kOrgItemFlag | 0}));

  const std::wstring join = docs + L"join.txt";
  WriteFileBytes(join, kVera.data(), kVera.size());
  ClickItem(kNbJoin);
  Answer(IDYES);
  AnswerFileDialog(Pid(), join);
  EXPECT_TRUE(WaitFor([&] { return People() == kAnna + kBoris + kVera; }));
  EXPECT_EQ(ReadFileBytes(Data(L"peoples.bak")), kAnna + kBoris);
  for (const std::wstring& f : {docs + L"selected.txt", docs + L"orgs.txt", bad, join})
    DeleteFileW(f.c_str());
}

// Values have no length limit: a 1000-character family lists its people
// from the tree, and picking it from a dialog's drop-down stores all of it.
TEST_F(NotebookTest, AThousandCharacterCategoryIsListedAndPickedWhole) {
  const std::string family(1000, 'k');
  std::string people = PersonLine(0, {{0, "A"}});
  people.insert(people.find("\r\n") - 9, family);  // field 26: nine TABs before the end
  ASSERT_NO_FATAL_FAILURE(Start(Ed::Ru, people + PersonLine(0, {{0, "B"}})));
  ClickItem(kNbFamily);
  ASSERT_TRUE(RowsBecome({0}));
  ClickItem(kNbAllPeople);
  ASSERT_TRUE(RowsBecome({0, 1}));
  ClickItem(kNbViewTable);
  ASSERT_TRUE(ViewBecomes(LVS_REPORT));
  ClickRow(1);
  Dialog b = WaitDialog(L"MyPeopleDlg:");
  ASSERT_TRUE(b.Window);
  HWND combo = GetParent(b.Edit);
  ASSERT_TRUE(WaitFor([&] {
    ListViewSelect(b.Fields, {});
    ListViewSelect(b.Fields, {26});  // "Семья1"
    Pause(50);
    return SendMessageW(combo, CB_GETCOUNT, 0, 0) == 1;
  }, 5000));
  SendMessageW(combo, CB_SETCURSEL, 0, 0);
  PostMessageW(b.Window, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELENDOK),
               reinterpret_cast<LPARAM>(combo));
  Confirm(b);
  EXPECT_EQ(People(), people + PersonLine(0, {{0, "B"}, {26, family.c_str()}}));
}

// A new record asked for by the bar while a file command asks its question
// waits until the command has ended: no dialog opens under it.
TEST_F(NotebookTest, ARequestDuringAFileCommandWaitsForItsEnd) {
  ASSERT_NO_FATAL_FAILURE(Start(Ed::Ru, kAnna));
  HTREEITEM saveAs = ItemOf(kNbSaveAs);
  ASSERT_TRUE(saveAs);
  Click(tree, TreeViewItemRect(tree, saveAs));
  HWND question = nullptr;
  ASSERT_TRUE(WaitFor([&] {
    const auto boxes = DialogsOf(program->Info.dwProcessId);
    question = boxes.empty() ? nullptr : boxes[0];
    return question != nullptr;
  }));
  PostMessageW(bar, WM_COMMAND, kCmdAddPerson, 0);
  Pause(500);
  EXPECT_EQ(program->FindWindowOf(L"MyPeopleDlg:"), nullptr);
  PostMessageW(question, WM_COMMAND, IDCANCEL, 0);
  EXPECT_TRUE(program->WaitWindow(L"MyPeopleDlg:", 5000));
}

TEST_F(NotebookTest, TheBirthdayPreparesAnAnniversaryOrOnlyRaisesAnOpenEventDialog) {
  ASSERT_NO_FATAL_FAILURE(Start(Ed::Ru, kAnna));
  ClickItem(kNbAllPeople);
  ASSERT_TRUE(RowsBecome({0}));
  ClickItem(kNbViewTable);  // Anna shows no label in the icon views: a row to click
  ASSERT_TRUE(ViewBecomes(LVS_REPORT));
  ClickRow(0);
  Dialog anna = WaitDialog(L"MyPeopleDlg:");
  ASSERT_TRUE(anna.Window);
  PostKey(anna.Window, WM_KEYUP, VK_F2);
  HWND event = program->WaitWindow(L"MyAlarmDlg:");
  ASSERT_TRUE(event);
  HWND message = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (message = ChildOfClass(ChildOfClass(event, L"ComboBox"), L"Edit")); }));
  EXPECT_TRUE(WaitFor([&] { return WindowText(message) == W("День Рождения у: Анна Петрова"); }))
      << WindowText(message);
  // Its text changed by the user; a second F2 leaves it alone.
  SendMessageW(message, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"mine"));
  {
    MessageBoxAnswer told(L"Zelmora", IDOK);
    PostKey(anna.Window, WM_KEYUP, VK_F2);
    EXPECT_NE(told.Result().Text.find(W("Окно события уже открыто")), std::wstring::npos);
  }
  EXPECT_EQ(WindowText(message), L"mine");
  EXPECT_TRUE(WaitFor([&] { return GetForegroundWindow() == event; }, 3000));
}

// Only web and mail addresses reach the shell, a mail address without what
// a stored value could add.
TEST_F(NotebookTest, SiteAndMailHandTheShellOnlySafeAddresses) {
  ASSERT_NO_FATAL_FAILURE(Start(Ed::Ru, kAnna + kBoris));
  const std::wstring log = install + L"shell.log";
  // A command on the focused row; `logged` is what shell.log then holds.
  auto run = [&](int row, int command, const std::string& logged) {
    ShowWindow(notebook, SW_RESTORE);
    ListViewFocus(list, row);
    ClickItem(command);
    EXPECT_TRUE(WaitFor([&] { return ReadFileBytes(log) == logged; }, 3000)) << ReadFileBytes(log);
  };
  ClickItem(kNbAllPeople);
  ASSERT_TRUE(RowsBecome({0, 1}));
  run(0, kNbVisitSite, "");  // javascript: is refused
  run(0, kNbWriteMail, "mailto:anna@example.com\n");
  run(1, kNbVisitSite, "mailto:anna@example.com\nhttp://example.com\n");
  run(1, kNbWriteMail, "mailto:anna@example.com\nhttp://example.com\n");  // empty: nothing
  ClickItem(kNbAllOrgs);
  ASSERT_TRUE(RowsBecome({kOrgItemFlag | 0}));
  run(0, kNbVisitSite, "mailto:anna@example.com\nhttp://example.com\nhttps://bank.example\n");
}

}  // namespace
}  // namespace zel::test
