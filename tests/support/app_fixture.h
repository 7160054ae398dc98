// An AppCore over a TestSeam, with its data files in a fresh folder.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "core/app_core.h"
#include "events/event_table.h"
#include "events/passes.h"
#include "events/work_file.h"
#include "support/test_seam.h"

namespace zel::test {

class AppFixture {
 public:
  explicit AppFixture(Edition edition = Edition::Russian)
      : app(std::make_unique<AppCore>(edition, os, os)) {
    app->Paths = MakePaths(dir.Path());
    app->Paths.UserDataDir = dir.Path();
    app->Paths.WorkFile = dir.File("vell.rwo");
    app->Paths.ClockFormatFile = dir.File("format_clock_panel.txt");
    SetNow(2005, 3, 7, 9, 5);
  }
  void SetNow(int y, int mo, int d, int h, int mi) {
    os.Clock = {y, mo, d, h, mi, 0};
    TEventRec now = MakeEvent(y, mo, d, h, mi);
    now.Slot = 0;
    app->Store.SetNow(now);
  }
  // Puts an event into its slot (e.Slot).
  TEventRec& Put(TEventRec e, int slot) {
    e.Slot = static_cast<std::uint16_t>(slot);
    Store().Work.Events[slot - 1] = e;
    return Store().Work.Events[slot - 1];
  }
  TEventStore& Store() { return app->Store; }
  Edition Ed() const { return app->Edition; }
  bool SaveWork() { return zel::SaveWork(app->Store, os, app->Paths.WorkFile); }
  // A history line stamped with the current minute.
  void AddLine(std::string_view text) {
    zel::AddHistoryLine(Store(), Ed(), Store().Today().Now, app->TwelveHour(), text);
  }
  // The passes at the current minute.
  void StartupPass() { Pass(zel::StartupPass); }
  void MinuteScan() { Pass(zel::MinuteScan); }
  void MidnightPass() { Pass(zel::MidnightPass); }
  WorkLoad LoadWork() { return zel::LoadWork(app->Store, os, app->Paths.WorkFile); }

  TempDir dir;
  TestSeam os;

 private:
  template <typename Run>
  void Pass(Run run) {
    run(Store(), os, Ed(), Store().Today().Now, app->TwelveHour());
  }

 public:
  std::unique_ptr<AppCore> app;
};

}  // namespace zel::test
