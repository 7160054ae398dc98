#include "driver.h"

#include <commdlg.h>
#include <shlobj.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "remote_controls.h"
#include "toolkit/codepage.h"
#include "toolkit/win32/win_text.h"
#include "support/message_box_answer.h"
#include "support/wine_paths.h"

namespace zel::test {
namespace {

void CopyTree(const std::wstring& from, const std::wstring& to) {
  CreateDirectoryW(to.c_str(), nullptr);
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((from + L"*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    const std::wstring name = found.cFileName;
    if (name == L"." || name == L"..") continue;
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
      CopyTree(from + name + L"\\", to + name + L"\\");
    else
      CopyFileW((from + name).c_str(), (to + name).c_str(), FALSE);
  } while (FindNextFileW(search, &found));
  FindClose(search);
}

struct Search {
  DWORD Pid;
  const wchar_t* Prefix;
  HWND Found;
};

BOOL CALLBACK MatchWindow(HWND window, LPARAM param) {
  auto* s = reinterpret_cast<Search*>(param);
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  if (pid != s->Pid) return TRUE;
  wchar_t name[256] = {};
  GetClassNameW(window, name, 256);
  if (std::wcsncmp(name, s->Prefix, std::wcslen(s->Prefix)) != 0) return TRUE;
  s->Found = window;
  return FALSE;
}

}  // namespace

std::wstring W(const char* utf8) { return WideFromUtf8(utf8); }

std::wstring FreshInstall(Ed edition) {
  static int counter = 0;
  const std::string source = edition == Ed::Ru ? ZEL_INSTALL_RU : ZEL_INSTALL_EN;
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  // A space in the folder name, so that the quoted autostart value matters.
  // Process numbers come round again from run to run: a folder that exists
  // already is never reused.
  std::wstring dir;
  do {
    dir = std::wstring(temp) + L"zel program " + std::to_wstring(GetCurrentProcessId()) + L"-" +
          std::to_wstring(++counter) + L"\\";
  } while (GetFileAttributesW(dir.c_str()) != INVALID_FILE_ATTRIBUTES);
  CopyTree(WideFromUtf8(WindowsPath(source)) + L"\\", dir);
  return dir;
}

void SetClock(const char* localTime) {
  static const std::string file = [] {
    const char* unix = std::getenv("ZEL_TEST_CLOCK_FILE");
    return unix ? WindowsPath(unix) : std::string();
  }();
  if (file.empty()) return;
  const std::wstring target = WideFromUtf8(file), temp = target + L".new";
  FILE* f = _wfopen(temp.c_str(), L"w");
  std::fprintf(f, "%s\n", localTime);
  std::fclose(f);
  // In one step: the clock reader must never see a half-written file.
  MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING);
}

std::wstring SysTuningPath() {
  wchar_t dir[MAX_PATH];
  GetWindowsDirectoryW(dir, MAX_PATH);
  return std::wstring(dir) + L"\\vellsys.tun";
}

Program::Program(const std::wstring& install, const std::wstring& arguments,
                 const std::wstring& exe)
    : Install(install) {
  std::wstring command = L"\"" + install + exe + L"\"";
  if (!arguments.empty()) command += L" " + arguments;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, install.c_str(),
                 &startup, &Info);
}

Program::~Program() {
  if (Info.hProcess) {
    if (Running()) {
      TerminateProcess(Info.hProcess, 99);
      WaitForSingleObject(Info.hProcess, 5000);
    }
    CloseHandle(Info.hProcess);
    CloseHandle(Info.hThread);
  }
}

int Program::WaitExit(DWORD ms) {
  if (WaitForSingleObject(Info.hProcess, ms) != WAIT_OBJECT_0) return -1;
  DWORD code = 0;
  GetExitCodeProcess(Info.hProcess, &code);
  return static_cast<int>(code);
}

bool Program::Running() { return WaitForSingleObject(Info.hProcess, 0) == WAIT_TIMEOUT; }

HWND Program::FindWindowOf(const wchar_t* prefix) {
  Search s{Info.dwProcessId, prefix, nullptr};
  EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&s));
  return s.Found;
}

HWND Program::WaitWindow(const wchar_t* prefix, DWORD ms) {
  HWND found = nullptr;
  WaitFor([&] { return (found = FindWindowOf(prefix)) != nullptr || !Running(); }, ms);
  return found;
}

bool Program::WaitGone(HWND window, DWORD ms) {
  return WaitFor([&] { return !IsWindow(window); }, ms);
}

bool Program::Close(HWND window, DWORD ms) {
  PostMessageW(window, WM_CLOSE, 0, 0);
  return WaitGone(window, ms);
}

