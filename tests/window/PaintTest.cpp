// Invalidation, the order of painting, and what a paint may reach.
#include "WindowTestSupport.h"

#include "platform/graphics/Gdi.h"
#include "platform/window/WindowCanvas.h"

namespace zelmar_test {
namespace {

using TPaintTest = TWindowTest;

// Makes a window paint its whole client area in one colour.
void PaintsIn(HWND Wnd, TColor Color, std::vector<HWND>* Order = nullptr) {
  // Color and the Order pointer are copied into the handler, but the vector is not: it must live
  // as long as the window can still be painted.
  TWindowTest::Handle(Wnd, [=](HWND Self, UINT Msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (Msg != WM_PAINT) return std::nullopt;
    if (Order) Order->push_back(Self);
    PAINTSTRUCT Ps;
    HDC DC = BeginPaint(Self, Ps);
    TRect Client;
    GetClientRect(Self, Client);
    // Asks for the whole client area on purpose. The context from BeginPaint is clipped to the
    // invalid part, so the fill shows how far a paint may reach.
    FillRect(DC, Client, Color);
    EndPaint(Self, Ps);
    return 0;
  });
}

// WM_ERASEBKGND is sent from inside BeginPaint, so the background is
// erased before the paint handler draws.
TEST_F(TPaintTest, EraseComesBeforePaintingWhenAskedFor) {
  HWND W = TopLevel(Bounds(0, 0, 100, 100));
  // The first paint of the new window is done before the handler goes in, so the log holds just
  // what the test asks for.
  Pump();
  std::vector<std::string> Log;
  Handle(W, [&](HWND Self, UINT Msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (Msg == WM_ERASEBKGND) Log.push_back("erase");
    if (Msg != WM_PAINT) return std::nullopt;
    Log.push_back("paint");
    PAINTSTRUCT Ps;
    BeginPaint(Self, Ps);
    Log.push_back("draw");
    EndPaint(Self, Ps);
    return 0;
  });
  InvalidateRect(W, nullptr, true);
  Pump();
  EXPECT_EQ(Log, (std::vector<std::string>{"paint", "erase", "draw"}));
  Log.clear();
  // With false no erase is requested, so BeginPaint sends no WM_ERASEBKGND and "erase" is missing
  // from the second log.
  InvalidateRect(W, nullptr, false);
  Pump();
  EXPECT_EQ(Log, (std::vector<std::string>{"paint", "draw"}));
}

TEST_F(TPaintTest, UnansweredEraseLeavesTheBackgroundToThePaint) {
  HWND W = TopLevel(Bounds(0, 0, 100, 100));
  Pump();
  std::vector<bool> Erase;
  Handle(W, [&](HWND Self, UINT Msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (Msg == WM_ERASEBKGND) return 0; // not erased
    if (Msg != WM_PAINT) return std::nullopt;
    PAINTSTRUCT Ps;
    BeginPaint(Self, Ps);
    // The handler answered the erase with 0, so BeginPaint reports through fErase that the
    // background is still to be drawn.
    Erase.push_back(Ps.fErase);
    EndPaint(Self, Ps);
    return 0;
  });
  InvalidateRect(W, nullptr, true);
  Pump();
  EXPECT_EQ(Erase, (std::vector<bool>{true}));
}

TEST_F(TPaintTest, PaintReachesOnlyTheInvalidArea) {
  HWND W = TopLevel(Bounds(0, 0, 100, 100));
  Pump();
  PaintsIn(W, clRed);
  // Covers 10 to 29 on both axes, as the right and bottom edges are outside a rectangle. Hence
  // (29, 29) turns red while (30, 30) and (9, 15) keep the white of the first paint.
  const TRect Small = Bounds(10, 10, 20, 20);
  InvalidateRect(W, &Small, false);
  TRect Update;
  EXPECT_TRUE(GetUpdateRect(W, &Update, false));
  EXPECT_EQ(Update, Small);
  Pump();
  // BeginPaint has validated the area, so nothing is left to update.
  EXPECT_FALSE(GetUpdateRect(W, &Update, false));
  EXPECT_EQ(GetScreenPixel(15, 15), clRed);
  EXPECT_EQ(GetScreenPixel(29, 29), clRed);
  EXPECT_EQ(GetScreenPixel(30, 30), clWhite);
  EXPECT_EQ(GetScreenPixel(9, 15), clWhite);
}

// A canvas given a window's context draws on the window, lets go of the
// context at the end of the scope and releases it; a canvas that already
// has a context keeps drawing there.
TEST_F(TPaintTest, WindowDCGuardLendsAndReleasesAContext) {
  HWND W = TopLevel(Bounds(0, 0, 40, 40));
  Pump();
  TCanvas Canvas;
  HDC Lent = nullptr;
  {
    TWindowDCGuard DC(Canvas, W);
    // Kept so that the test can try to release the context again after the guard has gone.
    Lent = Canvas.GetHandle();
    Canvas.GetBrush()->SetColor(clRed);
    Canvas.FillRect(Bounds(5, 5, 10, 10));
  }
  EXPECT_FALSE(Canvas.HandleAllocated());
  EXPECT_EQ(GetScreenPixel(7, 7), clRed);
  // A result of 0 means there was nothing to release.
  EXPECT_EQ(ReleaseDC(W, Lent), 0) << "the guard has released it already";

  HDC Own = GetDC(W);
  Canvas.SetHandle(Own);
  {
    TWindowDCGuard DC(Canvas, W);
    // The canvas came with a context, so the guard neither swaps it nor takes it away at the end
    // of the scope.
    EXPECT_EQ(Canvas.GetHandle(), Own);
  }
  EXPECT_EQ(Canvas.GetHandle(), Own);
  // The canvas must let go of the context before it is released, or it would hold a dead handle.
  Canvas.SetHandle(nullptr);
  EXPECT_EQ(ReleaseDC(W, Own), 1);
}

TEST_F(TPaintTest, ClipChildrenKeepsTheParentOffItsChildren) {
  struct TCase {
    DWORD ParentStyle;
    std::vector<int> Painted; // 0: parent, 1: child
    TColor InChild;
  };
  const TCase Cases[] = {
      // The child is invalidated with its parent and painted after it.
      {0, {0, 1}, clLime},
      // The child is left alone, and the parent cannot paint over it.
      {WS_CLIPCHILDREN, {0}, clLime},
  };
  for (const TCase& C : Cases) {
    // The fixture sets itself up once per test, not per case, so the loop starts a fresh window
    // system for each style.
    ResetWindowSystem();
    SetUp();
    HWND Parent = Create(WS_POPUP | WS_VISIBLE | C.ParentStyle, Bounds(0, 0, 100, 100));
    HWND Kid = Child(Parent, Bounds(20, 20, 30, 30));
    std::vector<HWND> Order;
    PaintsIn(Parent, clBlue, &Order);
    PaintsIn(Kid, clLime, &Order);
    Pump();
    // Drops the paints of the first showing, which reach both windows whatever the style.
    Order.clear();
    InvalidateRect(Parent, nullptr, true);
    Pump();
    std::vector<int> Painted;
    // The table is written before the windows exist, so handles are turned into its 0 and 1 here.
    for (HWND W : Order) Painted.push_back(W == Parent ? 0 : 1);
    EXPECT_EQ(Painted, C.Painted) << C.ParentStyle;
    // The child covers 20 to 49, so (30, 30) lies in it and (10, 10) beside it. With
    // WS_CLIPCHILDREN the lime is left from the first paint, as the child was not painted again.
    EXPECT_EQ(GetScreenPixel(30, 30), C.InChild) << C.ParentStyle;
    EXPECT_EQ(GetScreenPixel(10, 10), clBlue) << C.ParentStyle;
  }
}

TEST_F(TPaintTest, WithoutClipChildrenAParentPaintingAloneCoversItsChild) {
  HWND Parent = TopLevel(Bounds(0, 0, 100, 100));
  HWND Kid = Child(Parent, Bounds(20, 20, 30, 30));
  PaintsIn(Kid, clLime);
  Pump();
  // Drawing on the parent's context (no invalidation) is not clipped.
  HDC DC = GetDC(Parent);
  FillRect(DC, Rect(0, 0, 100, 100), clBlue);
  ReleaseDC(Parent, DC);
  EXPECT_EQ(GetScreenPixel(30, 30), clBlue);
  // The new flag is added to the old style bits; writing it alone would take away WS_VISIBLE and
  // the rest.
  SetWindowLong(Parent, GWL_STYLE, GetWindowLong(Parent, GWL_STYLE) | WS_CLIPCHILDREN);
  // The child is still covered in blue. It must be lime again before the red fill, or the last
  // checks could not show that it was spared.
  InvalidateRect(Kid, nullptr, true);
  Pump();
  // A new context is fetched after the style change, since the clipping is worked out for the
  // context.
  DC = GetDC(Parent);
  FillRect(DC, Rect(0, 0, 100, 100), clRed);
  ReleaseDC(Parent, DC);
  EXPECT_EQ(GetScreenPixel(30, 30), clLime);
  EXPECT_EQ(GetScreenPixel(10, 10), clRed);
}

TEST_F(TPaintTest, ParentsPaintBeforeChildrenLowerSiblingsFirst) {
  HWND Form = TopLevel(Bounds(0, 0, 200, 200));
  HWND First = Child(Form, Bounds(0, 0, 50, 50)); // top of the stacking order
  HWND Second = Child(Form, Bounds(60, 0, 50, 50));
  HWND Inner = Child(First, Bounds(0, 0, 10, 10));
  std::vector<HWND> Order;
  for (HWND W : {Form, First, Second, Inner}) PaintsIn(W, clWhite, &Order);
  Pump();
  Order.clear();
  // A null window invalidates all windows, so the order is decided by the system and not by
  // separate calls.
  InvalidateRect(nullptr, nullptr, true);
  Pump();
  // Form comes first as the parent. Second lies under First and is painted before it, and Inner
  // follows its own parent, First.
  EXPECT_EQ(Order, (std::vector<HWND>{Form, Second, First, Inner}));
}

TEST_F(TPaintTest, PaintHandlerThatPaintsNothingIsNotAskedForever) {
  HWND W = TopLevel(Bounds(0, 0, 50, 50));
  int Paints = 0;
  Handle(W, [&](HWND, UINT Msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (Msg == WM_PAINT) {
      ++Paints;
      return 0; // no BeginPaint
    }
    return std::nullopt;
  });
  Pump();
  // Without BeginPaint the area is not validated by the handler, yet the system asks just once;
  // otherwise Pump would go round without end.
  EXPECT_EQ(Paints, 1);
  EXPECT_FALSE(GetUpdateRect(W, nullptr, false));
}

TEST_F(TPaintTest, UpdateWindowPaintsNowAndValidateRectCancels) {
  HWND W = TopLevel(Bounds(0, 0, 50, 50));
  HWND Kid = Child(W, Bounds(0, 0, 10, 10));
  Pump();
  // Starts after Pump, so the paints of the first showing are not recorded.
  TMessageRecorder Seen;
  InvalidateRect(W, nullptr, false);
  UpdateWindow(W);
  std::vector<std::pair<HWND, bool>> Paints;
  for (const TSpyEntry& E : Seen.Entries())
    if (E.Msg == WM_PAINT) Paints.emplace_back(E.Wnd, E.Posted);
  // Posted is false for both: UpdateWindow sends WM_PAINT straight to the window and then to its
  // child, without waiting for the queue.
  EXPECT_EQ(Paints, (std::vector<std::pair<HWND, bool>>{{W, false}, {Kid, false}}));
  Seen.Clear();
  const TRect Part = Bounds(0, 0, 20, 20);
  InvalidateRect(W, &Part, false);
  ValidateRect(W, nullptr);
  // Part also covers the child at (0, 0), which was invalidated along with its parent. Validating
  // W alone would still leave the child a paint.
  ValidateRect(Kid, nullptr);
  Pump();
  EXPECT_EQ(Seen.Count(WM_PAINT), 0u);
}

TEST_F(TPaintTest, MovingAChildRepaintsWhatItUncovers) {
  HWND Form = TopLevel(Bounds(0, 0, 200, 200));
  HWND Kid = Child(Form, Bounds(10, 10, 30, 30));
  PaintsIn(Form, clBlue);
  PaintsIn(Kid, clLime);
  Pump();
  EXPECT_EQ(GetScreenPixel(15, 15), clLime);
  MoveWindow(Kid, 100, 100, 30, 30, true);
  TRect Update;
  // Read before Pump, while the uncovered place is still waiting. It is the child's old rectangle
  // and no more, in the form's client coordinates.
  ASSERT_TRUE(GetUpdateRect(Form, &Update, false));
  EXPECT_EQ(Update, Bounds(10, 10, 30, 30));
  Pump();
  EXPECT_EQ(GetScreenPixel(15, 15), clBlue);
  EXPECT_EQ(GetScreenPixel(115, 115), clLime);
}

TEST_F(TPaintTest, ClipSiblingsKeepsAWindowUnderItsUpperSibling) {
  HWND Form = TopLevel(Bounds(0, 0, 200, 200));
  HWND Upper = Child(Form, Bounds(10, 10, 50, 50));
  // Created second, so it lies below Upper. The two overlap from 30 to 59 on both axes.
  HWND Lower = Child(Form, Bounds(30, 30, 50, 50), WS_CLIPSIBLINGS);
  PaintsIn(Upper, clLime);
  PaintsIn(Lower, clRed);
  Pump();
  InvalidateRect(Lower, nullptr, false);
  // Just Lower is painted, and Upper gets no turn to cover it afterwards. Lime at (40, 40)
  // therefore comes from clipping and not from the painting order.
  UpdateWindow(Lower);
  EXPECT_EQ(GetScreenPixel(40, 40), clLime); // the upper sibling's
  EXPECT_EQ(GetScreenPixel(70, 70), clRed);
}

TEST_F(TPaintTest, ContextsAreClippedToTheAncestorsClientAreas) {
  HWND Form = Create(WS_POPUP | WS_VISIBLE | WS_BORDER, Bounds(0, 0, 100, 100));
  HWND Kid = Child(Form, Bounds(80, 80, 50, 50)); // hangs over the form's edge
  Pump();
  HDC DC = GetDC(Kid);
  FillRect(DC, Rect(0, 0, 50, 50), clRed);
  TRect Box;
  GetClipBox(DC, Box);
  ReleaseDC(Kid, DC);
  // The one pixel border puts the child's corner at 81 on the screen, and the form's client area
  // ends at 99: 99 - 81 leaves 18 of its 50 pixels.
  EXPECT_EQ(Box, Rect(0, 0, 18, 18)); // inside the form's border
  EXPECT_EQ(GetScreenPixel(98, 98), clRed);
  EXPECT_EQ(GetScreenPixel(99, 99), clBlack); // the form's border
}

TEST_F(TPaintTest, DrawingRecorderLogsTheCallsOnAWindowsContexts) {
  HWND W = TopLevel(Bounds(0, 0, 40, 30));
  // Attached before Pump, so it catches the first paint. No handler is installed, so the single
  // fill comes from the default erase.
  TDrawingRecorder Drawn(W);
  Pump();
  const std::vector<TDrawCall> Fills = Drawn.CallsOf(TDrawOp::FillRect);
  ASSERT_EQ(Fills.size(), 1u); // the class background, erased
  EXPECT_EQ(Fills[0].Rect, Rect(0, 0, 40, 30));
  EXPECT_EQ(Fills[0].Color, clWhite);
}

TEST_F(TPaintTest, FrameShowsTheBorderAndTheActiveCaption) {
  HWND W = Create(WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU, Bounds(0, 0, 200, 100), nullptr, 0, "Caption");
  HWND Other = Create(WS_POPUP | WS_VISIBLE | WS_CAPTION, Bounds(300, 0, 200, 100), nullptr, 0, "Other");
  Pump();
  // The window created last is the active one, so W starts with the inactive caption.
  EXPECT_EQ(GetActiveWindow(), Other);
  // Other spans 300 to 499 and W 0 to 199, so x = 400 and x = 100 are the middles of their
  // captions, with y = 5 in the caption's height.
  EXPECT_EQ(GetScreenPixel(400, 5), ColorToRGB(clActiveCaption));
  EXPECT_EQ(GetScreenPixel(100, 5), ColorToRGB(clInactiveCaption));
  SetActiveWindow(W);
  Pump();
  EXPECT_EQ(GetScreenPixel(100, 5), ColorToRGB(clActiveCaption));
  EXPECT_EQ(GetScreenPixel(400, 5), ColorToRGB(clInactiveCaption));
}

} // namespace
} // namespace zelmar_test
