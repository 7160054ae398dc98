// The event editor of the running program: its filters, its command tree,
// its keys, row clicks, deletion through the ticker, exports and imports
// through the real file dialogs, its size and its stored rectangle.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>
#include <commdlg.h>
#include <shlobj.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/win32/app_messages.h"
#include "driver.h"
#include "editor/editor_commands.h"
#include "remote_controls.h"
#include "support/message_box_answer.h"
#include "support/wine_paths.h"
#include "toolkit/win32/win_text.h"
#include "support/pause.h"

namespace zel::test {
namespace {

using Slots = std::vector<LPARAM>;

// One table for every case, on Monday 2026-01-05 at 10:59:30 (nothing due
// at that minute, nothing to catch up). Slots 5 and 7 are free.
TWorkRecord FixtureTable() {
  TWorkRecord work{};
  auto& ev = work.Events;
  ev[0] = MakeEvent(2026, 1, 5, 12, 0, kPeriodOnce, kActionBeep, "Сегодня в полдень", 1);
  ev[1] = MakeEvent(2025, 12, 1, 0, 15, kPeriodHourly, kActionNone, "Каждый час", 2);
  ev[1].Category = 1;
  ev[2] = MakeEvent(2025, 12, 1, 8, 0, kPeriodDaily, kActionNone, "Выключенное", 3);
  ev[2].Category = 1;
  ev[2].Disabled = kTrue;
  ev[3] = MakeEvent(2026, 1, 6, 9, 0, kPeriodOnce, kActionNone, "Завтра утром", 4);
  ev[3].Category = 2;
  ev[5] = MakeEvent(2025, 12, 1, 18, 30, kPeriodDaily, kActionBeep, "Зарядка", 6);
  ev[5].Category = 5;
  ev[5].Influence = kTrue;
  ev[5].ShowMessage = 0;
  ev[7] = MakeEvent(2026, 2, 1, 10, 0, kPeriodOnce, kActionNone, "Февраль", 8);
  ev[7].Category = 2;
  ev[7].Disabled = kTrue;
  ev[7].RealTime = kTrue;
  ev[7].ShowMessage = 0;
  for (TEventRec& e : ev) e.DeleteAfterUse = 0;
  ev[3].DeleteAfterUse = kTrue;
  return work;
}
const Slots kAll = {1, 2, 3, 4, 6, 8};
const Slots kToday = {1, 2, 6};     // the hourly one too, the disabled daily one never
const Slots kTomorrow = {2, 4, 6};
const Slots kDisabled = {3, 8};

// `vellctl export` of a work file, as the bytes it writes.
std::string VellctlExport(const std::wstring& work) { return RunVellctl(L"export \"" + work + L"\""); }

// The lines of an exchange file, each with its line end.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t at = 0; at < text.size();) {
    const size_t end = text.find("\r\n", at);
    const size_t next = end == std::string::npos ? text.size() : end + 2;
    lines.push_back(text.substr(at, next - at));
    at = next;
  }
  return lines;
}

std::wstring Lower(std::wstring s) {
  CharLowerBuffW(s.data(), static_cast<DWORD>(s.size()));
  return s;
}

class EditorTest : public testing::Test {
 protected:
  void SetUp() override {
    DeleteFileW(SysTuningPath().c_str());
    SetClock("2026-01-05 10:59:30");
  }
  void TearDown() override {
    program.reset();
    DeleteFileW(SysTuningPath().c_str());
  }

  // A fresh install of the edition with the fixture's table, the program
  // started and the editor opened by the bar's command.
  void Start(Ed edition, UINT command = kCmdEditorAll) {
    install = FreshInstall(edition);
    WriteWork(install, FixtureTable());
    program = std::make_unique<Program>(install);
    bar = program->WaitWindow(L"MyMain:");
    ASSERT_TRUE(bar) << OpenBoxText();
    PostMessageW(bar, WM_COMMAND, command, 0);
    editor = program->WaitWindow(L"MyEvEdit:");
    ASSERT_TRUE(editor);
    list = WaitChild(editor, WC_LISTVIEWW);
    tree = WaitChild(editor, WC_TREEVIEWW);
    ASSERT_TRUE(list && tree);
    ASSERT_TRUE(WaitFor([&] { return ListViewCount(list) > 0; }));
  }

