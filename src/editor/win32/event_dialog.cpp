/*
 * A window that edits one event held in the store's shared edit buffer. The constructor fills the
 * buffer under the table lock and keeps a copy of it as found; CreateControls shows every field,
 * and each control's notification writes its field back at once. Clicks on painted areas, mapped
 * keys and control notifications all end in RunCommand or a field setter, which update buffer and
 * controls together. Saving asks SlotToStore under the lock whether the opened slot still holds
 * that copy, stores the buffer and turns the dialog to a new event.
 */
#include "editor/win32/event_dialog.h"

#include <array>
#include <mutex>
#include <string>

#include "alarm/win32/actions.h"
#include "core/win32/win_app.h"
#include "editor/action_files.h"
#include "editor/editor_commands.h"
#include "editor/editor_rows.h"
#include "editor/event_dialog_model.h"
#include "editor/picker.h"
#include "editor/win32/event_editor.h"
#include "editor/win32/voice_recorder.h"
#include "events/calendar.h"
#include "events/event_table.h"
#include "resources/texts.h"
#include "setup/help_topics.h"
#include "setup/win32/help_window.h"
#include "toolkit/codepage.h"
#include "toolkit/win32/combo_files.h"
#include "toolkit/win32/control_helpers.h"
#include "toolkit/win32/focus_memory.h"
#include "toolkit/win32/input_box.h"
#include "toolkit/win32/picture_quad.h"
#include "toolkit/win32/single_window.h"
#include "toolkit/win32/win_text.h"

namespace zel {
namespace {

// The class background and the label backgrounds share this colour, so labels blend in.
constexpr COLORREF kBack = RGB(225, 225, 225);
constexpr COLORREF kBlue = RGB(0, 0, 255);
// Line count handed to the message history loader and writer.
constexpr int kHistoryLines = 100;

// The five flag boxes in creation order (kDialogFlags), with their place.
struct FlagBox {
  TRect Rect;
  int Name;  // index into the flag names
};
// Index i here is index i in kDialogFlags and DialogFlagBox, so Boxes[i] edits that field. Name
// indexes EditorFlagNames.
constexpr FlagBox kFlagBoxes[5] = {
    {{130, 212, 120, 20}, 0}, {{260, 212, 120, 20}, 1}, {{390, 212, 150, 20}, 2},
    {{130, 234, 200, 20}, 3}, {{335, 234, 190, 20}, 4},
};

// The model's key numbers are the keyboard's.
static_assert(kKeyTab == VK_TAB && kKeyReturn == VK_RETURN && kKeyEscape == VK_ESCAPE &&
              kKeyPrior == VK_PRIOR && kKeyNext == VK_NEXT && kKeyEnd == VK_END &&
              kKeyHome == VK_HOME && kKeyInsert == VK_INSERT && kKeyDelete == VK_DELETE &&
              kKeyF1 == VK_F1 && kKeyF2 == VK_F2 && kKeyF5 == VK_F5 && kKeyF9 == VK_F9);

// The pictures, in creation order.
struct Picture {
  const wchar_t* Name;
  int X, Y;
};
// The null entry is the time picture, whose bitmap is chosen from the twelve-hour setting when the
// controls are made.
constexpr Picture kPictures[] = {
    {L"MD", 10, 342},          {L"RT", 529, 325},          {L"LT", 0, 325},
    {L"KRPT", 129, 270},       {L"OKBUTTON", 480, 342},    {L"ADDBUTTON", 420, 342},
    {L"CANCELBUTTON", 360, 342}, {L"QBUTTON", 44, 342},    {L"ASTER", 534, 305},
    {nullptr, 290, 8},  // the time buttons: KNOPKI or KNOPKIE
    {L"KNOPKIYEAR", 120, 8},   {L"KNOPKIOTHER", 120, 164}, {L"BARH", 120, 204},
    {L"BARH", 120, 255},
};

class MyAlarmDlg : public TSingleWindow {
 public:
  // The lock covers PrepareDialogEvent's read of the work table. Opened keeps the event as found,
  // which SaveEvent later compares against the table. DialogSlot records which slot is being
  // edited.
  MyAlarmDlg(TApp& app, int slot)
      : TSingleWindow(app.EventDialog, app.Desktop), app_(app), EventNo(slot) {
    Bind(WM_PAINT, &MyAlarmDlg::OnPaint);
    Bind(WM_ACTIVATE, &MyAlarmDlg::OnActivate);
    Bind(WM_CLOSE, &MyAlarmDlg::OnClose);
    Bind(kMsgHeldSoundFile, &MyAlarmDlg::OnHeldSoundFile);
    BindCommand(&MyAlarmDlg::OnCommand);
    Bind(WM_CTLCOLOREDIT, &MyAlarmDlg::OnColorEdit);
    Bind(WM_CTLCOLORLISTBOX, &MyAlarmDlg::OnColorList);
    Bind(WM_CTLCOLORSTATIC, &MyAlarmDlg::OnColorStatic);
    Bind(WM_LBUTTONUP, &MyAlarmDlg::OnLButtonUp);
    BindKey(WM_KEYDOWN, &MyAlarmDlg::OnKeyDown);
    BindKey(WM_KEYUP, &MyAlarmDlg::OnKeyUp);

    TEventRec& e = Buffer();
    std::lock_guard<std::recursive_mutex> g(app_.Core.Store.TableLock);
    PrepareDialogEvent(e, slot, app_.Core.Store.Work, app_.Core.Today().Now);
    Opened = e;
    app_.DialogSlot = EventNo;
    SundayFirst = app_.Core.Tuning.WeekStartsSunday != 0;
    TwelveHour = app_.Core.TwelveHour();
  }

