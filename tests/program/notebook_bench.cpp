// The notebook's times under Wine (scripts/bench-notebook), on a full book
// of 1001 people and 1001 organizations: from the bar's command to the
// notebook shown and done with its creation, and a category switch from a
// click on the tree to the list filled with the other kind of record.
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/win32/app_messages.h"
#include "driver.h"
#include "notebook/notebook_commands.h"
#include "remote_controls.h"
#include "support/full_book.h"
#include "support/pause.h"

using namespace zel;
using namespace zel::test;

namespace {

// Seconds from the performance counter as a double; only differences between two calls are used,
// as elapsed time.
double Now() {
  LARGE_INTEGER f, t;
  QueryPerformanceFrequency(&f);
  QueryPerformanceCounter(&t);
  return double(t.QuadPart) / double(f.QuadPart);
}

// The first tree item whose data equals the command, or nullptr when none does, which makes the
// caller give up.
HTREEITEM ItemOf(HWND tree, int command) {
  for (const TreeEntry& e : TreeViewItems(tree))
    if (e.Data == command) return e.Item;
  return nullptr;
}

// Posts a click at the centre of the item's rectangle, as the mouse would.
void Click(HWND tree, HTREEITEM item) {
  const RECT r = TreeViewItemRect(tree, item);
  PostClick(tree, {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
}

// Takes the times by value, so sorting leaves the caller's vector as it was; the median is the
// element at size/2, e.g. index 2 of 5 opens, index 10 of 20 switches.
void Report(const char* what, std::vector<double> times) {
  std::sort(times.begin(), times.end());
  std::printf("notebook: %s: best %.1f ms, median %.1f ms (%zu runs)\n", what, times.front() * 1000,
              times[times.size() / 2] * 1000, times.size());
}

}  // namespace

// Returns 1 when the bar, a tree item or any awaited state fails to come within 15 seconds, 0
// after both reports.
int wmain() {
  SetClock("2026-06-15 10:00:30");
  DeleteFileW(SysTuningPath().c_str());
  const std::wstring dir = FreshInstall(Ed::Ru);
  const std::string people = FullPeopleFile(true), orgs = FullOrgFile(true);
  WriteFileBytes(dir + L"userdata\\peoples.txt", people.data(), people.size());
  WriteFileBytes(dir + L"userdata\\orgnztns.txt", orgs.data(), orgs.size());

  Program program(dir);
  HWND bar = program.WaitWindow(L"MyMain:");
  if (!bar) return 1;
  std::vector<double> opens, switches;
  for (int i = 0; i < 5; ++i) {
    const double start = Now();
    PostMessageW(bar, WM_COMMAND, kCmdNotebook, 0);
    HWND notebook = nullptr;
    // Polls, yielding the processor, until the notebook exists and is visible.
    while (!(notebook = program.FindWindowOf(L"MyNoteBook:")) || !IsWindowVisible(notebook)) {
      if (Now() - start > 15) return 1;
      SwitchToThread();
    }
    SendMessageW(notebook, WM_NULL, 0, 0);  // creation done, the first paint queued
    // Sends any pending paint at once, so the open time includes the first paint.
    UpdateWindow(notebook);
    opens.push_back(Now() - start);
    HWND tree = WaitChild(notebook, WC_TREEVIEWW), list = WaitChild(notebook, WC_LISTVIEWW);
    // Each click switches to the other kind, giving four switches per open and 20 in all.
    for (int command : {kNbAllPeople, kNbAllOrgs, kNbAllPeople, kNbAllOrgs}) {
      HTREEITEM item = ItemOf(tree, command);
      if (!item) return 1;
      const bool orgsWanted = command == kNbAllOrgs;
      const double clicked = Now();
      Click(tree, item);
      // Both categories hold 1001 records, so the count alone would match the old list; the first
      // row's organization flag must also match the kind clicked.
      while (ListViewCount(list) != 1001 ||
             ((ListViewData(list, 0) & kOrgItemFlag) != 0) != orgsWanted) {
        if (Now() - clicked > 15) return 1;
        SwitchToThread();
      }
      switches.push_back(Now() - clicked);
    }
    // Closed, so the next round times a fresh open.
    program.Close(notebook);
  }
  Report("open on 1001 people and 1001 organizations, to the window shown", opens);
  Report("category switch, click to a list of 1001", switches);
  program.Exit();
  program.WaitExit();
  DeleteFileW(SysTuningPath().c_str());
  return 0;
}
