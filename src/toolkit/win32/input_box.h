// TStrInputDialogBox: one line of text asked for in the small dialog of the
// "FILNAME" template (a prompt, an edit field, OK and Cancel).
#pragma once

#include <windows.h>

#include <string>

#include "toolkit/win32/lite_window.h"

namespace zel {

enum class InputCase { AsTyped = 0, Upper = 1, Lower = 2 };

struct TInputArgs {
  HWND owner = nullptr;
  std::wstring caption{};
  std::wstring prompt{};
  InputCase caseMode = InputCase::AsTyped;
  unsigned maxLength = 255;
  std::wstring cancelText{};
  std::wstring okText{};
};

class TStrInputDialogBox : public TLiteFrame {
 public:
  TStrInputDialogBox(const TInputArgs& args, std::wstring value);
  // 1 for OK, 2 for Cancel or close; -1 when the dialog could not be shown.
  INT_PTR Run();

  std::wstring Value;

 private:
  void DefaultHandler(TMessage& message) override;
  void OnInitDialog(TMessage& message);
  void OnCommand(const TCommandArgs& command);
  void OnSysCommand(TMessage& message);

  TInputArgs args_;
};

// Asks for a line: true when the user pressed OK (the value then holds the
// new text). Whatever the answer, the value comes back in the case mode.
bool InputString(const TInputArgs& args, std::wstring& value);

}  // namespace zel