  void CreateParams() override {
    TSingleWindow::CreateParams();
    Style = WS_VISIBLE | WS_SYSMENU | WS_MINIMIZEBOX;
    ExStyle = WS_EX_APPWINDOW;
    // The client area is the layout's 554 x 380, whatever the frame.
    RECT r{0, 0, kEventDialogWidth, kEventDialogHeight};
    // WS_CAPTION is counted in so the client area stays 554 x 380 under the title bar. The window
    // is then centred: a 1024-pixel screen and a 570-pixel window give Left 227.
    AdjustWindowRectEx(&r, Style | WS_CAPTION, FALSE, ExStyle);
    Width = r.right - r.left;
    Height = r.bottom - r.top;
    Left = app_.ScreenWidth / 2 - Width / 2;
    Top = app_.ScreenHeight / 2 - Height / 2;
    SetClassBackground(kBack);
    Caption = Wide(TextsOf(kProgramEdition).EventDialogCaption);
    WndClass.hInstance = app_.Instance;
    WndClass.hIcon = app_.Icons[0];
  }

  // The buffer's fields are shown only after every control exists, because SetPeriod and SetAction
  // enable boxes, digits, the cycle and the file list.
  void CreateControls() override {
    const Texts& t = TextsOf(kProgramEdition);
    TEventRec& e = Buffer();
    // 1-5: the message field and the drop-down lists.
    Message = Combo({275, 300, 250, 300}, /*dropDownList=*/false, 100);
    LoadHistory();
    Category = Combo({120, 300, 145, 450});
    for (const std::string& name : t.CategoryNames) ComboAdd(Category, Wide(name));
    Action = Combo({200, 265, 200, 380});
    // Codes 0..9 appear as 01. to 10. with the melody names, and the table's names follow. A list
    // index is therefore the action code.
    for (int code = 0; code < 10; ++code)
      ComboAdd(Action, Wide(TwoDigits(code + 1) + "." + app_.MelodyNames[code]));
    for (const std::string& name : t.ActionNames) ComboAdd(Action, Wide(name));
    Period = Combo({410, 265, 129, 250});
    Cycle = Combo({492, 170, 48, 200});
    if (kEnglish) SendMessageW(Cycle, WM_SETFONT, 0, FALSE);  // the system font there
    // Item c - kCycleMin stands for cycle c. The initial selection and OnCommand both rely on
    // this.
    for (int c = kCycleMin; c <= kCycleMax; ++c) ComboAdd(Cycle, std::to_wstring(c));
    // 6-19: the pictures.
    for (const Picture& p : kPictures) {
      const wchar_t* name = p.Name ? p.Name : (TwelveHour ? L"KNOPKIE" : L"KNOPKI");
      CreateBitmapStatic({.parent = Handle, .instance = app_.Instance, .bitmap = name, .x = p.X, .y = p.Y});
    }
    // 20-24: the duration digits, ten-thousands first.
    for (int i = 0; i < 5; ++i) {
      Digits[static_cast<size_t>(i)] = Combo({292 + 40 * i, 170, 35, 200});
      // The ten-thousands digit offers only 0..5, so the largest duration is 59999. In every digit
      // combo the item index equals the digit.
      for (int d = 0; d <= (i == 0 ? 5 : 9); ++d) ComboAdd(Digits[static_cast<size_t>(i)], std::to_wstring(d));
    }
    // 25-29: the flag boxes.
    for (size_t i = 0; i < 5; ++i) {
      Boxes[i] = CreateCheckButton({.parent = Handle,
                                    .instance = app_.Instance,
                                    .rect = kFlagBoxes[i].Rect,
                                    .text = Wide(t.EditorFlagNames[static_cast<size_t>(kFlagBoxes[i].Name)])});
      SetFont(Boxes[i]);
    }
    // 30-34: the picker.
    Months = List({8, 8, 104, 200}, {.tabStops = true});
    for (int m = 1; m <= 12; ++m)
      ListAdd(Months, Wide(TwoDigits(m) + " " + t.MonthNames[static_cast<size_t>(m - 1)]));
    Days = List({120, 40, 148, 119}, {.multiColumn = true});
    SendMessageW(Days, LB_SETCOLUMNWIDTH, 24, 0);
    Weekdays = List({267, 40, 18, 119}, {.multipleSel = true});
    // Row r of this list stands for the weekday bit RowBit gives, so the letter string is chosen
    // to match that order.
    const std::string& letters = t.WeekLetters[SundayFirst ? 1 : 0];
    for (char letter : letters) ListAdd(Weekdays, Wide(std::string(1, letter)));
    ShowWeekMask();
    for (const std::string& name : t.PeriodNames) ComboAdd(Period, Wide(name));
    YearLabel = CreateStaticText({.parent = Handle, .instance = app_.Instance, .rect = {161, 13, 80, 18}});
    SetFont(YearLabel);
    ShowDate();
    TimeLabel = CreateStaticText({.parent = Handle, .instance = app_.Instance, .rect = {303, 137, 80, 18}});
    SetFont(TimeLabel);
    ShowTime();
    // 35: the file list, enabled by the action.
    // The English edition keeps the list box's own item height here.
    Files = List({8, 215, 104, 110}, {}, !kEnglish);
    // Stays disabled until SetAction finds a voice or batch action.
    EnableControl(Files, false);

    // With userChange false, the stored flags are shown as they are, without periodicity presets.
    SetPeriod(e.Period, true, false);
    ComboSelectIndex(Cycle, e.Cycle - kCycleMin);
    ComboSelectIndex(Category, e.Category);
    SetControlText(Message, Wide(e.Message.Get()));
    for (size_t i = 0; i < 5; ++i) SetCheckButton(Boxes[i], e.*kDialogFlags[i] != 0);
    ShowDuration();
    // An event with Slot 0 opens on the tuning's default action instead of its own.
    SetAction(e.Slot != 0 ? e.Action : app_.Core.Tuning.DefaultAction, false);
    FocusIndex = 0;
    SetFocus(Message);
  }