  DWORD Pid() const { return program->Info.dwProcessId; }
  // The slot each row stands for, as the editor answers it.
  Slots Rows() {
    Slots slots;
    const int n = ListViewCount(list);
    for (int row = 0; row < n; ++row)
      slots.push_back(SendMessageW(editor, kMsgEditorRowSlot, static_cast<WPARAM>(row), 0));
    return slots;
  }
  bool RowsBecome(const Slots& slots) { return WaitFor([&] { return Rows() == slots; }, 5000); }
  // The reload message with a filter; answered when the list is filled.
  void Filter(int filter) { SendMessageW(editor, kMsgEditorReload, static_cast<WPARAM>(filter), 0); }
  int RowOf(LPARAM slot) {
    const Slots rows = Rows();
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i] == slot) return static_cast<int>(i);
    return -1;
  }
  void SelectSlots(const Slots& slots) {
    std::vector<int> rows;
    for (LPARAM s : slots) rows.push_back(RowOf(s));
    ListViewSelect(list, rows);
  }
  bool AllSelected() {
    const int n = ListViewCount(list);
    for (int row = 0; row < n; ++row)
      if (!ListViewSelected(list, row)) return false;
    return n > 0;
  }

  // A press and release of the left button, posted at a client point.
  static void Click(HWND control, const RECT& r, WPARAM keys = 0) {
    PostClick(control, {(r.left + r.right) / 2, (r.top + r.bottom) / 2}, keys);
  }
  void ClickRow(LPARAM slot, WPARAM keys = 0) { Click(list, ListViewRowRect(list, RowOf(slot)), keys); }
  // The tree item that runs a command (the groups run none: found by text).
  HTREEITEM ItemOf(int command) {
    for (const TreeEntry& e : TreeViewItems(tree))
      if (e.Data == command) return e.Item;
    return nullptr;
  }
  void ClickItem(HTREEITEM item) { Click(tree, TreeViewItemRect(tree, item)); }
  void ClickCommand(int command) {
    HTREEITEM item = ItemOf(command);
    ASSERT_TRUE(item) << command;
    ClickItem(item);
  }
  HWND Focus() { return ThreadInfo(editor).hwndFocus; }

  std::unique_ptr<Program> program;
  std::wstring install;
  HWND bar = nullptr, editor = nullptr, list = nullptr, tree = nullptr;
};

TEST_F(EditorTest, EveryFilterListsItsEventsInSlotOrderInBothEditions) {
  const struct {
    int filter;
    Slots rows;
  } cases[] = {
      {kFilterAll, kAll},
      {150, kAll},  // a number without a rule of its own
      {kFilterToday, kToday},
      {kFilterTomorrow, kTomorrow},
      {kFilterDisabled, kDisabled},
      {kFilterDelete, {4}},
      {kFilterRealTime, {8}},
      {kFilterInfluence, {6}},
      {kFilterShowMessage, {1, 2, 3, 4}},
      {kFilterPeriod + kPeriodOnce, {1, 4, 8}},
      {kFilterPeriod + kPeriodHourly, {2}},
      {kFilterPeriod + kPeriodDaily, {3, 6}},
      {kFilterAction + kActionBeep, {1, 6}},
      {kFilterAction + kActionNone, {2, 3, 4, 8}},
      {kFilterAction + 0, {}},
      {kFilterCategory + 2, {4, 8}},
      {kFilterCategory + 0, {1}},
  };
  for (Ed edition : {Ed::Ru, Ed::En}) {
    SCOPED_TRACE(edition == Ed::Ru ? "ru" : "en");
    // Opened on today's events.
    ASSERT_NO_FATAL_FAILURE(Start(edition, kCmdEditorToday));
    EXPECT_TRUE(RowsBecome(kToday)) << testing::PrintToString(Rows());
    for (const auto& c : cases) {
      Filter(c.filter);
      EXPECT_EQ(Rows(), c.rows) << c.filter;
    }
    // The cells of the disabled daily event (message and flags in the
    // edition's words).
    Filter(kFilterAll);
    const int row = RowOf(3);
    const bool ru = edition == Ed::Ru;
    if (ru) {
      EXPECT_EQ(ListViewText(list, row, 0), W("[X] Выключенное"));
    }
    EXPECT_EQ(ListViewText(list, row, 1), L"2025/12/01 - 08:00");
    EXPECT_EQ(ListViewText(list, row, 2), ru ? W("Ежедневно") : L"Daily");
    EXPECT_EQ(ListViewText(list, row, 8), ru ? W("Нет") : L"No");
    EXPECT_EQ(ListViewText(list, row, 9), ru ? W("Да") : L"Yes");
    program.reset();
  }
}

