// The keys of the designed form: nudging and sizing by a pixel, and the
// edit keys.
#include "SurfaceTestSupport.h"

#include "platform/controls/stdctrls/ButtonControl.h"
#include "platform/window/VirtualKeys.h"

namespace surface_test {
namespace {

// Sends keys to the designed form and checks the bounds, selection and undo depth that follow.
// SetUp drops Button1 and Button2 and then clicks at 20, 20, which lies on the first, so each test
// starts with that button selected and the keyboard on the form.
class TKeysTest : public TSurfaceTest {
protected:
  void SetUp() override {
    TSurfaceTest::SetUp();
    One = static_cast<TControl*>(Surface->DropComponent(TButton::ClassInfo(), *Form, {16, 16}));
    Two = static_cast<TControl*>(Surface->DropComponent(TButton::ClassInfo(), *Form, {16, 64}));
    ClickForm(20, 20); // the form takes the keys
  }
  TControl* One = nullptr;
  TControl* Two = nullptr;
};

TEST_F(TKeysTest, CtrlArrowsMoveAndShiftArrowsSizeTheSelectionByAPixel) {
  struct TCase {
    UINT Key;
    bool Ctrl, Shift;
    TRect One, Two;
  };
  // Each row starts from where the last one left the buttons, so their order matters: Ctrl+Right
  // takes the left edge from 16 to 17, and Shift+Left later takes the width from 75 to 74.
  const TCase Cases[] = {
      {VK_RIGHT, true, false, Bounds(17, 16, 75, 25), Bounds(17, 64, 75, 25)},
      {VK_DOWN, true, false, Bounds(17, 17, 75, 25), Bounds(17, 65, 75, 25)},
      {VK_LEFT, false, true, Bounds(17, 17, 74, 25), Bounds(17, 65, 74, 25)},
      {VK_UP, false, true, Bounds(17, 17, 74, 24), Bounds(17, 65, 74, 24)},
      {VK_UP, true, false, Bounds(17, 16, 74, 24), Bounds(17, 64, 74, 24)},
      {VK_RIGHT, false, false, Bounds(17, 16, 74, 24), Bounds(17, 64, 74, 24)}, // a plain arrow moves nothing
  };
  Surface->SetSelection({One, Two});
  int Depth = Surface->UndoDepth();
  for (const TCase& C : Cases) {
    Press(C.Key, C.Ctrl, C.Shift);
    EXPECT_EQ(One->BoundsRect(), C.One) << C.Key << C.Ctrl << C.Shift;
    EXPECT_EQ(Two->BoundsRect(), C.Two) << C.Key << C.Ctrl << C.Shift;
    // One key press is one undo step, though it changes two buttons.
    if (C.Ctrl || C.Shift) ++Depth;
    EXPECT_EQ(Surface->UndoDepth(), Depth);
  }
}

TEST_F(TKeysTest, ArrowsWithTheFormSelectedLeaveEverythingWhereItIs) {
  Surface->Select(Form);
  const int Depth = Surface->UndoDepth();
  Press(VK_RIGHT, true);
  Press(VK_DOWN, false, true);
  EXPECT_EQ(One->BoundsRect(), Bounds(16, 16, 75, 25));
  EXPECT_EQ(Surface->UndoDepth(), Depth);
}

TEST_F(TKeysTest, CtrlZAndCtrlYUndoAndRedo) {
  // No Select is needed, as the click in SetUp chose Button1. It is looked up by name after each
  // step, which holds even if undo makes the component anew.
  Press(VK_RIGHT, true);
  EXPECT_EQ(Control("Button1")->GetLeft(), 17);
  Press('Z', true);
  EXPECT_EQ(Control("Button1")->GetLeft(), 16);
  Press('Y', true);
  EXPECT_EQ(Control("Button1")->GetLeft(), 17);
  Press('A', true);
  EXPECT_EQ(Selected(), (std::vector<std::string>{"Button1", "Button2"}));
}

} // namespace
} // namespace surface_test