void Program::Exit(bool yes) {
  HWND bar = FindWindowOf(L"MyMain:");
  // A box answered before may still be on its way out: it must not be
  // taken for the question.
  // Only this program's boxes count: another's must not take the answer.
  const DWORD id = Info.dwProcessId;
  WaitFor([id] { return !FindBox(L"Zelmora", id); });
  MessageBoxAnswer answer(L"Zelmora", yes ? IDYES : IDNO, 10000, id);
  PostMessageW(bar, WM_COMMAND, 107, 0);
  answer.Result();
  // The answered box is gone before anything else is asked.
  WaitFor([id] { return !FindBox(L"Zelmora", id); });
}

void WriteFileBytes(const std::wstring& path, const void* data, size_t size) {
  FILE* f = _wfopen(path.c_str(), L"wb");
  std::fwrite(data, 1, size, f);
  std::fclose(f);
}

// Read with leave to replace the file meanwhile, so that reading never
// holds up the program's own saves.
std::string ReadFileBytes(const std::wstring& path) {
  std::string bytes;
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return bytes;
  char buffer[65536];
  for (DWORD n; ReadFile(file, buffer, sizeof buffer, &n, nullptr) && n > 0;) bytes.append(buffer, n);
  CloseHandle(file);
  return bytes;
}

TWorkRecord ReadWork(const std::wstring& install) {
  TWorkRecord work{};
  const std::string bytes = ReadFileBytes(install + L"userdata\\vell.rwo");
  if (bytes.size() == sizeof work) std::memcpy(&work, bytes.data(), sizeof work);
  return work;
}

void WriteWork(const std::wstring& install, const TWorkRecord& work) {
  WriteFileBytes(install + L"userdata\\vell.rwo", &work, sizeof work);
}

std::wstring WindowText(HWND window) {
  wchar_t text[1024] = {};
  SendMessageTimeoutW(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text), SMTO_BLOCK, 5000,
                      nullptr);
  return text;
}

std::wstring ListText(HWND list, int index) {
  wchar_t text[1024] = {};
  const LRESULT n = SendMessageW(list, LB_GETTEXTLEN, index, 0);
  if (n < 0 || n >= 1024) return L"";
  SendMessageW(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(text));
  return text;
}

HWND ChildOfClass(HWND parent, const wchar_t* className, int skip) {
  // By the name each child answers: FindWindowEx finds no class this
  // process has not registered itself (the program's rich-edit field).
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    wchar_t name[64] = {};
    GetClassNameW(child, name, 64);
    if (lstrcmpiW(name, className) == 0 && skip-- == 0) return child;
  }
  return nullptr;
}

bool PutClipboardText(const std::wstring& text) {
  const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
  std::memcpy(GlobalLock(block), text.c_str(), bytes);
  GlobalUnlock(block);
  if (!WaitFor([] { return OpenClipboard(nullptr) != FALSE; }, 5000)) {
    GlobalFree(block);
    return false;
  }
  EmptyClipboard();
  const bool put = SetClipboardData(CF_UNICODETEXT, block) != nullptr;
  if (!put) GlobalFree(block);
  CloseClipboard();
  return put;
}

std::vector<HWND> DialogsOf(DWORD pid) {
  std::vector<HWND> found;
  for (HWND d = nullptr; (d = FindWindowExW(nullptr, d, L"#32770", nullptr)) != nullptr;) {
    DWORD owner = 0;
    GetWindowThreadProcessId(d, &owner);
    if (owner == pid && IsWindowVisible(d)) found.push_back(d);
  }
  return found;
}

HWND FileNameField(HWND dialog) {
  HWND field = GetDlgItem(dialog, 0x47c);  // cmb13
  return field ? field : GetDlgItem(dialog, 0x480);  // edt1
}

HWND FileDialogOf(DWORD pid) {
  return DialogOf(pid, [](HWND d) { return FileNameField(d) != nullptr; });
}

std::wstring AnswerFileDialog(DWORD pid, const std::wstring& file) {
  HWND dialog = nullptr;
  if (!WaitFor([&] { return (dialog = FileDialogOf(pid)) != nullptr; }, 10000)) return L"";
  std::wstring folder;
  {
    RemoteBuffer buffer(dialog, MAX_PATH * sizeof(wchar_t));
    DWORD_PTR n = 0;
    SendMessageTimeoutW(dialog, CDM_GETFOLDERPATH, MAX_PATH, buffer.Param(), SMTO_NORMAL, 5000, &n);
    std::vector<wchar_t> chars(MAX_PATH + 1, L'\0');
    if (n > 0) buffer.Read(chars.data(), MAX_PATH * sizeof(wchar_t));
    folder = chars.data();
  }
  SendMessageTimeoutW(FileNameField(dialog), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(file.c_str()),
                      SMTO_NORMAL, 5000, nullptr);
  PostMessageW(dialog, WM_COMMAND, IDOK, 0);
  WaitFor([&] {
    if (HWND ask = DialogOf(pid, [&](HWND d) { return GetWindow(d, GW_OWNER) == dialog; }))
      PostMessageW(ask, WM_COMMAND, IDYES, 0);
    return !IsWindow(dialog);
  });
  return folder;
}