TEST_F(EditorTest, TreeClicksRunTheirCommandAndLeaveNoItemSelectedGroupsRunNothing) {
  ASSERT_NO_FATAL_FAILURE(Start(Ed::Ru));
  // The flag group starts collapsed; its items are clicked where they show.
  SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(TreeViewFind(tree, W("По флажкам"))));
  const struct {
    int command;
    Slots rows;
  } cases[] = {{kFilterToday, kToday},         {kFilterToday, kToday},  // the same item again
               {kFilterTomorrow, kTomorrow},   {kFilterDisabled, kDisabled},
               {kFilterAll, kAll}};
  for (const auto& c : cases) {
    // Another list first, so that the click must reload it.
    Filter(c.command == kFilterAll ? kFilterDisabled : kFilterAll);
    ClickCommand(c.command);
    EXPECT_TRUE(RowsBecome(c.rows)) << c.command;
    // The item does not stay selected, so it can be clicked again.
    EXPECT_TRUE(WaitFor([&] { return TreeViewSelection(tree) == nullptr; }, 5000)) << c.command;
  }

  // A group runs nothing: the list keeps its rows. The A key released
  // after the click shows when the click has been handled.
  Filter(kFilterDisabled);
  ClickItem(TreeViewFind(tree, W("По периоду")));
  PostKey(list, WM_KEYUP, 'A');
  ASSERT_TRUE(WaitFor([&] { return AllSelected(); }, 5000));
  EXPECT_EQ(Rows(), kDisabled);
  EXPECT_TRUE(WaitFor([&] { return TreeViewSelection(tree) == nullptr; }, 5000));
}

TEST_F(EditorTest, KeysMoveTheFocusRunTheTreeAtEnterSelectAllDeleteAndClose) {
  ASSERT_NO_FATAL_FAILURE(Start(Ed::Ru));
  // Tab and Enter are kept from the controls when pressed; nothing runs.
  const struct {
    WPARAM key;
    LRESULT kept;
  } downs[] = {{VK_TAB, 1}, {VK_RETURN, 1}, {VK_DOWN, 0}, {'A', 0}};
  for (const auto& d : downs) EXPECT_EQ(SendMessageW(editor, WM_KEYDOWN, d.key, 0), d.kept) << d.key;
  EXPECT_EQ(Rows(), kAll);

  ASSERT_TRUE(WaitFor([&] { return Focus() == list; }));
  PostKey(list, WM_KEYUP, VK_TAB);
  ASSERT_TRUE(WaitFor([&] { return Focus() == tree; }));
  // The focus clears the tree's selection (posted); the caret is put on
  // "Today" after that, and the down arrow moves it to "Tomorrow" as the
  // keyboard does: nothing runs until Enter is released.
  PostMessageW(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(ItemOf(kFilterToday)));
  PostKey(tree, WM_KEYDOWN, VK_DOWN);
  PostKey(tree, WM_KEYUP, VK_DOWN);
  ASSERT_TRUE(WaitFor([&] { return TreeViewSelection(tree) == ItemOf(kFilterTomorrow); }));
  PostKey(tree, WM_KEYDOWN, VK_RETURN);
  PostKey(tree, WM_KEYUP, 'A');  // handled after the Enter press: all rows selected
  ASSERT_TRUE(WaitFor([&] { return AllSelected(); }));
  EXPECT_EQ(Rows(), kAll);
  PostKey(tree, WM_KEYUP, VK_RETURN);
  EXPECT_TRUE(RowsBecome(kTomorrow));
  EXPECT_TRUE(WaitFor([&] { return TreeViewSelection(tree) == nullptr; }));

  // The A key in the tree selects every row; Tab goes back to the list.
  PostKey(tree, WM_KEYUP, 'A');
  EXPECT_TRUE(WaitFor([&] { return AllSelected(); }));
  PostKey(tree, WM_KEYUP, VK_TAB);
  EXPECT_TRUE(WaitFor([&] { return Focus() == list; }));

  // Delete asks about the selection.
  {
    MessageBoxAnswer answer(L"Zelmora", IDNO);
    PostKey(list, WM_KEYDOWN, VK_DELETE);
    const SeenBox seen = answer.Result();
    EXPECT_TRUE(seen.Found);
    EXPECT_EQ(seen.Text, W("Действительно удалить события ? \nКоличество : 3"));
  }
  PostKey(list, WM_KEYDOWN, VK_ESCAPE);
  EXPECT_TRUE(program->WaitGone(editor));
  EXPECT_TRUE(program->Running());
}

