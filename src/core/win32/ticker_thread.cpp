#include "core/win32/ticker_thread.h"

#include <windows.h>

#include "core/ticker.h"
#include "core/win32/system_exit.h"
#include "core/win32/win_app.h"
#include "toolkit/win32/thread.h"

namespace zel {
namespace {

HANDLE stop_event = CreateEventW(nullptr, TRUE, FALSE, nullptr);

class TGt : public TThread {
 public:
  explicit TGt(TApp& app) : app_(app) {}

  DWORD Execute() override {
    TApp& app = app_;
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL);
    EnableShutdownPrivilege(app.IsNT);
    TickerStart(app.Core);
    // Only a table that has been read may be synced: an empty one would
    // read as every event deleted here.
    if (app.Hooks.StartSync) app.Hooks.StartSync(app);
    while (!app.Core.Quitting) {
      TickerPass(app.Core);
      // A quit request ends the wait.
      WaitForSingleObject(stop_event, app.Seam.TickerPassMs());
    }
    ShutDownApp(app);
    return 0;
  }

 private:
  TApp& app_;
};

}  // namespace

void StartTicker(TApp& app) {
  // One ticker lives for the whole run; it is never freed.
  auto* ticker = new TGt(app);
  ticker->Resume();
}

void WakeTicker() { SetEvent(stop_event); }

}  // namespace zel
