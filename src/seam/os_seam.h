// The operating system's services as the portable code reaches them: clock,
// files, attributes, folder searches, the system's folders and code pages,
// a hidden batch, the default beep, message boxes and the request to end the
// Windows session. The Windows program implements it over Win32; the
// companion tool and the tests over POSIX. Paths are UTF-8 throughout.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

// Local date and time to the minute (and second, for the ticker).
struct LocalTime {
  int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
};

// Window handle of the window side, opaque to the portable code (0 = none).
using WindowRef = std::uintptr_t;

// Message box flags and answers: the values Win32 uses, so the Windows side
// can pass them straight through.
enum : unsigned {
  kMbOk = 0x0,
  kMbYesNo = 0x4,
  kMbIconError = 0x10,
  kMbIconQuestion = 0x20,
  kMbIconWarning = 0x30,
  kMbIconExclamation = 0x30,
  kMbIconInformation = 0x40,
};
enum : int { kIdOk = 1, kIdCancel = 2, kIdYes = 6, kIdNo = 7 };

// File attributes as Win32 numbers them.
enum : std::uint32_t {
  kAttrReadOnly = 0x01,
  kAttrHidden = 0x02,
  kAttrSystem = 0x04,
  kAttrVolume = 0x08,
  kAttrDirectory = 0x10,
  kAttrArchive = 0x20,
  kAttrNormal = 0x80,
};

// How the session ends, as ExitWindowsEx numbers it.
enum : unsigned { kExitShutdown = 0x1, kExitReboot = 0x2, kExitPowerOff = 0x8 };

// One entry found by a folder search.
struct SearchEntry {
  std::string Name;
  std::uint64_t Size = 0;
  std::uint32_t Attributes = 0;
  std::int32_t DosTime = -1;  // DOS date (high 16 bits) and time (low 16 bits)
};

class OsSeam {
 public:
  virtual ~OsSeam() = default;

  virtual LocalTime Now() = 0;

  // --- files ---
  // fopen on a UTF-8 path.
  virtual std::FILE* OpenStream(const std::string& path, const char* mode) = 0;
  // Flushes the finished temporary file to disk and puts it in place of
  // target in one step. 0 on success, else a system error code.
  virtual int CommitFile(const std::string& temp, const std::string& target) = 0;
  virtual int RemoveFile(const std::string& path) = 0;
  // 0 on success, else the system error code.
  virtual int SetAttributes(const std::string& path, std::uint32_t attributes) = 0;
  // Last-write stamp as a DOS date and time; -1 when nothing or a folder.
  virtual std::int32_t FileStamp(const std::string& path) = 0;
  virtual bool MakeFolder(const std::string& path) = 0;
  // Entries of a folder matching a mask ("*.wav"), skipping hidden, system,
  // volume and directory entries unless their attribute is in `attributes`.
  virtual std::vector<SearchEntry> FindFiles(const std::string& folderAndMask,
                                             std::uint32_t attributes) = 0;
  // The 8.3 form of a path, or the path itself where the system has none.
  virtual std::string ShortPathName(const std::string& path) = 0;

  // --- the system's folders ---
  // The running program file's full path.
  virtual std::string ProgramFile() = 0;
  // The Windows folder, the user's application-data folder and the user's
  // temporary folder, each without a final separator; empty where the system
  // has none.
  virtual std::string WindowsFolder() = 0;
  virtual std::string AppDataFolder() = 0;
  virtual std::string TempFolder() = 0;
  virtual bool FolderExists(const std::string& path) = 0;
  // Whether a new file may be created in the folder (tried, then removed).
  virtual bool FolderWritable(const std::string& path) = 0;

  // --- code pages ---
  // The system's OEM and ANSI code pages; 0 where there are none.
  virtual int OemCodePage() = 0;
  virtual int AnsiCodePage() = 0;
  // Text of a code page the portable tables lack (the double-byte pages),
  // converted by the system; nullopt where it cannot.
  virtual std::optional<std::u16string> DecodeCodePage(int page, std::string_view bytes) = 0;
  virtual std::optional<std::string> EncodeCodePage(int page, std::u16string_view text) = 0;

  // --- processes and the session ---
  // Starts a batch file in a hidden window, in the given working folder;
  // 0 on success, else an error code.
  virtual int StartHiddenBatch(const std::string& path, const std::string& workingFolder) = 0;
  // Asks the system to end the session (kExitReboot, or kExitShutdown with
  // kExitPowerOff when asked); false when it refuses. Never forces programs
  // to close.
  virtual bool RequestSystemExit(unsigned how) = 0;
  // The system's default beep.
  virtual void DefaultBeep() = 0;
  // Hands a web or mail address (UTF-8, "http://...", "mailto:...") to the
  // shell's handler for it; its answer is not waited for.
  virtual void OpenAddress(WindowRef owner, const std::string& address) = 0;

  // --- message boxes ---
  // Shows a message box (texts in the edition's code page); the answer.
  virtual int ShowMessage(WindowRef owner, const std::string& text, const std::string& caption,
                          unsigned flags) = 0;
  // The owner of the program's own reports: the main window (0 when none).
  virtual WindowRef MainWindow() = 0;
  // A box the ticker wants shown: the program's main thread shows it and
  // the ticker does not wait, so a box left open never stops the scans.
  virtual void ShowBoxFromTicker(const std::string& text, const std::string& caption,
                                 unsigned flags) {
    ShowMessage(MainWindow(), text, caption, flags);
  }
};

}  // namespace zel
