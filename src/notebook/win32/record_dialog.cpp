// The person dialog MyPeopleDlg and the organization dialog MyOrgDlg: one
// record of the notebook's book, edited on a copy that is written back,
// saved and shown in the notebook only when the user confirms.
#include <algorithm>
#include <array>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/win32/win_app.h"
#include "editor/win32/event_dialog.h"
#include "notebook/birthday_event.h"
#include "notebook/book_view.h"
#include "notebook/win32/notebook_host.h"
#include "resources/texts.h"
#include "setup/help_topics.h"
#include "setup/win32/help_window.h"
#include "toolkit/win32/control_helpers.h"
#include "toolkit/win32/focus_memory.h"
#include "toolkit/win32/list_view.h"
#include "toolkit/win32/picture_quad.h"
#include "toolkit/win32/single_window.h"
#include "toolkit/win32/win_text.h"

namespace zel {
namespace {

constexpr COLORREF kBack = RGB(225, 225, 225);
constexpr int kTextLimit = 800;
// The drop-down's contents: the category list it offers, or none.
enum Suggest : int { kSuggestFamilies = 0, kSuggestGroups = 1, kSuggestSexes = 2, kSuggestNone = 254,
                     kSuggestStart = 255 };
// These are the ids of the clickable areas in areas_, and OnLButtonUp dispatches on them; they
// start at 1.
enum Area : int { kAreaOk = 1, kAreaCancel, kAreaHelp, kAreaBirthday };

// Only the id and the rectangle are set; every other MyQuad member keeps what default construction
// gives it.
MyQuad Quad(int id, int x, int y, int w, int h) {
  MyQuad q;
  q.Id = id;
  q.X = x;
  q.Y = y;
  q.W = w;
  q.H = h;
  return q;
}

// Both record dialogs share this class, and people_ picks the person or organization variant. The
// record is edited in fields_ and icon_ and written to the model only when Confirm runs.
class TRecordDialog : public TSingleWindow {
 public:
  TRecordDialog(TApp& app, TNotebookHost& host, BookList list)
      : TSingleWindow(list == BookList::People ? app.PersonDialog : app.OrgDialog, app.Desktop),
        app_(app), host_(host), list_(list), people_(list == BookList::People) {
    Bind(WM_CLOSE, &TRecordDialog::OnClose);
    Bind(WM_ACTIVATE, &TRecordDialog::OnActivate);
    Bind(WM_LBUTTONUP, &TRecordDialog::OnLButtonUp);
    Bind(kMsgRecordResume, &TRecordDialog::OnResume);
    BindCommand(&TRecordDialog::OnCommand);
    BindKey(WM_KEYDOWN, &TRecordDialog::OnKeyDown);
    BindKey(WM_KEYUP, &TRecordDialog::OnKeyUp);
    const TOpenRecord& o = host_.Model().Opened(list_);
    const TBoook& book = *host_.Model().Book;
    const auto s = static_cast<std::size_t>(o.Slot);
    // A new record, or one with a negative slot, keeps one empty string per field. A stored record
    // replaces them with a copy of its own field array.
    fields_.assign(people_ ? kPersonFields : kOrgFields, std::string());
    if (!o.IsNew && o.Slot >= 0) {
      if (people_) {
        fields_.assign(book.People[s].Fields.begin(), book.People[s].Fields.end());
        icon_ = book.People[s].Icon;
      } else {
        fields_.assign(book.Orgs[s].Fields.begin(), book.Orgs[s].Fields.end());
        icon_ = book.Orgs[s].Icon;
      }
    }
  }

  void CreateParams() override {
    TSingleWindow::CreateParams();
    const Texts& t = TextsOf(kProgramEdition);
    Caption = Wide(people_ ? t.PersonCaption : t.OrgCaption);
    Style = WS_VISIBLE | WS_SYSMENU | WS_MINIMIZEBOX;
    ExStyle = 0;
    Width = 617;
    // The window is a fixed 617 pixels wide and 378 pixels plus the caption tall. Left uses 308,
    // about half the width, so on a 1920-wide screen Left is 960 - 308 = 652.
    Height = GetSystemMetrics(SM_CYCAPTION) + 378;
    Top = app_.ScreenHeight / 2 - Height / 2;
    Left = app_.ScreenWidth / 2 - 308;
    SetClassBackground(kBack);
    WndClass.hInstance = app_.Instance;
    WndClass.hIcon = app_.Icons[people_ ? 1 : 3];
  }

