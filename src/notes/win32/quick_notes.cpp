/*
 * Runs the single quick-notes window, which catches clipboard text into a note and files it either
 * on top of the running notes file or into a file named after the subject. When kEnglish is set
 * the window has a fixed size and a plain edit. Otherwise it is sizeable, has a rich edit and an
 * accumulate check box, and keeps its bounds in SysTuning. Clicks are mapped through FlashAreas
 * and keys through FlashKeyFor, and both end in RunCommand. A successful save destroys the window;
 * a failed one leaves the note in place.
 */
#include "notes/win32/quick_notes.h"

#include <richedit.h>
#include <shellapi.h>

#include <optional>
#include <string>

#include "alarm/win32/melody_player.h"
#include "core/win32/win_app.h"
#include "notes/note_files.h"
#include "notes/quick_notes_model.h"
#include "notes/win32/rich_edit.h"
#include "resources/texts.h"
#include "setup/help_topics.h"
#include "setup/win32/help_window.h"
#include "toolkit/file_utils.h"
#include "toolkit/win32/clipboard.h"
#include "toolkit/win32/combo_files.h"
#include "toolkit/win32/control_helpers.h"
#include "toolkit/win32/focus_memory.h"
#include "toolkit/win32/picture_quad.h"
#include "toolkit/win32/single_window.h"
#include "toolkit/win32/win_text.h"

namespace zel {
namespace {

constexpr COLORREF kBack = RGB(225, 225, 225);
constexpr COLORREF kPale = RGB(255, 255, 240);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kRed = RGB(210, 0, 0);
// The line count passed to both the subject-history load and the history add.
constexpr int kHistoryLines = 100;
// The smallest tracking size that OnGetMinMaxInfo allows for the sizeable window.
constexpr int kMinWidth = 300, kMinHeight = 140;
// As much text as the rich-edit control takes: 2^28 - 1 characters.
constexpr LPARAM kNoteLimit = 268435455;

// These asserts tie the model's key codes to the Win32 virtual keys, so CharCode can go straight
// into FlashKeyFor.
static_assert(kFlashKeyTab == VK_TAB && kFlashKeyReturn == VK_RETURN &&
              kFlashKeyEscape == VK_ESCAPE && kFlashKeyF1 == VK_F1 && kFlashKeyF5 == VK_F5 &&
              kFlashKeyF9 == VK_F9);

class MyFlash : public TSingleWindow {
 public:
  explicit MyFlash(TApp& app) : TSingleWindow(app.Flash, app.Desktop), app_(app) {
    Bind(WM_ACTIVATE, &MyFlash::OnActivate);
    Bind(WM_CLOSE, &MyFlash::OnClose);
    Bind(WM_CTLCOLOREDIT, &MyFlash::OnColorEdit);
    Bind(WM_CTLCOLORLISTBOX, &MyFlash::OnColorList);
    Bind(WM_LBUTTONUP, &MyFlash::OnLButtonUp);
    BindKey(WM_KEYDOWN, &MyFlash::OnKeyDown);
    BindKey(WM_KEYUP, &MyFlash::OnKeyUp);
    // The English window returns here, so it never handles move, size, minimum size, static
    // colours or WM_COMMAND.
    if (kEnglish) return;  // the smaller English window has a fixed size
    Bind(WM_MOVE, &MyFlash::OnMoveOrSize);
    Bind(WM_SIZE, &MyFlash::OnMoveOrSize);
    Bind(WM_GETMINMAXINFO, &MyFlash::OnGetMinMaxInfo);
    Bind(WM_CTLCOLORSTATIC, &MyFlash::OnColorStatic);
    BindCommand(&MyFlash::OnCommand);
  }