std::wstring DocumentsPath() {
  wchar_t path[MAX_PATH] = {};
  SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, path);
  return path;
}

std::string OpenBoxText() {
  HWND box = FindWindowW(L"#32770", nullptr);
  if (!box) return "no box open";
  std::wstring text = L"box \"" + WindowText(box) + L"\":";
  for (HWND c = nullptr; (c = FindWindowExW(box, c, L"Static", nullptr)) != nullptr;)
    text += L" " + WindowText(c);
  return Utf16ToUtf8(std::u16string(text.begin(), text.end()));
}

GUITHREADINFO ThreadInfo(HWND windowOfTheThread) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  GetGUIThreadInfo(GetWindowThreadProcessId(windowOfTheThread, nullptr), &info);
  return info;
}

void PostKey(HWND window, UINT msg, WPARAM key) {
  const bool up = msg == WM_KEYUP || msg == WM_SYSKEYUP;
  const bool alt = msg == WM_SYSKEYDOWN || msg == WM_SYSKEYUP;
  const UINT scan = MapVirtualKeyW(static_cast<UINT>(key), MAPVK_VK_TO_VSC);
  LPARAM bits = 1 | (static_cast<LPARAM>(scan & 0xFF) << 16);
  if (alt) bits |= 1 << 29;
  if (up) bits |= (1 << 30) | (1u << 31);
  PostMessageW(window, msg, key, bits);
}

void PostClick(HWND control, POINT at, WPARAM keys) {
  POINT screen = at;
  ClientToScreen(control, &screen);
  SetCursorPos(screen.x, screen.y);
  const LPARAM where = MAKELPARAM(at.x, at.y);
  PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON | keys, where);
  PostMessageW(control, WM_LBUTTONUP, keys, where);
}

void PostNotify(HWND parent, HWND control, int code) {
  PostMessageW(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code), reinterpret_cast<LPARAM>(control));
}

HWND SettingsPanel(HWND settings, int page) {
  int seen = 0;
  for (HWND child = GetWindow(settings, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    wchar_t name[64] = {};
    GetClassNameW(child, name, 64);
    if (std::wcsncmp(name, L"MyPanel:", 8) == 0 && seen++ == page) return child;
  }
  return nullptr;
}

CtrlState::CtrlState(HWND windowOfTheThread, BYTE state)
    : thread_(GetWindowThreadProcessId(windowOfTheThread, nullptr)) {
  AttachThreadInput(GetCurrentThreadId(), thread_, TRUE);
  Set(state);
}

CtrlState::~CtrlState() {
  Set(0);
  AttachThreadInput(GetCurrentThreadId(), thread_, FALSE);
}

void CtrlState::Set(BYTE state) {
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  for (int key : {VK_CONTROL, VK_LCONTROL}) keys[key] = state;
  SetKeyboardState(keys);
}

std::string RunVellctl(const std::wstring& arguments) {
  const std::wstring out = W(WindowsPath(ZEL_VELLCTL).c_str());
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  const std::wstring file = std::wstring(temp) + L"zel vellctl.txt";
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE output = CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                              CREATE_ALWAYS, 0, nullptr);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = output;
  startup.hStdError = output;
  PROCESS_INFORMATION info{};
  std::wstring command = L"\"" + out + L"\" " + arguments;
  if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                     &startup, &info)) {
    WaitForSingleObject(info.hProcess, 30000);
    CloseHandle(info.hProcess);
    CloseHandle(info.hThread);
  }
  CloseHandle(output);
  return ReadFileBytes(file);
}

HWND WaitChild(HWND parent, const wchar_t* className, int skip) {
  HWND child = nullptr;
  WaitFor([&] { return (child = ChildOfClass(parent, className, skip)) != nullptr; });
  return child;
}

void PressCtrlAlt(WORD key) {
  INPUT keys[6] = {};
  const WORD sequence[6] = {VK_CONTROL, VK_MENU, key, key, VK_MENU, VK_CONTROL};
  for (int i = 0; i < 6; ++i) {
    keys[i].type = INPUT_KEYBOARD;
    keys[i].ki.wVk = sequence[i];
    keys[i].ki.dwFlags = i >= 3 ? KEYEVENTF_KEYUP : 0;
  }
  SendInput(6, keys, sizeof(INPUT));
}

}  // namespace zel::test
