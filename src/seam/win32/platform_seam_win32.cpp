// Win32 side of the seam, on the W API: UTF-8 paths become UTF-16 here.
#include <windows.h>
#include <shellapi.h>

#include <cstdio>

#include "seam/platform_seam.h"
#include "seam/win32/wide_path.h"

namespace zel {
namespace {

// DOS stamps are local time, so the UTC stamp is converted first. The result is -1 when either
// conversion fails, such as for a year outside what a DOS date can hold.
std::int32_t DosStampOf(const FILETIME& utc) {
  FILETIME local;
  WORD date = 0, time = 0;
  if (!FileTimeToLocalFileTime(&utc, &local) || !FileTimeToDosDateTime(&local, &date, &time))
    return -1;
  return static_cast<std::int32_t>((static_cast<std::uint32_t>(date) << 16) | time);
}

}  // namespace

LocalTime PlatformSeam::Now() {
  SYSTEMTIME st;
  GetLocalTime(&st);
  return {st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond};
}

std::FILE* PlatformSeam::OpenStream(const std::string& path, const char* mode) {
  std::wstring wmode;
  // The mode is plain ASCII such as "rb", so each char widens unchanged.
  for (const char* m = mode; *m; ++m) wmode.push_back(static_cast<wchar_t>(*m));
  return _wfopen(WideFromUtf8(path).c_str(), wmode.c_str());
}

int PlatformSeam::CommitFile(const std::string& temp, const std::string& target) {
  const std::wstring wtemp = WideFromUtf8(temp);
  // OPEN_EXISTING with no sharing means the flush fails if the temporary file is gone or still
  // open elsewhere.
  HANDLE h = CreateFileW(wtemp.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return static_cast<int>(GetLastError());
  BOOL flushed = FlushFileBuffers(h);
  DWORD err = flushed ? 0 : GetLastError();
  CloseHandle(h);
  if (!flushed) return static_cast<int>(err);
  // A reader that holds the target open for a moment (a backup tool, a
  // virus scanner, a test) refuses the replace; it is waited out for up to
  // two seconds rather than reported as a failed save.
  const std::wstring wtarget = WideFromUtf8(target);
  // Makes up to 41 tries with 50 ms between them. Attempt 40 returns its error, so the waits total
  // 40 × 50 = 2000 ms.
  for (int attempt = 0;; ++attempt) {
    // MOVEFILE_WRITE_THROUGH returns only once the move is on disk, and MOVEFILE_REPLACE_EXISTING
    // lets the new file take the old one's name.
    if (MoveFileExW(wtemp.c_str(), wtarget.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
      return 0;
    err = GetLastError();
    const bool held = err == ERROR_SHARING_VIOLATION || err == ERROR_ACCESS_DENIED ||
                      err == ERROR_LOCK_VIOLATION;
    // Any other error, such as a missing folder, returns at once.
    if (!held || attempt == 40) return static_cast<int>(err);
    Sleep(50);
  }
}

int PlatformSeam::RemoveFile(const std::string& path) {
  return DeleteFileW(WideFromUtf8(path).c_str()) ? 0 : static_cast<int>(GetLastError());
}

int PlatformSeam::SetAttributes(const std::string& path, std::uint32_t attributes) {
  // The kAttr values are Win32's own, so attributes pass straight through.
  return SetFileAttributesW(WideFromUtf8(path).c_str(), attributes) ? 0
                                                            : static_cast<int>(GetLastError());
}

std::int32_t PlatformSeam::FileStamp(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(WideFromUtf8(path).c_str(), GetFileExInfoStandard, &data)) return -1;
  // A folder answers -1, like a missing path.
  if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return -1;
  return DosStampOf(data.ftLastWriteTime);
}

bool PlatformSeam::MakeFolder(const std::string& path) {
  return CreateDirectoryW(WideFromUtf8(path).c_str(), nullptr) != 0;
}

std::vector<SearchEntry> PlatformSeam::FindFiles(const std::string& folderAndMask,
                                                 std::uint32_t attributes) {
  std::vector<SearchEntry> found;
  WIN32_FIND_DATAW fd;
  HANDLE h = FindFirstFileW(WideFromUtf8(folderAndMask).c_str(), &fd);
  if (h == INVALID_HANDLE_VALUE) return found;
  const DWORD special = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | 0x08 /* volume */ |
                        FILE_ATTRIBUTE_DIRECTORY;
  do {
    // The special-attribute test comes first, so "." and "..", being folders, are dropped there
    // unless folders are asked for. Attributes keeps every bit Win32 reports, including bits
    // beyond the kAttr list.
    if ((fd.dwFileAttributes & special & ~attributes) != 0) continue;
    std::string name = Utf8FromWide(fd.cFileName);
    if (name == "." || name == "..") continue;
    found.push_back({name,
                     (static_cast<std::uint64_t>(fd.nFileSizeHigh) << 32) | fd.nFileSizeLow,
                     fd.dwFileAttributes, DosStampOf(fd.ftLastWriteTime)});
  } while (FindNextFileW(h, &fd));
  FindClose(h);
  return found;
}

std::string PlatformSeam::ShortPathName(const std::string& path) {
  const std::wstring w = WideFromUtf8(path);
  wchar_t buf[MAX_PATH * 2];
  // GetShortPathNameW returns the size it needs when the buffer is too small and 0 when it fails,
  // such as for a missing path. Both cases give back the path unchanged.
  DWORD n = GetShortPathNameW(w.c_str(), buf, MAX_PATH * 2);
  if (n == 0 || n >= MAX_PATH * 2) return path;
  return Utf8FromWide(buf);
}

}  // namespace zel

namespace zel {
namespace {

std::string WithoutFinalBackslash(std::string s) {
  while (s.size() > 3 && (s.back() == '\\' || s.back() == '/')) s.pop_back();
  return s;
}

std::string EnvVar(const wchar_t* name) {
  wchar_t buf[32768];
  // 32768 characters hold the largest environment value. On success n excludes the NUL, and a
  // larger n is the size the value would need.
  DWORD n = GetEnvironmentVariableW(name, buf, 32768);
  if (n == 0 || n >= 32768) return std::string();
  return Utf8FromWide(buf);
}

}  // namespace

std::string PlatformSeam::ProgramFile() {
  std::wstring buf(32768, L'\0');
  DWORD n = GetModuleFileNameW(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
  // n equal to the buffer size means the name was cut short.
  if (n == 0 || n >= buf.size()) return std::string();
  buf.resize(n);
  return Utf8FromWide(buf.c_str());
}

std::string PlatformSeam::WindowsFolder() {
  wchar_t buf[MAX_PATH + 1];
  UINT n = GetWindowsDirectoryW(buf, MAX_PATH + 1);
  // An n above MAX_PATH is the size the folder name would need.
  if (n == 0 || n > MAX_PATH) return std::string();
  return WithoutFinalBackslash(Utf8FromWide(buf));
}

std::string PlatformSeam::AppDataFolder() { return WithoutFinalBackslash(EnvVar(L"APPDATA")); }

std::string PlatformSeam::TempFolder() {
  wchar_t buf[MAX_PATH + 2];
  // GetTempPathW ends its path in a backslash, which WithoutFinalBackslash then removes.
  DWORD n = GetTempPathW(MAX_PATH + 2, buf);
  if (n == 0 || n > MAX_PATH + 1) return std::string();
  return WithoutFinalBackslash(Utf8FromWide(buf));
}

bool PlatformSeam::FolderExists(const std::string& path) {
  DWORD a = GetFileAttributesW(WideFromUtf8(path).c_str());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

bool PlatformSeam::FolderWritable(const std::string& path) {
  std::string probe = path;
  if (!probe.empty() && probe.back() != '\\' && probe.back() != '/') probe += '\\';
  probe += ".zelmora-probe-" + std::to_string(GetCurrentProcessId());
  // CREATE_NEW fails on an existing file rather than touching it. FILE_FLAG_DELETE_ON_CLOSE
  // removes the probe at CloseHandle, so no separate delete is needed.
  HANDLE h = CreateFileW(WideFromUtf8(probe).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                         FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  CloseHandle(h);
  return true;
}

int PlatformSeam::OemCodePage() { return static_cast<int>(GetOEMCP()); }
int PlatformSeam::AnsiCodePage() { return static_cast<int>(GetACP()); }

std::optional<std::u16string> PlatformSeam::DecodeCodePage(int page, std::string_view bytes) {
  // Empty input returns an empty text at once, since the conversion call does not take a length of
  // zero.
  if (bytes.empty()) return std::u16string();
  const int size = static_cast<int>(bytes.size());
  // Works in two passes: the first call, with no buffer, returns the wide length, and the second
  // fills a buffer of exactly that size. With flags 0, invalid bytes are not reported as errors.
  const int n = MultiByteToWideChar(static_cast<UINT>(page), 0, bytes.data(), size, nullptr, 0);
  if (n <= 0) return std::nullopt;
  std::wstring wide(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(static_cast<UINT>(page), 0, bytes.data(), size, wide.data(), n);
  // wchar_t is 16 bits on Windows, so each unit copies over unchanged.
  return std::u16string(wide.begin(), wide.end());
}

std::optional<std::string> PlatformSeam::EncodeCodePage(int page, std::u16string_view text) {
  if (text.empty()) return std::string();
  const std::wstring wide(text.begin(), text.end());
  const int size = static_cast<int>(wide.size());
  // Characters the page lacks become its default character, '?'.
  const int n = WideCharToMultiByte(static_cast<UINT>(page), 0, wide.data(), size, nullptr, 0,
                                    nullptr, nullptr);
  if (n <= 0) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(static_cast<UINT>(page), 0, wide.data(), size, bytes.data(), n, nullptr,
                      nullptr);
  return bytes;
}

// how goes to ExitWindowsEx as its flags, with no reason code.
bool PlatformSeam::RequestSystemExit(unsigned how) { return ExitWindowsEx(how, 0) != 0; }

int PlatformSeam::StartHiddenBatch(const std::string& path, const std::string& workingFolder) {
  std::string shell = EnvVar(L"ComSpec");
  // Without ComSpec, the shell is found by name. A batch "C:\a b\x.bat" runs as "cmd.exe" /d
  // /v:off /c ""C:\a b\x.bat"", and cmd's stripping of the outer quotes leaves "C:\a b\x.bat".
  if (shell.empty()) shell = "cmd.exe";
  // No AutoRun commands and no delayed expansion, so that ! and ^ in the
  // batch's quoted paths stay literal; cmd strips the outer pair of quotes.
  std::wstring line =
      L"\"" + WideFromUtf8(shell) + L"\" /d /v:off /c \"\"" + WideFromUtf8(path) + L"\"\"";
  STARTUPINFOW si{};
  si.cb = sizeof si;
  // STARTF_USESHOWWINDOW makes wShowWindow count, and CREATE_NO_WINDOW below keeps a console from
  // appearing.
  si.dwFlags = STARTF_USESHOWWINDOW;
  si.wShowWindow = SW_HIDE;
  PROCESS_INFORMATION pi{};
  // The batch must not hold the folders it deletes as its working folder.
  const std::wstring folder = WideFromUtf8(workingFolder);
  // CreateProcessW may write into its command line, so line.data() passes a writable buffer. An
  // empty working folder makes the batch inherit the caller's.
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                      folder.empty() ? nullptr : folder.c_str(), &si, &pi))
    return static_cast<int>(GetLastError());
  // Both handles are closed at once: the batch runs on its own, and its exit code is never read.
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  return 0;
}

// MessageBeep(0) plays the system's default sound.
void PlatformSeam::DefaultBeep() { MessageBeep(0); }

void PlatformSeam::OpenAddress(WindowRef owner, const std::string& address) {
  // A null verb runs the address's default shell action, and the result is not checked.
  ShellExecuteW(reinterpret_cast<HWND>(owner), nullptr, WideFromUtf8(address).c_str(), nullptr,
                nullptr, SW_SHOWNORMAL);
}

}  // namespace zel
