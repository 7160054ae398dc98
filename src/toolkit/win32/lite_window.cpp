/*
 * Routes window and dialog messages to C++ objects. A process-wide map ties each window to its
 * TLiteFrame, and a per-thread slot lets a window that is being created find its object on its
 * first message. Dispatch offers each message first to a control wrapper, then to a bound handler,
 * and last to DefaultHandler. TLiteWindow adds its own window class, creation, the subclassing of
 * an existing window and the matching teardown.
 */
#include "toolkit/win32/lite_window.h"

#include <algorithm>
#include <cassert>

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "toolkit/win32/control.h"
#include "toolkit/win32/handle_map.h"

namespace zel {
namespace {

// The object of each window of the toolkit.
THandleMap<TLiteFrame>& Objects() {
  // The map is built on first use and kept for the life of the process.
  static THandleMap<TLiteFrame> objects;
  return objects;
}

// The object whose window is being created on this thread. Creation and
// dialogs run on the thread that owns the window, so one slot per thread is
// enough.
thread_local TLiteFrame* next_object = nullptr;

// "MyMain" for an object of class zel::MyMain.
std::wstring PlainClassName(const std::type_info& type) {
  int status = 0;
  // The Itanium C++ ABI demangler turns the compiler's type name into readable text; if it fails,
  // the raw name is kept.
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  const std::size_t colons = name.rfind("::");
  // Only the part after the last scope operator is kept.
  if (colons != std::string::npos) name = name.substr(colons + 2);
  return std::wstring(name.begin(), name.end());
}

}  // namespace

TKeyData DecodeKeyData(WPARAM wParam, LPARAM lParam) {
  // The bits of a key message are: 0-15 the repeat count, 16-23 the scan code, 24 the extended-key
  // flag, and 30 the previous key state. For example, 0x001C0001 gives repeat 1, scan code 0x1C,
  // not extended.
  const auto bits = static_cast<std::uint32_t>(lParam);
  TKeyData key;
  key.CharCode = static_cast<std::uint32_t>(wParam);
  key.RepeatCount = static_cast<std::uint16_t>(bits & 0xFFFF);
  key.ScanCode = static_cast<std::uint8_t>((bits >> 16) & 0xFF);
  key.Extended = (bits & (1u << 24)) != 0;
  key.PrevState = (bits & (1u << 30)) != 0;
  return key;
}

TCommandArgs DecodeCommand(WPARAM wParam, LPARAM lParam) {
  return {LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)};
}

TNotifyArgs DecodeNotify(LPARAM lParam) {
  auto* header = reinterpret_cast<NMHDR*>(lParam);
  // A null header yields an empty record, so no read is made through a null pointer.
  if (!header) return {};
  return {header, static_cast<int>(header->code), header->hwndFrom};
}

TSizeArgs DecodeSize(WPARAM wParam, LPARAM lParam) {
  return {static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam)};
}

namespace {

// Gives a control's own notification to the control's wrapper; true when
// the wrapper took it.
bool OfferToControl(TMessage& message) {
  // A command with no control handle comes from a menu or accelerator, so it is left to the
  // frame's own handlers.
  if (message.Msg == WM_COMMAND && message.LParam != 0) {
    const TCommandArgs command = DecodeCommand(message.WParam, message.LParam);
    TControl* control = TControl::Of(command.Control);
    return control && control->OnCommand(command);
  }
  if (message.Msg == WM_NOTIFY && message.LParam != 0) {
    const TNotifyArgs notify = DecodeNotify(message.LParam);
    TControl* control = TControl::Of(notify.Control);
    LRESULT result = 0;
    if (!control || !control->OnNotify(notify, result)) return false;
    message.Result = result;
    return true;
  }
  return false;
}

}  // namespace

// ---------------------------------------------------------------- TLiteFrame

TLiteFrame::~TLiteFrame() { Detach(); }

void TLiteFrame::DefaultHandler(TMessage&) {}

