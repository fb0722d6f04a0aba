// The menu bar band of a top-level window: its room in the frame, its hit
// test, the size notice when it comes and goes, and its frame painting.
#include "WindowTestSupport.h"

namespace zelmar_test {
namespace {

using TMenuBarTest = TWindowTest;

TEST_F(TMenuBarTest, TheBandTakesRoomBelowTheCaptionAndTheWindowKeepsItsSize) {
  HWND W = Create(WS_POPUP | WS_CAPTION | WS_VISIBLE, Bounds(50, 60, 200, 150));
  std::vector<TSize> Sizes;
  Handle(W, [&](HWND, UINT Msg, WPARAM, LPARAM L) -> std::optional<LRESULT> {
    // WM_SIZE carries the client width in the low word of lParam and the height in the high word.
    // The handler goes in after creation, so the log starts with the change made by SetMenuBar.
    if (Msg == WM_SIZE) Sizes.push_back({LOWORD(L), HIWORD(L)});
    return std::nullopt;
  });
  TRect Before;
  GetClientRect(W, Before);
  TPoint OriginBefore{0, 0};
  ClientToScreen(W, OriginBefore);
  ASSERT_TRUE(SetMenuBar(W, true));
  EXPECT_TRUE(HasMenuBar(W));
  const int Band = GetSystemMetrics(SM_CYMENU);
  TRect After;
  GetClientRect(W, After);
  EXPECT_EQ(After.Height(), Before.Height() - Band);
  TPoint Origin{0, 0};
  ClientToScreen(W, Origin);
  // The outer rectangle stays put, so the client area pays for the band: its top moves down by the
  // same amount that its height lost above.
  EXPECT_EQ(Origin.Y, OriginBefore.Y + Band);
  TRect Window;
  GetWindowRect(W, Window);
  EXPECT_EQ(Window, Bounds(50, 60, 200, 150));
  ASSERT_EQ(Sizes.size(), 1u);
  EXPECT_EQ(Sizes[0].cy, After.Height());
  // The band in window coordinates, right under the caption.
  const TRect Bar = GetMenuBarRect(W);
  EXPECT_EQ(Bar.Height(), Band);
  // Bar counts from the window's corner and Origin from the screen's, so Window.Top is taken off
  // before the two are compared. Equality means no gap between band and client area.
  EXPECT_EQ(Bar.Bottom, Origin.Y - Window.Top);
  // The hit test takes screen coordinates. Two pixels below the band's top edge is menu, two
  // pixels above it is still caption, which pins the border between them.
  EXPECT_EQ(SendMessage(W, WM_NCHITTEST, 0, PointToLParam({Window.Left + 20, Window.Top + Bar.Top + 2})), HTMENU);
  EXPECT_EQ(SendMessage(W, WM_NCHITTEST, 0, PointToLParam({Window.Left + 20, Window.Top + Bar.Top - 2})), HTCAPTION);
  // And away again.
  SetMenuBar(W, false);
  GetClientRect(W, After);
  EXPECT_EQ(After, Before);
  EXPECT_TRUE(IsRectEmpty(GetMenuBarRect(W)));
  EXPECT_EQ(Sizes.size(), 2u);
}

TEST_F(TMenuBarTest, OnlyTopLevelWindowsHaveABand) {
  HWND Top = TopLevel(Bounds(0, 0, 300, 300));
  HWND C = Child(Top, Bounds(10, 10, 50, 50));
  EXPECT_FALSE(SetMenuBar(C, true));
  EXPECT_FALSE(HasMenuBar(C));
  EXPECT_FALSE(SetMenuBar(nullptr, true));
}

TEST_F(TMenuBarTest, AdjustingForAMenuAddsTheBand) {
  // Both rectangles start equal and differ just in the menu flag, so the height difference is the
  // band alone.
  TRect WithMenu = Rect(0, 0, 100, 100), Without = WithMenu;
  AdjustWindowRectEx(WithMenu, WS_CAPTION | WS_THICKFRAME, true, 0);
  AdjustWindowRectEx(Without, WS_CAPTION | WS_THICKFRAME, false, 0);
  EXPECT_EQ(WithMenu.Height(), Without.Height() + GetSystemMetrics(SM_CYMENU));
  EXPECT_EQ(WithMenu.Width(), Without.Width());
}

TEST_F(TMenuBarTest, TheDefaultFramePaintsTheBandInTheMenuColour) {
  HWND W = Create(WS_POPUP | WS_BORDER | WS_VISIBLE, Bounds(10, 10, 120, 90));
  SetMenuBar(W, true);
  // The frame is painted while messages are pumped, so the pixel below can't be read before this.
  Pump();
  const TRect Bar = GetMenuBarRect(W);
  // The window stands at (10, 10), which turns the window-relative band into screen coordinates.
  // The 5 pixels keep the sample off the band's edge.
  EXPECT_EQ(GetScreenPixel(10 + Bar.Left + 5, 10 + Bar.Top + 5), ColorToRGB(clMenu));
}

} // namespace
} // namespace zelmar_test
