// The bar of a form being designed: shown, but a press opens nothing and
// clicks no item; Alt held while dragging (to move freely) opens no bar.
#include "MenuTestSupport.h"

#include "platform/controls/menus/MenuTracker.h"
#include "platform/window/Input.h"
#include "platform/window/VirtualKeys.h"

namespace zelmar_test {
namespace {

TEST_F(TMenuTest, TheBarOfADesignedFormOpensNothingAndClicksNothing) {
  for (const bool Designing : {true, false}) {
    Form->SetDesigning(Designing);
    Click(BarItemCentre(0)); // a command on the bar itself
    Click(BarItemCentre(1)); // a drop-down
    EXPECT_EQ(MenuTracking(), !Designing) << Designing;
    EXPECT_EQ(Clicks.empty(), Designing) << Designing;
    EndMenuTracking();
    Clicks.clear();
    AdvanceClock(1000);
  }
}

TEST_F(TMenuTest, AltHeldThroughTheReleaseOfADragOpensNoBar) {
  const TPoint P = Body->ClientToScreen({20, 20});
  InputMouseButton(VK_LBUTTON, true, P.X, P.Y);
  Pump();
  InputKey(VK_MENU, true);
  InputMouseMove(P.X + 30, P.Y + 10);
  InputMouseButton(VK_LBUTTON, false, P.X + 30, P.Y + 10);
  InputKey(VK_MENU, false);
  Pump();
  EXPECT_FALSE(MenuTracking());
  // Alt alone still goes to the bar.
  Key(VK_MENU);
  EXPECT_TRUE(MenuTracking());
}

} // namespace
} // namespace zelmar_test