 private:
  // The sound file this dialog's event names is not stored yet: the sound
  // purge must keep it.
  void OnHeldSoundFile(TMessage& m) {
    // LParam points at a string the sender owns. It is written only for a voice action with a file
    // name; otherwise it stays as the sender set it.
    const TEventRec& e = Buffer();
    if (e.Action == kActionVoice && !e.FileName.Get().empty())
      *reinterpret_cast<std::string*>(m.LParam) = e.FileName.Get() + ".wav";
  }

  // Every read and write of the edited event goes to the store's shared edit buffer, not to a copy
  // held by the dialog.
  TEventRec& Buffer() { return app_.Core.Store.EditBuffer; }

  void SetFont(HWND control) {
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(app_.ListFont.Get()), FALSE);
  }

  HWND Combo(TRect rect, bool dropDownList = true, int limit = 0) {
    // Only drop-down lists get noIntegralHeight. The editable message combo keeps integral height
    // and takes the text limit.
    HWND combo = CreateComboBox({.parent = Handle,
                                 .instance = app_.Instance,
                                 .rect = rect,
                                 .textLimit = limit,
                                 .noIntegralHeight = dropDownList,
                                 .dropDownList = dropDownList});
    SetFont(combo);
    return combo;
  }

  // `rows16`: items 16 pixels high, else the list box's own height.
  HWND List(TRect rect, TListBoxArgs style, bool rows16 = true) {
    style.parent = Handle;
    style.instance = app_.Instance;
    style.rect = rect;
    style.sunken = true;
    style.noIntegralHeight = true;
    HWND list = CreateListBox(style);
    SetFont(list);
    if (rows16) SendMessageW(list, LB_SETITEMHEIGHT, 0, 16);
    return list;
  }

  // ---- the edited event, control by control