// A message box or file dialog closes on Enter's press and leaves the
// release to the editor: a release whose press the editor did not see
// opens nothing; a whole press opens the event dialog on the focused row.
TEST_F(EditorTest, EnterReleasedWithoutItsPressOpensNothing) {
  ASSERT_NO_FATAL_FAILURE(Start(Ed::Ru));
  ASSERT_TRUE(WaitFor([&] { return Focus() == list; }));
  ListViewFocus(list, 0);
  ASSERT_EQ(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED), 0);
  PostKey(list, WM_KEYUP, VK_RETURN);
  PostKey(list, WM_KEYUP, 'A');  // taken after the release: every row selected
  ASSERT_TRUE(WaitFor([&] { return AllSelected(); }));
  EXPECT_EQ(program->FindWindowOf(L"MyAlarmDlg:"), nullptr);
  ListViewFocus(list, 0);
  ASSERT_EQ(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED), 0);
  PostKey(list, WM_KEYDOWN, VK_RETURN);
  PostKey(list, WM_KEYUP, VK_RETURN);
  EXPECT_TRUE(program->WaitWindow(L"MyAlarmDlg:", 5000));
}

TEST_F(EditorTest, APlainRowClickOpensTheDialogOnItsEventACtrlClickDoesNot) {
  ASSERT_NO_FATAL_FAILURE(Start(Ed::Ru));
  {
    CtrlState ctrl(list);
    ClickRow(2, MK_CONTROL);
    // The A key after the click: once every row is selected, the click's
    // release has been handled, Ctrl still held.
    PostKey(list, WM_KEYUP, 'A');
    ASSERT_TRUE(WaitFor([&] { return AllSelected(); }));
  }
  EXPECT_FALSE(program->FindWindowOf(L"MyAlarmDlg:"));

  HWND dialog = nullptr;
  {
    // Ctrl let go after an odd number of presses is not held.
    CtrlState toggled(list, 0x01);
    ClickRow(4);
    dialog = program->WaitWindow(L"MyAlarmDlg:");
  }
  ASSERT_TRUE(dialog);
  HWND message = WaitChild(dialog, L"ComboBox");
  EXPECT_TRUE(WaitFor([&] { return WindowText(message) == W("Завтра утром"); }))
      << testing::PrintToString(Utf8FromWide(WindowText(message)));

  // With the dialog open, a click only brings it forward: it keeps its event.
  ClickRow(6);
  PostKey(list, WM_KEYUP, 'A');
  ASSERT_TRUE(WaitFor([&] { return AllSelected(); }));
  EXPECT_EQ(program->FindWindowOf(L"MyAlarmDlg:"), dialog);
  EXPECT_EQ(WindowText(message), W("Завтра утром"));
  EXPECT_TRUE(program->Close(dialog));
}

