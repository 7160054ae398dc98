// The companion's seams: message boxes go to standard error, and the window
// side has no windows; firings go to a callback.
#pragma once

#include <functional>

#include "seam/platform_seam.h"
#include "seam/window_side.h"
#include "toolkit/edition.h"

namespace zel {

class ConsoleSeam : public PlatformSeam {
 public:
  explicit ConsoleSeam(Edition edition) : edition_(edition) {}

  int ShowMessage(WindowRef owner, const std::string& text, const std::string& caption,
                  unsigned flags) override;
  WindowRef MainWindow() override { return 0; }

 private:
  Edition edition_;
};

class ConsoleWindows : public TQuietWindowSide {
 public:
  std::function<void(int slot, const TEventRec&, FireForm)> OnFire;
  void RunAction(int slot, const TEventRec& e, FireForm form) override {
    if (OnFire) OnFire(slot, e, form);
  }
};

}  // namespace zel
