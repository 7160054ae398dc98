/*
 * Answers a message box from a watcher thread. The constructor starts Watch, which polls every 5
 * ms until the timeout for a visible dialog-class top-level window with the exact caption. When it
 * finds one, it records the box's static text and icon in seen_ and posts a click on the chosen
 * button. Result and the destructor both join the watcher, so seen_ is only read after the thread
 * has finished writing it. SystemIconFor gives the system icon for an MB_ICON flag.
 */
#include "support/message_box_answer.h"

#include <vector>

#include "support/pause.h"

namespace zel::test {
namespace {

struct Controls {
  std::wstring Text;
  HICON Icon = nullptr;
};

BOOL CALLBACK CollectControl(HWND child, LPARAM param) {
  auto* found = reinterpret_cast<Controls*>(param);
  wchar_t className[32] = {};
  GetClassNameW(child, className, 32);
  // Only Static children are examined; with several text statics, the last nonempty one wins.
  if (lstrcmpiW(className, L"Static") != 0) return TRUE;
  const LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE);
  if ((style & SS_TYPEMASK) == SS_ICON) {
    found->Icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
  } else {
    const int length = GetWindowTextLengthW(child);
    std::vector<wchar_t> text(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(child, text.data(), length + 1);
    // An empty static leaves any text found earlier in place.
    if (length > 0) found->Text = text.data();
  }
  return TRUE;
}

struct BoxSearch {
  const std::wstring* Caption;
  DWORD ProcessId;
  HWND Found = nullptr;
};

BOOL CALLBACK MatchBox(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<BoxSearch*>(param);
  wchar_t className[16] = {};
  GetClassNameW(window, className, 16);
  if (lstrcmpW(className, L"#32770") != 0 || !IsWindowVisible(window)) return TRUE;
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  // A process id of 0 accepts a box from any process.
  if (search->ProcessId && owner != search->ProcessId) return TRUE;
  const int length = GetWindowTextLengthW(window);
  std::vector<wchar_t> text(static_cast<std::size_t>(length) + 1, L'\0');
  GetWindowTextW(window, text.data(), length + 1);
  if (*search->Caption != text.data()) return TRUE;
  search->Found = window;
  // Returning FALSE stops EnumWindows at the first match, so Found is the first visible box with
  // that caption.
  return FALSE;
}

}  // namespace

HWND FindBox(const std::wstring& caption, DWORD processId) {
  BoxSearch search{&caption, processId};
  EnumWindows(MatchBox, reinterpret_cast<LPARAM>(&search));
  return search.Found;
}

MessageBoxAnswer::MessageBoxAnswer(std::wstring caption, int button, DWORD timeoutMs,
                                   DWORD processId)
    : caption_(std::move(caption)), button_(button), timeoutMs_(timeoutMs),
      processId_(processId) {
  // Started in the body, so every member Watch reads is already set before the thread runs.
  watcher_ = std::thread([this] { Watch(); });
}

MessageBoxAnswer::~MessageBoxAnswer() {
  if (watcher_.joinable()) watcher_.join();
}

SeenBox MessageBoxAnswer::Result() {
  if (watcher_.joinable()) watcher_.join();
  return seen_;
}

void MessageBoxAnswer::Watch() {
  const DWORD start = GetTickCount();
  // Unsigned subtraction keeps the elapsed time right across a tick-count wrap.
  while (GetTickCount() - start < timeoutMs_) {
    if (HWND box = FindBox(caption_, processId_)) {
      Controls controls;
      EnumChildWindows(box, CollectControl, reinterpret_cast<LPARAM>(&controls));
      seen_.Found = true;
      seen_.Text = controls.Text;
      seen_.Icon = controls.Icon;
      // Posted rather than sent, so the watcher returns without waiting for the box's thread to
      // handle the click.
      PostMessageW(box, WM_COMMAND, MAKEWPARAM(button_, BN_CLICKED), 0);
      return;
    }
    Pause(5);
  }
}

HICON SystemIconFor(UINT mbIcon) {
  // Masking drops the button and other flags; a value with no recognised icon bits gives nullptr.
  switch (mbIcon & MB_ICONMASK) {
    case MB_ICONERROR: return LoadIconW(nullptr, IDI_HAND);
    case MB_ICONQUESTION: return LoadIconW(nullptr, IDI_QUESTION);
    case MB_ICONWARNING: return LoadIconW(nullptr, IDI_EXCLAMATION);
    case MB_ICONINFORMATION: return LoadIconW(nullptr, IDI_ASTERISK);
    default: return nullptr;
  }
}

}  // namespace zel::test