TEST_F(EditorTest, DeleteAsksAboutTheSelectionAndTheTickerFreesTheRowsConfirmed) {
  ASSERT_NO_FATAL_FAILURE(Start(Ed::Ru));
  const std::string before = ReadFileBytes(install + L"userdata\\vell.rwo");

  // No selection: the tree's "Delete" asks nothing. The A key released
  // after the click is handled only by the editor's own loop, never under
  // a box.
  ClickCommand(kEditorDelete);
  PostKey(list, WM_KEYUP, 'A');
  EXPECT_TRUE(WaitFor([&] { return AllSelected(); }, 5000)) << OpenBoxText();
  EXPECT_FALSE(FindWindowW(L"#32770", L"Zelmora"));

  // No: nothing changes, the window stays enabled, even past a ticker pass.
  const Slots confirmed = {2, 4, 8};
  SelectSlots(confirmed);
  {
    MessageBoxAnswer answer(L"Zelmora", IDNO);
    PostKey(list, WM_KEYDOWN, VK_DELETE);
    const SeenBox seen = answer.Result();
    ASSERT_TRUE(seen.Found);
    EXPECT_EQ(seen.Text, W("Действительно удалить события ? \nКоличество : 3"));
  }
  ASSERT_TRUE(WaitFor([] { return !FindWindowW(L"#32770", L"Zelmora"); }));
  SendMessageW(editor, WM_NULL, 0, 0);
  EXPECT_TRUE(IsWindowEnabled(editor));
  Pause(1500);
  EXPECT_TRUE(IsWindowEnabled(editor));
  EXPECT_EQ(Rows(), kAll);
  EXPECT_EQ(ReadFileBytes(install + L"userdata\\vell.rwo"), before);

  // Yes, and the list reloads with another filter right after the answer,
  // before the ticker's pass: the rows confirmed are freed all the same.
  SelectSlots(confirmed);
  {
    MessageBoxAnswer answer(L"Zelmora", IDYES);
    ClickCommand(kEditorDelete);
    const SeenBox seen = answer.Result();
    PostMessageW(editor, kMsgEditorReload, kFilterDisabled, 0);
    ASSERT_TRUE(seen.Found);
    EXPECT_EQ(seen.Text, W("Действительно удалить события ? \nКоличество : 3"));
  }
  ASSERT_TRUE(WaitFor([] { return !FindWindowW(L"#32770", L"Zelmora"); }));
  // Back in the editor's loop after the answer: disabled until the pass
  // (unless the pass has come already and the rows are gone).
  SendMessageW(editor, WM_NULL, 0, 0);
  const bool enabled = IsWindowEnabled(editor) != FALSE;
  const Slots shown = Rows();
  const bool stillListed = std::find(shown.begin(), shown.end(), 8) != shown.end();
  EXPECT_FALSE(enabled && stillListed);
  EXPECT_TRUE(WaitFor([&] { return IsWindowEnabled(editor) && Rows() == Slots{3}; }, 5000))
      << testing::PrintToString(Rows());
  EXPECT_TRUE(WaitFor([&] {
    const TWorkRecord saved = ReadWork(install);
    for (int slot : {1, 3, 6})
      if (saved.Events[slot - 1].Slot != slot) return false;
    for (int slot : {2, 4, 8})
      if (saved.Events[slot - 1].Slot != 0) return false;
    return true;
  }));
  Filter(kFilterAll);
  EXPECT_EQ(Rows(), (Slots{1, 3, 6}));
}