  void CreateControls() override {
    const HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    pictures_.Show({.parent = Handle, .instance = app_.Instance, .bitmap = L"OKBTN", .x = 522, .y = 340});
    pictures_.Show({.parent = Handle, .instance = app_.Instance, .bitmap = L"CNBTN", .x = 522, .y = 310});
    pictures_.Show({.parent = Handle, .instance = app_.Instance, .bitmap = L"HLBTN", .x = 522, .y = 38});
    if (people_)
      pictures_.Show({.parent = Handle, .instance = app_.Instance, .bitmap = L"PIROG", .x = 535, .y = 200});
    else
      pictures_.Show({.parent = Handle, .instance = app_.Instance, .bitmap = L"NEBOSRJOB", .x = 530, .y = 200});
    // The clickable areas sit exactly over the OK, Cancel and Help pictures above. The birthday
    // area, added only for people, covers the picture placed at 535,200.
    areas_ = {Quad(kAreaOk, 522, 340, 81, 20), Quad(kAreaCancel, 522, 310, 81, 20),
              Quad(kAreaHelp, 522, 38, 81, 20)};
    if (people_) areas_.push_back(Quad(kAreaBirthday, 534, 200, 57, 60));

    Fields.Create({.parent = Handle,
                   .instance = app_.Instance,
                   .rect = {4, 34, 510, 330},
                   .style = 0x5000414D,
                   .exStyle = kEdgeStyle});
    // Column 0 shows the field name and is 200 wide; column 1 shows the value and is 580 wide.
    Fields.InsertColumn(0, 0, L"", 200);
    Fields.InsertColumn(1, 1, L"", 580);
    Fields.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    Fields.Notified = [this](const TNotifyArgs& n, LRESULT& r) { return OnFieldsNotify(n, r); };

    Editor = CreateComboBox({.parent = Handle,
                             .instance = app_.Instance,
                             .rect = {4, 4, 600, 330},
                             .textLimit = kTextLimit});
    // The drop-down stays disabled until a row is chosen, which gives editRow_ a real row.
    EnableControl(Editor, false);

    Icons.Create({.parent = Handle,
                  .instance = app_.Instance,
                  .rect = {531, 80, 60, 64},
                  .style = 0x5000094C,
                  .exStyle = kEdgeStyle});
    Icons.SetImageList(host_.LargeIcons(), false);
    const int pictures = ImageList_GetImageCount(host_.LargeIcons());
    // Item i shows image i, so the index of the selected item is the icon number stored in icon_.
    for (int i = 0; i < pictures; ++i) {
      LVITEMW item{};
      item.mask = LVIF_IMAGE;
      item.iItem = i;
      item.iImage = i;
      SendMessageW(Icons.Handle, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    }
    Icons.Notified = [this](const TNotifyArgs& n, LRESULT& r) { return OnIconsNotify(n, r); };
    for (HWND control : {Fields.Handle, Editor, Icons.Handle})
      SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);

    // Rows are added without their text; OnFieldsNotify supplies it from Label and fields_ when
    // the list asks.
    for (int row = 0; row < static_cast<int>(fields_.size()); ++row)
      Fields.SetItemOnDemand(row, 0, row);
    for (int row = 0; row < static_cast<int>(fields_.size()); ++row)
      Fields.SetItemOnDemand(row, 1, row);
    FocusControl(0);
    // An icon number outside the image list selects no item, and icon_ keeps its loaded value.
    if (icon_ < pictures) Icons.SelectItem(icon_, true);
    // ready_ is set last, so selection and focus notifications caused by the setup above do not
    // change icon_ or the editor.
    ready_ = true;
  }

  // The WM_ACTIVATE is posted, so it reaches the list only after the current message has been
  // handled.
  void ActivateFields() { PostMessageW(Fields.Handle, WM_ACTIVATE, WA_CLICKACTIVE, 0); }

 private:
  // ---- the record

  const std::string& Label(int row) const {
    const Texts& t = TextsOf(kProgramEdition);
    // row must index the edition's name table; OnFieldsNotify checks it against fields_.size()
    // before calling.
    return people_ ? t.PersonFieldNames[static_cast<std::size_t>(row)]
                   : t.OrgFieldNames[static_cast<std::size_t>(row)];
  }

