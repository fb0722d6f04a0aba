// Components that are no controls: a box each on the designed form at a
// place the form file keeps.
#include "SurfaceTestSupport.h"

#include "platform/controls/Timer.h"
#include "platform/controls/menus/Menu.h"
#include "platform/graphics/BitmapResources.h"
#include "platform/window/Input.h"
#include "platform/window/Screen.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/Window.h"
#include "platform/window/WindowPos.h"

#include <array>

namespace surface_test {
namespace {

using TNonVisualTest = TSurfaceTest;

// The rectangle is in screen coordinates, like the points At() gives for the form and the points
// simulated input takes, so the tests compare and click with it directly.
TRect ScreenRect(HWND Wnd) {
  TRect R;
  GetWindowRect(Wnd, R);
  return R;
}

TEST_F(TNonVisualTest, ADroppedTimerShowsAsABoxWhereItWasDroppedAndTheTextKeepsThePlace) {
  // Arms the surface with a class; the next press on the form then drops a component of it instead
  // of selecting.
  Surface->SetDropClass(&TTimer::ClassInfo());
  ClickForm(61, 43);
  TComponent* Timer = Form->FindComponent("Timer1");
  ASSERT_NE(Timer, nullptr);
  // A drop rounds down to the 8 pixel grid: 61 becomes 56, although 64 is nearer, and 43 becomes
  // 40.
  EXPECT_EQ(Timer->DesignLeft(), 56);
  EXPECT_EQ(Timer->DesignTop(), 40);
  const HWND Box = Surface->BoxOf(Timer);
  ASSERT_NE(Box, nullptr);
  EXPECT_EQ(ScreenRect(Box), Bounds(At(Form, 56, 40).X, At(Form, 56, 40).Y, 28, 28));
  EXPECT_TRUE(IsWindowVisible(Box));
  const std::string Text = WriteDesignForm(*Form);
  // The place is written as plain Left and Top lines, and since nothing else stands between object
  // and end, the text has to match exactly.
  EXPECT_NE(Text.find("  object Timer1: TTimer\n    Left = 56\n    Top = 40\n  end\n"), std::string::npos) << Text;
  std::unique_ptr<TForm> Back = ReadDesignForm(Text);
  EXPECT_EQ(Back->FindComponent("Timer1")->DesignLeft(), 56);
}

TEST_F(TNonVisualTest, APressOnABoxSelectsItAndADragMovesItOnTheGrid) {
  auto* Menu = Surface->DropComponent(TMainMenu::ClassInfo(), *Form, {16, 16});
  // The drop has selected the menu already; selecting the form first makes the later check prove
  // that the press did it.
  Surface->Select(Form);
  const TRect Box = ScreenRect(Surface->BoxOf(Menu));
  const TPoint From{Box.Left + 5, Box.Top + 5};
  InputMouseButton(VK_LBUTTON, true, From.X, From.Y);
  Pump();
  EXPECT_EQ(Selected(), (std::vector<std::string>{"MainMenu1"}));
  // The drag ends on the nearest grid point: 16 + 21 = 37 goes to 40, and 16 + 2 = 18 goes back to
  // 16.
  InputMouseMove(From.X + 21, From.Y + 2);
  InputMouseButton(VK_LBUTTON, false, From.X + 21, From.Y + 2);
  Pump();
  EXPECT_EQ(Menu->DesignLeft(), 40);
  EXPECT_EQ(Menu->DesignTop(), 16);
  EXPECT_EQ(ScreenRect(Surface->BoxOf(Menu)).Left, At(Form, 40, 16).X);
  Surface->Undo();
  // Looked up by name again and not read through Menu, so the check does not rely on the old
  // object outliving the undo.
  EXPECT_EQ(Form->FindComponent("MainMenu1")->DesignLeft(), 16);
}

TEST_F(TNonVisualTest, ABoxShowsItsClassIconOrElseItsName) {
  // A 24 by 24 icon of one colour, registered under the class's name.
  std::array<std::string_view, 24> Rows;
  // Rows holds 24 views of this one string, so it has to stay alive as long as they are used.
  const std::string Row(24, '1');
  Rows.fill(Row);
  const TPaletteEntry Palette[] = {{'1', clRed}};
  RegisterBitmapResource("TTIMER", 24, 24, Rows, Palette);
  auto* Timer = Surface->DropComponent(TTimer::ClassInfo(), *Form, {16, 16});
  auto* Menu = Surface->DropComponent(TMainMenu::ClassInfo(), *Form, {64, 16});
  Surface->Select(Form);
  Pump();
  // The box is 28 by 28, so (14, 14) is its middle and lies well inside the icon.
  const TRect T = ScreenRect(Surface->BoxOf(Timer));
  EXPECT_EQ(GetScreenPixel(T.Left + 14, T.Top + 14), ColorToRGB(clRed));
  const TRect M = ScreenRect(Surface->BoxOf(Menu));
  // No icon is registered for the menu's class, so its box shows text. The loop leaves out a
  // border of 2 pixels, so that a dark frame is not counted as letters.
  int Dark = 0;
  for (int Y = M.Top + 2; Y < M.Bottom - 2; ++Y)
    for (int X = M.Left + 2; X < M.Right - 2; ++X) Dark += GetScreenPixel(X, Y) == ColorToRGB(clWindowText);
  EXPECT_GT(Dark, 10); // the class name's letters
  // The registration is made outside the fixture, so the test removes it itself; otherwise a later
  // test could find a red timer icon.
  UnregisterBitmapResource("TTIMER");
}

TEST_F(TNonVisualTest, ADeletedOrUndoneComponentTakesItsBoxAlong) {
  auto* Timer = Surface->DropComponent(TTimer::ClassInfo(), *Form, {16, 16});
  // The handle is kept because the component can no longer be asked for its box once it is
  // deleted.
  const HWND Box = Surface->BoxOf(Timer);
  Surface->DeleteSelection();
  EXPECT_FALSE(IsWindow(Box));
  Surface->Undo();
  ASSERT_NE(Form->FindComponent("Timer1"), nullptr);
  EXPECT_NE(Surface->BoxOf(Form->FindComponent("Timer1")), nullptr);
  // Deleted behind the surface's back, with no command of the surface involved: the box has to go
  // all the same.
  delete Form->FindComponent("Timer1");
  Pump(); // paints without the component
  // The box covered 16 to 44 both ways, so the form's own window answers at (20, 20) only when the
  // box is gone.
  EXPECT_EQ(WindowFromPoint(At(Form, 20, 20)), Form->Handle());
}

} // namespace
} // namespace surface_test