  void SetFlag(size_t box, bool on) {
    // Field and box change together, so a box never shows a value the buffer lacks.
    Buffer().*kDialogFlags[box] = BoolByte(on);
    SetCheckButton(Boxes[box], on);
  }
  // Toggles from the buffer's value rather than the box's check state.
  void ToggleFlag(size_t box) { SetFlag(box, Buffer().*kDialogFlags[box] == 0); }

  void SetPeriod(int period, bool shown, bool userChange) {
    TEventRec& e = Buffer();
    // A user's choice applies the presets and refreshes all five boxes from the buffer. Otherwise
    // only the number is stored.
    if (userChange) {
      PickPeriod(kProgramEdition, e, period);
      for (size_t i = 0; i < 5; ++i) SetCheckButton(Boxes[i], e.*kDialogFlags[i] != 0);
    } else {
      e.Period = static_cast<std::uint8_t>(period);
    }
    // A damaged kind gives nullopt and leaves every control's enabled state as it was.
    if (const auto c = ControlsForPeriod(period)) {
      EnableControl(Boxes[kBoxRealTime], c->RealTime);
      EnableControl(Boxes[kBoxDelete], c->Delete);
      EnableControl(Boxes[kBoxDisable], c->Disable);
      EnableControl(Boxes[kBoxInfluence], c->Influence);
      EnableControl(Cycle, c->Cycle);
      for (HWND digit : Digits) EnableControl(digit, c->Duration);
    }
    // shown is false when the user picked from the combo, which already shows the choice.
    if (shown) ComboSelectIndex(Period, period);
  }

  void SetAction(int code, bool userChange) {
    TEventRec& e = Buffer();
    // ChangeAction clears the file name only when the code differs. The combo is selected here
    // only for a programmatic change.
    if (userChange)
      ChangeAction(e, code);
    else
      e.Action = static_cast<std::uint8_t>(code);
    if (!userChange) ComboSelectIndex(Action, code);
    ListClear(Files);
    // Only the voice and batch actions have files. For the rest the list stays empty and disabled.
    const bool withFiles = code == kActionVoice || code == kActionBatch;
    if (withFiles) {
      const TPaths& p = app_.Core.Paths;
      const auto names = code == kActionVoice
                             ? ActionFileNames(app_.Core.Os, kProgramEdition, p.SoundsDir, "*.wav")
                             : ActionFileNames(app_.Core.Os, kProgramEdition, p.BatchsDir, "*.bat");
      const std::string current = e.FileName.Get();
      int selected = -1;
      for (const std::string& name : names) {
        const int index = ListAdd(Files, Wide(name));
        // The first listed name equal to the event's file name is selected. No match leaves
        // nothing selected.
        if (selected < 0 && name == current) selected = index;
      }
      if (selected >= 0) ListSelectIndex(Files, selected);
    }
    EnableControl(Files, withFiles);
  }

  void ShowDuration() {
    const auto digits = DurationDigits(Buffer().Duration);
    for (size_t i = 0; i < 5; ++i) ComboSelectIndex(Digits[i], digits[i]);
  }

  void ReadDuration() {
    std::array<int, 5> digits{};
    // An unselected digit reads -1 and counts as 0. Digits 0,1,2,3,4 make 1234.
    for (size_t i = 0; i < 5; ++i) digits[i] = std::max(0, ComboSelectedIndex(Digits[i]));
    Buffer().Duration = DurationOfDigits(digits);
  }

  // ---- the picker

  void ShowWeekMask() {
    const auto rows = WeekMaskRows(Buffer().WeekMask, SundayFirst);
    for (int r = 0; r < 7; ++r) ListSetSelection(Weekdays, r, rows[static_cast<size_t>(r)]);
  }

  void ReadWeekMask() {
    std::array<bool, 7> rows{};
    for (int r = 0; r < 7; ++r) rows[static_cast<size_t>(r)] = ListItemSelected(Weekdays, r);
    Buffer().WeekMask = WeekMaskOfRows(rows, SundayFirst);
  }

  void FillDays() {
    ListClear(Days);
    // WeekOffsetNow is kept for PickerSelection, which turns grid indices back into days.
    WeekOffsetNow = WeekOffset(Buffer(), SundayFirst);
    for (const std::string& item : DayGridItems(Buffer(), SundayFirst)) ListAdd(Days, Wide(item));
  }

  // The year label, the month list, the day grid and its selection.
  void ShowDate() {
    const TEventRec& e = Buffer();
    SetControlText(YearLabel, std::to_wstring(e.Year));
    ListSelectIndex(Months, e.Month - 1);
    FillDays();
    // Day 1 with three blank cells sits at index 3.
    ListSelectIndex(Days, e.Day + WeekOffsetNow - 1);
  }

