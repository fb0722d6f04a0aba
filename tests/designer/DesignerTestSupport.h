#pragma once
// The program's main form, headless on the virtual clock, with short ways
// to click and type at its controls through the input entry points.

#include "apps/designer/MainForm.h"
#include "package/Uni.h"
#include "platform/controls/Application.h"
#include "platform/window/Clock.h"
#include "platform/window/Input.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/WindowPos.h"
#include "platform/window/WindowSystem.h"

#include <gtest/gtest.h>

#include <string>

namespace designer_test {

using namespace platform;
using namespace designer;

class DesignerTest : public ::testing::Test {
protected:
  void SetUp() override {
    ResetWindowSystem();
    SetVirtualClock(true);
    Application->Initialize();
    Uni::Initialize();
    Main = new TMainForm(nullptr);
    Application->SetMainForm(Main);
    Main->Show();
    Pump();
  }
  void TearDown() override {
    delete Main;
    Uni::Finalize();
    ResetWindowSystem();
    Application->Initialize();
  }

  TExampleForm* Example() const { return Main->Example(); }
  void Pump() { Application->ProcessMessages(); }
  // The screen point of a client point of C (its middle by default).
  static TPoint At(TControl* C, int X = -1, int Y = -1) {
    return C->ClientToScreen({X < 0 ? C->GetWidth() / 2 : X, Y < 0 ? C->GetHeight() / 2 : Y});
  }
  void Click(TPoint P) {
    InputMouseButton(VK_LBUTTON, true, P.X, P.Y);
    InputMouseButton(VK_LBUTTON, false, P.X, P.Y);
    Pump();
    // Past the double-click time, so the next click is a click of its own.
    AdvanceClock(1000);
  }
  void Key(UINT VirtualKey) {
    InputKey(VirtualKey, true);
    InputKey(VirtualKey, false);
    Pump();
  }
  void Type(const std::string& Text) {
    for (char C : Text) InputChar(static_cast<unsigned char>(C));
    Pump();
  }
  std::string Status() const { return Example()->Status()->GetCaption(); }

  TMainForm* Main = nullptr;
};

} // namespace designer_test