  void SetField(int row, const std::string& value) {
    // Rows outside fields_ are ignored, which includes editRow_ -1 before any row has been chosen.
    if (row < 0 || row >= static_cast<int>(fields_.size())) return;
    fields_[static_cast<std::size_t>(row)] = value;
    // LVM_UPDATE redraws the row, so the list asks again for the new value through
    // LVN_GETDISPINFOW.
    SendMessageW(Fields.Handle, LVM_UPDATE, static_cast<WPARAM>(row), 0);
    // Any edit sets the flag, even one that restores the old text. Confirm passes it to the model.
    modified_ = true;
  }

  TPeopleRecord Person() const {
    TPeopleRecord p;
    // The entries of fields_ are copied in order into the front of the record's field array. Used
    // marks the record as occupied.
    std::copy(fields_.begin(), fields_.end(), p.Fields.begin());
    p.Icon = icon_;
    p.Used = true;
    return p;
  }

  TOrgRecord Org() const {
    TOrgRecord o;
    std::copy(fields_.begin(), fields_.end(), o.Fields.begin());
    o.Icon = icon_;
    o.Used = true;
    return o;
  }

  void Confirm() {
    // A file command or the delete question of the notebook is running: the
    // confirm waits for its end, so no reload happens under it.
    if (host_.Busy()) {
      confirmPending_ = true;
      return;
    }
    // The dialog is hidden before the model confirms, so the notebook is refreshed and any message
    // is shown without it. It is then destroyed.
    ShowWindow(Handle, SW_HIDE);
    TNotebookModel& model = host_.Model();
    const auto owner = reinterpret_cast<WindowRef>(host_.Window());
    if (people_)
      model.ConfirmPerson(Person(), modified_, owner);
    else
      model.ConfirmOrg(Org(), modified_, owner);
    host_.Refresh();
    Destroy();
  }

  void Cancel() {
    // The model drops this list's opened record. Escape, the Cancel area and WM_CLOSE all end
    // here.
    host_.Model().Cancel(list_);
    Destroy();
  }

  void OnResume(TMessage&) {
    if (confirmPending_) {
      // The flag is cleared before the retry; if the notebook is still busy, Confirm sets it again
      // and waits for the next resume.
      confirmPending_ = false;
      Confirm();
    }
  }

  // The birthday as an anniversary event in the event dialog; an event
  // dialog already open keeps its own event and is only brought forward.
  void Birthday() {
    // Only the person dialog has a birthday. If MakeBirthdayEvent returns nothing, nothing
    // happens.
    if (!people_) return;
    const auto owner = reinterpret_cast<WindowRef>(Handle);
    const std::optional<TEventRec> event = MakeBirthdayEvent(app_.Core, Person(), owner);
    if (!event) return;
    if (app_.EventDialog.Open) {
      const Texts& t = TextsOf(kProgramEdition);
      MessageBoxW(Handle, Wide(t.EventDialogBusy).c_str(), Wide(t.AppCaption).c_str(),
                  MB_OK | MB_ICONEXCLAMATION);
      if (HWND dialog = app_.EventDialog.OpenHandle()) RaiseWindow(dialog);
      return;
    }
    {
      // The shared edit buffer is written under the store's table lock, and its Slot is set to 0
      // after the copy. The event dialog is opened only after that.
      std::lock_guard<std::recursive_mutex> g(app_.Core.Store.TableLock);
      app_.Core.Store.EditBuffer = *event;
      app_.Core.Store.EditBuffer.Slot = 0;
    }
    OpenEventDialog(app_, -1);
  }

  void Help() {
    OpenHelp(app_, people_ ? kHelpPerson : kHelpOrganization);
    // The help window, if it now has a handle, is sent an activation message so that it comes
    // forward.
    if (HWND help = app_.Help.OpenHandle()) PostMessageW(help, WM_ACTIVATE, WA_CLICKACTIVE, 0);
  }

  // ---- the drop-down's suggestions: the values the book already has