void TLiteFrame::BindFunction(UINT msg, std::function<void(TMessage&)> handler) {
  // Handlers are keyed on the low word of the message number.
  const WORD number = LOWORD(msg);
  // A sealed message cannot be bound again; debug builds stop here, and other builds ignore the
  // call.
  if (std::find(sealed_.begin(), sealed_.end(), number) != sealed_.end()) {
    assert(!"a sealed message is bound again");
    return;
  }
  // Binding the same message again replaces its handler, so each message has at most one handler.
  for (auto& [bound, function] : handlers_) {
    if (bound == number) {
      function = std::move(handler);
      return;
    }
  }
  handlers_.emplace_back(number, std::move(handler));
}

void TLiteFrame::Dispatch(TMessage& message) {
  // Control wrappers come first, so a control's own WM_COMMAND or WM_NOTIFY never reaches a bound
  // handler once a wrapper has taken it.
  if (OfferToControl(message)) return;
  const WORD number = LOWORD(message.Msg);
  for (auto& [bound, function] : handlers_) {
    if (bound == number) {
      function(message);
      return;
    }
  }
  DefaultHandler(message);
}

void TLiteFrame::Destroy() {
  // Works only for objects made with new: the object deletes itself after releasing its window.
  Release();
  delete this;
}

void TLiteFrame::BindNextWindow() { next_object = this; }
void TLiteFrame::ForgetNextWindow() { next_object = nullptr; }

void TLiteFrame::Attach(HWND window) {
  // An existing handle is kept, but the map entry is still added for the new window.
  if (!Handle) Handle = window;
  Objects().Set(window, this);
  attached_ = true;
}

void TLiteFrame::Detach() {
  if (attached_ && Handle) Objects().Erase(Handle, this);
  attached_ = false;
}

TLiteFrame* TLiteFrame::ObjectOf(HWND window) { return Objects().Get(window); }

TLiteFrame* TLiteFrame::FindObject(HWND window, UINT msg) {
  TLiteFrame* object = Objects().Get(window);
  // A window not yet in the map takes the object waiting on this thread, and only once.
  // WM_NCDESTROY never takes it, so a dying unknown window cannot claim the object.
  if (!object && next_object && msg != WM_NCDESTROY) {
    object = next_object;
    next_object = nullptr;
    object->Attach(window);
  }
  return object;
}

LRESULT TLiteFrame::Route(TLiteFrame* object, HWND window, UINT msg, WPARAM wParam,
                          LPARAM lParam) {
  TMessage message{msg, wParam, lParam, 0};
  object->WndProc(message);
  // The handler may have destroyed the object: from here on only the
  // window handle and the local record are used.
  if (msg == WM_NCDESTROY && Objects().Get(window) == object) {
    Objects().Erase(window, object);
    object->attached_ = false;
  }
  return message.Result;
}

LRESULT CALLBACK TLiteFrame::StdWndProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  TLiteFrame* object = FindObject(window, msg);
  if (!object) return DefWindowProcW(window, msg, wParam, lParam);
  return Route(object, window, msg, wParam, lParam);
}

INT_PTR CALLBACK TLiteFrame::StdDlgProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  TLiteFrame* object = FindObject(window, msg);
  // FALSE lets the dialog manager handle the messages of a dialog that has no object.
  if (!object) return FALSE;
  return Route(object, window, msg, wParam, lParam);
}

// --------------------------------------------------------------- TLiteWindow

TLiteWindow::~TLiteWindow() { TLiteWindow::Release(); }