TEST_F(EditorTest, ExportsAndImportsGoThroughTheFileDialogsAndMatchVellctl) {
  const std::wstring scratch = W(FreshTempFolder("zel editor exchange").c_str());
  // What vellctl exports of the fixture's table.
  std::string allText;
  {
    const std::wstring fixture = scratch + L"fixture.rwo";
    const TWorkRecord work = FixtureTable();
    WriteFileBytes(fixture, &work, sizeof work);
    allText = VellctlExport(fixture);
  }
  const std::vector<std::string> lines = Lines(allText);
  ASSERT_EQ(lines.size(), kAll.size());
  const std::string disabledText = lines[2] + lines[5];  // slots 3 and 8

  ASSERT_NO_FATAL_FAILURE(Start(Ed::Ru));
  const std::wstring allFile = scratch + L"all.txt", selectedFile = scratch + L"selected.txt";

  // Export all, from the user's documents folder.
  ClickCommand(kEditorExportAll);
  EXPECT_EQ(Lower(AnswerFileDialog(Pid(), allFile)), Lower(DocumentsPath()));
  EXPECT_TRUE(WaitFor([&] { return ReadFileBytes(allFile) == allText; }))
      << ReadFileBytes(allFile);

  // Export selected: the rows selected under the "Disable" filter.
  Filter(kFilterDisabled);
  PostKey(list, WM_KEYUP, 'A');
  ASSERT_TRUE(WaitFor([&] { return AllSelected(); }));
  ClickCommand(kEditorExportSelected);
  AnswerFileDialog(Pid(), selectedFile);
  EXPECT_TRUE(WaitFor([&] { return ReadFileBytes(selectedFile) == disabledText; }))
      << ReadFileBytes(selectedFile);

  // Import instead: asked first; the table becomes the file's events.
  Filter(kFilterAll);
  {
    MessageBoxAnswer answer(L"Zelmora", IDYES);
    ClickCommand(kEditorImportReplace);
    const SeenBox seen = answer.Result();
    ASSERT_TRUE(seen.Found);
    EXPECT_EQ(seen.Text, W("Будут удалены все события\r\nи заменены импортируемыми\r\n\r\nПродолжить ?"));
  }
  AnswerFileDialog(Pid(), selectedFile);
  EXPECT_TRUE(RowsBecome({1, 2}));
  const std::wstring work = install + L"userdata\\vell.rwo";
  EXPECT_TRUE(WaitFor([&] { return ReadWork(install).Events[1].Slot == 2; }));
  EXPECT_EQ(VellctlExport(work), disabledText);

  // Join: the file's events after those there.
  ClickCommand(kEditorImportJoin);
  AnswerFileDialog(Pid(), allFile);
  EXPECT_TRUE(RowsBecome({1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_TRUE(WaitFor([&] { return ReadWork(install).Events[7].Slot == 8; }));
  EXPECT_EQ(VellctlExport(work), disabledText + allText);
}

// Without the stamp of the moment it was written.
std::string WithoutStamp(const std::string& ics) {
  std::string kept;
  for (const std::string& line : Lines(ics))
    if (line.rfind("DTSTAMP:", 0) != 0) kept += line;
  return kept;
}

// The file dialog's iCalendar type: the export is vellctl's from the
// current minute, and an import gives back the very records; a file of
// another kind under the .ics name changes nothing and says so.
TEST_F(EditorTest, TheICalendarFileTypeExportsAndImportsAsVellctlDoes) {
  const std::wstring scratch = W(FreshTempFolder("zel editor ics").c_str());
  const std::wstring fixture = scratch + L"fixture.rwo", expected = scratch + L"expected.ics";
  const TWorkRecord table = FixtureTable();
  WriteFileBytes(fixture, &table, sizeof table);
  RunVellctl(L"ics-export \"" + fixture + L"\" \"" + expected + L"\" --from \"2026-01-05 10:59\"");
  const std::string lineFormat = VellctlExport(fixture);
  ASSERT_FALSE(ReadFileBytes(expected).empty());

  ASSERT_NO_FATAL_FAILURE(Start(Ed::Ru));
  const std::wstring all = scratch + L"all.ics", wrong = scratch + L"wrong.ics";
  ClickCommand(kEditorExportAll);
  AnswerFileDialog(Pid(), all);
  EXPECT_TRUE(WaitFor([&] { return WithoutStamp(ReadFileBytes(all)) == WithoutStamp(ReadFileBytes(expected)); }))
      << ReadFileBytes(all).substr(0, 400);

  WriteFileBytes(wrong, lineFormat.data(), lineFormat.size());
  {
    MessageBoxAnswer told(L"Zelmora", IDOK);
    ClickCommand(kEditorImportJoin);
    AnswerFileDialog(Pid(), wrong);
    EXPECT_EQ(told.Result().Text, W("Это не файл iCalendar (он не начинается с BEGIN:VCALENDAR).\nСобытия не изменены."));
  }
  EXPECT_EQ(Rows(), kAll);

  {
    MessageBoxAnswer answer(L"Zelmora", IDYES);
    ClickCommand(kEditorImportReplace);
    ASSERT_TRUE(answer.Result().Found);
  }
  AnswerFileDialog(Pid(), all);
  EXPECT_TRUE(RowsBecome({1, 2, 3, 4, 5, 6}));
  const std::wstring work = install + L"userdata\\vell.rwo";
  EXPECT_TRUE(WaitFor([&] { return VellctlExport(work) == lineFormat; })) << VellctlExport(work);
}

TEST_F(EditorTest, AnExportOntoTheWorkFileOrAnExchangeWhileTheEventDialogIsOpenIsRefused) {
  ASSERT_NO_FATAL_FAILURE(Start(Ed::Ru));
  const std::wstring work = install + L"userdata\\vell.rwo";
  const std::string before = ReadFileBytes(work);
  ASSERT_EQ(before.size(), sizeof(TWorkRecord));
  // The work file as the dialog is given it, and in other letters.
  std::wstring upper = work;
  CharUpperBuffW(upper.data(), static_cast<DWORD>(upper.size()));
  for (const std::wstring& target : {work, upper}) {
    MessageBoxAnswer answer(L"Zelmora", IDOK);
    ClickCommand(kEditorExportAll);
    AnswerFileDialog(Pid(), target);
    const SeenBox seen = answer.Result();
    ASSERT_TRUE(seen.Found);
    EXPECT_EQ(seen.Text, W("Это рабочий файл программы: экспорт в него уничтожил бы его данные.\n"
                           "Выберите другой файл."));
    ASSERT_TRUE(WaitFor([] { return !FindWindowW(L"#32770", L"Zelmora"); }));
  }
  Pause(1500);  // past a ticker pass
  EXPECT_EQ(ReadFileBytes(work), before);

  // With the event dialog open, no file dialog comes: the refusal first.
  ClickCommand(kEditorAdd);
  HWND dialog = program->WaitWindow(L"MyAlarmDlg:");
  ASSERT_TRUE(dialog);
  for (int command : {kEditorExportAll, kEditorImportJoin}) {
    MessageBoxAnswer answer(L"Zelmora", IDOK);
    ClickCommand(command);
    const SeenBox seen = answer.Result();
    ASSERT_TRUE(seen.Found) << command;
    EXPECT_EQ(seen.Text, W("Открыто окно события.\nЗакройте его, затем повторите экспорт или импорт."));
    ASSERT_TRUE(WaitFor([] { return !FindWindowW(L"#32770", L"Zelmora"); }));
    SendMessageW(editor, WM_NULL, 0, 0);
    EXPECT_FALSE(FileDialogOf(Pid())) << command;
  }
}

TEST_F(EditorTest, TheWindowKeepsItsMinimumSizeAndStoresItsLastNormalRectangle) {
  ASSERT_NO_FATAL_FAILURE(Start(Ed::Ru));
  SetWindowPos(editor, nullptr, 40, 30, 100, 100, SWP_NOZORDER | SWP_NOACTIVATE);
  RECT r{};
  ASSERT_TRUE(WaitFor([&] {
    GetWindowRect(editor, &r);
    return r.left == 40 && r.top == 30;
  }));
  EXPECT_EQ(r.right - r.left, 400);
  EXPECT_EQ(r.bottom - r.top, 250);

  SetWindowPos(editor, nullptr, 60, 70, 500, 300, SWP_NOZORDER | SWP_NOACTIVATE);
  ASSERT_TRUE(WaitFor([&] {
    GetWindowRect(editor, &r);
    return r.left == 60 && r.right - r.left == 500;
  }));
  ShowWindow(editor, SW_MAXIMIZE);
  ASSERT_TRUE(WaitFor([&] { return IsZoomed(editor) != FALSE; }));
  program->Exit();
  ASSERT_EQ(program->WaitExit(), 0);
  const std::string sys = ReadFileBytes(SysTuningPath());
  ASSERT_EQ(sys.size(), sizeof(TSysTuning));
  TSysTuning s;
  std::memcpy(&s, sys.data(), sizeof s);
  EXPECT_EQ(s.EditorBounds.Left, 60);
  EXPECT_EQ(s.EditorBounds.Top, 70);
  EXPECT_EQ(s.EditorBounds.Width, 500);
  EXPECT_EQ(s.EditorBounds.Height, 300);
  EXPECT_NE(s.EditorMaximized, 0);
}

}  // namespace
}  // namespace zel::test
