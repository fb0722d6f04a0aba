#pragma once
// A designed form on the virtual clock: the controls' fixture (a fresh
// window system, a form on the screen at (100, 100), 400 by 300) with a
// design surface on the form and the standard classes registered, so
// texts read back.

#include "../../controls/ControlTestSupport.h"
#include "apps/designer/design/DesignSurface.h"
#include "apps/designer/design/GrabHandles.h"

#include <memory>
#include <string>
#include <vector>

namespace surface_test {

using namespace platform;
using namespace designer;

class TSurfaceTest : public zelmar_test::TControlTest {
protected:
  void SetUp() override;
  void TearDown() override;

  // A press and release at a client point of the form, with keys held.
  void ClickForm(int X, int Y, bool Shift = false);
  void Press(UINT Key, bool Ctrl = false, bool Shift = false);
  // Names of the selection, in order.
  std::vector<std::string> Selected() const;
  TControl* Control(const std::string& Name) const;

  std::unique_ptr<TDesignSurface> Surface;
  int SelectionChanges = 0;
  int Modifications = 0;
  std::vector<std::string> StatusLines;
};

} // namespace surface_test
