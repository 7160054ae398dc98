// The frame and window classes every window and dialog of the program
// derives from. One object serves one window: the window procedure finds the
// object through a process-local map, and the object being created is bound to
// its window at the first message it receives, so that even the messages sent
// inside CreateWindowEx (WM_GETMINMAXINFO comes before WM_NCCREATE) reach the
// object with Handle set. Dialog procedures are served the same way.
//
// Life cycle: `new MyWin(...)`, then `Create(parent)` (windows that exist at
// most once: OpenSingle, single_window.h); the window ends with `Destroy()`,
// usually from one of its own handlers. After Destroy returns the handler
// must not touch the object (a handler that still needs the default
// procedure calls it before Destroy, or with a saved handle).
//
// Handlers are bound per message: with the raw TMessage (Bind), or with the
// message's arguments decoded (BindCommand, BindNotify, BindSize, BindKey).
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/win32/key_offering.h"

namespace zel {

// What every handler receives; Result is what the window (or dialog)
// procedure answers, 0 unless a handler sets it.
struct TMessage {
  UINT Msg = 0;
  WPARAM WParam = 0;
  LPARAM LParam = 0;
  LRESULT Result = 0;

  // Views of the packed parameters: signed halves of LParam (mouse
  // positions), halves of WParam (WM_COMMAND), the control of WM_COMMAND and
  // the device context of the WM_CTLCOLOR... messages.
  int LParamLo() const { return static_cast<short>(LOWORD(LParam)); }
  int LParamHi() const { return static_cast<short>(HIWORD(LParam)); }
  WORD WParamLo() const { return LOWORD(WParam); }
  WORD WParamHi() const { return HIWORD(WParam); }
  HWND LParamWindow() const { return reinterpret_cast<HWND>(LParam); }
  HDC WParamDc() const { return reinterpret_cast<HDC>(WParam); }
};

// A WM_KEYDOWN or WM_KEYUP taken apart.
struct TKeyData {
  std::uint32_t CharCode = 0;     // virtual key
  std::uint16_t RepeatCount = 0;  // bits 0-15 of LParam
  std::uint8_t ScanCode = 0;      // bits 16-23
  bool Extended = false;          // bit 24
  bool PrevState = false;         // bit 30
};
TKeyData DecodeKeyData(WPARAM wParam, LPARAM lParam);

// Whether the key was held when the input message being handled was made.
// GetKeyState answers a SHORT; the key is held when its high bit is set.
// GetAsyncKeyState would answer for this moment instead: by the time the
// release of D in a quick Ctrl+D is handled, Ctrl may already be up.
inline bool IsKeyHeld(int virtualKey) { return (GetKeyState(virtualKey) & 0x8000) != 0; }

// WM_COMMAND taken apart: the command or control id, the notification code
// (0 for a menu item, 1 for an accelerator) and the control that sent it
// (nullptr for menus, accelerators and hotkey commands).
struct TCommandArgs {
  int Id = 0;
  int Code = 0;
  HWND Control = nullptr;
};
TCommandArgs DecodeCommand(WPARAM wParam, LPARAM lParam);

// WM_NOTIFY taken apart: the header the control sent, its code and sender.
struct TNotifyArgs {
  NMHDR* Header = nullptr;
  int Code = 0;
  HWND Control = nullptr;
};
TNotifyArgs DecodeNotify(LPARAM lParam);

// WM_SIZE taken apart: SIZE_RESTORED, SIZE_MINIMIZED... and the new client size.
struct TSizeArgs {
  UINT Kind = 0;
  int Width = 0;
  int Height = 0;
};
TSizeArgs DecodeSize(WPARAM wParam, LPARAM lParam);

class TControl;

class TLiteFrame {
 public:
  TLiteFrame() = default;
  TLiteFrame(const TLiteFrame&) = delete;
  TLiteFrame& operator=(const TLiteFrame&) = delete;
  virtual ~TLiteFrame();

  // Every message of the object; the default dispatches by message number.
  virtual void WndProc(TMessage& message) { Dispatch(message); }
  // Stores the parent (or owner) window.
  virtual void Create(HWND parent) { Parent = parent; }
  // Messages without a handler: nothing for a frame (a dialog then answers 0).
  virtual void DefaultHandler(TMessage& message);

  // A control's own notification (WM_COMMAND from a control, WM_NOTIFY) to
  // the wrapper object that owns the control, when it takes it; otherwise
  // the handler bound to the low 16 bits of Msg, else DefaultHandler.
  void Dispatch(TMessage& message);
  // Detaches the object from its window and deletes it.
  void Destroy();

  // The object serving a window of the toolkit, or nullptr.
  static TLiteFrame* ObjectOf(HWND window);

  // The window procedure and the dialog procedure of every object.
  static LRESULT CALLBACK StdWndProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
  static INT_PTR CALLBACK StdDlgProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);

  HDC DC = nullptr;  // kept by a handler while it paints; the toolkit never touches it
  HWND Handle = nullptr;
  HWND Parent = nullptr;

