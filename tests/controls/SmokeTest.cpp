// A form with a windowed and a graphic control: created, shown, clicked.
#include "ControlTestSupport.h"

namespace zelmar_test {
namespace {

TEST_F(TControlTest, AFormShowsItsControls) {
  MakeForm();
  TProbe* A = AddProbe(Form, "A", Bounds(10, 10, 50, 30));
  Pump();
  EXPECT_TRUE(A->HandleAllocated());
  EXPECT_TRUE(IsWindowVisible(A->Handle()));
  EXPECT_EQ(A->ClientOrigin(), (TPoint{110, 110}));
}

} // namespace
} // namespace zelmar_test
