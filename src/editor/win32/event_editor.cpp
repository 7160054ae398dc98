/*
 * Runs the event editor window: a command tree on the left and an owner-data list of events on the
 * right, filtered by a filter command and, for the day filter, by a day. Each reload copies the
 * filtered slots and their events under the store's table lock, and the list then draws its cells
 * from that copy on request. Tree clicks, Enter and keys all funnel into RunCommand. Deletion is
 * two-step: AskDelete records the confirmed slots, raises the core's request flag and disables the
 * window, and the kMsgEditorDelete message later deletes them and reloads. File commands only
 * queue an exchange request, and every move or size writes the window's bounds back into the
 * core's tuning.
 */
#include "editor/win32/event_editor.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "core/own_files.h"
#include "core/win32/win_app.h"
#include "editor/editor_actions.h"
#include "editor/editor_rows.h"
#include "editor/editor_tree.h"
#include "editor/win32/event_dialog.h"
#include "core/exchange_queue.h"
#include "events/calendar.h"
#include "events/event_table.h"
#include "resources/texts.h"
#include "setup/help_topics.h"
#include "setup/win32/help_window.h"
#include "toolkit/win32/file_dialog.h"
#include "toolkit/win32/list_view.h"
#include "toolkit/win32/single_window.h"
#include "toolkit/win32/tree_view.h"
#include "toolkit/win32/win_text.h"

namespace zel {
namespace {

// The tree's width and the list's left edge.
constexpr int kTreeWidth = 230;
// One more than kTreeWidth, so the list begins just right of the tree; LayoutChildren gives the
// list the rest of the client width.
constexpr int kListLeft = 231;
// Smallest window size the user can drag to, applied in OnGetMinMaxInfo.
constexpr int kMinWidth = 400, kMinHeight = 250;

class MyEvEdit : public TSingleWindow {
 public:
  // Day is reset first and overwritten only when a day is given, so without one it keeps
  // ResetEvent's state.
  MyEvEdit(TApp& app, int filter, std::optional<TEventRec> day)
      : TSingleWindow(app.Editor, app.Desktop), app_(app), Filter(filter) {
    ResetEvent(Day);
    if (day) Day = *day;
    Bind(WM_MOVE, &MyEvEdit::OnMoveOrSize);
    Bind(WM_SIZE, &MyEvEdit::OnMoveOrSize);
    Bind(WM_ACTIVATE, &MyEvEdit::OnActivate);
    Bind(WM_CLOSE, &MyEvEdit::OnClose);
    Bind(WM_GETMINMAXINFO, &MyEvEdit::OnGetMinMaxInfo);
    Bind(kMsgEditorReload, &MyEvEdit::OnReload);
    Bind(kMsgEditorDelete, &MyEvEdit::OnDeleteNow);
    Bind(kMsgEditorRowSlot, &MyEvEdit::OnRowSlot);
    BindKey(WM_KEYDOWN, &MyEvEdit::OnKeyDown);
    BindKey(WM_KEYUP, &MyEvEdit::OnKeyUp);
  }

  // The window opens at the bounds stored in SysTuning.EditorBounds, which LayoutChildren keeps
  // current as the window moves.
  void CreateParams() override {
    TSingleWindow::CreateParams();
    const Texts& t = TextsOf(kProgramEdition);
    Caption = Wide(t.EditorCaption);
    Style = WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    ExStyle = 0;
    const auto& b = app_.Core.SysTuning.EditorBounds;
    Left = b.Left;
    Top = b.Top;
    Width = b.Width;
    Height = b.Height;
    WndClass.hInstance = app_.Instance;
    WndClass.hIcon = app_.Icons[6];
  }

