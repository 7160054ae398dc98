// The host window of the toolkit tests: a hidden top-level window of its
// own class to put controls on, made fresh for each test and destroyed
// after it.
#pragma once

#include <gtest/gtest.h>

#include "toolkit/win32/lite_window.h"

namespace zel::test {

class HostWindow : public TLiteWindow {
 public:
  void CreateParams() override {
    TLiteWindow::CreateParams();
    Style = WS_OVERLAPPED;
  }
};

// A test with a fresh `host` of class Host (a HostWindow, or one derived
// from it with handlers of its own).
template <class Host = HostWindow>
class HostWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    host = new Host;
    host->Create(nullptr);
  }
  void TearDown() override { host->Destroy(); }
  HWND Parent() const { return host->Handle; }

  Host* host = nullptr;
};

}  // namespace zel::test