  void ShowTime() {
    const TEventRec& e = Buffer();
    SetControlText(TimeLabel,
                   Wide(HourText(kProgramEdition, TwelveHour, e.Hour) + ":" + TwoDigits(e.Minute)));
  }

  void PickerSelection(HWND list) {
    TEventRec& e = Buffer();
    if (list == Days) {
      const int index = ListSelectedIndex(Days);
      // A blank cell before day 1 moves the selection onto day 1's cell, and DayOfGridIndex stores
      // day 1.
      if (index < WeekOffsetNow) ListSelectIndex(Days, WeekOffsetNow);
      e.Day = static_cast<std::uint8_t>(DayOfGridIndex(index, WeekOffsetNow));
    } else if (list == Months) {
      // A new month brings a new length and offset, so the grid is rebuilt and day 1 selected,
      // matching PickMonth's reset of the day.
      PickMonth(e, ListSelectedIndex(Months) + 1);
      FillDays();
      ListSelectIndex(Days, WeekOffsetNow);
    } else if (list == Weekdays) {
      ReadWeekMask();
    }
  }

  void YearStep(int delta) {
    // At the year limits nothing changes and only a beep answers.
    if (!StepYear(Buffer(), delta)) {
      MessageBeep(0);
      return;
    }
    ShowDate();
  }

  void NextDay() {
    // AddDay writes the following day into a separate record, which then replaces the buffer. The
    // time label and the date controls are both refreshed.
    TEventRec next;
    AddDay(Buffer(), next);
    Buffer() = next;
    ShowTime();
    ShowDate();
    Sleep(200);
  }

  void DayEvents() {
    // Opens the event editor with the day filter on the edited event's date.
    OpenEventEditor(app_, kFilterDay, Buffer());
  }

  // ---- commands of the areas and keys

  void RunArea(int x, int y) {
    // The first area holding the point wins, in EventDialogAreas order. The area flashes before
    // its command runs.
    for (const AreaRect& area : EventDialogAreas()) {
      if (!area.Contains(x, y)) continue;
      FlashArea(Handle, MyQuad{area.Command, area.X, area.Y, area.W, area.H, true, L""});
      RunCommand(area.Command);
      return;
    }
  }

  void RunCommand(int command) {
    switch (command) {
      case kDlgHelp: OpenHelp(app_, kHelpEventDialog); return;
      case kDlgOk: SaveEvent(true); return;
      case kDlgAdd: SaveEvent(false); return;
      case kDlgCancel: CloseDialog(); return;
      case kDlgHistory: AddToHistory(); return;
      case kDlgYearBack: YearStep(-1); return;
      case kDlgYearOn: YearStep(+1); return;
      case kDlgNewFile: NewActionFile(); return;
      case kDlgStopSounds: StopSounds(); return;
      case kDlgTryAction: ExecuteAction(app_, Buffer(), true); return;
      case kDlgDayEvents: DayEvents(); return;
      case kDlgNextDay: NextDay(); return;
      case kDlgFocusNext: FocusStepBy(true); return;
      case kDlgFocusBack: FocusStepBy(false); return;
      case kDlgMinuteUp:
      case kDlgMinuteDown:
        StepMinute(Buffer(), command == kDlgMinuteUp ? +1 : -1);
        ShowTime();
        return;
      case kDlgHourUp:
      case kDlgHourDown:
        StepHour(Buffer(), command == kDlgHourUp ? +1 : -1);
        ShowTime();
        return;
      case kDlgDeleteFile: DeleteActionFile(); return;
      default: break;
    }
    // Commands kDlgToggleFlag to kDlgToggleFlag + 4 toggle the box of that index. Any other number
    // is tried as a time button and ignored when it is none.
    if (command >= kDlgToggleFlag && command < kDlgToggleFlag + 5)
      return ToggleFlag(static_cast<size_t>(command - kDlgToggleFlag));
    if (ApplyTimeButton(Buffer(), command)) ShowTime();
  }