  void CreateControls() override {
    // ShowWindow runs before the controls exist, so the WM_SIZE it causes reaches OnMoveOrSize
    // while List.Handle is still null.
    ShowWindow(Handle, app_.Core.SysTuning.EditorMaximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
    const HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    // The list asks for the rows it shows: a thousand rows cost no more
    // than a screenful.
    List.Create({.parent = Handle,
                 .instance = app_.Instance,
                 .rect = {kListLeft, 1, 100, 100},
                 .style = TListViewArgs{}.style | LVS_OWNERDATA});
    List.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    List.Notified = [this](const TNotifyArgs& n, LRESULT& result) { return OnListNotify(n, result); };
    Tree.Create({.parent = Handle, .instance = app_.Instance, .rect = {1, 1, kTreeWidth, 100}});
    Tree.Notified = [this](const TNotifyArgs& n, LRESULT& result) { return OnTreeNotify(n, result); };
    for (HWND control : {List.Handle, Tree.Handle})
      SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    // ListFocused must agree with the real focus, because Tab in OnKeyUp only flips it rather than
    // asking which control holds focus.
    ListFocused = true;
    SetFocus(List.Handle);
    const Texts& t = TextsOf(kProgramEdition);
    for (int c = 0; c < kEditorColumns; ++c)
      List.InsertColumn(c, c, Wide(t.EditorColumnNames[static_cast<size_t>(c)]),
                        EditorColumns()[static_cast<size_t>(c)].Width);
    // Sizes both controls to the client area and records the starting bounds before the tree is
    // filled.
    LayoutChildren();
    // Every top-level item is expanded, so the whole command tree shows at once.
    for (const EditorTreeItem& item : EditorTree(View())) {
      HTREEITEM top = AddTreeItem(TVI_ROOT, item);
      Tree.Expand(TreeExpand::Expand, top);
    }
    // The first fill goes through the reload message with WParam 0, so the filter passed to the
    // constructor is kept.
    SendMessageW(Handle, kMsgEditorReload, 0, 0);
  }

  // A new filter (above 0) and a reload; the day filter's day with it.
  void Reload(int filter, std::optional<TEventRec> day = std::nullopt) {
    // Day is set before the message is sent, so View inside FillList already sees the new day; a
    // filter of 0 keeps the current one.
    if (day) Day = *day;
    SendMessageW(Handle, kMsgEditorReload, static_cast<WPARAM>(filter), 0);
  }

 private:
  // Recursive, so any depth of children is added; each item's command is stored as its data and
  // returns in OnTreeNotify as itemNew.lParam.
  HTREEITEM AddTreeItem(HTREEITEM parent, const EditorTreeItem& item) {
    HTREEITEM added = Tree.InsertItem({.parent = parent, .text = Wide(item.Text), .data = item.Command});
    for (const EditorTreeItem& child : item.Children) AddTreeItem(added, child);
    return added;
  }

  // A snapshot of the settings the column texts depend on: edition, clock format, today, the day
  // filter and the melody names.
  EditorView View() const {
    EditorView view;
    view.Edition = kProgramEdition;
    view.TwelveHour = app_.Core.TwelveHour();
    view.Today = app_.Core.Today().Now;
    view.DayFilter = Day;
    for (size_t i = 0; i < view.MelodyNames.size(); ++i) view.MelodyNames[i] = app_.MelodyNames[i];
    return view;
  }

  // The rows as they stand at the reload: the texts come from this copy
  // when the list asks, as the cells of a filled list would.
  void FillList() {
    RowView = View();
    {
      std::lock_guard<std::recursive_mutex> g(app_.Core.Store.TableLock);
      // Slots are 1-based: slot s is Events[s - 1]. Both copies are taken under one lock, so slots
      // and events match row for row.
      RowSlots = FilterSlots(RowView, Filter, app_.Core.Store.Work);
      RowEvents.clear();
      for (int slot : RowSlots) RowEvents.push_back(app_.Core.Store.Work.Events[slot - 1]);
    }
    // With LVS_OWNERDATA only the count is set; the texts are asked for later through
    // LVN_GETDISPINFOW.
    List.SetRowCount(static_cast<int>(RowSlots.size()));
    InvalidateRect(List.Handle, nullptr, TRUE);
  }

  int SlotOfRow(int row) const {
    // A row outside the last reload gives 0, which OpenEventDialog takes as a new event.
    return row >= 0 && row < static_cast<int>(RowSlots.size()) ? RowSlots[static_cast<size_t>(row)]
                                                              : 0;
  }

  std::vector<int> SelectedSlots() const {
    std::vector<int> slots;
    for (int row : List.SelectedRows()) slots.push_back(SlotOfRow(row));
    return slots;
  }

  void PutCellText(NMLVDISPINFOW& info) {
    LVITEMW& item = info.item;
    if (!(item.mask & LVIF_TEXT) || !item.pszText || item.cchTextMax <= 0) return;
    // The buffer is emptied first, so each early return below leaves an empty cell rather than
    // stale text.
    item.pszText[0] = L'\0';
    const int column = item.iSubItem;
    if (item.iItem < 0 || item.iItem >= static_cast<int>(RowEvents.size()) || column < 0 ||
        column >= kEditorColumns)
      return;
    const std::wstring text = Wide(EditorColumns()[static_cast<size_t>(column)].Cell(
        RowView, RowEvents[static_cast<size_t>(item.iItem)]));
    // One place is kept for the terminator: with cchTextMax 4 and the text "Meeting", n is 3 and
    // the cell shows "Mee".
    const size_t n = std::min(text.size(), static_cast<size_t>(item.cchTextMax - 1));
    text.copy(item.pszText, n);
    item.pszText[n] = L'\0';
  }

  // The event of a row, as the event dialog is to open it: its slot while
  // the event is there, else a new event.
  int SlotValueOfRow(int row) {
    // Anything outside 1..kSlotCount opens a new event. The record is then read from the live
    // table rather than from RowEvents, so a change since the reload is seen.
    const int slot = SlotOfRow(row);
    if (slot < 1 || slot > kSlotCount) return 0;
    std::lock_guard<std::recursive_mutex> g(app_.Core.Store.TableLock);
    return app_.Core.Store.Work.Events[slot - 1].Slot;
  }

  void RunCommand(int command) {
    switch (command) {
      case kEditorHelp:
        OpenHelp(app_, kHelpEditor);
        // Posting WM_ACTIVATE to the help window brings it forward once OpenHelp has opened it.
        if (HWND help = app_.Help.OpenHandle()) PostMessageW(help, WM_ACTIVATE, WA_CLICKACTIVE, 0);
        return;
      case kEditorExit: PostMessageW(Handle, WM_CLOSE, 0, 0); return;
      // Slot 0 makes the dialog start a new event.
      case kEditorAdd: OpenEventDialog(app_, 0); return;
      case kEditorDelete: AskDelete(); return;
      case kEditorSelectAll:
        List.SelectAll();
        SetFocus(List.Handle);
        return;
      case kEditorExportAll:
      case kEditorExportSelected:
      case kEditorImportReplace:
      case kEditorImportJoin: FileCommand(command); return;
      case kEditorInformation: ShowInformation(); return;
      default: break;
    }
    // Any command not handled above reloads the list only if it is a filter command.
    if (IsFilterCommand(command)) Reload(command);
  }

  // ---- deletion: asked here, carried out when the ticker says so
  // (kMsgEditorDelete)

  void AskDelete() {
    const std::vector<int> selected = SelectedSlots();
    // With nothing selected, no question is asked.
    if (selected.empty()) return;
    const Texts& t = TextsOf(kProgramEdition);
    // The number of selected rows is appended to the question, e.g. three rows give the question
    // text followed by "3".
    const std::string question = t.DeleteEventsQuestion + std::to_string(selected.size());
    if (MessageBoxW(Handle, Wide(question).c_str(), Wide(t.AppCaption).c_str(),
                    MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2) != IDYES)
      return;
    // The rows confirmed are the ones deleted, whatever reloads meanwhile.
    PendingDelete = selected;
    app_.Core.EditorDeleteRequest = true;
    // The window stays disabled until OnDeleteNow re-enables it, so no second delete or other
    // command can start meanwhile.
    EnableWindow(Handle, FALSE);
  }

  void OnDeleteNow(TMessage&) {
    DeleteConfirmedSlots(app_.Core.Store, app_.Core.Windows, kProgramEdition, PendingDelete);
    PendingDelete.clear();
    // Reload(0) keeps the current filter while dropping the deleted rows.
    Reload(0);
    EnableWindow(Handle, TRUE);
  }

  // ---- file commands

  bool RefusedWhileDialogOpen() {
    if (!app_.EventDialog.Open) return false;
    MessageBoxW(Handle, Wide(TextsOf(kProgramEdition).ExchangeDialogOpen).c_str(),
                Wide(TextsOf(kProgramEdition).AppCaption).c_str(), MB_OK | MB_ICONEXCLAMATION);
    return true;
  }

  // The file chosen, as a UTF-8 path; empty when none.
  std::string AskFile(bool save) {
    // save is true for the export commands, so the file dialog asks for a file to write rather
    // than one to read.
    return ChooseFile({.owner = Handle,
                       .instance = app_.Instance,
                       .save = save,
                       .initialFolder = DocumentsFolder(),
                       .defaultExtension = L"TXT",
                       .filter = kEventFilesFilter});
  }

  void FileCommand(int command) {
    const Texts& t = TextsOf(kProgramEdition);
    // StartFileCommand decides from this snapshot whether to do nothing, ask before replacing, or
    // go ahead.
    const FileCommandState state{.Command = command,
                                 .ExchangePending = app_.Core.ExchangeRequest,
                                 .EventCount = CountEvents(app_.Core.Store),
                                 .SelectedCount = List.SelectedCount(),
                                 .DialogOpen = app_.EventDialog.Open};
    switch (StartFileCommand(state)) {
      case FileCommandStart::Nothing: return;
      case FileCommandStart::AskReplace:
        if (MessageBoxW(Handle, Wide(t.ImportReplaceQuestion).c_str(), Wide(t.AppCaption).c_str(),
                        MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
          return;
        break;
      case FileCommandStart::Go: break;
    }
    // Checked only after the replace question, since the dialog state is looked at again before
    // any file is chosen.
    if (RefusedWhileDialogOpen()) return;
    // The rows as the user chose them: a reload while the file dialog is up
    // (a purge, the bar's "today") must not change what is exported.
    const std::vector<int> rows = SelectedSlots();
    const std::string file = AskFile(IsExportCommand(command));
    if (file.empty()) return;
    // An export may not be written onto one of the program's own data files.
    if (IsExportCommand(command) && IsOwnDataFile(app_.Core.Paths, file)) {
      MessageBoxW(Handle, Wide(t.ExportOntoOwnFile).c_str(), Wide(t.AppCaption).c_str(),
                  MB_OK | MB_ICONERROR);
      return;
    }
    // Only queued here; the exchange itself is carried out elsewhere from the queue.
    QueueExchange(app_.Core, ExchangeRequestFor(command, file, rows));
  }

  void ShowInformation() {
    const Texts& t = TextsOf(kProgramEdition);
    const std::string text = t.InformationCount + std::to_string(CountEvents(app_.Core.Store)) + "\n\n" +
                             t.InformationFile;
    // The work file path is already UTF-8 and is converted on its own, then appended after the
    // information text.
    const std::wstring wide = Wide(text) + WideFromUtf8(app_.Core.Paths.WorkFile);
    MessageBoxW(Handle, wide.c_str(), Wide(t.InformationCaption).c_str(), MB_ICONINFORMATION);
  }

  // ---- notifications of the two controls

  bool OnTreeNotify(const TNotifyArgs& n, LRESULT& result) {
    result = 0;
    // A mouse selection runs its command at once; a keyboard one is only remembered and runs on
    // Enter's release in OnKeyUp.
    if (n.Code == static_cast<int>(TVN_SELCHANGINGW)) {
      const auto* change = reinterpret_cast<const NMTREEVIEWW*>(n.Header);
      const auto command = static_cast<int>(change->itemNew.lParam);
      if (change->action == TVC_BYMOUSE) {
        RunCommand(command);
        // No item stays selected, so the same one can be clicked again.
        Tree.ClearSelection();
        TreeCommand = 0;
      } else if (change->action == TVC_BYKEYBOARD) {
        TreeCommand = command;
      }
      return true;
    }
    if (n.Code == static_cast<int>(NM_SETFOCUS)) {
      // Selection is cleared on focus so the arrow keys start fresh, and Tab's toggle now knows
      // the tree holds focus.
      Tree.ClearSelection();
      ListFocused = false;
      return true;
    }
    if (n.Code == static_cast<int>(NM_KILLFOCUS)) {
      ListFocused = true;
      return true;
    }
    return false;
  }

  bool OnListNotify(const TNotifyArgs& n, LRESULT& result) {
    result = 0;
    // No notification for each row deleted by a reload: each notification
    // is a message through this window, which costs under Wine.
    if (n.Code == static_cast<int>(LVN_DELETEALLITEMS)) {
      // TRUE asks the list to skip the per-row deletion notifications.
      result = TRUE;
      return true;
    }
    if (n.Code == static_cast<int>(LVN_GETDISPINFOW)) {
      PutCellText(*reinterpret_cast<NMLVDISPINFOW*>(n.Header));
      return true;
    }
    // Ctrl-clicks and every other notification go back unhandled, so the list keeps its own
    // multi-selection.
    if (n.Code != static_cast<int>(NM_CLICK) || IsKeyHeld(VK_CONTROL)) return false;
    // The row under the click itself (the pointer may have moved on since).
    const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(n.Header);
    // When the click carries no row, the list is hit-tested at the click's point.
    const int row = click->iItem >= 0 ? click->iItem : List.RowAt(click->ptAction);
    if (row >= 0) OpenEventDialog(app_, SlotValueOfRow(row));
    return true;
  }

  // ---- keys: the loop offers the controls' keys here first

  LRESULT OnKeyDown(const TKeyData& key) {
    // A return of 1 swallows the key. Tab and Enter act only on release; Delete asks but still
    // passes the key on.
    switch (key.CharCode) {
      case VK_TAB: return 1;
      case VK_RETURN:
        EnterPressed = true;
        return 1;
      case VK_ESCAPE: PostMessageW(Handle, WM_CLOSE, 0, 0); return 1;
      case VK_DELETE: AskDelete(); return 0;
      default: return 0;
    }
  }

  LRESULT OnKeyUp(const TKeyData& key) {
    switch (key.CharCode) {
      case VK_TAB:
        // Toggles between the list and the tree, the only two controls that take focus.
        ListFocused = !ListFocused;
        SetFocus(ListFocused ? List.Handle : Tree.Handle);
        return 1;
      case VK_RETURN:
        // Only a release whose press came here: a message box or file
        // dialog closed by Enter's press leaves its release to this window.
        if (!EnterPressed) return 0;
        EnterPressed = false;
        // In the list, Enter opens the focused row; in the tree, it runs the command remembered
        // from the last keyboard selection.
        if (ListFocused) {
          const int row = List.FocusedItem();
          if (row >= 0) OpenEventDialog(app_, SlotValueOfRow(row));
        } else {
          RunCommand(TreeCommand);
          Tree.ClearSelection();
        }
        return 0;
      case 'A':
        // Any release of A selects every row.
        List.SelectAll();
        return 1;
      default: return 0;
    }
  }

  // ---- the window

  void LayoutChildren() {
    UpdateBounds();
    const bool zoomed = IsZoomed(Handle) != FALSE;
    app_.Core.SysTuning.EditorMaximized = BoolByte(zoomed);
    // Bounds are stored only for a normal window, so the restored size survives maximizing and
    // minimizing.
    if (!zoomed && !IsIconic(Handle)) {
      auto& b = app_.Core.SysTuning.EditorBounds;
      b = {Left, Top, Width, Height};
    }
    constexpr UINT kFlags = SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER;
    // With a client width of 800, the list gets 800 - 231 = 569 pixels.
    SetWindowPos(List.Handle, nullptr, 0, 0, ClientWidth - kListLeft, ClientHeight - 1, kFlags);
    SetWindowPos(Tree.Handle, nullptr, 0, 0, kTreeWidth, ClientHeight - 1, kFlags);
  }

  void OnMoveOrSize(TMessage& m) {
    DefaultHandler(m);
    // Sizing messages arrive during creation before the list exists; layout waits for it.
    if (List.Handle) LayoutChildren();
  }

  void OnGetMinMaxInfo(TMessage& m) {
    reinterpret_cast<MINMAXINFO*>(m.LParam)->ptMinTrackSize = POINT{kMinWidth, kMinHeight};
    m.Result = 0;
  }

  void OnActivate(TMessage& m) {
    DefaultHandler(m);
    const WORD state = LOWORD(m.WParam);
    // Losing activation drops a pending Enter, so its release is not taken as a command when the
    // window returns.
    if (state == WA_INACTIVE) EnterPressed = false;
    // Focusing the list makes the tree send NM_KILLFOCUS, which sets ListFocused back to true.
    if (state == WA_ACTIVE || state == WA_CLICKACTIVE) SetFocus(List.Handle);
  }

  void OnReload(TMessage& m) {
    // Only a positive WParam replaces the filter; 0 reloads with the current one.
    if (static_cast<int>(m.WParam) > 0) Filter = static_cast<int>(m.WParam);
    FillList();
  }

  // Answers a row-to-slot query through the message result, 0 for an unknown row.
  void OnRowSlot(TMessage& m) { m.Result = SlotOfRow(static_cast<int>(m.WParam)); }

  void OnClose(TMessage&) { Destroy(); }

  TApp& app_;
  TListView List;
  TTreeView Tree;
  // Which of the two controls holds focus, as tracked by Tab and the tree's focus notifications.
  bool ListFocused = true;
  // Set by Enter's press here, so OnKeyUp acts only on a release whose press this window saw.
  bool EnterPressed = false;
  // The command chosen in the tree by keyboard, waiting for Enter.
  int TreeCommand = 0;
  int Filter;
  // The slots confirmed in AskDelete, kept until OnDeleteNow deletes them.
  std::vector<int> PendingDelete;
  // What each row of the list stands for, since the last reload.
  EditorView RowView;
  std::vector<int> RowSlots;
  std::vector<TEventRec> RowEvents;
  TEventRec Day{};  // the day filter's day
};

}  // namespace

// Creates the single editor window, or reloads the open one with the new filter and day, and
// brings it forward either way.
void OpenEventEditor(TApp& app, int filter, std::optional<TEventRec> day) {
  bool created = false;
  MyEvEdit& editor = OpenSingle<MyEvEdit>(app.Editor, created, app, filter, day);
  if (!created) editor.Reload(filter, day);
  RaiseWindow(editor.Handle);
}

void ReloadEventEditor(TApp& app) {
  // Does nothing when no editor is open; the reload keeps the open editor's filter.
  if (HWND editor = app.Editor.OpenHandle()) SendMessageW(editor, kMsgEditorReload, 0, 0);
}

}  // namespace zel
