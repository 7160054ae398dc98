/*
 * Shows a modal one-line prompt from the "FILNAME" template. The constructor binds the dialog's
 * messages and Run shows the dialog. The handlers fill the controls and end the dialog with 1 or
 * 2. InputString wraps all of this and applies the case mode.
 */
#include "toolkit/win32/input_box.h"

#include "toolkit/win32/control_helpers.h"

namespace zel {
namespace {

// Control numbers inside the dialog template.
enum : int { kPromptItem = 2, kEditItem = 3, kOkItem = 4, kCancelItem = 5 };

// Converts the text in place, by the system's rules for its characters.
void ApplyCase(InputCase mode, std::wstring& text) {
  if (text.empty()) return;
  if (mode == InputCase::Upper) CharUpperBuffW(text.data(), static_cast<DWORD>(text.size()));
  if (mode == InputCase::Lower) CharLowerBuffW(text.data(), static_cast<DWORD>(text.size()));
}

}  // namespace

TStrInputDialogBox::TStrInputDialogBox(const TInputArgs& args, std::wstring value)
    : Value(std::move(value)), args_(args) {
  Bind(WM_INITDIALOG, &TStrInputDialogBox::OnInitDialog);
  BindCommand(&TStrInputDialogBox::OnCommand);
  Bind(WM_SYSCOMMAND, &TStrInputDialogBox::OnSysCommand);
}

INT_PTR TStrInputDialogBox::Run() {
  TLiteFrame::Create(args_.owner);
  return RunBound([&] {
    return DialogBoxParamW(GetModuleHandleW(nullptr), L"FILNAME", args_.owner, StdDlgProc, 0);
  });
}

// Unbound messages answer 0, which leaves them to the dialog manager; WM_INITDIALOG answers 1 so
// that the system sets the first focus.
void TStrInputDialogBox::DefaultHandler(TMessage& m) { m.Result = m.Msg == WM_INITDIALOG ? 1 : 0; }

void TStrInputDialogBox::OnInitDialog(TMessage& m) {
  if (!Value.empty()) SetDlgItemTextW(Handle, kEditItem, Value.c_str());
  SetDlgItemTextW(Handle, kPromptItem, args_.prompt.c_str());
  SetDlgItemTextW(Handle, kCancelItem, args_.cancelText.c_str());
  SetDlgItemTextW(Handle, kOkItem, args_.okText.c_str());
  // The edit field then refuses text past maxLength characters, which is 255 unless the arguments
  // set another limit.
  SendDlgItemMessageW(Handle, kEditItem, EM_LIMITTEXT, args_.maxLength, 0);
  SetWindowTextW(Handle, args_.caption.c_str());
  m.Result = 1;
}

void TStrInputDialogBox::OnCommand(const TCommandArgs& command) {
  // Enter presses the default button, OK; Esc (IDCANCEL) does nothing.
  if (command.Id == kOkItem) {
    Value = ControlText(GetDlgItem(Handle, kEditItem));
    EndDialog(Handle, 1);
  } else if (command.Id == kCancelItem) {
    EndDialog(Handle, 2);
  }
}

void TStrInputDialogBox::OnSysCommand(TMessage& m) {
  // The system uses the low four bits of the command internally, so they are masked off before the
  // comparison.
  if ((m.WParam & 0xFFF0) == SC_CLOSE) {
    EndDialog(Handle, 2);
  }
  // Other system commands: not handled here, so the dialog's default
  // processing (moving, the system menu) takes them.
  m.Result = 0;
}

bool InputString(const TInputArgs& args, std::wstring& value) {
  TStrInputDialogBox box(args, value);
  // Only the result 1 (OK) counts; Cancel, close and a dialog that failed to show all give false
  // and keep the old value.
  const bool ok = box.Run() == 1;
  if (ok) value = box.Value;
  ApplyCase(args.caseMode, value);
  return ok;
}

}  // namespace zel
