// The host's read-only view of the window system (WindowHost.h): the
// top-level windows as a host mirrors them, the damage it takes, the caret
// area it inverts, the cursor it hides.
#include "WindowTestSupport.h"

#include "platform/window/WindowHost.h"

namespace zelmar_test {
namespace {

// A host that shows nothing: damage is recorded only while one is attached.
class TNullHost final : public TWindowHost {
public:
  // Attachment lasts exactly as long as the object, so a test that needs damage recorded declares
  // the host before it paints.
  TNullHost() { SetWindowHost(this); }
  ~TNullHost() override { SetWindowHost(nullptr); }
  // There is no connection to poll, and DeliverPending below reports that nothing is held.
  int ConnectionFd() override { return -1; }
  bool DeliverPending() override { return false; }
  void ReadConnection() override {}
};

using THostViewTest = TWindowTest;

// The top-left corner of a window's client area in its root's window
// coordinates.
TPoint ClientInRoot(HWND Wnd, HWND Root) {
  TPoint P{0, 0};
  ClientToScreen(Wnd, P);
  TRect R;
  GetWindowRect(Root, R);
  // ClientToScreen has changed P in place to screen coordinates. Subtracting the root's window
  // corner, not its client corner, keeps the frame and caption in the offset.
  return {P.X - R.Left, P.Y - R.Top};
}

TEST_F(THostViewTest, TopLevelsComeTopFirstWithWhatAHostMirrors) {
  HWND Owner = Create(WS_POPUP | WS_CAPTION | WS_VISIBLE, Bounds(10, 20, 200, 100), nullptr, 0, "Owner");
  HWND Inner = Child(Owner, Bounds(5, 5, 20, 20));
  // Made without WS_VISIBLE and with a child window as its owner, to show that hidden top-level
  // windows are listed too and that the owner is resolved to its root.
  HWND Owned = Create(WS_POPUP, Bounds(30, 40, 80, 50), Inner, WS_EX_TOPMOST, "Owned");
  const std::vector<THostWindow> Views = HostTopLevels();
  ASSERT_EQ(Views.size(), 2u);
  EXPECT_EQ(Views[0].Wnd, Owned);
  EXPECT_EQ(Views[1].Wnd, Owner);
  EXPECT_EQ(Views[0].OwnerRoot, Owner) << "the owner's top-level window, not the child it was made in";
  EXPECT_EQ(Views[1].OwnerRoot, nullptr);
  EXPECT_FALSE(Views[0].Visible());
  EXPECT_TRUE(Views[1].Visible());
  EXPECT_EQ(Views[0].Text, "Owned");
  EXPECT_EQ(Views[0].Rect, Bounds(30, 40, 80, 50));
  EXPECT_EQ(Views[0].SurfaceSize, (TSize{80, 50}));
  EXPECT_TRUE(Views[0].ExStyle & WS_EX_TOPMOST);
  EXPECT_FALSE(HostTopLevel(Inner)) << "a child is no top-level window";
  ASSERT_TRUE(HostTopLevel(Owner));
  DestroyWindow(Owned);
  EXPECT_FALSE(HostTopLevel(Owned));
  EXPECT_EQ(HostTopLevels().size(), 1u);
}

TEST_F(THostViewTest, AHugeWindowsBitmapIsClippedToWhatCouldBeSeen) {
  HWND Huge = Create(WS_POPUP, Bounds(0, 0, 10000, 30));
  const std::optional<THostWindow> View = HostTopLevel(Huge);
  ASSERT_TRUE(View);
  EXPECT_EQ(View->Rect.Width(), 10000);
  // Only the surface is limited: the width of 10000 is cut to 2048, while the height of 30 fits
  // and stays. Rect keeps the real size.
  EXPECT_EQ(View->SurfaceSize, (TSize{2048, 30}));
}

TEST_F(THostViewTest, PaintingLeavesDamageThatTakingEmpties) {
  TNullHost Host;
  HWND W = TopLevel(Bounds(10, 10, 100, 60));
  HWND C = Child(W, Bounds(20, 10, 30, 20));
  Pump();
  // Throws away the damage of the first painting; otherwise the check below would see the whole
  // window instead of the child's part alone.
  TakeWindowDamage(W);
  ASSERT_NE(WindowPixels(W), nullptr);
  InvalidateRect(C, nullptr, true);
  Pump();
  // The child's bounds serve unchanged as root coordinates here because the top-level window has
  // no frame to offset them.
  EXPECT_EQ(TakeWindowDamage(W).Bounds(), Bounds(20, 10, 30, 20)) << "the child's part, in its root's coordinates";
  EXPECT_TRUE(TakeWindowDamage(W).IsEmpty());
  EXPECT_TRUE(TakeWindowDamage(C).IsEmpty()) << "damage belongs to the top-level window";
}

TEST_F(THostViewTest, TheCaretAreaIsInItsRootsCoordinatesAndClippedToItsWindow) {
  HWND Owner = Create(WS_POPUP | WS_CAPTION | WS_VISIBLE, Bounds(10, 20, 200, 100));
  HWND Inner = Child(Owner, Bounds(5, 5, 20, 20));
  // With no caret at all the result equals a default THostCaret.
  EXPECT_EQ(HostCaretArea(), THostCaret{});
  SetFocus(Inner);
  ASSERT_TRUE(CreateCaret(Inner, 4, 10));
  // The child's client is 20 wide and the caret 4, so at x 18 it would span 18..21. Only columns
  // 18 and 19 are inside, which gives the width of 2 expected below.
  SetCaretPos(18, 3);
  ShowCaret(Inner);
  const THostCaret Spot = HostCaretArea();
  EXPECT_EQ(Spot.Root, Owner);
  // The owner has a caption, so the child's offset within it is worked out rather than written as
  // (5, 5).
  const TPoint O = ClientInRoot(Inner, Owner);
  EXPECT_EQ(Spot.Area, TRegion(Bounds(O.X + 18, O.Y + 3, 2, 10))) << "half of it lies outside the child";
  HideCaret(Inner);
  // The caret still exists after HideCaret, but a hidden one leaves the host no area to invert.
  EXPECT_TRUE(HostCaretArea().Area.IsEmpty());
}

TEST_F(THostViewTest, TheCursorIsHiddenWhileShowCursorCountsBelowZero) {
  EXPECT_FALSE(IsCursorHidden());
  // The display count drops from 0 to -1, which hides the cursor; the matching ShowCursor(true)
  // brings it back to 0, and at 0 the cursor shows.
  ShowCursor(false);
  EXPECT_TRUE(IsCursorHidden());
  ShowCursor(true);
  EXPECT_FALSE(IsCursorHidden());
}

} // namespace
} // namespace zelmar_test
