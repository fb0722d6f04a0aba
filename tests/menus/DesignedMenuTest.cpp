// The bar of a form being designed: shown, but a press opens nothing and
// clicks no item.
#include "MenuTestSupport.h"

#include "platform/controls/menus/MenuTracker.h"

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

} // namespace
} // namespace zelmar_test
