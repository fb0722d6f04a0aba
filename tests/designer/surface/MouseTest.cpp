// Moving, sizing and the rubber band with the mouse; the grab handles and
// the grid they snap to.
#include "SurfaceTestSupport.h"

#include "platform/controls/CustomPanel.h"
#include "platform/controls/stdctrls/ButtonControl.h"
#include "platform/graphics/Gdi.h"
#include "platform/window/Input.h"
#include "platform/window/Screen.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/Window.h"
#include "platform/window/WindowPos.h"

namespace surface_test {
namespace {

// Plays mouse input on the designed form, dragging controls, grab handles and a rubber band, and
// compares bounds, selection, undo depth and screen pixels. SetUp drops Panel1, Button1, Button2
// and, inside the panel, Button3, and the numbers in the tests follow from those places. Drag
// plays a whole gesture from press to release, while tests that look at the middle of one send the
// input themselves. The grid is 8 pixels wide.
class TMouseTest : public TSurfaceTest {
protected:
  void SetUp() override {
    TSurfaceTest::SetUp();
    Panel = static_cast<TPanel*>(Surface->DropComponent(TPanel::ClassInfo(), *Form, {200, 160}));
    One = static_cast<TControl*>(Surface->DropComponent(TButton::ClassInfo(), *Form, {16, 16}));
    Two = static_cast<TControl*>(Surface->DropComponent(TButton::ClassInfo(), *Form, {16, 64}));
    Inner = static_cast<TControl*>(Surface->DropComponent(TButton::ClassInfo(), *Panel, {8, 8}));
    Pump();
    // The four drops above were counted too; from here on a test counts its own changes.
    Modifications = 0;
  }
  // Presses at From, moves by steps to To and releases there (screen
  // points), with Alt or Shift held when asked.
  void Drag(TPoint From, TPoint To, bool Alt = false, bool Shift = false, bool Ctrl = false) {
    // The modifiers go down before the button and come up after it, so the whole drag runs with
    // them held.
    if (Alt) InputKey(VK_MENU, true);
    if (Shift) InputKey(VK_SHIFT, true);
    if (Ctrl) InputKey(VK_CONTROL, true);
    InputMouseButton(VK_LBUTTON, true, From.X, From.Y);
    InputMouseMove((From.X + To.X) / 2, (From.Y + To.Y) / 2);
    InputMouseMove(To.X, To.Y);
    Pump();
    InputMouseButton(VK_LBUTTON, false, To.X, To.Y);
    if (Ctrl) InputKey(VK_CONTROL, false);
    if (Shift) InputKey(VK_SHIFT, false);
    if (Alt) InputKey(VK_MENU, false);
    Pump();
    // Moves the clock on so that the next drag's press does not follow this one closely in time,
    // even when it falls on the same spot.
    AdvanceClock(1000);
  }
  static TPoint Middle(HWND Wnd) {
    TRect R;
    GetWindowRect(Wnd, R);
    return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2};
  }
  static TPoint Plus(TPoint P, int DX, int DY) { return {P.X + DX, P.Y + DY}; }

