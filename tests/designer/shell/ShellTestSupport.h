#pragma once
// The designer headless on the virtual clock: the package's palette and
// the standard controls registered as the program registers them, and
// short ways to click and type through the input entry points.

#include "apps/designer/shell/StandardClasses.h"
#include "package/Package.h"
#include "package/Uni.h"
#include "platform/controls/Application.h"
#include "platform/design/Packages.h"
#include "platform/design/PropEdits.h"
#include "platform/window/Clock.h"
#include "platform/window/Input.h"
#include "platform/window/MessageBox.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/WindowSystem.h"

#include <gtest/gtest.h>

#include <string>

namespace shell_test {

using namespace platform;

class ShellTest : public ::testing::Test {
protected:
  void SetUp() override {
    ResetWindowSystem();
    SetVirtualClock(true);
    Application->Initialize();
    Uni::Initialize();
    RegisterPackage(Zelmar::PackageInfo());
    designer::RegisterStandardClasses();
    ClearMessageBoxLog();
  }
  void TearDown() override {
    designer::UnregisterStandardClasses();
    for (const TUnitInfo& Unit : Zelmar::PackageInfo().Units) UnregisterUnit(Unit.Name);
    Uni::Finalize();
    ResetWindowSystem();
    Application->Initialize();
  }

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
  void Chord(UINT Modifier, UINT VirtualKey) {
    InputKey(Modifier, true);
    Key(VirtualKey);
    InputKey(Modifier, false);
    Pump();
  }
  void Type(const std::string& Text) {
    for (char C : Text) InputChar(static_cast<unsigned char>(C));
    Pump();
  }
};

} // namespace shell_test