  void SaveEvent(bool close) {
    TEventRec& e = Buffer();
    // The message text is read from the field here, because typing in it only changes the Show
    // flag, not the buffer.
    e.Message.Set(PageFromWide(kProgramEdition, ControlText(Message)));
    {
      std::lock_guard<std::recursive_mutex> g(app_.Core.Store.TableLock);
      // Under the lock, the opened slot is kept only if the table still holds the opened copy.
      // Otherwise Slot 0 stores a new event.
      e.Slot = static_cast<std::uint16_t>(SlotToStore(app_.Core.Store.Work, Opened));
    }
    // A true result returns at once, leaving the slot, Opened and the window as they were.
    if (StoreEditedEvent(app_.Core.Store, app_.Core.Os, kProgramEdition,
                         reinterpret_cast<WindowRef>(Handle)))
      return;
    ReloadEventEditor(app_);
    // Afterwards the dialog edits a new event. Opened gets Slot 0, so SlotToStore gives 0 and a
    // further OK or Add stores another new event instead of overwriting the saved one.
    EventNo = 0;
    app_.DialogSlot = 0;
    e.Slot = 0;
    Opened = e;
    if (close) CloseDialog();
  }

  void CloseDialog() {
    // DialogSlot is cleared before the window is destroyed.
    app_.DialogSlot = 0;
    Destroy();
  }

  // ---- the message history (vell.sav)

  void LoadHistory() {
    LoadComboItems(app_.Core.Os, Message, app_.Core.Paths.MessageHistoryFile, kHistoryLines, false,
                   kProgramEdition);
  }

  void AddToHistory() {
    AddComboHistoryLine(app_.Core.Os, Message, app_.Core.Paths.MessageHistoryFile, kHistoryLines,
                        kProgramEdition);
  }

  // ---- action files

  void ShowIoError(const std::string& step) {
    MessageBoxW(Handle, WideFromUtf8(step).c_str(), Wide(TextsOf(kProgramEdition).IoErrorCaption).c_str(),
                MB_ICONERROR);
  }

  void NewActionFile() {
    const Texts& t = TextsOf(kProgramEdition);
    TEventRec& e = Buffer();
    if (e.Action == kActionVoice) {
      // One recording at a time: the one going on is brought forward.
      if (HWND recorder = app_.Recorder.OpenHandle()) return RaiseWindow(recorder);
      const TNewActionFile made = MakeNewSoundFile(app_.Core.Os, app_.Core.Paths.SoundsDir);
      if (made.Result == TNewActionFile::AllTaken) {
        MessageBoxW(Handle, Wide(t.SoundFilesFull).c_str(), Wide(t.AppCaption).c_str(), MB_ICONERROR);
        return;
      }
      // The new name goes into the buffer before the failure check, so OnHeldSoundFile reports it
      // and the purge keeps the file.
      e.FileName.Set(made.Name);
      if (made.Result == TNewActionFile::Failed) return ShowIoError(made.FailedStep);
      // SetAction with the same voice code keeps that name and refills the list from the sounds
      // folder, so the new file can be listed and selected.
      SetAction(kActionVoice, true);
      RecordVoice(app_, Handle, made.Path);
    } else if (e.Action == kActionBatch) {
      std::wstring name;
      // The name is typed in upper case, at most eight characters, to fit the event's file name.
      if (!InputString({.owner = Handle,
                        .caption = Wide(t.BatchNameCaption),
                        .prompt = Wide(t.BatchNameRule),
                        .caseMode = InputCase::Upper,
                        .maxLength = 8,
                        .cancelText = Wide(t.CancelOkTexts[0]),
                        .okText = L"OK"},
                       name))
        return;
      const std::string page = PageFromWide(kProgramEdition, name);
      switch (CheckBatchName(kProgramEdition, page)) {
        // A blank name is dropped quietly; a refused one shows the naming rule.
        case BatchName::Ignored: return;
        case BatchName::Refused:
          MessageBoxW(Handle, Wide(t.BatchNameRule).c_str(), Wide(t.AppCaption).c_str(),
                      MB_ICONERROR);
          return;
        case BatchName::Ok: break;
      }
      const TNewActionFile made =
          MakeBatchFile(app_.Core.Os, kProgramEdition, app_.Core.Paths.BatchsDir, page);
      e.FileName.Set(made.Name);
      if (made.Result == TNewActionFile::Failed) return ShowIoError(made.FailedStep);
      SetAction(kActionBatch, true);
      // The new batch file opens in Notepad for editing. The path is quoted in case it holds
      // spaces.
      RunProgram(Handle, L"notepad.exe", L"\"" + WideFromUtf8(made.Path) + L"\"", SW_SHOW);
    }
  }