void TLiteWindow::CreateParams() {
  Left = Top = Width = Height = CW_USEDEFAULT;
  Caption = L"Source Window";
  Style = WS_VISIBLE | WS_OVERLAPPEDWINDOW;
  ExStyle = 0;
  Menu = nullptr;
  CreateParam = nullptr;
  // The object's address makes the class name unique to each object, as in "MyMain:1234567".
  ClassNameText = PlainClassName(typeid(*this)) + L":" +
                  std::to_wstring(reinterpret_cast<std::intptr_t>(this));
  WndClass = WNDCLASSEXW{};
  WndClass.cbSize = sizeof(WNDCLASSEXW);
  WndClass.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
  WndClass.lpfnWndProc = StdWndProc;
  WndClass.hInstance = GetModuleHandleW(nullptr);
  WndClass.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
  WndClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  // A system colour index plus one is the Win32 convention for a system-colour brush.
  WndClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  WndClass.lpszClassName = ClassNameText.c_str();
}

void TLiteWindow::Create(HWND parent) {
  TLiteFrame::Create(parent);
  CreateParams();
  ATOM atom = 0;
  // Registration is tried up to 1000 times; if every attempt fails, a message box is shown and the
  // process ends.
  for (int attempt = 0; attempt < 1000 && !atom; ++attempt) atom = RegisterClassExW(&WndClass);
  if (!atom) {
    MessageBoxW(GetDesktopWindow(), L"Microsoft Windows (c) Error", L"Not System Resources",
                MB_ICONERROR);
    ExitProcess(1);
  }
  registered_ = true;
  // The window handle is known only after CreateWindowExW returns, and CreateControls runs after
  // that, so the controls have a parent window.
  Handle = RunBound([&] {
    return CreateWindowExW(ExStyle, ClassNameText.c_str(), Caption.c_str(), Style, Left, Top,
                           Width, Height, Parent, Menu, WndClass.hInstance, CreateParam);
  });
  CreateControls();
}

void TLiteWindow::CreateFromHandle(HWND window) {
  TLiteFrame::Create(GetParent(window));
  OldWndProc = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC));
  // The object is attached before the window procedure is swapped, so the first message through
  // StdWndProc finds this object.
  Attach(window);
  SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(StdWndProc));
}

void TLiteWindow::DefaultHandler(TMessage& message) {
  // A subclassed window keeps its former behaviour for the messages not handled here.
  message.Result = OldWndProc ? CallWindowProcW(OldWndProc, Handle, message.Msg, message.WParam,
                                                message.LParam)
                              : DefWindowProcW(Handle, message.Msg, message.WParam,
                                               message.LParam);
}

void TLiteWindow::Release() {
  // Detach first: the messages of the destruction below then go to the
  // default procedure, never to an object on its way out.
  const bool windowAlive = IsAttached() && IsWindow(Handle);
  Detach();
  // A subclassed window belongs to someone else, so its procedure is put back and the window is
  // left alive.
  if (OldWndProc) {
    if (windowAlive)
      SetWindowLongPtrW(Handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(OldWndProc));
    OldWndProc = nullptr;
  } else if (windowAlive) {
    DestroyWindow(Handle);
  }
  if (registered_) {
    // This runs after the window is gone, because a class cannot be unregistered while a window of
    // that class exists.
    UnregisterClassW(ClassNameText.c_str(), WndClass.hInstance);
    registered_ = false;
  }
}

HBRUSH TLiteWindow::SetClassBackground(COLORREF colour) {
  // The caller gets the brush and nothing here deletes it; the brush affects only a class
  // registered after this call.
  WndClass.hbrBackground = CreateSolidBrush(colour);
  return WndClass.hbrBackground;
}

void TLiteWindow::SetCaption(const std::wstring& text) {
  Caption = text;
  if (Handle) SetWindowTextW(Handle, Caption.c_str());
}

void TLiteWindow::UpdateBounds() {
  RECT r{};
  // These are screen coordinates that include the frame. The client rectangle below starts at 0,0
  // and leaves the frame out, so an 800 x 600 window, for example, has a smaller client area.
  GetWindowRect(Handle, &r);
  Left = r.left;
  Top = r.top;
  Width = r.right - r.left;
  Height = r.bottom - r.top;
  GetClientRect(Handle, &r);
  ClientWidth = r.right - r.left;
  ClientHeight = r.bottom - r.top;
}

}  // namespace zel
