// The event editor's and the event dialog's times under Wine
// (scripts/bench-editor): from the bar's command to the editor's first
// paint, and a switch of its list to "Today" and back to "All" (filled and
// painted), on an empty table and on a full one of 1000 events; from the
// bar's command to the dialog's first paint; beside an empty program's
// start to its first paint. The clock is the one run_program_tests.sh fakes.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/win32/app_messages.h"
#include "driver.h"
#include "editor/editor_commands.h"
#include "support/full_table.h"
#include "support/wine_paths.h"
#include "support/pause.h"

using namespace zel;
using namespace zel::test;

namespace {

double Now() {
  LARGE_INTEGER f, t;
  QueryPerformanceFrequency(&f);
  QueryPerformanceCounter(&t);
  return double(t.QuadPart) / double(f.QuadPart);
}

// Waits without the 20 ms steps of WaitFor: the times are a few ms.
HWND PollWindow(Program& program, const wchar_t* prefix) {
  const double start = Now();
  HWND found = nullptr;
  while (!(found = program.FindWindowOf(prefix)) || !IsWindowVisible(found)) {
    if (Now() - start > 15) return nullptr;
    SwitchToThread();
  }
  return found;
}

// Every paint the window and its children still owe, done now; returns
// when they are (the thread that owns them paints while this waits).
void PaintNow(HWND window) {
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  SendMessageW(window, WM_NULL, 0, 0);
}

struct Figure {
  std::vector<double> times;
  void Add(double s) { times.push_back(s); }
};

void Print(const char* label, Figure f) {
  std::sort(f.times.begin(), f.times.end());
  if (f.times.empty()) return;
  std::printf("%-46s best %7.1f ms, median %7.1f ms (%zu runs)\n", label, f.times.front() * 1000,
              f.times[f.times.size() / 2] * 1000, f.times.size());
  std::fflush(stdout);
}

// The empty program from its start to its window shown and painted.
void MeasureEmptyProgram() {
  const std::wstring dir = FreshInstall(Ed::Ru);
  const std::string source = WindowsPath(ZEL_EMPTY_WINDOW);
  CopyFileW(W(source.c_str()).c_str(), (dir + L"empty_window.exe").c_str(), FALSE);
  Figure f;
  for (int i = 0; i < 5; ++i) {
    const double start = Now();
    Program program(dir, L"", L"empty_window.exe");
    HWND window = PollWindow(program, L"MyMain:");
    if (!window) return;
    PaintNow(window);
    f.Add(Now() - start);
  }
  Print("empty program: start to first paint", f);
}

// `exe`: another build's Vell32.exe put in the install folder, or nullptr.
void MeasureEditor(const char* table, const TWorkRecord& work, const wchar_t* exe = nullptr) {
  DeleteFileW(SysTuningPath().c_str());
  const std::wstring dir = FreshInstall(Ed::Ru);
  if (exe) CopyFileW(exe, (dir + L"Vell32.exe").c_str(), FALSE);
  WriteWork(dir, work);
  Program program(dir);
  HWND bar = program.WaitWindow(L"MyMain:");
  if (!bar) return;
  Figure open, ready, todayFilled, today, allFilled, all;
  HWND editor = nullptr, list = nullptr;
  const int opens = 15, switches = 30;
  for (int i = 0; i < opens; ++i) {
    const double start = Now();
    PostMessageW(bar, WM_COMMAND, kCmdEditorAll, 0);
    editor = PollWindow(program, L"MyEvEdit:");
    if (!editor) return;
    // Answered once the command has filled the window, then its paints.
    SendMessageW(editor, WM_NULL, 0, 0);
    ready.Add(Now() - start);
    PaintNow(editor);
    open.Add(Now() - start);
    if (i < opens - 1) program.Close(editor);
  }
  list = FindWindowExW(editor, nullptr, L"SysListView32", nullptr);
  const auto timed = [&](Figure& filled, Figure& painted, int filter) {
    const double start = Now();
    SendMessageW(editor, kMsgEditorReload, static_cast<WPARAM>(filter), 0);
    filled.Add(Now() - start);
    PaintNow(editor);
    painted.Add(Now() - start);
  };
  int todayRows = 0;
  for (int i = 0; i < switches; ++i) {
    timed(todayFilled, today, kFilterToday);
    todayRows = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    timed(allFilled, all, kFilterAll);
  }
  const int allRows = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
  std::printf("editor, %s (%d rows, %d today):\n", table, allRows, todayRows);
  Print("  open: command to filled", ready);
  Print("  open: command to first paint", open);
  Print("  switch to \"Today\": filled", todayFilled);
  Print("  switch to \"Today\": filled and painted", today);
  Print("  switch back to \"All\": filled", allFilled);
  Print("  switch back to \"All\": filled and painted", all);
  program.Exit();
  program.WaitExit();
}

// The event dialog for a new event, from the bar's command to its first
// paint (its history, lists and pictures made).
void MeasureDialog() {
  DeleteFileW(SysTuningPath().c_str());
  const std::wstring dir = FreshInstall(Ed::Ru);
  Program program(dir);
  HWND bar = program.WaitWindow(L"MyMain:");
  if (!bar) return;
  Figure open;
  for (int i = 0; i < 15; ++i) {
    const double start = Now();
    PostMessageW(bar, WM_COMMAND, kCmdAddEvent, 0);
    HWND dialog = PollWindow(program, L"MyAlarmDlg:");
    if (!dialog) return;
    SendMessageW(dialog, WM_NULL, 0, 0);
    PaintNow(dialog);
    open.Add(Now() - start);
    program.Close(dialog);
  }
  std::printf("event dialog:\n");
  Print("  open: command to first paint", open);
  program.Exit();
  program.WaitExit();
}

}  // namespace

// With no arguments: the empty program, then the editor on an empty and on
// a full table. With Windows paths of Vell32.exe builds: each of them in
// turn on the full table, three rounds, to compare them under one load.
// The full table, quiet: the hourly events of the starting minute fire
// (whatever the minute), and must neither sound nor show a window that
// would blink beside the measures.
void Quieten(TWorkRecord& work) {
  for (TEventRec& e : work.Events) {
    e.Action = kActionNone;
    e.ShowMessage = 0;
  }
}

int wmain(int argc, wchar_t** argv) {
  SetClock("2026-06-15 00:00:30");
  // Records of 230 KB: not on the stack.
  auto work = std::make_unique<TWorkRecord>();
  if (argc > 1) {
    *work = FullTable(true);
    Quieten(*work);
    for (int round = 0; round < 3; ++round)
      for (int i = 1; i < argc; ++i) {
        std::printf("%ls\n", argv[i]);
        MeasureEditor("full table", *work, argv[i]);
      }
  } else {
    MeasureEmptyProgram();
    MeasureEditor("empty table", *work);
    *work = FullTable(true);
    Quieten(*work);
    MeasureEditor("full table", *work);
    MeasureDialog();
  }
  DeleteFileW(SysTuningPath().c_str());
  return 0;
}
