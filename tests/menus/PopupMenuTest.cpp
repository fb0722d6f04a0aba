// Pop-up menus: Popup at a point, AutoPopup on a right click of a control
// whose PopupMenu names it, shortcuts of the focused control's pop-up.
#include "MenuTestSupport.h"

#include "platform/window/Focus.h"
#include "platform/window/Screen.h"

namespace zelmar_test {
namespace {

// Adds a pop-up menu with a separator in the middle to the shared form. It is not attached to any
// control; tests that need that set it on Body or on a graphic control.
class TPopupMenuTest : public TMenuTest {
protected:
  void SetUp() override {
    TMenuTest::SetUp();
    Popup = new TPopupMenu(Form);
    Popup->SetName("PopupMenu1");
    AddItem(Popup->GetItems(), "Open1", "&Open", TextToShortCut("Ctrl+O"), "Open a file");
    AddItem(Popup->GetItems(), "N9", "-");
    AddItem(Popup->GetItems(), "Close1", "C&lose");
    // Popups counts how often the menu is about to show, which separates showing it from merely
    // answering a shortcut.
    Popup->SetOnPopup([this](TObject* Sender) {
      ++Popups;
      EXPECT_EQ(Sender, Popup);
    });
  }

  TPopupMenu* Popup = nullptr;
  int Popups = 0;
};

TEST_F(TPopupMenuTest, PopupShowsTheItemsAtThePoint) {
  Popup->Popup(150, 160);
  Pump();
  EXPECT_EQ(Popups, 1);
  ASSERT_EQ(TrackedLevels(), 1);
  TMenuWindow* W = TrackedWindow(0);
  EXPECT_EQ(W->GetLeft(), 150);
  EXPECT_EQ(W->GetTop(), 160);
  // -1 means no bar item is open: the pop-up is tracked without the bar. The focus stays with Body
  // all the while.
  EXPECT_EQ(TrackedBarIndex(Form), -1);
  EXPECT_EQ(GetFocus(), Body->Handle());
  Key(VK_DOWN);
  EXPECT_EQ(Highlight(0), 0);
  EXPECT_EQ(Application->GetHint(), "Open a file");
  Key(VK_DOWN);
  EXPECT_EQ(Highlight(0), 2) << "over the separator";
  Key(VK_RETURN);
  EXPECT_EQ(Clicks, (std::vector<std::string>{"Close1"}));
  EXPECT_FALSE(MenuTracking());
}

TEST_F(TPopupMenuTest, AlignmentPlacesTheMenuAgainstThePoint) {
  for (TPopupAlignment A : {paLeft, paRight, paCenter}) {
    SCOPED_TRACE(static_cast<int>(A));
    Popup->SetAlignment(A);
    Popup->Popup(300, 200);
    TMenuWindow* W = TrackedWindow(0);
    ASSERT_NE(W, nullptr);
    // For a menu 80 wide the left edge lies at 300, 220 or 260 for left, right and centre.
    const int Expected = A == paLeft ? 300 : A == paRight ? 300 - W->GetWidth() : 300 - W->GetWidth() / 2;
    EXPECT_EQ(W->GetLeft(), Expected);
    // Closes this menu so that level 0 is the new window in the next round.
    EndMenuTracking();
  }
}

// The two directions differ: across, the menu flips so that its right edge meets the point; down,
// it is only pushed up until its bottom meets the screen's edge.
TEST_F(TPopupMenuTest, APopupNearTheScreenEdgeStaysOnTheScreen) {
  const TSize Screen = GetScreenSize();
  Popup->Popup(Screen.cx - 5, Screen.cy - 5);
  TMenuWindow* W = TrackedWindow(0);
  ASSERT_NE(W, nullptr);
  EXPECT_EQ(W->GetLeft() + W->GetWidth(), Screen.cx - 5) << "opens to the left of the point";
  EXPECT_EQ(W->GetTop() + W->GetHeight(), Screen.cy);
  Key(VK_ESCAPE);
  EXPECT_FALSE(MenuTracking());
}

TEST_F(TPopupMenuTest, ARightClickShowsTheControlsPopupMenu) {
  Body->SetPopupMenu(Popup);
  const TPoint P = At(Body, 30, 40);
  Click(P, VK_RBUTTON);
  EXPECT_EQ(Popups, 1);
  ASSERT_EQ(TrackedLevels(), 1);
  EXPECT_EQ(Popup->GetPopupComponent(), Body);
  EXPECT_EQ(TrackedWindow(0)->GetLeft(), P.X);
  EXPECT_EQ(TrackedWindow(0)->GetTop(), P.Y);
  // A pop-up's lines answer the right button too.
  InputMouseButton(VK_RBUTTON, false, LineCentre(0, 0).X, LineCentre(0, 0).Y);
  Pump();
  EXPECT_EQ(Clicks, (std::vector<std::string>{"Open1"}));
}

// Checks the two reasons for no menu separately: first Body has none, then it has one with
// AutoPopup off. OnPopup must not fire in either case.
TEST_F(TPopupMenuTest, WithoutAutoPopupOrAMenuARightClickShowsNothing) {
  Click(At(Body, 30, 40), VK_RBUTTON);
  EXPECT_FALSE(MenuTracking());
  Body->SetPopupMenu(Popup);
  Popup->SetAutoPopup(false);
  Click(At(Body, 30, 40), VK_RBUTTON);
  EXPECT_FALSE(MenuTracking());
  EXPECT_EQ(Popups, 0);
}

// A graphic control has no window of its own, so the click arrives through the form and must still
// be credited to Pic.
TEST_F(TPopupMenuTest, AGraphicControlsPopupMenuShowsOnItsRightClick) {
  TGraphicProbe* Pic = AddGraphic(Form, "Pic", Rect(250, 10, 300, 60));
  Pic->SetPopupMenu(Popup);
  Click(At(Pic, 5, 5), VK_RBUTTON);
  ASSERT_TRUE(MenuTracking());
  EXPECT_EQ(Popup->GetPopupComponent(), Pic);
}

TEST_F(TPopupMenuTest, TheFocusedControlsPopupMenuAnswersShortCuts) {
  Body->SetPopupMenu(Popup);
  // Ctrl+O belongs to Open1 in the pop-up only; the main menu has no such code, so the click
  // proves that the focused control's menu was searched.
  KeyWith(VK_CONTROL, 'O');
  EXPECT_EQ(Clicks, (std::vector<std::string>{"Open1"}));
  EXPECT_EQ(Popups, 0) << "a shortcut does not show the menu";
}

TEST_F(TPopupMenuTest, TheContextMenuKeyShowsTheFocusedControlsMenuAtItsCorner) {
  Body->SetPopupMenu(Popup);
  Key(VK_APPS);
  ASSERT_EQ(TrackedLevels(), 1);
  EXPECT_EQ(TrackedWindow(0)->GetLeft(), Body->ClientOrigin().X);
  EXPECT_EQ(TrackedWindow(0)->GetTop(), Body->ClientOrigin().Y);
  Key(VK_ESCAPE);
  // The second showing, hence two pop-ups in all. F10 alone would open the bar instead.
  KeyWith(VK_SHIFT, VK_F10);
  EXPECT_EQ(Popups, 2);
  EXPECT_EQ(TrackedBarIndex(Form), -1) << "Shift+F10 is not the bar's key";
}

TEST_F(TPopupMenuTest, FreeingThePopupMenuDropsItsReferences) {
  Body->SetPopupMenu(Popup);
  Popup->Popup(10, 10);
  // The menu is deleted while open, so both the tracking and Body's reference have to let go of
  // it.
  delete Popup;
  EXPECT_FALSE(MenuTracking());
  EXPECT_EQ(Body->GetPopupMenu(), nullptr);
}

TEST_F(TPopupMenuTest, AnOnPopupThatFreesTheClickedControlIsSafe) {
  Body->SetPopupMenu(Popup);
  // Replaces the fixture's handler. It runs after the click has found Body and before the menu
  // opens, so the popup code must not rely on the control afterwards.
  Popup->SetOnPopup([this](TObject*) {
    delete Body;
    Body = nullptr;
  });
  Click(At(Body, 30, 40), VK_RBUTTON);
  EXPECT_EQ(Body, nullptr);
  EXPECT_EQ(Popup->GetPopupComponent(), nullptr);
  EXPECT_TRUE(MenuTracking()) << "the menu still opens";
}

TEST_F(TPopupMenuTest, AnOnPopupThatFreesTheMenuShowsNothing) {
  Popup->SetOnPopup([this](TObject*) {
    delete Popup;
    Popup = nullptr;
  });
  // The handler clears the member, so the call goes through a local copy. That copy dangles once
  // Popup returns and is not used again.
  TPopupMenu* Menu = Popup;
  Menu->Popup(10, 10);
  EXPECT_EQ(Popup, nullptr);
  EXPECT_FALSE(MenuTracking());
}

} // namespace
} // namespace zelmar_test