 protected:
  // Binds a handler to a message number; binding a number again (as a
  // derived class's constructor does) replaces the earlier handler, except
  // for a sealed one: a base whose bookkeeping hangs on a message seals it,
  // and a later binding of it is ignored (and stops a debug build).
  template <class T>
  void Bind(UINT msg, void (T::*handler)(TMessage&)) {
    BindFunction(msg, [this, handler](TMessage& m) { (static_cast<T*>(this)->*handler)(m); });
  }
  void BindFunction(UINT msg, std::function<void(TMessage&)> handler);
  template <class T>
  void BindSealed(UINT msg, void (T::*handler)(TMessage&)) {
    Bind(msg, handler);
    sealed_.push_back(LOWORD(msg));
  }

  // Handlers that receive their message's arguments decoded. A command or
  // notify handler sees only what no control wrapper took (TControl).
  template <class T>
  void BindCommand(void (T::*handler)(const TCommandArgs&)) {
    BindFunction(WM_COMMAND, [this, handler](TMessage& m) {
      (static_cast<T*>(this)->*handler)(DecodeCommand(m.WParam, m.LParam));
    });
  }
  // The handler's answer is the message's Result.
  template <class T>
  void BindNotify(LRESULT (T::*handler)(const TNotifyArgs&)) {
    BindFunction(WM_NOTIFY, [this, handler](TMessage& m) {
      m.Result = (static_cast<T*>(this)->*handler)(DecodeNotify(m.LParam));
    });
  }
  template <class T>
  void BindSize(void (T::*handler)(const TSizeArgs&)) {
    BindFunction(WM_SIZE, [this, handler](TMessage& m) {
      (static_cast<T*>(this)->*handler)(DecodeSize(m.WParam, m.LParam));
    });
  }
  // A key message (WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN...). The answer is
  // the message's Result: the main loop offers every key to the top-level
  // window first, and an answer of 1 keeps the key from the focused control.
  // A key the offer already gave this window goes to the default handling.
  template <class T>
  void BindKey(UINT msg, LRESULT (T::*handler)(const TKeyData&)) {
    BindFunction(msg, [this, handler](TMessage& m) {
      if (KeyAlreadyOffered(Handle, m.Msg, m.WParam, m.LParam)) return DefaultHandler(m);
      m.Result = (static_cast<T*>(this)->*handler)(DecodeKeyData(m.WParam, m.LParam));
    });
  }

  // The next window that reaches StdWndProc or StdDlgProc without an object
  // becomes this object's window; call right before CreateWindowEx or the
  // dialog functions.
  void BindNextWindow();
  static void ForgetNextWindow();
  // Runs `call` (CreateWindowEx or a dialog function) with this object bound
  // to the first window it makes, and releases the binding afterwards
  // whatever happened: a call that fails before its first message must not
  // leave the object bound to the next window anybody creates.
  template <class Call>
  auto RunBound(Call&& call) {
    struct Forget {
      ~Forget() { ForgetNextWindow(); }
    } forget;
    BindNextWindow();
    return call();
  }
  void Attach(HWND window);
  void Detach();
  // The window still routes to this object (false after its WM_NCDESTROY).
  bool IsAttached() const { return attached_; }
  // Undoes what the object did to its window; safe to call twice.
  virtual void Release() { Detach(); }

 private:
  static TLiteFrame* FindObject(HWND window, UINT msg);
  static LRESULT Route(TLiteFrame* object, HWND window, UINT msg, WPARAM wParam, LPARAM lParam);

  std::vector<std::pair<WORD, std::function<void(TMessage&)>>> handlers_;
  std::vector<WORD> sealed_;
  bool attached_ = false;
};

class TLiteWindow : public TLiteFrame {
 public:
  TLiteWindow() = default;
  ~TLiteWindow() override;

  // Fills the fields below, registers the class and creates the window, then
  // CreateControls.
  void Create(HWND parent) override;
  // Defaults of every field; overrides call this first.
  virtual void CreateParams();
  virtual void CreateControls() {}
  // Attaches the object to an existing window, subclassing it.
  virtual void CreateFromHandle(HWND window);
  // The former window procedure, or DefWindowProc.
  void DefaultHandler(TMessage& message) override;

  void SetCaption(const std::wstring& text);
  void UpdateBounds();
  // For CreateParams: a solid brush of `colour` as the class background.
  // The class owns it: unregistering the class (Release) deletes it, so
  // nobody else may; the handle stays usable while the window lives.
  HBRUSH SetClassBackground(COLORREF colour);

  int Left = 0, Top = 0, Width = 0, Height = 0;
  int ClientWidth = 0, ClientHeight = 0;
  std::wstring Caption;
  DWORD Style = 0;
  DWORD ExStyle = 0;
  HMENU Menu = nullptr;
  void* CreateParam = nullptr;
  WNDCLASSEXW WndClass{};
  WNDPROC OldWndProc = nullptr;
  std::wstring ClassNameText;  // class name, ':', the object's address in decimal

 protected:
  void Release() override;

 private:
  bool registered_ = false;
};

}  // namespace zel