  std::string SelectedFilePath() {
    const int index = ListSelectedIndex(Files);
    if (index < 0) return "";
    // The list holds wide text; converting it back to the code page gives the name in its stored
    // form.
    const std::string name = PageFromWide(kProgramEdition, ListItemText(Files, index));
    const TPaths& p = app_.Core.Paths;
    return Buffer().Action == kActionVoice
               ? ActionFilePath(kProgramEdition, p.SoundsDir, name, ".wav")
               : ActionFilePath(kProgramEdition, p.BatchsDir, name, ".bat");
  }

  void OpenActionFile() {
    const std::string path = SelectedFilePath();
    if (path.empty()) return;
    // A double-click opens a sound through OpenVoiceFile and a batch file in Notepad.
    if (Buffer().Action == kActionVoice)
      OpenVoiceFile(app_, Handle, path);
    else if (Buffer().Action == kActionBatch)
      RunProgram(Handle, L"notepad.exe", L"\"" + WideFromUtf8(path) + L"\"", SW_SHOW);
  }

  void DeleteActionFile() {
    const int index = ListSelectedIndex(Files);
    if (index < 0) return;
    const Texts& t = TextsOf(kProgramEdition);
    const std::wstring question = Wide(t.DeleteFileQuestion) + ListItemText(Files, index);
    if (MessageBoxW(Handle, question.c_str(), Wide(t.DeleteFileCaption).c_str(),
                    MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
      return;
    // The file is removed only after a Yes. SetAction with the unchanged code then refills the
    // list from disk.
    app_.Core.Os.RemoveFile(SelectedFilePath());
    SetAction(Buffer().Action, true);
  }

  // ---- focus and keys

  HWND FocusControl(int position) {
    switch (position) {
      case 0: return Message;
      case 1: return Period;
      case 2: return Months;
      case 3: return Days;
      case 4: return Weekdays;
      case 5: return Action;
      case 6: return Category;
      case 12: return Cycle;
      case 13: return Files;
      // Positions 7..11 are the duration digits, units first: 7 gives Digits[4] and 11 gives
      // Digits[0].
      default: return Digits[static_cast<size_t>(11 - position)];  // 7: units .. 11: ten-thousands
    }
  }

  void FocusStepBy(bool forward) {
    FocusIndex = FocusStep(FocusIndex, forward, [&](int position) {
      HWND control = FocusControl(position);
      // A control takes the focus only while it is visible and enabled. Digits and cycle disabled
      // by the periodicity are therefore skipped.
      return ControlVisible(control) && ControlEnabled(control);
    });
    SetFocus(FocusControl(FocusIndex));
  }

  // The key map decides; a flag key of the Russian edition acts only while
  // its box is enabled.
  LRESULT OnKey(bool down, const TKeyData& key) {
    // PrevState, set for an auto-repeated press, is passed as repeat. Ctrl and Shift are read as
    // held at this moment.
    const DialogKey k = DialogKeyFor(kProgramEdition, down, static_cast<int>(key.CharCode),
                                     IsKeyHeld(VK_CONTROL), IsKeyHeld(VK_SHIFT), key.PrevState);
    // For a flag key that needs its box, a disabled box cancels the command but the key stays
    // handled.
    const bool boxOff = k.NeedsEnabledBox &&
                        !ControlEnabled(Boxes[static_cast<size_t>(k.Command - kDlgToggleFlag)]);
    if (k.Command != 0 && !boxOff) RunCommand(k.Command);
    return k.Handled ? 1 : 0;
  }
  LRESULT OnKeyDown(const TKeyData& key) { return OnKey(true, key); }
  LRESULT OnKeyUp(const TKeyData& key) { return OnKey(false, key); }

  // ---- messages

  void OnCommand(const TCommandArgs& c) {
    HWND from = c.Control;
    if (!from) return;
    // A click on a flag box toggles from the buffer's value, and SetFlag then sets the box to
    // match.
    for (size_t i = 0; i < 5; ++i)
      if (from == Boxes[i]) return ToggleFlag(i);
    TEventRec& e = Buffer();
    // CBN_SELCHANGE and LBN_SELCHANGE share the value 1, so this branch handles combo and list
    // selections alike.
    if (c.Code == CBN_SELCHANGE) {  // LBN_SELCHANGE too
      if (from == Period) return SetPeriod(ComboSelectedIndex(Period), false, true);
      if (from == Message) {
        // Picking a history line turns the Show box on.
        if (!CheckButtonOn(Boxes[kBoxShow])) SetFlag(kBoxShow, true);
        return;
      }
      if (from == Cycle) {
        e.Cycle = ComboSelectedIndex(Cycle) + kCycleMin;
        return;
      }
      if (from == Category) {
        // No selection (-1) counts as category 0.
        e.Category = static_cast<std::uint8_t>(std::max(0, ComboSelectedIndex(Category)));
        return;
      }
      if (from == Days || from == Months || from == Weekdays) return PickerSelection(from);
      if (from == Action) return SetAction(std::max(0, ComboSelectedIndex(Action)), true);
      for (HWND digit : Digits)
        if (from == digit) return ReadDuration();
      if (from == Files) {
        const int index = ListSelectedIndex(Files);
        // With no file selected, the event's file name is cleared.
        e.FileName.Set(index < 0 ? std::string() : PageFromWide(kProgramEdition, ListItemText(Files, index)));
        return;
      }
    } else if (c.Code == LBN_DBLCLK && from == Files) {
      OpenActionFile();
    } else if (c.Code == CBN_EDITCHANGE && from == Message) {
      // Typing keeps Show in step with whether the field holds any text.
      SetFlag(kBoxShow, !ControlText(Message).empty());
    }
  }

  // A button release at client coordinates from LParam runs the command of the painted area under
  // it.
  void OnLButtonUp(TMessage& m) { RunArea(m.LParamLo(), m.LParamHi()); }

  void OnPaint(TMessage& m) {
    DefaultHandler(m);
    m.Result = 0;
  }

  void OnColorStatic(TMessage& m) {
    // Labels and flag boxes get blue text in the list font on kBack, with the application's
    // BackBrush returned as their background.
    HDC dc = m.WParamDc();
    SelectObject(dc, app_.ListFont);
    SetBkColor(dc, kBack);
    SetTextColor(dc, kBlue);
    m.Result = reinterpret_cast<LRESULT>(app_.BackBrush.Get());
  }

  void OnColorEdit(TMessage& m) {
    DefaultHandler(m);
    SetTextColor(m.WParamDc(), kBlue);
  }

  void OnColorList(TMessage& m) {
    HDC dc = m.WParamDc();
    SelectObject(dc, app_.ListFont);
    // Only the weekday column is drawn yellow on red with the red brush. Other lists keep the
    // default painting with blue text.
    if (m.LParamWindow() == Weekdays) {
      SetTextColor(dc, RGB(255, 255, 150));
      SetBkColor(dc, RGB(210, 0, 0));
      m.Result = reinterpret_cast<LRESULT>(app_.RedBrush.Get());
      return;
    }
    DefaultHandler(m);
    SetTextColor(dc, kBlue);
  }

  void OnClose(TMessage&) { CloseDialog(); }

  // The focus comes back to the control that had it; the focus cycle goes
  // on from there.
  void OnActivate(TMessage& m) {
    DefaultHandler(m);
    // The loop looks up the focus cycle position of the returned control. IsChild matches the edit
    // box inside the editable message combo, so Tab steps on from there.
    HWND now = Focus.Activated(Handle, LOWORD(m.WParam), Message);
    for (int p = 0; now && p < kFocusPositions; ++p)
      if (FocusControl(p) == now || IsChild(FocusControl(p), now)) FocusIndex = p;
  }

 public:
  // The editor's Add while the dialog is open: the message field to type in.
  void FocusMessage() {
    FocusIndex = 0;
    SetFocus(Message);
  }

 private:
  TApp& app_;
  // The slot the dialog opened on; it is zeroed once the event is saved.
  int EventNo;
  TEventRec Opened{};  // the event as the dialog found it
  bool SundayFirst = false;
  bool TwelveHour = false;
  // Position in FocusStep's cycle, 0..13.
  int FocusIndex = 0;
  TFocusMemory Focus;
  // Blank cells before day 1 in the grid now shown; FillDays sets it.
  int WeekOffsetNow = 0;
  HWND Message = nullptr, Category = nullptr, Action = nullptr, Period = nullptr, Cycle = nullptr;
  std::array<HWND, 5> Digits{};
  std::array<HWND, 5> Boxes{};
  HWND Months = nullptr, Days = nullptr, Weekdays = nullptr;
  HWND YearLabel = nullptr, TimeLabel = nullptr, Files = nullptr;
};

}  // namespace

void OpenEventDialog(TApp& app, int slot) {
  bool created = false;
  // OpenSingle reports whether it made a new window. An existing dialog is raised and its message
  // field focused.
  MyAlarmDlg& dialog = OpenSingle<MyAlarmDlg>(app.EventDialog, created, app, slot);
  RaiseWindow(dialog.Handle);
  if (!created) dialog.FocusMessage();
}

}  // namespace zel