  void SetSuggestions(int row) {
    // The mode follows the row. Organization group rows reuse kSuggestFamilies but are filled from
    // OrgGroups.
    int mode = kSuggestNone;
    if (people_) {
      if (row == kPersonFamily1 || row == kPersonFamily2) mode = kSuggestFamilies;
      if (row == kPersonGroup1 || row == kPersonGroup2) mode = kSuggestGroups;
      if (row == kPersonSex) mode = kSuggestSexes;
    } else if (row == kOrgGroup1 || row == kOrgGroup2) {
      mode = kSuggestFamilies;  // the organization groups
    }
    // Moving between rows of the same list, such as Family1 and Family2, keeps the drop-down as it
    // is. The none mode always clears it.
    if (mode == suggest_ && mode != kSuggestNone) return;
    ComboClear(Editor);
    const TBookCategories& c = host_.Model().Categories;
    const std::vector<std::string>* values = nullptr;
    if (mode == kSuggestFamilies) values = people_ ? &c.Families : &c.OrgGroups;
    if (mode == kSuggestGroups) values = &c.PeopleGroups;
    if (mode == kSuggestSexes) values = &c.Sexes;
    if (values)
      for (const std::string& v : *values) ComboAdd(Editor, Wide(v));
    suggest_ = mode;
  }

  void FocusControl(int index) {
    focus_ = index;
    // Index 0 is the field list, 1 is the drop-down, and anything else is the icon list. focus_
    // drives Tab cycling.
    SetFocus(index == 0 ? Fields.Handle : index == 1 ? Editor : Icons.Handle);
  }

  // ---- notifications

  bool OnFieldsNotify(const TNotifyArgs& n, LRESULT& result) {
    result = 0;
    if (n.Code == static_cast<int>(LVN_GETDISPINFOW)) {
      auto* info = reinterpret_cast<NMLVDISPINFOW*>(n.Header);
      LVITEMW& item = info->item;
      // If the list asks for no text, or gives no buffer, there is nothing to fill.
      if (!(item.mask & LVIF_TEXT) || !item.pszText) return true;
      const int row = item.iItem;
      if (row < 0 || row >= static_cast<int>(fields_.size())) return true;
      const std::wstring text =
          Wide(item.iSubItem == 0 ? Label(row) : fields_[static_cast<std::size_t>(row)]);
      PutCallbackText(item, text);
      // Labels never change, so the list is told to store them and not ask again. Values are asked
      // for on every redraw.
      if (item.iSubItem == 0) item.mask |= LVIF_DI_SETITEM;
      return true;
    }
    if (n.Code == static_cast<int>(LVN_ITEMCHANGED)) {
      const auto* change = reinterpret_cast<const NMLISTVIEW*>(n.Header);
      // A row chosen: it gains the focus mark, or the selection when the
      // list had put the mark on it by itself.
      constexpr UINT kChosen = LVIS_FOCUSED | LVIS_SELECTED;
      // For example, old state 0 and new state FOCUSED passes the test, and a later
      // FOCUSED|SELECTED passes again because the SELECTED bit is new. The same row can therefore
      // run twice, which is harmless.
      if (!ready_ || change->iSubItem != 0 || !(change->uNewState & kChosen & ~change->uOldState))
        return true;
      const int row = change->iItem;
      if (row < 0 || row >= static_cast<int>(fields_.size())) return true;
      SetSuggestions(row);
      editRow_ = row;
      // filling_ makes OnCommand ignore the edit-change this text may raise, so loading a value is
      // not taken as an edit.
      filling_ = true;
      SetControlText(Editor, Wide(fields_[static_cast<std::size_t>(row)]));
      filling_ = false;
      if (!ControlEnabled(Editor)) EnableControl(Editor, true);
      return true;
    }
    if (n.Code == static_cast<int>(NM_DBLCLK)) {
      // A double-click moves the focus into the drop-down to edit the chosen row.
      FocusControl(1);
      return true;
    }
    return false;
  }

  bool OnIconsNotify(const TNotifyArgs& n, LRESULT& result) {
    result = 0;
    if (n.Code != static_cast<int>(LVN_ITEMCHANGED)) return false;
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(n.Header);
    // Only a newly selected item sets icon_; deselection and changes made during setup are
    // ignored.
    if (ready_ && (change->uNewState & LVIS_SELECTED) && change->iItem >= 0) icon_ = change->iItem;
    return true;
  }

  void OnCommand(const TCommandArgs& c) {
    // Only drop-down notifications are handled, and none while filling_ is set. Text is converted
    // to the edition's code page before it is stored.
    if (c.Control != Editor || filling_) return;
    const int row = editRow_;
    if (c.Code == CBN_EDITCHANGE) SetField(row, PageFromWide(kProgramEdition, ControlText(Editor)));
    if (c.Code == CBN_SELENDOK) {
      // The entry's whole text, whatever its length.
      const int index = ComboSelectedIndex(Editor);
      if (index >= 0) SetField(row, PageFromWide(kProgramEdition, ComboItemText(Editor, index)));
    }
  }

