// TCanvas over a device context: tools selected when needed and again after
// they change, and the canvas calls' own rules (TextRect, TextOut, Draw,
// Frame3D).

#include "platform/graphics/Canvas.h"
#include "PixelFixture.h"
#include "platform/core/Exceptions.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/CanvasGuard.h"

#include "platform/graphics/Frame3D.h"
#include "platform/graphics/RecordingDC.h"
#include <memory>

#include <gtest/gtest.h>

namespace platform {
namespace {

using test::TPixelCanvas;

int CountOps(const TRecordingDC& R, TDrawOp Op) { return static_cast<int>(R.CallsOf(Op).size()); }

TEST(Canvas, WithoutAContextItCannotDraw) {
  TCanvas Canvas;
  EXPECT_FALSE(Canvas.HandleAllocated());
  EXPECT_THROW(Canvas.FillRect({0, 0, 1, 1}), EInvalidGraphicOperation);
}

TEST(Canvas, SelectsEachToolOnceUntilItChanges) {
  TRecordingDC Recorder({20, 20});
  TCanvas Canvas;
  Canvas.SetHandle(&Recorder);
  Canvas.FillRect({0, 0, 5, 5});
  Canvas.FillRect({5, 5, 9, 9});
  EXPECT_EQ(CountOps(Recorder, TDrawOp::SelectBrush), 1);
  EXPECT_EQ(CountOps(Recorder, TDrawOp::SelectFont), 0); // not needed for a fill
  Canvas.GetBrush()->SetColor(clRed);
  Canvas.FillRect({0, 0, 5, 5});
  ASSERT_EQ(CountOps(Recorder, TDrawOp::SelectBrush), 2);
  EXPECT_EQ(Recorder.CallsOf(TDrawOp::SelectBrush)[1].Color, clRed);
  Canvas.TextOut(0, 0, "a");
  Canvas.TextOut(0, 0, "b");
  EXPECT_EQ(CountOps(Recorder, TDrawOp::SelectFont), 1);
  Canvas.GetFont()->SetStyle({fsBold});
  Canvas.TextOut(0, 0, "c");
  EXPECT_EQ(CountOps(Recorder, TDrawOp::SelectFont), 2);
}

TEST(Canvas, SettingsMadeOnTheHandleLastUntilTheBrushChanges) {
  // A control wraps a context, sets transparent text on the handle and
  // draws: the canvas must not put its opaque brush mode back.
  TRecordingDC Recorder({20, 20});
  TCanvas Canvas;
  Canvas.SetHandle(&Recorder);
  SetBkMode(Canvas.GetHandle(), TRANSPARENT);
  TRect R{0, 0, 20, 20};
  DrawText(Canvas.GetHandle(), "x", R, 0);
  EXPECT_EQ(Recorder.GetBkMode(), TRANSPARENT);
  Canvas.GetBrush()->SetColor(clBtnFace);
  Canvas.FillRect(R);
  EXPECT_EQ(Recorder.GetBkMode(), OPAQUE);
}

TEST(Canvas, ClearBrushMakesTextTransparent) {
  TPixelCanvas P(40, 20, clSilver);
  TCanvas Canvas;
  Canvas.SetHandle(P.Handle());
  Canvas.GetBrush()->SetStyle(bsClear);
  Canvas.TextOut(2, 2, "x");
  EXPECT_EQ(P.Count(clWhite), 0);
  Canvas.GetBrush()->SetColor(clWhite); // a colour makes the brush solid again
  EXPECT_EQ(Canvas.GetBrush()->GetStyle(), bsSolid);
  Canvas.TextOut(20, 2, "x");
  EXPECT_GT(P.Count(clWhite), 0);
}

TEST(Canvas, TextRectFillsItsRectangleAndClipsTheText) {
  TPixelCanvas P(60, 20);
  TCanvas Canvas;
  Canvas.SetHandle(P.Handle());
  Canvas.GetBrush()->SetColor(clSilver);
  const TRect R{10, 2, 20, 18};
  Canvas.TextRect(R, 12, 3, "WWWWWW");
  EXPECT_EQ(P.Count(clSilver) + P.Count(clBlack, R), R.Width() * R.Height());
  EXPECT_EQ(P.Count(clBlack), P.Count(clBlack, R));
}

TEST(Canvas, TextOutMovesThePenToTheTextsEnd) {
  TPixelCanvas P(60, 20);
  TCanvas Canvas;
  Canvas.SetHandle(P.Handle());
  Canvas.TextOut(5, 3, "abc");
  EXPECT_EQ(Canvas.GetPenPos(), (TPoint{5 + Canvas.TextWidth("abc"), 3}));
  EXPECT_EQ(Canvas.TextHeight("abc"), 13);
  EXPECT_EQ(Canvas.TextExtent("abc").cx, Canvas.TextWidth("abc"));
}

TEST(Canvas, PolylineAndPixelsAndClipRect) {
  TPixelCanvas P(10, 10);
  TCanvas Canvas;
  Canvas.SetHandle(P.Handle());
  Canvas.MoveTo(9, 9);
  const TPoint Points[] = {{1, 1}, {4, 1}, {4, 4}};
  Canvas.Polyline(Points);
  EXPECT_EQ(P.Count(clBlack), 3 + 3);
  EXPECT_EQ(Canvas.GetPenPos(), (TPoint{9, 9})); // left as it was
  Canvas.SetPixels(7, 2, clRed);
  EXPECT_EQ(Canvas.GetPixels(7, 2), clRed);
  IntersectClipRect(Canvas.GetHandle(), 2, 2, 5, 6);
  EXPECT_EQ(Canvas.GetClipRect(), (TRect{2, 2, 5, 6}));
}

TEST(Canvas, DrawLeavesOutTheTransparentColour) {
  TBitmap Glyph;
  Glyph.SetSize(3, 2);
  Glyph.GetCanvas()->GetBrush()->SetColor(clWhite);
  Glyph.GetCanvas()->FillRect({0, 0, 3, 2});
  Glyph.GetCanvas()->SetPixels(1, 0, clBlack);
  Glyph.GetCanvas()->SetPixels(2, 1, clRed);
  EXPECT_EQ(Glyph.GetTransparentColor(), clWhite); // the bottom-left pixel
  const struct {
    bool Transparent;
    TColor Fixed;
    int Silver;
  } Cases[] = {{false, clDefault, 0}, {true, clDefault, 4}, {true, clRed, 1}};
  for (const auto& C : Cases) {
    Glyph.SetTransparent(C.Transparent);
    Glyph.SetTransparentColor(C.Fixed);
    TPixelCanvas P(6, 4, clSilver);
    TCanvas Canvas;
    Canvas.SetHandle(P.Handle());
    Canvas.Draw(2, 1, &Glyph);
    EXPECT_EQ(P.Count(clSilver, {2, 1, 5, 3}), C.Silver);
    EXPECT_EQ(P.Count(clSilver), 24 - 6 + C.Silver);
    if (C.Fixed != clRed) {
      EXPECT_EQ(P.At(4, 2), clRed);
    }
    EXPECT_EQ(P.At(3, 1), clBlack);
  }
}

TEST(Frame3D, TopLeftAndBottomRightColoursMeetAtTheCorners) {
  TPixelCanvas P(8, 6);
  TCanvas Canvas;
  Canvas.SetHandle(P.Handle());
  TRect R{1, 1, 7, 5};
  Frame3D(&Canvas, R, clBlack, clRed, 1);
  EXPECT_EQ(R, (TRect{2, 2, 6, 4}));
  EXPECT_EQ(P.Rows({0, 0, 8, 6}, {{'#', clBlack}, {'r', clRed}, {'.', clWhite}}),
            (std::vector<std::string>{"........", ".#####r.", ".#....r.", ".#....r.", ".rrrrrr.", "........"}));
  TRect Thick{0, 0, 8, 6};
  Frame3D(&Canvas, Thick, clBlack, clRed, 2);
  EXPECT_EQ(Thick, (TRect{2, 2, 6, 4}));
  EXPECT_EQ(P.At(1, 1), clBlack);
  EXPECT_EQ(P.At(6, 4), clRed);
}

TEST(Canvas, OnChangeFollowsEveryDrawingCall) {
  TPixelCanvas P(10, 10);
  TCanvas Canvas;
  Canvas.SetHandle(P.Handle());
  int Changes = 0;
  Canvas.SetOnChange(TNotifyEvent([&](TObject*) { ++Changes; }));
  Canvas.FillRect({0, 0, 2, 2});
  Canvas.LineTo(5, 5);
  Canvas.MoveTo(1, 1); // moves, draws nothing
  Canvas.TextExtent("x");
  EXPECT_EQ(Changes, 2);
}

// A lent context is given back on every exit, also when drawing raises, and
// the canvas returns to the context it had before.
TEST(Canvas, GuardLendsAContextForOneScope) {
  TPixelCanvas Outer(4, 4);
  TPixelCanvas Inner(4, 4);
  TCanvas Canvas;
  {
    TCanvasDCGuard Lent(Canvas, Inner.Handle());
    Canvas.GetBrush()->SetColor(clRed);
    Canvas.FillRect({0, 0, 1, 1});
  }
  EXPECT_FALSE(Canvas.HandleAllocated());
  EXPECT_EQ(Inner.At(0, 0), clRed);
  Canvas.SetHandle(Outer.Handle());
  EXPECT_THROW(
      {
        TCanvasDCGuard Lent(Canvas, Inner.Handle());
        EXPECT_EQ(Canvas.GetHandle(), Inner.Handle());
        throw EInvalidGraphicOperation("raised while lent");
      },
      EInvalidGraphicOperation);
  EXPECT_EQ(Canvas.GetHandle(), Outer.Handle());
}

// With an owner's liveness, a guard whose owner went during the scope
// (and, in a control, the canvas with it) does not touch the canvas again;
// one whose owner lives gives the context back as ever.
TEST(Canvas, GuardLeavesTheCanvasOfAGoneOwnerAlone) {
  TPixelCanvas Inner(4, 4);
  TCanvas Canvas;
  auto Owner = std::make_shared<int>(0);
  {
    TCanvasDCGuard Lent(Canvas, Inner.Handle(), Owner);
    EXPECT_FALSE(Lent.OwnerGone());
  }
  EXPECT_FALSE(Canvas.HandleAllocated());
  {
    TCanvasDCGuard Lent(Canvas, Inner.Handle(), Owner);
    Owner.reset();
    EXPECT_TRUE(Lent.OwnerGone());
  }
  EXPECT_EQ(Canvas.GetHandle(), Inner.Handle()) << "left as it was";
  Canvas.SetHandle(nullptr);
}

} // namespace
} // namespace platform
