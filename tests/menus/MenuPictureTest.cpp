// A picture of a form with its menu bar and an open drop-down, into the
// build directory for people to look at; the pixels that matter checked.
#include "MenuTestSupport.h"

#include "platform/controls/menus/MenuPaint.h"
#include "platform/window/MenuBar.h"
#include "platform/window/Screen.h"

namespace zelmar_test {
namespace {

TEST_F(TMenuTest, AFormWithItsBarAndAnOpenMenu) {
  Item("Cut1")->SetEnabled(false);
  Item("Paste1")->SetChecked(true);
  Item("SelectAll1")->SetDefault(true);
  Click(BarItemCentre(2));
  Move(LineCentre(0, 3));
  ASSERT_EQ(TrackedLevels(), 1);
  Pump();
  SaveScreenPNG(std::string(ZELMAR_MENUS_TEST_OUT) + "/menus_form_with_open_menu.png");

  auto Pixel = [](TPoint P) { return GetScreenPixel(P.X, P.Y); };
  // The bar: its face, and the open item lit.
  const TRect Band = GetMenuBarRect(Form->Handle());
  const TRect Edit = MenuBarLayout(*Menu->GetItems(), Band)[2];
  EXPECT_EQ(Pixel({Form->GetLeft() + Edit.Left + 1, Form->GetTop() + Edit.Top + 1}), ColorToRGB(clHighlight));
  EXPECT_EQ(Pixel({Form->GetLeft() + Band.Right - 2, Form->GetTop() + Band.Top + 2}), ColorToRGB(clMenu));
  // The drop-down: its raised frame, the lit line, a plain line, the etched separator.
  TMenuWindow* W = TrackedWindow(0);
  const TPoint O = W->ClientToScreen({0, 0});
  const std::vector<TRect> Lines = DropDownLayout(*W->ItemsShown());
  EXPECT_EQ(Pixel({O.X + 1, O.Y + 1}), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(Pixel({O.X + W->GetWidth() - 1, O.Y + 5}), ColorToRGB(cl3DDkShadow));
  EXPECT_EQ(Pixel({O.X + Lines[3].Right - 2, O.Y + Lines[3].Top + 1}), ColorToRGB(clHighlight));
  EXPECT_EQ(Pixel({O.X + Lines[4].Right - 2, O.Y + Lines[4].Top + 1}), ColorToRGB(clMenu));
  const int Mid = Lines[1].Top + Lines[1].Height() / 2;
  EXPECT_EQ(Pixel({O.X + 10, O.Y + Mid - 1}), ColorToRGB(clBtnShadow));
  EXPECT_EQ(Pixel({O.X + 10, O.Y + Mid}), ColorToRGB(clBtnHighlight));
  // The shortcut text sits at the right of its line: some ink there.
  bool Ink = false;
  for (int X = Lines[0].Right - 60; X < Lines[0].Right - MenuMetrics::ArrowColumn; ++X)
    for (int Y = Lines[0].Top; Y < Lines[0].Bottom; ++Y)
      Ink = Ink || Pixel({O.X + X, O.Y + Y}) == ColorToRGB(clMenuText);
  EXPECT_TRUE(Ink) << "Ctrl+Z drawn at the right";
  // The check of Paste in its column.
  bool Tick = false;
  for (int X = Lines[4].Left; X < Lines[4].Left + MenuMetrics::CheckColumn; ++X)
    for (int Y = Lines[4].Top; Y < Lines[4].Bottom; ++Y)
      Tick = Tick || Pixel({O.X + X, O.Y + Y}) == ColorToRGB(clMenuText);
  EXPECT_TRUE(Tick);
}

TEST_F(TMenuTest, ASubMenuOpensBesideItsLineAndRadioItemsShowADot) {
  Item("Load1")->SetRadioItem(true);
  Item("Load1")->SetChecked(true);
  Key(VK_F10);
  Key(VK_RIGHT);
  Key(VK_DOWN);
  Key(VK_DOWN);
  Key(VK_DOWN);
  Key(VK_RIGHT);
  ASSERT_EQ(TrackedLevels(), 2);
  Pump();
  SaveScreenPNG(std::string(ZELMAR_MENUS_TEST_OUT) + "/menus_sub_menu.png");
  TMenuWindow* First = TrackedWindow(0);
  TMenuWindow* Sub = TrackedWindow(1);
  const TPoint O = First->ClientToScreen({0, 0});
  const TRect Recent = DropDownLayout(*First->ItemsShown())[2];
  // The sub-menu's first line lies level with its parent's line.
  EXPECT_EQ(Sub->ClientToScreen(DropDownLayout(*Sub->ItemsShown())[0].TopLeft()).Y, O.Y + Recent.Top);
  // The parent line stays lit, its arrow in the highlight's text colour.
  bool Arrow = false;
  for (int X = Recent.Right - MenuMetrics::ArrowColumn; X < Recent.Right; ++X)
    for (int Y = Recent.Top; Y < Recent.Bottom; ++Y)
      Arrow = Arrow || GetScreenPixel(O.X + X, O.Y + Y) == ColorToRGB(clHighlightText);
  EXPECT_TRUE(Arrow);
  // The radio dot of Load: solid in the middle of its check cell.
  const TRect Load = DropDownLayout(*First->ItemsShown())[0];
  EXPECT_EQ(GetScreenPixel(O.X + Load.Left + MenuMetrics::CheckColumn / 2, O.Y + (Load.Top + Load.Bottom) / 2),
            ColorToRGB(clMenuText));
}

} // namespace
} // namespace zelmar_test