  // ---- keys and clicks

  LRESULT OnKeyDown(const TKeyData& key) {
    switch (key.CharCode) {
      // Tab and Return are swallowed on the press; Return only records the press, and its action
      // comes on the release.
      case VK_TAB: return 1;
      case VK_RETURN:
        enterPressed_ = true;
        return 1;
      case VK_ESCAPE: Cancel(); return 1;
      default: return 0;
    }
  }

  LRESULT OnKeyUp(const TKeyData& key) {
    switch (key.CharCode) {
      // Tab cycles the focus 0, 1, 2, then back to 0.
      case VK_TAB: FocusControl(focus_ >= 2 ? 0 : focus_ + 1); return 1;
      case VK_RETURN:
        // Only a release whose press came here (a message box closed by
        // Enter leaves its release behind).
        if (!enterPressed_) return 0;
        enterPressed_ = false;
        Confirm();
        return 1;
      case VK_F1: Help(); return 0;
      case VK_F2: Birthday(); return 0;
      default: return 0;
    }
  }

  void OnLButtonUp(TMessage& m) {
    const int x = m.LParamLo(), y = m.LParamHi();
    // The default handler runs first. After that, only the first area holding the point flashes
    // and acts.
    DefaultHandler(m);
    for (const MyQuad& a : areas_) {
      if (!QuadHit(a, x, y)) continue;
      FlashArea(Handle, a);
      switch (a.Id) {
        case kAreaOk: Confirm(); return;
        case kAreaCancel: Cancel(); return;
        case kAreaHelp: Help(); return;
        case kAreaBirthday: Birthday(); return;
        default: return;
      }
    }
  }

  void OnActivate(TMessage& m) {
    DefaultHandler(m);
    // Losing activation forgets the Enter press, so an Enter released after returning from another
    // window does not confirm. The focus memory uses the field list as its default.
    if (LOWORD(m.WParam) == WA_INACTIVE) enterPressed_ = false;
    focusMemory_.Activated(Handle, LOWORD(m.WParam), Fields.Handle);
  }

  void OnClose(TMessage&) { Cancel(); }

  TApp& app_;
  TNotebookHost& host_;
  const BookList list_;
  const bool people_;
  std::vector<std::string> fields_;
  std::int32_t icon_ = 0;
  bool modified_ = false;
  bool ready_ = false;
  bool filling_ = false;
  bool enterPressed_ = false;
  bool confirmPending_ = false;
  int focus_ = 0;
  int editRow_ = -1;  // the row the editor shows
  // kSuggestStart matches no mode, so the first SetSuggestions call always fills the list.
  int suggest_ = kSuggestStart;
  TPictures pictures_;
  std::vector<MyQuad> areas_;
  TFocusMemory focusMemory_;
  TListView Fields;
  TListView Icons;
  HWND Editor = nullptr;
};

// The subclass only fixes the list, giving OpenSingle a separate type for each window slot.
class MyPeopleDlg : public TRecordDialog {
 public:
  MyPeopleDlg(TApp& app, TNotebookHost& host) : TRecordDialog(app, host, BookList::People) {}
};

class MyOrgDlg : public TRecordDialog {
 public:
  MyOrgDlg(TApp& app, TNotebookHost& host) : TRecordDialog(app, host, BookList::Orgs) {}
};

}  // namespace

void CreateRecordDialog(TApp& app, TNotebookHost& host, BookList list) {
  // Each list has its own slot: an open dialog is reused and a missing one is created. Either one
  // is then raised.
  HWND window = list == BookList::People ? OpenSingle<MyPeopleDlg>(app.PersonDialog, app, host).Handle
                                         : OpenSingle<MyOrgDlg>(app.OrgDialog, app, host).Handle;
  RaiseWindow(window);
}

void CloseRecordDialogs(TApp& app) {
  // Either dialog that is open is destroyed; empty slots are skipped.
  for (TWindowSlot* slot : {&app.PersonDialog, &app.OrgDialog})
    if (slot->Object) slot->Object->Destroy();
}

}  // namespace zel
