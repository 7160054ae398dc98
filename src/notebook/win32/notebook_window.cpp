/*
 * A notebook window with a command and category tree on the left and a record list on the right.
 * The list holds only item data and icons; every cell text is asked for through LVN_GETDISPINFOW
 * and read from the model's book. A mouse choice in the tree runs its command at once, while a
 * keyboard move only remembers it until Enter is released. Questions, file dialogs and file
 * commands run inside a BusyScope: an add request posted meanwhile waits in waitingRequest_, and
 * when the scope ends the record dialogs get kMsgRecordResume. OpenNotebook creates the single
 * window or posts the request to the one already open.
 */
#include "notebook/win32/notebook_window.h"

#include <map>
#include <string>
#include <vector>

#include "core/win32/win_app.h"
#include "notebook/book_links.h"
#include "notebook/book_view.h"
#include "notebook/notebook_commands.h"
#include "notebook/notebook_model.h"
#include "toolkit/win32/icon_library.h"
#include "notebook/win32/notebook_host.h"
#include "resources/texts.h"
#include "setup/help_topics.h"
#include "setup/win32/help_window.h"
#include "toolkit/codepage.h"
#include "toolkit/win32/file_dialog.h"
#include "toolkit/win32/image_list.h"
#include "toolkit/win32/list_view.h"
#include "toolkit/win32/single_window.h"
#include "toolkit/win32/tree_view.h"
#include "toolkit/win32/win_text.h"

namespace zel {
namespace {

// The tree's fixed width; the list starts at this x, and StorePlacement gives it the client width
// minus this and one more pixel.
constexpr int kTreeWidth = 234;
// The smallest tracking size that OnGetMinMaxInfo hands to the system.
constexpr int kMinWidth = 400, kMinHeight = 250;
// The list gets one column per person field; for organizations, columns at or past kOrgFields get
// empty titles and no cells.
constexpr int kColumns = kPersonFields;
// Added to TreeImages in this order, so a tree item's Picture is an index into this array.
const wchar_t* const kTreePictures[7] = {L"ARR001",  L"ARR002",  L"ARR003", L"ROMB001",
                                         L"ROMB002", L"ROMB003", L"CIR002"};

// Also serves the record dialogs as their host and owns the model they edit.
class MyNoteBook : public TSingleWindow, public TNotebookHost {
 public:
  // StartRequest is posted to the window itself once its controls exist, not handled here.
  MyNoteBook(TApp& app, int request)
      : TSingleWindow(app.Notebook, app.Desktop), app_(app), model_(app.Core), StartRequest(request) {
    Bind(WM_CLOSE, &MyNoteBook::OnClose);
    Bind(WM_DESTROY, &MyNoteBook::OnDestroy);
    Bind(WM_MOVE, &MyNoteBook::OnMoveOrSize);
    Bind(WM_SIZE, &MyNoteBook::OnMoveOrSize);
    Bind(WM_GETMINMAXINFO, &MyNoteBook::OnGetMinMaxInfo);
    Bind(WM_ACTIVATE, &MyNoteBook::OnActivate);
    Bind(kMsgNotebookShow, &MyNoteBook::OnShowRequest);
    BindKey(WM_KEYDOWN, &MyNoteBook::OnKeyDown);
    BindKey(WM_KEYUP, &MyNoteBook::OnKeyUp);
  }

  // The placement comes from SysTuning, which StorePlacement keeps up to date while the window
  // moves or resizes.
  void CreateParams() override {
    TSingleWindow::CreateParams();
    Caption = Wide(TextsOf(kProgramEdition).NotebookCaption);
    Style = WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    ExStyle = 0;
    const auto& b = app_.Core.SysTuning.NotebookBounds;
    Left = b.Left;
    Top = b.Top;
    Width = b.Width;
    Height = b.Height;
    WndClass.hInstance = app_.Instance;
    WndClass.hIcon = app_.Icons[2];
  }

  // Order matters: the tree roots must exist and the book must be loaded before the category items
  // are built, and the start request is posted only after the window is shown.
  void CreateControls() override {
    LargeIconList.Create(app_.Instance, ILC_COLORDDB, 69, 69, 32, 32);
    SmallIconList.Create(app_.Instance, ILC_COLORDDB, 69, 69, 16, 16);
    TreeImages.Create(app_.Instance, ILC_COLORDDB, 7, 7, 12, 12);
    IconsLoaded = LoadIconLibrary(WideFromUtf8(app_.Core.Paths.IconLibrary), MaxIconIndex, LargeIconList,
                                  SmallIconList);
    const HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));