  void CreateParams() override {
    TSingleWindow::CreateParams();
    if (kEnglish) {
      Style = WS_VISIBLE | WS_SYSMENU | WS_MINIMIZEBOX;
      Width = 474;
      Height = 350 + GetSystemMetrics(SM_CYCAPTION);
      Left = app_.ScreenWidth / 2 - Width / 2;
      Top = app_.ScreenHeight / 2 - Height / 2;
    } else {
      // WS_VISIBLE is left out here; CreateControls shows the window itself, maximized or normal
      // according to the saved flag.
      Style = WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
      const TBounds16& b = app_.Core.SysTuning.FlashBounds;
      Left = b.Left;
      Top = b.Top;
      Width = b.Width;
      Height = b.Height;
    }
    ExStyle = WS_EX_APPWINDOW;
    SetClassBackground(kBack);
    Caption = Wide(TextsOf(kProgramEdition).FlashCaption);
    WndClass.hInstance = app_.Instance;
    WndClass.hIcon = app_.Icons[7];
  }

  void CreateControls() override {
    if (kEnglish) {
      NoteHandle = CreateEdit({.parent = Handle,
                               .instance = app_.Instance,
                               .rect = {10, 12, 448, 70},
                               .multiLine = true,
                               .edge = true});
      // A plain edit holds about 30,000 characters unless told otherwise.
      SendMessageW(NoteHandle, EM_SETLIMITTEXT, kNoteLimit, 0);
      Subject = CreateComboBox(
          {.parent = Handle, .instance = app_.Instance, .rect = {78, 100, 370, 204}, .simple = true});
    } else {
      // The window is shown before LayoutChildren runs, so that IsZoomed reports the restored
      // maximized state when it is saved back.
      ShowWindow(Handle, app_.Core.SysTuning.FlashMaximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
      Note.Create({.parent = Handle,
                   .instance = app_.Instance,
                   .rect = {200, 0, 448, 250},
                   .style = WS_CHILD | WS_VISIBLE | WS_MAXIMIZE | WS_VSCROLL | WS_HSCROLL |
                            ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_NOHIDESEL |
                            ES_DISABLENOSCROLL | ES_SUNKEN | ES_SAVESEL});
      NoteHandle = Note.Handle;
      // If the rich edit was not created, the handle is null and all of its formatting is skipped.
      if (NoteHandle) {
        SendMessageW(NoteHandle, EM_SETBKGNDCOLOR, 0, kPale);
        SendMessageW(NoteHandle, EM_EXLIMITTEXT, 0, kNoteLimit);
        // The control's own font may lack Cyrillic; the note is red, as the
        // English window's plain field draws it.
        SendMessageW(NoteHandle, WM_SETFONT,
                     reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
        CHARFORMAT2W format{};
        format.cbSize = sizeof format;
        format.dwMask = CFM_COLOR;
        format.crTextColor = kRed;
        SendMessageW(NoteHandle, EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
      }
      Subject = CreateComboBox({.parent = Handle,
                                .instance = app_.Instance,
                                .rect = {12, 80, 175, 204},
                                .noIntegralHeight = true,
                                .simple = true});
      AccumulateBox = CreateCheckButton(
          {.parent = Handle,
           .instance = app_.Instance,
           .rect = {12, 4, 144, 22},
           .text = Wide(TextsOf(kProgramEdition).FlashAccumulateText)});
      SetFont(AccumulateBox);
      // The check box starts out matching the saved accumulate setting.
      SetCheckButton(AccumulateBox, Accumulating());
    }
    SetFont(Subject);
    for (const FlashPicture& p : FlashPictures(kProgramEdition))
      CreateBitmapStatic({.parent = Handle, .instance = app_.Instance, .bitmap = p.Name, .x = p.X,
                          .y = p.Y, .edge = p.Edge});
    if (!kEnglish) LayoutChildren();
    LoadHistory();
    // The divider has to be loaded before CatchClipboard, because an accumulating catch inserts it
    // between pieces.
    Divider = LoadDivider(app_.Core.Os, app_.Core.Paths.FlashDividerFile);
    CatchClipboard();
    FocusField(false);
  }

  // Pastes the clipboard's text: in place of the note, or after it and the
  // divider when accumulating.
  void CatchClipboard() {
    // If a catch is already running, this call returns without doing anything instead of nesting.
    if (CatchBusy) return;
    CatchBusy = true;
    const std::optional<std::wstring> piece = ClipboardText(Handle);
    // The English window is always quiet. The other window is quiet only when SoundsOff is set.
    const bool quiet = kEnglish || app_.Core.Tuning.SoundsOff != 0;
    if (!piece) {
      if (!quiet) MessageBeep(0);
    } else if (!Accumulating()) {
      SetNoteText(*piece);
      SetForegroundWindow(Handle);
      FocusField(false);
    } else {
      const std::wstring note = NoteText();
      // An empty note takes the piece with no divider. For example, note "a", divider "\r\n\r\n"
      // and piece "b" give "a\r\n\r\nb" and play a tone.
      if (note.empty()) {
        SetNoteText(*piece);
        SetForegroundWindow(Handle);
      } else {
        SetNoteText(note + Wide(Divider) + *piece);
        if (!quiet) PlayTone(1000, 10);
      }
    }
    CatchBusy = false;
  }

 private:
  // This is always false when kEnglish is set, so that window never accumulates and has no check
  // box to update.
  bool Accumulating() const { return !kEnglish && app_.Core.Tuning.FlashAccumulate != 0; }

  void SetFont(HWND control) {
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(app_.ListFont.Get()), FALSE);
  }

  std::wstring NoteText() {
    if (kEnglish) return ControlText(NoteHandle);
    const Texts& t = TextsOf(kProgramEdition);
    return Note.GetText(Wide(t.RichEditError), Wide(t.ErrorCaption));
  }
  void SetNoteText(const std::wstring& text) {
    if (kEnglish)
      SetControlText(NoteHandle, text);
    else
      Note.SetText(text);
  }

  // NoteFocused records which field has the focus; Ctrl+Tab and the focus restore in OnActivate
  // rely on it.
  void FocusField(bool note) {
    NoteFocused = note;
    SetFocus(note ? NoteHandle : Subject);
  }

  // ---- commands

  void RunCommand(int command) {
    switch (command) {
      case kFlashHistory: AddToHistory(); return;
      case kFlashHelp: OpenHelp(app_, kHelpFlash); return;
      case kFlashOpenNotes: OpenNotesFile(); return;
      case kFlashClose: Destroy(); return;
      case kFlashFile: SaveToWorkFile(); return;
      case kFlashSaveNamed: SaveToNamedFile(); return;
      case kFlashExplore: ExploreNotes(); return;
      case kFlashAccumulate: SetAccumulate(); return;
      case kFlashOtherField: FocusField(!NoteFocused); return;
      default: return;
    }
  }

  // A note whose characters the file cannot hold is saved only when the
  // user agrees to lose them.
  bool AgreedToSave(const std::wstring& text) {
    // The wide text is copied one unit at a time into a u16string for the code-page test. Only the
    // Yes button accepts the loss, and No is the default.
    if (PageHoldsAll(kProgramEdition, std::u16string(text.begin(), text.end()))) return true;
    const Texts& t = TextsOf(kProgramEdition);
    return MessageBoxW(Handle, Wide(t.NoteLosesCharacters).c_str(), Wide(t.FlashCaption).c_str(),
                       MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES;
  }

  void SaveToWorkFile() {
    const std::wstring note = NoteText();
    const std::wstring subject = ControlText(Subject);
    // When both the note and the subject are empty, nothing is filed and the window stays open.
    if (note.empty() && subject.empty()) return;
    if (!AgreedToSave(subject + note)) return;
    const TEventRec& now = app_.Core.Today().Now;
    // The header uses the core's current minute, with seconds set to 0.
    const LocalTime minute{now.Year, now.Month, now.Day, now.Hour, now.Minute, 0};
    if (FileNoteOnTop(app_.Core.Os, app_.Core.Paths.FlashFile, app_.Core.Paths.FlashTempFile,
                      NoteHeader(minute, PageFromWide(kProgramEdition, subject)),
                      PageFromWide(kProgramEdition, note)))
      return;  // the note and the old notes are both kept
    Destroy();
  }

  void SaveToNamedFile() {
    const Texts& t = TextsOf(kProgramEdition);
    const std::string subject = PageFromWide(kProgramEdition, ControlText(Subject));
    // The subject is tested after conversion to the code page, which is also the form the file
    // name is built from.
    if (IsRefusedNoteName(subject)) {
      MessageBoxW(Handle, Wide(t.BadNoteName).c_str(), Wide(t.AppCaption).c_str(), MB_ICONERROR);
      return;
    }
    const std::wstring note = NoteText();
    if (!AgreedToSave(note)) return;
    OsSeam& os = app_.Core.Os;
    const std::string path = NamedNotePath(app_.Core.Paths.FlashDir, subject);
    NamedSave how = NamedSave::New;
    if (IsFilePresent(os, path)) {
      // If the file already exists, Yes overwrites it and No appends to it. Cancel, or any other
      // answer, saves nothing.
      switch (MessageBoxW(Handle, Wide(t.FileExistsQuestion).c_str(), Wide(t.FlashCaption).c_str(),
                          MB_YESNOCANCEL | MB_ICONWARNING | MB_DEFBUTTON2)) {
        case IDYES: how = NamedSave::Overwrite; break;
        case IDNO: how = NamedSave::Append; break;
        default: return;
      }
    }
    // An append joins the note with the divider when accumulating, and with a single line end
    // otherwise.
    const std::string separator = Accumulating() ? Divider : std::string("\r\n");
    if (SaveNamedNote(os, path, PageFromWide(kProgramEdition, note), how, separator)) return;
    Destroy();
  }

  void OpenNotesFile() {
    const TPaths& p = app_.Core.Paths;
    // Opens the running notes file with the user data folder as the working directory.
    ShellExecuteW(Handle, L"open", WideFromUtf8(p.FlashFile).c_str(), nullptr,
                  WideFromUtf8(p.UserDataDir).c_str(), SW_SHOW);
  }

  void ExploreNotes() {
    const std::wstring folder = WideFromUtf8(app_.Core.Paths.FlashDir);
    ShellExecuteW(Handle, L"explore", folder.c_str(), nullptr, folder.c_str(), SW_SHOW);
  }

  void SetAccumulate() {
    std::uint8_t& on = app_.Core.Tuning.FlashAccumulate;
    // Flips the saved byte and then makes the check box match it.
    on = BoolByte(on == 0);
    SetCheckButton(AccumulateBox, on != 0);
  }

  // ---- the subject history (flash.sav)

  void LoadHistory() {
    LoadComboItems(app_.Core.Os, Subject, app_.Core.Paths.FlashHistoryFile, kHistoryLines, false,
                   kProgramEdition);
  }

  void AddToHistory() {
    AddComboHistoryLine(app_.Core.Os, Subject, app_.Core.Paths.FlashHistoryFile, kHistoryLines,
                        kProgramEdition);
  }

  // ---- the window

  void LayoutChildren() {
    UpdateBounds();
    const bool zoomed = IsZoomed(Handle) != FALSE;
    // The maximized flag is saved on every layout. The bounds are saved only while the window is
    // neither maximized nor minimized, so the normal size survives both.
    app_.Core.SysTuning.FlashMaximized = BoolByte(zoomed);
    if (!zoomed && !IsIconic(Handle)) {
      app_.Core.SysTuning.FlashBounds = {static_cast<std::int16_t>(Left), static_cast<std::int16_t>(Top),
                                         static_cast<std::int16_t>(Width),
                                         static_cast<std::int16_t>(Height)};
    }
    constexpr UINT kFlags = SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER;
    // The subject box keeps its position and a width of 175, and fills the height except for 95
    // pixels. For example, a 600x400 client area gives a 175x305 subject box and a 399x399 note.
    SetWindowPos(Subject, nullptr, 0, 0, 175, ClientHeight - 95, kFlags);
    Note.SetBounds(Note.X, Note.Y, ClientWidth - 201, ClientHeight - 1);
  }

  void OnMoveOrSize(TMessage& m) {
    DefaultHandler(m);
    // WM_MOVE and WM_SIZE can arrive before the controls exist; a null Subject means there is
    // nothing to lay out yet.
    if (Subject) LayoutChildren();
  }

  void OnGetMinMaxInfo(TMessage& m) {
    reinterpret_cast<MINMAXINFO*>(m.LParam)->ptMinTrackSize = POINT{kMinWidth, kMinHeight};
    m.Result = 0;
  }

  void OnCommand(const TCommandArgs& c) {
    // Only clicks on the accumulate check box are acted on.
    if (c.Control && c.Control == AccumulateBox && c.Code == BN_CLICKED) SetAccumulate();
  }

  void OnLButtonUp(TMessage& m) {
    const int x = m.LParamLo(), y = m.LParamHi();
    // Only the first area hit by the click is flashed and run, and the message is not passed on to
    // the default handler.
    for (const AreaRect& area : FlashAreas(kProgramEdition)) {
      if (!area.Contains(x, y)) continue;
      FlashArea(Handle, MyQuad{area.Command, area.X, area.Y, area.W, area.H, true, L""});
      return RunCommand(area.Command);
    }
  }

  // Presses move the focus and close; the other commands run when a key
  // pressed here is released.
  LRESULT OnKeyDown(const TKeyData& key) {
    const int code = static_cast<int>(key.CharCode);
    // The press is recorded before any command runs, so its release counts as coming from here
    // even if the command shows a window.
    Presses.Down(code);
    const FlashKey k = FlashKeyFor(kProgramEdition, true, code, IsKeyHeld(VK_CONTROL));
    if (k.Command != 0) RunCommand(k.Command);
    return k.Handled ? 1 : 0;
  }
  LRESULT OnKeyUp(const TKeyData& key) {
    const int code = static_cast<int>(key.CharCode);
    const bool pressedHere = Presses.Up(code);
    const FlashKey k = FlashKeyFor(kProgramEdition, false, code, IsKeyHeld(VK_CONTROL));
    // A release whose press came from elsewhere still returns Handled, so a stray Ctrl+Return
    // release is kept from the field as well.
    if (k.Command != 0 && pressedHere) RunCommand(k.Command);
    return k.Handled ? 1 : 0;
  }

  void OnActivate(TMessage& m) {
    DefaultHandler(m);
    const WORD state = LOWORD(m.WParam);
    // On deactivation the window forgets every key that was down, because their releases may
    // arrive in another window.
    if (state == WA_INACTIVE) Presses.Clear();
    HWND now = Focus.Activated(Handle, state, NoteFocused ? NoteHandle : Subject);
    // When the focus memory returns the control it restored, NoteFocused is updated to match.
    if (now) NoteFocused = now == NoteHandle;
  }

  void OnClose(TMessage&) { Destroy(); }

  void OnColorEdit(TMessage& m) {
    DefaultHandler(m);
    HDC dc = m.WParamDc();
    // The note is drawn red and any other edit, such as the subject's, blue, both on the pale
    // background.
    SetTextColor(dc, m.LParamWindow() == NoteHandle ? kRed : kBlue);
    SetBkColor(dc, kPale);
    m.Result = reinterpret_cast<LRESULT>(app_.LightBrush.Get());
  }

  void OnColorList(TMessage& m) {
    DefaultHandler(m);
    SetTextColor(m.WParamDc(), kBlue);
  }

  void OnColorStatic(TMessage& m) {
    HDC dc = m.WParamDc();
    SelectObject(dc, app_.ListFont);
    // Static controls, such as the check box label, are drawn in the list font, blue on the
    // window's background colour.
    SetBkColor(dc, kBack);
    SetTextColor(dc, kBlue);
    m.Result = reinterpret_cast<LRESULT>(app_.BackBrush.Get());
  }

  TApp& app_;
  TRichEdit Note;
  HWND NoteHandle = nullptr, Subject = nullptr, AccumulateBox = nullptr;
  bool NoteFocused = false;
  bool CatchBusy = false;
  std::string Divider;
  KeyPresses Presses;
  TFocusMemory Focus;
};

}  // namespace

void OpenFlash(TApp& app) {
  bool created = false;
  MyFlash& window = OpenSingle<MyFlash>(app.Flash, created, app);
  RaiseWindow(window.Handle);
  // A newly created window already caught the clipboard in CreateControls, so only an existing one
  // catches it here.
  if (!created) window.CatchClipboard();
}

}  // namespace zel