  TPanel* Panel = nullptr;
  TControl* One = nullptr;
  TControl* Two = nullptr;
  TControl* Inner = nullptr;
};

TEST_F(TMouseTest, ADraggedControlLandsOnTheGridUnlessAltIsHeld) {
  struct TCase {
    int DX, DY;
    bool Alt;
    TPoint Expected;
  };
  // Halfway values go up: -20 brings the left edge to -4, which becomes 0, and 300 brings the top
  // to 316, which becomes 320.
  const TCase Cases[] = {
      {13, 5, false, {32, 24}}, // 29, 21 to the nearest grid points
      {3, -3, false, {16, 16}}, // too little to leave its grid point
      {13, 5, true, {29, 21}},  // Alt: exactly where it was taken
      {-20, 300, false, {0, 320}},
  };
  for (const TCase& C : Cases) {
    One->SetBounds(16, 16, 75, 25);
    Surface->Select(One);
    const TPoint From = At(One, 10, 10);
    Drag(From, Plus(From, C.DX, C.DY), C.Alt);
    EXPECT_EQ((TPoint{One->GetLeft(), One->GetTop()}), C.Expected) << C.DX << "," << C.DY << (C.Alt ? " Alt" : "");
    EXPECT_EQ(One->GetWidth(), 75);
  }
}

TEST_F(TMouseTest, TheWholeSelectionMovesTogetherAsOneStep) {
  Surface->SetSelection({One, Two});
  const int Depth = Surface->UndoDepth();
  const TPoint From = At(Two, 5, 5);
  // Pressing a button that is already selected and then moving keeps the selection, so both move
  // by 40 and 8: the tops go from 16 to 24 and from 64 to 72.
  Drag(From, Plus(From, 40, 8));
  EXPECT_EQ((TPoint{One->GetLeft(), One->GetTop()}), (TPoint{56, 24}));
  EXPECT_EQ((TPoint{Two->GetLeft(), Two->GetTop()}), (TPoint{56, 72}));
  EXPECT_EQ(Surface->UndoDepth(), Depth + 1);
  EXPECT_EQ(Modifications, 1);
  EXPECT_EQ(Selected(), (std::vector<std::string>{"Button1", "Button2"}));
  Surface->Undo();
  EXPECT_EQ((TPoint{Control("Button1")->GetLeft(), Control("Button2")->GetTop()}), (TPoint{16, 64}));
}

TEST_F(TMouseTest, APressThatDoesNotMoveChangesNothingAndPicksThePressedOne) {
  Surface->SetSelection({One, Two});
  const int Depth = Surface->UndoDepth();
  // The same press without a move narrows the selection to the button under it.
  Click(At(Two, 5, 5));
  EXPECT_EQ(Surface->UndoDepth(), Depth);
  EXPECT_EQ(Selected(), (std::vector<std::string>{"Button2"}));
}

TEST_F(TMouseTest, EscapeDuringADragPutsEverythingBack) {
  Surface->Select(One);
  const TPoint From = At(One, 5, 5);
  // Sent step by step, since Escape has to arrive while the mouse button is still down.
  InputMouseButton(VK_LBUTTON, true, From.X, From.Y);
  InputMouseMove(From.X + 50, From.Y + 50);
  Pump();
  EXPECT_NE(One->GetLeft(), 16);
  Press(VK_ESCAPE);
  // The release after Escape must not finish the drag.
  InputMouseButton(VK_LBUTTON, false, From.X + 50, From.Y + 50);
  Pump();
  EXPECT_EQ(One->BoundsRect(), Bounds(16, 16, 75, 25));
  EXPECT_EQ(Surface->UndoDepth(), 4); // the four drops
}

TEST_F(TMouseTest, EightHandlesStandRoundTheSelectedControlOnTopOfEverything) {
  Surface->Select(Inner);
  const std::vector<HWND> Handles = Surface->GrabHandlesOf(Inner);
  ASSERT_EQ(Handles.size(), 8u);
  const TRect R = Surface->FormRect(*Inner);
  // The button is at 8, 8 in a panel at 200, 160, and FormRect gives its place in the form.
  EXPECT_EQ(R, Bounds(208, 168, 75, 25));
  // Clockwise from the top left, in the order of the handles returned. Right and Bottom lie one
  // past the last pixel, hence the 1 taken off: the right edge 283 gives 282.
  const TPoint Expected[] = {{R.Left, R.Top},
                             {(R.Left + R.Right) / 2, R.Top},
                             {R.Right - 1, R.Top},
                             {R.Right - 1, (R.Top + R.Bottom) / 2},
                             {R.Right - 1, R.Bottom - 1},
                             {(R.Left + R.Right) / 2, R.Bottom - 1},
                             {R.Left, R.Bottom - 1},
                             {R.Left, (R.Top + R.Bottom) / 2}};
  for (std::size_t H = 0; H < 8; ++H) {
    EXPECT_TRUE(IsWindowVisible(Handles[H]));
    EXPECT_EQ(GetParent(Handles[H]), Form->Handle());
    EXPECT_EQ(Middle(Handles[H]), At(Form, Expected[H].X, Expected[H].Y)) << H;
    // Over the panel and the button, yet no component.
    EXPECT_EQ(WindowFromPoint(Middle(Handles[H])), Handles[H]) << H;
    EXPECT_EQ(FindControl(Handles[H]), nullptr);
  }
  Surface->SetSelection({One, Two});
  EXPECT_TRUE(Surface->GrabHandlesOf(Inner).empty());
  EXPECT_EQ(Surface->GrabHandlesOf(One).size(), 8u);
  EXPECT_EQ(Surface->GrabHandlesOf(Two).size(), 8u);
  Surface->Select(Form);
  EXPECT_TRUE(Surface->GrabHandlesOf(One).empty());
  EXPECT_EQ(WriteDesignForm(*Form).find("Mark"), std::string::npos);
}

TEST_F(TMouseTest, DraggingAHandleSizesFromThatSideOnTheGrid) {
  struct TCase {
    TGrabHandle Handle;
    int DX, DY;
    bool Alt;
    TRect Expected;
  };
  // The button runs from 16, 16 to 91, 41. Dragging the top down by 100 would pass the bottom
  // edge, so it stops at 40 and leaves a height of 1. The top left corner goes to 25, snaps to 24,
  // and leaves 91 - 24 = 67 by 41 - 24 = 17.
  const TCase Cases[] = {
      {ghBottomRight, 10, 10, false, Bounds(16, 16, 88, 32)}, // right 101 -> 104, bottom 51 -> 48
      {ghBottomRight, 10, 10, true, Bounds(16, 16, 85, 35)},
      {ghLeft, -13, 40, false, Bounds(0, 16, 91, 25)}, // the top and bottom stay
      {ghTop, 0, 100, false, Bounds(16, 40, 75, 1)},   // no further than the other side
      {ghTopLeft, 9, 9, false, Bounds(24, 24, 67, 17)},
  };
  for (const TCase& C : Cases) {
    One->SetBounds(16, 16, 75, 25);
    Surface->Modified(); // as the inspector reports a change of the bounds
    Surface->Select(One);
    const std::vector<HWND> Handles = Surface->GrabHandlesOf(One);
    ASSERT_EQ(Handles.size(), 8u);
    // The handle's enum value serves as its index in the list, so both must keep the same order.
    const TPoint From = Middle(Handles[static_cast<std::size_t>(C.Handle)]);
    Drag(From, Plus(From, C.DX, C.DY), C.Alt);
    EXPECT_EQ(One->BoundsRect(), C.Expected) << static_cast<int>(C.Handle) << (C.Alt ? " Alt" : "");
    const std::vector<HWND> After = Surface->GrabHandlesOf(One); // they follow
    ASSERT_EQ(After.size(), 8u);
    EXPECT_EQ(Middle(After[ghBottomRight]), At(Form, C.Expected.Right - 1, C.Expected.Bottom - 1));
    EXPECT_EQ(Middle(After[ghTopLeft]), At(Form, C.Expected.Left, C.Expected.Top));
    Pump();
    const TPoint Drawn = Middle(After[ghBottomRight]);
    EXPECT_EQ(GetScreenPixel(Drawn.X, Drawn.Y), ColorToRGB(clBlack));
  }
}

TEST_F(TMouseTest, ARubberBandSelectsWhatItTouchesInItsContainer) {
  struct TCase {
    TPoint From, To; // client points of the form
    bool Shift, Ctrl;
    std::vector<std::string> Expected;
  };
  // Touching is enough: the first band ends at x 30 while the buttons reach 91. The third row adds
  // to the Button2 chosen by the second, so the rows must stay in order. The fourth starts on the
  // panel itself, and Ctrl makes that a band instead of a move.
  const TCase Cases[] = {
      {{4, 4}, {30, 70}, false, false, {"Button1", "Button2"}},
      {{180, 290}, {4, 50}, false, false, {"Button2"}},           // any corner to any corner
      {{150, 4}, {210, 290}, true, false, {"Button2", "Panel1"}}, // Shift adds
      {{350, 165}, {250, 180}, false, true, {"Button3"}},         // Ctrl: inside the panel
      {{150, 4}, {190, 30}, false, false, {"Form1"}},             // nothing there
  };
  for (const TCase& C : Cases) {
    Drag(At(Form, C.From.X, C.From.Y), At(Form, C.To.X, C.To.Y), false, C.Shift, C.Ctrl);
    EXPECT_EQ(Selected(), C.Expected) << C.From.X << "," << C.From.Y;
  }
  EXPECT_EQ(Modifications, 0);
}

TEST_F(TMouseTest, TheBandIsDrawnWhileThePointerMovesAndGoesAtTheRelease) {
  const TPoint From = At(Form, 4, 4);
  InputMouseButton(VK_LBUTTON, true, From.X, From.Y);
  InputMouseMove(From.X + 100, From.Y + 60);
  Pump();
  EXPECT_EQ(Surface->BandRect(), Rect(4, 4, 104, 64));
  EXPECT_NE(WindowFromPoint(At(Form, 50, 4)), Form->Handle()); // an edge lies there
  InputMouseButton(VK_LBUTTON, false, From.X + 100, From.Y + 60);
  Pump();
  EXPECT_EQ(WindowFromPoint(At(Form, 50, 4)), Form->Handle());
}

TEST_F(TMouseTest, TheGridShowsAsDotsOnTheDesignedFormOnly) {
  Pump();
  const TColor Ground = ColorToRGB(clBtnFace);
  // 120 and 104 are multiples of 8, so a dot lies there, and 124 falls between two. The spot is
  // clear of the buttons and the panel.
  EXPECT_EQ(GetScreenPixel(At(Form, 120, 104).X, At(Form, 120, 104).Y), ColorToRGB(clBlack));
  EXPECT_EQ(GetScreenPixel(At(Form, 124, 104).X, At(Form, 124, 104).Y), Ground);
  // The surface and the design state both go before the same point is read again and shows plain
  // ground.
  Surface.reset();
  Form->SetDesigning(false);
  Form->Invalidate();
  Pump();
  EXPECT_EQ(GetScreenPixel(At(Form, 120, 104).X, At(Form, 120, 104).Y), Ground);
}

// A form class that paints its whole ground itself.
class TOwnGroundForm : public TForm {
public:
  explicit TOwnGroundForm(TComponent* AOwner) : TForm(AOwner) {
    // Adds to the state the base constructor left, instead of replacing it.
    SetControlState(GetControlState() | TControlState{csCustomPaint});
  }

protected:
  void PaintWindow(HDC DC) override { FillRect(DC, GetClientRect(), ColorToRGB(clWhite)); }
};

TEST_F(TMouseTest, TheGridShowsOverAFormThatPaintsItsOwnGround) {
  Surface.reset();
  auto* Own = new TOwnGroundForm(nullptr);
  Own->SetBorderStyle(bsNone);
  Own->SetBounds(100, 100, 400, 300);
  Own->Show();
  auto OwnSurface = std::make_unique<TDesignSurface>(*Own);
  Own->Invalidate();
  Pump();
  // The black dot on white shows that the form's own painting does not cover the grid.
  EXPECT_EQ(GetScreenPixel(At(Own, 120, 104).X, At(Own, 120, 104).Y), ColorToRGB(clBlack));
  EXPECT_EQ(GetScreenPixel(At(Own, 124, 104).X, At(Own, 124, 104).Y), ColorToRGB(clWhite));
  // The surface goes before the form it was made on.
  OwnSurface.reset();
  delete Own;
}

} // namespace
} // namespace surface_test