    List.Create({.parent = Handle,
                 .instance = app_.Instance,
                 .rect = {kTreeWidth, 0, 200, 300},
                 .style = WS_CHILD | LVS_SHOWSELALWAYS | LVS_SHAREIMAGELISTS | LVS_AUTOARRANGE,
                 .exStyle = kEdgeStyle});
    SendMessageW(List.Handle, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    SetViewMode(app_.Core.Tuning.NotebookView);
    // Without the library the list gets no image lists, and the record icons are not drawn.
    if (IconsLoaded) {
      List.SetImageList(LargeIconList.Handle(), false);
      List.SetImageList(SmallIconList.Handle(), true);
    }
    List.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    // Titles are left empty here; FillList sets them for the kind of record shown.
    for (int c = 0; c < kColumns; ++c) List.InsertColumn(c, c, L"", 100);
    ShowWindow(List.Handle, SW_SHOW);
    List.Notified = [this](const TNotifyArgs& n, LRESULT& r) { return OnListNotify(n, r); };

    Tree.Create({.parent = Handle, .instance = app_.Instance, .rect = {0, 0, kTreeWidth, 300}});
    SendMessageW(Tree.Handle, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    for (const wchar_t* picture : kTreePictures) TreeImages.AddBitmapResource(picture);
    const std::vector<NotebookTreeItem> tree = NotebookTree(kProgramEdition);
    // The first four roots are kept as category roots; RebuildCategoryItems uses roots 0 to 2 for
    // people and root 3 for organizations.
    for (std::size_t i = 0; i < tree.size(); ++i) {
      HTREEITEM root = AddTreeItem(TVI_ROOT, tree[i]);
      if (i < 4) CategoryRoots[i] = root;
      for (const NotebookTreeItem& child : tree[i].Children) AddTreeItem(root, child);
      if (tree[i].Expanded) Tree.Expand(TreeExpand::Expand, root);
    }
    Tree.Notified = [this](const TNotifyArgs& n, LRESULT& r) { return OnTreeNotify(n, r); };

    model_.LoadAll(Owner());
    RebuildCategoryItems(BookList::People);
    RebuildCategoryItems(BookList::Orgs);
    ShowWindow(Handle, app_.Core.SysTuning.NotebookMaximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
    Tree.SetImageList(TreeImages.Handle(), true);
    FocusTree(true);
    PostMessageW(Handle, kMsgNotebookShow, static_cast<WPARAM>(StartRequest), 0);
    // Drawn straight onto the list's device context, outside any paint handler, so the list's next
    // repaint covers it.
    if (!kEnglish) DrawHint();
  }

  // ---- what the record dialogs use

  TNotebookModel& Model() override { return model_; }
  HIMAGELIST LargeIcons() const override { return LargeIconList.Handle(); }
  // Both lists' categories are rebuilt because a changed record can add or remove a category; the
  // current filter is kept (refresh true).
  void Refresh() override {
    RebuildCategoryItems(BookList::People);
    RebuildCategoryItems(BookList::Orgs);
    FillList(model_.Filter.Code, "", true);
  }
  HWND Window() const override { return Handle; }
  // busy_ counts nested BusyScopes, so this is true until the outermost one ends.
  bool Busy() const override { return busy_ > 0; }

 private:
  WindowRef Owner() const { return reinterpret_cast<WindowRef>(Handle); }

  // The command code goes into the item's lParam, which OnTreeNotify reads back, and the full text
  // is kept in itemTexts_ under the new handle.
  HTREEITEM AddTreeItem(HTREEITEM parent, const NotebookTreeItem& item) {
    HTREEITEM added = Tree.InsertItem({.parent = parent,
                                       .text = Wide(item.Text),
                                       .data = item.Command,
                                       .image = item.Picture,
                                       .selectedImage = item.Picture});
    // The value itself, at its whole length: the tree is never read back.
    itemTexts_[added] = item.Text;
    return added;
  }

  // Each root loses its child items and their texts before it is refilled from the model's
  // categories, so itemTexts_ keeps no handles of removed items.
  void RebuildCategoryItems(BookList list) {
    const int first = list == BookList::People ? 0 : 3;
    const int last = list == BookList::People ? 2 : 3;
    for (int r = first; r <= last; ++r) {
      for (HTREEITEM child : categoryItems_[r]) itemTexts_.erase(child);
      categoryItems_[r].clear();
      Tree.Expand(TreeExpand::CollapseReset, CategoryRoots[r]);
      for (const NotebookTreeItem& item : CategoryItems(model_.Categories, r))
        categoryItems_[r].push_back(AddTreeItem(CategoryRoots[r], item));
    }
  }

  void DrawHint() {
    HDC dc = GetDC(List.Handle);
    const HGDIOBJ old = SelectObject(dc, app_.BarFont);
    const std::wstring hint = Wide(TextsOf(kProgramEdition).ChooseCategoryText);
    SetTextAlign(dc, TA_LEFT);
    TextOutW(dc, 10, 25, hint.c_str(), static_cast<int>(hint.size()));
    SelectObject(dc, old);
    ReleaseDC(List.Handle, dc);
  }

  // ---- the list

  void SetViewMode(int mode) {
    // Out-of-range modes fall back to 0 (a stored 7 becomes 0), and the clamped value is written
    // back to the tuning.
    app_.Core.Tuning.NotebookView = static_cast<std::uint8_t>(mode >= 0 && mode <= 3 ? mode : 0);
    List.SetView(static_cast<ListViewMode>(app_.Core.Tuning.NotebookView));
  }

  // The list is refilled without drawing (its own redraw switched off, which
  // costs far less than hiding the whole window), then drawn once.
  void FillList(int code, const std::string& text, bool refresh) {
    SendMessageW(List.Handle, WM_SETREDRAW, FALSE, 0);
    if (!refresh) model_.Filter = MakeFilter(kProgramEdition, code, text);
    List.Clear();
    const Texts& t = TextsOf(kProgramEdition);
    const bool people = model_.Filter.ShowsPeople();
    for (int c = 0; c < kColumns; ++c) {
      const std::string* title = nullptr;
      if (people) title = &t.PersonFieldNames[static_cast<std::size_t>(c)];
      if (!people && c < kOrgFields) title = &t.OrgFieldNames[static_cast<std::size_t>(c)];
      List.SetColumnText(c, title ? Wide(*title) : L"");
    }
    const TBoook& book = *model_.Book;
    // Reserved slots are passed so that a record still being entered is not listed.
    const std::vector<std::int32_t> rows =
        FilterRows(kProgramEdition, book, model_.Filter, model_.Reserved(BookList::People),
                   model_.Reserved(BookList::Orgs));
    const int columns = people ? kPersonFields : kOrgFields;
    // Sizes the list's storage for all rows before they are added one by one.
    SendMessageW(List.Handle, LVM_SETITEMCOUNT, rows.size(), 0);
    int row = 0;
    for (std::int32_t data : rows) {
      // Each row's data encodes the list and the slot; the icon is read from that record.
      const auto slot = static_cast<std::size_t>(ItemSlot(data));
      const int icon = ItemIsOrg(data) ? book.Orgs[slot].Icon : book.People[slot].Icon;
      // Only the data and icon are stored; the texts come later through LVN_GETDISPINFOW.
      List.SetItemOnDemand(row, 0, data, true, icon);
      for (int c = 1; c < columns; ++c) List.SetItemOnDemand(row, c, data);
      ++row;
    }
    SendMessageW(List.Handle, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(List.Handle, nullptr, TRUE);
  }

  void FocusTree(bool tree) {
    TreeFocused = tree;
    SetFocus(tree ? Tree.Handle : List.Handle);
  }

  std::vector<std::int32_t> SelectedItems() const {
    std::vector<std::int32_t> items;
    // LPARAM item data is narrowed back to the 32-bit values FilterRows produced.
    for (LPARAM data : List.SelectedData()) items.push_back(static_cast<std::int32_t>(data));
    return items;
  }

  // ---- the commands

  void RunCommand(int code, const std::string& text) {
    // Filter codes refill the list under the chosen tree text; view codes map to a mode by their
    // offset, so kNbViewLarge + 2 gives mode 2.
    if (code >= kNbAllPeople && code <= 300) return FillList(code, text, false);
    if (code >= kNbViewLarge && code <= kNbViewTable) return SetViewMode(code - kNbViewLarge);
    switch (code) {
      // Closing is posted, so it runs after this handler returns and goes through OnClose.
      case kNbExit: PostMessageW(Handle, WM_CLOSE, 0, 0); return;
      case kNbHelp:
        OpenHelp(app_, kHelpNotebook);
        // The help window, when one is open, is sent an activation so it comes forward.
        if (HWND help = app_.Help.OpenHandle()) PostMessageW(help, WM_ACTIVATE, WA_CLICKACTIVE, 0);
        return;
      // Opened after the click is over: the tree takes the focus at its
      // end, which would bring the notebook back over the new dialog.
      case kNbAddPerson: PostMessageW(Handle, kMsgNotebookShow, kNbNewPerson, 0); return;
      case kNbAddOrg: PostMessageW(Handle, kMsgNotebookShow, kNbNewOrg, 0); return;
      case kNbSelectAll: List.SelectAll(); return;
      case kNbDelete: DeleteSelected(); return;
      case kNbVisitSite:
      case kNbWriteMail: OpenLink(code == kNbWriteMail); return;
      case kNbReplace:
      case kNbJoin: LoadFromFile(code == kNbReplace); return;
      case kNbSaveAs: SaveListAs(); return;
      case kNbSaveSelected: SaveSelected(); return;
      case kNbInformation: ShowBookInfo(); return;
      default: return;
    }
  }

  // A new record: the open dialog of its kind comes forward instead.
  void AddRecord(BookList list) {
    TWindowSlot& slot = list == BookList::People ? app_.PersonDialog : app_.OrgDialog;
    if (HWND open = slot.OpenHandle()) {
      RaiseWindow(open);
      return;
    }
    if (model_.ReserveNew(list) < 0) {
      const Texts& t = TextsOf(kProgramEdition);
      // The message names the list and ends with the number of slots.
      Say(t.ListFullTexts[static_cast<std::size_t>(list)] + std::to_string(kBookSlots), MB_ICONERROR);
      return;
    }
    FillList(model_.Filter.Code, "", true);  // the reserved slot is not listed
    CreateRecordDialog(app_, *this, list);
  }

  // A row's data tells its kind and slot; if a dialog of that kind is already open, it is raised
  // and the clicked record is not opened.
  void OpenItem(std::int32_t data) {
    const BookList list = ItemIsOrg(data) ? BookList::Orgs : BookList::People;
    TWindowSlot& slot = list == BookList::People ? app_.PersonDialog : app_.OrgDialog;
    if (HWND open = slot.OpenHandle()) {
      RaiseWindow(open);  // it keeps the record it shows
      return;
    }
    model_.OpenExisting(list, ItemSlot(data));
    CreateRecordDialog(app_, *this, list);
  }

  // Answers the button MessageBoxW returned, with the program's caption over every question.
  int Ask(const std::string& text, UINT flags) {
    return MessageBoxW(Handle, Wide(text).c_str(), Wide(TextsOf(kProgramEdition).AppCaption).c_str(), flags);
  }
  void Say(const std::string& text, UINT flags) { Ask(text, MB_OK | flags); }

  // While a question, a file dialog or a file command runs, requests from
  // the bar and the dialogs wait; they are served when it ends.
  struct BusyScope {
    // Scopes can nest; only the end of the outermost one serves what waited.
    explicit BusyScope(MyNoteBook& nb) : nb_(nb) { ++nb_.busy_; }
    ~BusyScope() {
      if (--nb_.busy_ == 0) nb_.ServeWaiting();
    }
    MyNoteBook& nb_;
  };

  // At most one add request waits, the last one posted while busy, and it goes out again as a
  // fresh kMsgNotebookShow.
  void ServeWaiting() {
    for (TWindowSlot* slot : {&app_.PersonDialog, &app_.OrgDialog})
      if (HWND dialog = slot->OpenHandle()) PostMessageW(dialog, kMsgRecordResume, 0, 0);
    if (waitingRequest_ != kNbShowOnly) {
      PostMessageW(Handle, kMsgNotebookShow, static_cast<WPARAM>(waitingRequest_), 0);
      waitingRequest_ = kNbShowOnly;
    }
  }

  // The scope covers the question, so a dialog's confirm waits until the deletion is done. Records
  // open in a dialog are kept by the model, and their names are shown afterwards.
  void DeleteSelected() {
    BusyScope busy(*this);
    const std::vector<std::int32_t> items = SelectedItems();  // as the user confirms them
    if (items.empty()) return;
    const Texts& t = TextsOf(kProgramEdition);
    // The question ends with the number of selected items, and No is the default button.
    if (Ask(t.DeleteRecordsQuestion + std::to_string(items.size()),
            MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2) != IDYES)
      return;
    const std::vector<std::string> kept = model_.Delete(items, Owner());
    FillList(model_.Filter.Code, "", true);
    if (!kept.empty()) {
      std::string names;
      for (const std::string& k : kept) names += k + "\n";
      Say(t.RecordsKeptOpen + names, MB_ICONINFORMATION);
    }
  }

  // Uses the focused row, not the selection. An empty cell does nothing, and a value that gives no
  // address only beeps.
  void OpenLink(bool mail) {
    const int row = List.FocusedItem();
    if (row < 0) return;
    const auto data = static_cast<std::int32_t>(List.ItemData(row));
    const bool org = ItemIsOrg(data);
    const int sites[2] = {kPersonSite, kOrgSite}, mails[2] = {kPersonMail, kOrgMail};
    const int field = (mail ? mails : sites)[org ? 1 : 0];
    const std::string& value = CellText(*model_.Book, data, field);
    if (value.empty()) return;
    const std::string utf8 = ToUtf8(kProgramEdition, value);
    const std::optional<std::string> address = mail ? MailAddress(utf8) : SiteAddress(utf8);
    if (!address) {
      MessageBeep(MB_ICONEXCLAMATION);
      return;
    }
    // Opened through the seam with the main window as owner; the notebook is then minimized.
    app_.Seam.OpenAddress(reinterpret_cast<WindowRef>(app_.Main.Handle.load()), *address);
    ShowWindow(Handle, SW_MINIMIZE);
  }

  // Refuses and tells the user while any record dialog is open.
  bool RefusedWhileDialogOpen() {
    if (!model_.AnyOpen()) return false;
    Say(TextsOf(kProgramEdition).RecordDialogOpen, MB_ICONEXCLAMATION);
    return true;
  }

  // Yes: people, No: organizations, anything else: nothing.
  std::optional<BookList> AskList(const std::string& question) {
    const int answer = Ask(question, MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDYES) return BookList::People;
    if (answer == IDNO) return BookList::Orgs;
    return std::nullopt;
  }

  // An empty answer means the user chose no file.
  std::string AskFile(bool save) {
    return ChooseFile({.owner = Handle,
                       .instance = app_.Instance,
                       .save = save,
                       .initialFolder = DocumentsFolder(),
                       .defaultExtension = L"TXT",
                       .filter = kTextFilesFilter});
  }

  // A refusal of the model (a dialog opened meanwhile) is told here.
  void Report(FileCommandResult result) {
    if (result == FileCommandResult::Refused) RefusedWhileDialogOpen();
  }

  // The dialog check comes before any question, and the model checks again because a dialog can
  // open while the file dialog runs. Categories and list are rebuilt whatever the result.
  void LoadFromFile(bool replace) {
    BusyScope busy(*this);
    if (RefusedWhileDialogOpen()) return;
    const Texts& t = TextsOf(kProgramEdition);
    const std::optional<BookList> list = AskList(replace ? t.ReplaceListQuestion : t.JoinListQuestion);
    if (!list) return;
    // Replacing asks a second time before the file is chosen.
    if (replace && Ask(t.ReplaceListWarning, MB_YESNO | MB_ICONEXCLAMATION) != IDYES) return;
    const std::string file = AskFile(false);
    if (file.empty()) return;
    ShowWindow(Handle, SW_HIDE);
    Report(model_.LoadFromFile(*list, file, replace, Owner()));
    RebuildCategoryItems(*list);
    FillList(model_.Filter.Code, "", true);
  }

  void SaveListAs() {
    BusyScope busy(*this);
    if (RefusedWhileDialogOpen()) return;
    const std::optional<BookList> list = AskList(TextsOf(kProgramEdition).SaveListAsQuestion);
    if (!list) return;
    const std::string file = AskFile(true);
    if (file.empty()) return;
    Report(model_.SaveListTo(*list, file, Owner()));
  }

  // Nothing selected means no file dialog at all.
  void SaveSelected() {
    BusyScope busy(*this);
    if (RefusedWhileDialogOpen()) return;
    const std::vector<std::int32_t> items = SelectedItems();
    if (items.empty()) return;
    const std::string file = AskFile(true);
    if (file.empty()) return;
    Report(model_.SaveItemsTo(items, file, Owner()));
  }

  void ShowBookInfo() {
    const Texts& t = TextsOf(kProgramEdition);
    MessageBoxW(Handle, Wide(model_.InfoText()).c_str(), Wide(t.InformationCaption).c_str(),
                MB_ICONINFORMATION);
  }

  // ---- notifications

  bool OnTreeNotify(const TNotifyArgs& n, LRESULT& result) {
    result = 0;
    if (n.Code == static_cast<int>(TVN_SELCHANGEDW)) {
      const auto* change = reinterpret_cast<const NMTREEVIEWW*>(n.Header);
      const auto code = static_cast<int>(change->itemNew.lParam);
      const auto text = itemTexts_.find(change->itemNew.hItem);
      const std::string value = text != itemTexts_.end() ? text->second : std::string();
      if (change->action == TVC_BYMOUSE) {
        PendingCode = 0;
        PendingText.clear();
        Tree.ClearSelection();
        RunCommand(code, value);
      } else if (change->action == TVC_BYKEYBOARD) {
        PendingCode = code;
        PendingText = value;
      }
      return true;
    }
    // Taking the focus clears the selection, so any item reached afterwards is a new choice.
    if (n.Code == static_cast<int>(NM_SETFOCUS)) {
      Tree.ClearSelection();
      TreeFocused = true;
      return true;
    }
    return false;
  }

  bool OnListNotify(const TNotifyArgs& n, LRESULT& result) {
    result = 0;
    // LVIF_DI_SETITEM asks the list to keep the text, so the same cell is not asked for again.
    if (n.Code == static_cast<int>(LVN_GETDISPINFOW)) {
      LVITEMW& item = reinterpret_cast<NMLVDISPINFOW*>(n.Header)->item;
      if (item.mask & LVIF_TEXT) {
        PutCallbackText(item, Wide(CellText(*model_.Book, static_cast<std::int32_t>(item.lParam),
                                            item.iSubItem)));
        item.mask |= LVIF_DI_SETITEM;
      }
      return true;
    }
    if (n.Code == static_cast<int>(LVN_DELETEALLITEMS)) {
      // TRUE stops the list from sending LVN_DELETEITEM for each row when it is cleared.
      result = TRUE;  // no notification for each item
      return true;
    }
    if (n.Code == static_cast<int>(NM_SETFOCUS)) {
      TreeFocused = false;
      return true;
    }
    // A Ctrl-click is left to the list for extending the selection; any other click opens the row,
    // found by hit test when the notification carries no item.
    if (n.Code == static_cast<int>(NM_CLICK) && !IsKeyHeld(VK_CONTROL)) {
      const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(n.Header);
      const int row = click->iItem >= 0 ? click->iItem : List.RowAt(click->ptAction);
      if (row >= 0) OpenItem(static_cast<std::int32_t>(List.ItemData(row)));
      return true;
    }
    return false;
  }

  // ---- keys: the loop offers the controls' keys here first

  LRESULT OnKeyDown(const TKeyData& key) {
    switch (key.CharCode) {
      case VK_TAB: return 1;
      case VK_RETURN:
        enterPressed_ = true;
        return 1;
      case VK_ESCAPE: PostMessageW(Handle, WM_CLOSE, 0, 0); return 1;
      case 'A': return 1;
      default: return 0;
    }
  }

  LRESULT OnKeyUp(const TKeyData& key) {
    switch (key.CharCode) {
      // Tab toggles the focus between tree and list.
      case VK_TAB: FocusTree(!TreeFocused); return 1;
      case VK_RETURN: {
        if (!enterPressed_) return 0;
        enterPressed_ = false;
        // The stored choice is taken and cleared before running, so a later Enter without a new
        // move runs code 0, which does nothing.
        if (TreeFocused) {
          const int code = PendingCode;
          const std::string text = PendingText;
          PendingCode = 0;
          PendingText.clear();
          Tree.ClearSelection();
          RunCommand(code, text);
        } else if (const int row = List.FocusedItem(); row >= 0) {
          OpenItem(static_cast<std::int32_t>(List.ItemData(row)));
        }
        return 1;
      }
      case 'A': List.SelectAll(); return 1;
      // Returning 0 lets the key go on after the deletion.
      case VK_DELETE: DeleteSelected(); return 0;
      default: return 0;
    }
  }

  // ---- the window

  void OnShowRequest(TMessage& m) {
    const auto request = static_cast<int>(m.WParam);
    if (request != kNbNewPerson && request != kNbNewOrg) return;
    if (busy_ > 0) {
      waitingRequest_ = request;
      return;
    }
    AddRecord(request == kNbNewPerson ? BookList::People : BookList::Orgs);
  }

  // The bounds are stored only while the window is neither maximized nor minimized, so a restore
  // returns to them; the maximized flag is always stored.
  void StorePlacement() {
    UpdateBounds();
    const bool zoomed = IsZoomed(Handle) != FALSE;
    app_.Core.SysTuning.NotebookMaximized = BoolByte(zoomed);
    if (!zoomed && !IsIconic(Handle)) app_.Core.SysTuning.NotebookBounds = {Left, Top, Width, Height};
    constexpr UINT kFlags = SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER;
    SetWindowPos(List.Handle, nullptr, 0, 0, ClientWidth - kTreeWidth - 1, ClientHeight - 1, kFlags);
    SetWindowPos(Tree.Handle, nullptr, 0, 0, kTreeWidth, ClientHeight - 1, kFlags);
  }

  // Messages that come before both controls exist are only passed on.
  void OnMoveOrSize(TMessage& m) {
    DefaultHandler(m);
    if (List.Handle && Tree.Handle) StorePlacement();
  }

  void OnGetMinMaxInfo(TMessage& m) {
    reinterpret_cast<MINMAXINFO*>(m.LParam)->ptMinTrackSize = POINT{kMinWidth, kMinHeight};
    DefaultHandler(m);
  }

  // Losing activation drops a half-pressed Enter; gaining it puts the focus back on the control
  // that had it.
  void OnActivate(TMessage& m) {
    if (LOWORD(m.WParam) == WA_INACTIVE) {
      enterPressed_ = false;
      return;
    }
    if (Tree.Handle) FocusTree(TreeFocused);
  }

  void OnClose(TMessage&) { Destroy(); }

  // However the window ends, its dialogs go with its book.
  void OnDestroy(TMessage& m) {
    CloseRecordDialogs(app_);
    DefaultHandler(m);
  }

  TApp& app_;
  TNotebookModel model_;
  const int StartRequest;
  TListView List;
  TTreeView Tree;
  TImageList LargeIconList, SmallIconList, TreeImages;
  bool IconsLoaded = false;
  // Which control has the focus; Tab toggles it and OnActivate restores it.
  bool TreeFocused = true;
  HTREEITEM CategoryRoots[4] = {};
  // The child items each category root holds now, dropped on every rebuild.
  std::vector<HTREEITEM> categoryItems_[4];
  // The full text of each tree item by handle, since the tree itself is not read back.
  std::map<HTREEITEM, std::string> itemTexts_;
  // The command and text of the tree item reached by keyboard, run on Enter's key-up.
  int PendingCode = 0;
  std::string PendingText;
  bool enterPressed_ = false;
  int busy_ = 0;
  // kNbShowOnly means no add request is waiting.
  int waitingRequest_ = kNbShowOnly;
};

}  // namespace

// A new window posts its request itself in CreateControls; an existing one gets it posted here,
// and either way it is raised.
void OpenNotebook(TApp& app, int request) {
  bool created = false;
  MyNoteBook& notebook = OpenSingle<MyNoteBook>(app.Notebook, created, app, request);
  if (!created) PostMessageW(notebook.Handle, kMsgNotebookShow, static_cast<WPARAM>(request), 0);
  RaiseWindow(notebook.Handle);
}

}  // namespace zel
