// Sibling windows lie in the order of their controls in the parent's list,
// a later one over an earlier one, however the windows came to be made: a
// frame drawn by an earlier control (a group box) never hides the controls
// laid over it.
#include "ControlTestSupport.h"

#include "platform/controls/ControlMessages.h"

namespace zelmar_test {
namespace {

class TStackingTest : public TControlTest {};

TEST_F(TStackingTest, ALaterControlLiesOverAnEarlierOne) {
  struct TCase {
    const char* What;
    bool RemakeEarlier;
    bool RemakeLater;
  };
  const TCase Cases[] = {
      {"windows made in list order", false, false},
      {"the earlier window made again", true, false},
      {"the later window made again", false, true},
  };
  for (const TCase& C : Cases) {
    MakeForm();
    TProbe* Frame = AddProbe(Form, "Frame", {10, 10, 210, 160});
    TProbe* Inside = AddProbe(Form, "Inside", {20, 30, 180, 60});
    if (C.RemakeEarlier) Frame->Perform(CM_RECREATEWND);
    if (C.RemakeLater) Inside->Perform(CM_RECREATEWND);
    ASSERT_TRUE(Frame->HandleAllocated() && Inside->HandleAllocated()) << C.What;
    EXPECT_EQ(ChildWindowFromPoint(Form->Handle(), {50, 40}), Inside->Handle()) << C.What;
    EXPECT_EQ(GetWindow(Inside->Handle(), GW_HWNDNEXT), Frame->Handle()) << C.What;
    delete Form;
    Form = nullptr;
  }
}

} // namespace
} // namespace zelmar_test
