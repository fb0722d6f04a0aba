// The pixel rules of the Cairo device context: what exactly a fill, a line,
// an inversion or a clip touches.

#include "PixelFixture.h"
#include "platform/core/Exceptions.h"
#include "platform/graphics/PenStroke.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace platform {
namespace {

using test::TPixelCanvas;

// Draws small figures through GDI-style calls on tiny canvases and compares the result pixel by
// pixel, since being off by one column is the kind of error that matters here. PixelsOf collects
// the coordinates of one colour as a set, so the order of drawing plays no part, while other tests
// print rows as letters or count a colour. Pen, mixing mode, origin, clip and current position
// stay in the context between calls, so they are set before the drawing they govern. A new canvas
// starts white with a solid black pen.
std::set<std::pair<int, int>> PixelsOf(const TPixelCanvas& P, TColor Color, int W, int H) {
  std::set<std::pair<int, int>> Result;
  for (int Y = 0; Y < H; ++Y)
    for (int X = 0; X < W; ++X)
      if (P.At(X, Y) == Color) Result.insert({X, Y});
  return Result;
}

TEST(CairoDC, FillRectCoversLeftAndTopButNotRightAndBottom) {
  TPixelCanvas P(10, 10);
  // Columns 2 to 4 and rows 3 to 5 are filled, nine pixels. The rows read next include a margin of
  // one pixel around them, which would show a spill on any side.
  FillRect(P.Handle(), {2, 3, 5, 6}, clBlack);
  EXPECT_EQ(P.Rows({1, 2, 6, 7}, {{'#', clBlack}, {'.', clWhite}}),
            (std::vector<std::string>{".....", ".###.", ".###.", ".###.", "....."}));
  FillRect(P.Handle(), {7, 7, 7, 9}, clBlack); // empty: nothing
  EXPECT_EQ(P.Count(clBlack), 9);
}

TEST(CairoDC, LineToLeavesOutItsEndPoint) {
  // Direction matters: from 1 to 5 the pixels are 1 to 4, but from 5 to 1 they are 5 to 2. On the
  // line to (6, 2) the height is x / 3 rounded to the nearest row, so x = 2 gives 0.67 and row 1,
  // and x = 5 gives 1.67 and row 2. A line of no length draws nothing.
  const struct {
    TPoint From, To;
    std::set<std::pair<int, int>> Pixels;
  } Cases[] = {
      {{1, 1}, {5, 1}, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
      {{5, 1}, {1, 1}, {{5, 1}, {4, 1}, {3, 1}, {2, 1}}},
      {{2, 0}, {2, 3}, {{2, 0}, {2, 1}, {2, 2}}},
      {{0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
      {{0, 0}, {6, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}}},
      {{3, 3}, {3, 3}, {}},
  };
  for (const auto& C : Cases) {
    TPixelCanvas P(8, 8);
    MoveToEx(P.Handle(), C.From.X, C.From.Y, nullptr);
    LineTo(P.Handle(), C.To.X, C.To.Y);
    EXPECT_EQ(PixelsOf(P, clBlack, 8, 8), C.Pixels) << C.From.X << "," << C.From.Y << " to " << C.To.X << "," << C.To.Y;
    // The position moves to the end point although that pixel stays undrawn, which lets the next
    // LineTo begin by drawing it.
    EXPECT_EQ(P.DC().GetCurrentPosition(), C.To);
  }
}

TEST(CairoDC, OnePixelLineAtX64ColoursColumn64Only) {
  TPixelCanvas P(128, 20);
  MoveToEx(P.Handle(), 64, 2, nullptr);
  LineTo(P.Handle(), 64, 18);
  EXPECT_EQ(P.Count(clBlack, {64, 2, 65, 18}), 16);
  // The same 16 as in the column alone, so no pixel elsewhere was coloured, not even faintly
  // blended into black.
  EXPECT_EQ(P.Count(clBlack), 16);
  EXPECT_EQ(P.At(63, 10), clWhite);
  EXPECT_EQ(P.At(65, 10), clWhite);
}

TEST(CairoDC, PolylineDrawsEachJointOnce) {
  // With an exclusive-or pen a pixel drawn twice would come back white.
  TPixelCanvas P(8, 8);
  SetROP2(P.Handle(), R2_XORPEN);
  P.DC().SelectPen({clWhite, 1, psSolid});
  // The mixing mode does not apply to this fill: black combined with the white canvas by
  // exclusive-or would have left it white.
  FillRect(P.Handle(), {0, 0, 8, 8}, clBlack);
  MoveToEx(P.Handle(), 1, 1, nullptr);
  LineTo(P.Handle(), 5, 1);
  LineTo(P.Handle(), 5, 5);
  LineTo(P.Handle(), 1, 5);
  // Ends on the pixel where the first line began. Being an end point it is left out, so the corner
  // keeps its single stroke and the square has 4 * 4 = 16 pixels.
  LineTo(P.Handle(), 1, 1);
  EXPECT_EQ(P.Rows({0, 0, 7, 7}, {{'#', clWhite}, {'.', clBlack}}),
            (std::vector<std::string>{".......", ".#####.", ".#...#.", ".#...#.", ".#...#.", ".#####.", "......."}));
}

TEST(CairoDC, DottedPenAlternatesAndFillsGapsOnlyWhenOpaque) {
  for (int Mode : {OPAQUE, TRANSPARENT}) {
    TPixelCanvas P(12, 3, clSilver);
    P.DC().SelectPen({clBlack, 1, psDot});
    SetBkMode(P.Handle(), Mode);
    SetBkColor(P.Handle(), clWhite);
    MoveToEx(P.Handle(), 0, 1, nullptr);
    LineTo(P.Handle(), 10, 1);
    // An opaque background paints the gaps in the background colour; a transparent one leaves the
    // silver canvas showing.
    const char Gap = Mode == OPAQUE ? '.' : 's';
    std::string Expected;
    for (int X = 0; X < 10; ++X) Expected += X % 2 == 0 ? '#' : Gap;
    // The line stops before column 10, so the last two of the twelve columns stay untouched in
    // both modes.
    Expected += "ss";
    EXPECT_EQ(P.Rows({0, 1, 12, 2}, {{'#', clBlack}, {'.', clWhite}, {'s', clSilver}})[0], Expected);
  }
}

TEST(CairoDC, StyledLinesPutThePatternWhereTheRasteriserSays) {
  // Straight styled lines are filled with a repeating tile; their pixels
  // must be those of the pixel-by-pixel rasteriser, in every direction.
  const struct {
    TPoint From, To;
    TPenStyle Style;
  } Cases[] = {
      {{2, 5}, {29, 5}, psDot},     {{29, 5}, {2, 5}, psDot},        {{3, 1}, {3, 19}, psDash},
      {{3, 19}, {3, 1}, psDashDot}, {{0, 7}, {30, 7}, psDashDotDot}, {{30, 8}, {1, 8}, psDash},
  };
  for (const auto& C : Cases)
    for (int Mode : {OPAQUE, TRANSPARENT})
      for (TPoint Origin : {TPoint{0, 0}, TPoint{1, 2}}) {
        TPixelCanvas P(34, 24, clSilver);
        // The pattern has to follow the line and not the canvas: with origin (1, 2) a line from
        // (2, 5) starts at device pixel (3, 7) and must still begin with the same part of its
        // pattern.
        SetViewportOrgEx(P.Handle(), Origin.X, Origin.Y, nullptr);
        const TLogPen Pen{clBlack, 1, C.Style};
        P.DC().SelectPen(Pen);
        SetBkMode(P.Handle(), Mode);
        MoveToEx(P.Handle(), C.From.X, C.From.Y, nullptr);
        LineTo(P.Handle(), C.To.X, C.To.Y);
        TPenStrokes Expected;
        // Yields the strokes and the gaps as rectangles, which are then painted with plain fills.
        // The expected picture is thus built without the tile.
        StrokeLine(Expected, C.From, C.To, Pen);
        TPixelCanvas Q(34, 24, clSilver);
        for (const TRect& R : Expected.On) FillRect(Q.Handle(), R, clBlack);
        // Gap rectangles are computed in both modes but count only when the background is opaque.
        if (Mode == OPAQUE)
          for (const TRect& R : Expected.Gaps) FillRect(Q.Handle(), R, clWhite);
        // Q was drawn without the origin; compare through it.
        for (int Y = 0; Y + Origin.Y < 24; ++Y)
          for (int X = 0; X + Origin.X < 34; ++X)
            ASSERT_EQ(P.At(X + Origin.X, Y + Origin.Y), Q.At(X, Y))
                << "style " << int(C.Style) << " mode " << Mode << " at " << X << "," << Y;
      }
}

TEST(CairoDC, RectangleOutlinesWithThePenAndFillsWithTheBrush) {
  TPixelCanvas P(8, 7);
  P.DC().SelectBrush({clRed, bsSolid});
  // The right and bottom edges are left out, so the outline runs over columns 1 to 5 and rows 1 to
  // 4 and encloses three by two red pixels.
  Rectangle(P.Handle(), 1, 1, 6, 5);
  const std::map<char, TColor> Legend{{'#', clBlack}, {'r', clRed}, {'.', clWhite}};
  EXPECT_EQ(P.Rows({0, 0, 8, 7}, Legend), (std::vector<std::string>{"........", ".#####..", ".#rrr#..", ".#rrr#..",
                                                                    ".#####..", "........", "........"}));
  // Without a pen the fill is a pixel smaller on the right and bottom.
  TPixelCanvas Q(8, 7);
  Q.DC().SelectBrush({clRed, bsSolid});
  Q.DC().SelectPen({clBlack, 1, psClear});
  Rectangle(Q.Handle(), 1, 1, 6, 5);
  EXPECT_EQ(Q.Count(clRed), 4 * 3);
  // The whole canvas and this rectangle both hold 12 red pixels, so none lie outside it.
  EXPECT_EQ(Q.Count(clRed, {1, 1, 5, 4}), 12);
}

TEST(CairoDC, FrameRectDrawsOnePixelInside) {
  TPixelCanvas P(6, 5);
  // The frame lies inside the rectangle: columns 1 to 4 and rows 1 to 3, with two pixels left open
  // in the middle.
  FrameRect(P.Handle(), {1, 1, 5, 4}, clBlack);
  EXPECT_EQ(P.Rows({0, 0, 6, 5}, {{'#', clBlack}, {'.', clWhite}}),
            (std::vector<std::string>{"......", ".####.", ".#..#.", ".####.", "......"}));
}

// A picture where every pixel differs from its neighbours.
void PaintNoise(TPixelCanvas& P, int W, int H) {
  // The casts keep the low eight bits, so values wrap: X = 7 in row 0 gives a red of 259 - 256 =
  // 3.
  for (int Y = 0; Y < H; ++Y)
    for (int X = 0; X < W; ++X)
      P.DC().SetPixel(X, Y, RGB(std::uint8_t(X * 37 + Y), std::uint8_t(Y * 53), std::uint8_t(X ^ Y)));
}

TEST(CairoDC, InversionsTwiceRestoreEveryPixel) {
  const struct {
    const char* Name;
    void (*Draw)(HDC);
  } Cases[] = {
      {"focus rect",
       [](HDC DC) {
         DrawFocusRect(DC, {3, 2, 17, 11});
       }},
      {"focus rect one row",
       [](HDC DC) {
         // With a single row the top and bottom edges are the same pixels. Inverting them for both
         // edges would cancel out and leave nothing to see.
         DrawFocusRect(DC, {3, 4, 12, 5});
       }},
      {"focus rect one column",
       [](HDC DC) {
         // The same case turned upright, where the left and right edges coincide.
         DrawFocusRect(DC, {5, 1, 6, 9});
       }},
      {"invert rect",
       [](HDC DC) {
         InvertRect(DC, {0, 0, 7, 12});
       }},
      {"xor line",
       [](HDC DC) {
         SetROP2(DC, R2_XORPEN);
         DC->SelectPen({RGB(0x5A, 0xA5, 0x0F), 1, psSolid});
         MoveToEx(DC, 0, 0, nullptr);
         LineTo(DC, 19, 13);
       }},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Name);
    TPixelCanvas P(20, 14);
    PaintNoise(P, 20, 14);
    const auto Before = P.Snapshot();
    C.Draw(P.Handle());
    // Without this check a drawing that did nothing would pass, as the picture would trivially be
    // restored.
    EXPECT_NE(P.Snapshot(), Before);
    C.Draw(P.Handle());
    EXPECT_EQ(P.Snapshot(), Before);
  }
}

TEST(CairoDC, FocusRectInvertsEveryOtherBorderPixelOnce) {
  TPixelCanvas P(8, 6);
  // Among the border pixels those with an even x + y are inverted, 8 of 16. The pattern runs on
  // around the corners, and the corners are not inverted a second time.
  DrawFocusRect(P.Handle(), {1, 1, 7, 5});
  EXPECT_EQ(P.Rows({0, 0, 8, 6}, {{'#', clBlack}, {'.', clWhite}}),
            (std::vector<std::string>{"........", ".#.#.#..", "......#.", ".#......", "..#.#.#.", "........"}));
}

TEST(CairoDC, MixingModesCombinePenAndDestination) {
  // The bits of 0x0F and 0x3C meet in all four combinations of 0 and 1, so the twelve modes give
  // twelve different results and none can be mistaken for another.
  const TColor Pen = TColor(0x0F0F0F), Dest = TColor(0x3C3C3C);
  const struct {
    int Rop;
    TColor Result;
  } Cases[] = {
      {R2_BLACK, clBlack},
      {R2_WHITE, clWhite},
      {R2_COPYPEN, Pen},
      {R2_NOTCOPYPEN, TColor(0xF0F0F0)},
      {R2_NOP, Dest},
      {R2_NOT, TColor(0xC3C3C3)},
      {R2_XORPEN, TColor(0x333333)},
      {R2_NOTXORPEN, TColor(0xCCCCCC)},
      {R2_MASKPEN, TColor(0x0C0C0C)},
      {R2_MERGEPEN, TColor(0x3F3F3F)},
      {R2_MASKPENNOT, TColor(0x030303)},
      {R2_MERGENOTPEN, TColor(0xFCFCFC)},
  };
  for (const auto& C : Cases) {
    TPixelCanvas P(4, 3, Dest);
    SetROP2(P.Handle(), C.Rop);
    P.DC().SelectPen({Pen, 1, psSolid});
    MoveToEx(P.Handle(), 0, 1, nullptr);
    LineTo(P.Handle(), 3, 1);
    EXPECT_EQ(P.At(1, 1), C.Result) << "mode " << C.Rop;
    // The line's end point keeps the destination colour, which also shows that the mode did not
    // reach past the line.
    EXPECT_EQ(P.At(3, 1), Dest) << "mode " << C.Rop;
  }
  // Each channel on its own.
  TPixelCanvas P(4, 3, RGB(0x10, 0x20, 0x30));
  SetROP2(P.Handle(), R2_XORPEN);
  P.DC().SelectPen({RGB(0xFF, 0x00, 0x0F), 1, psSolid});
  MoveToEx(P.Handle(), 0, 1, nullptr);
  LineTo(P.Handle(), 3, 1);
  // Red 0x10 with 0xFF gives 0xEF, green 0x20 with 0 stays as it is, and blue 0x30 with 0x0F gives
  // 0x3F.
  EXPECT_EQ(P.At(0, 1), RGB(0xEF, 0x20, 0x3F));
}

TEST(CairoDC, ClippingLimitsDrawingAndReportsItsBox) {
  TPixelCanvas P(20, 20);
  TRect Box;
  EXPECT_EQ(GetClipBox(P.Handle(), Box), SIMPLEREGION);
  EXPECT_EQ(Box, (TRect{0, 0, 20, 20}));
  EXPECT_EQ(IntersectClipRect(P.Handle(), 5, 5, 15, 15), SIMPLEREGION);
  // Cutting four by four pixels out of the middle leaves a shape that is no longer one rectangle,
  // hence the complex result. The ten by ten clip then lets 100 - 16 pixels through.
  EXPECT_EQ(ExcludeClipRect(P.Handle(), 8, 8, 12, 12), COMPLEXREGION);
  FillRect(P.Handle(), {0, 0, 20, 20}, clBlack);
  EXPECT_EQ(P.Count(clBlack), 100 - 16);
  EXPECT_EQ(P.At(10, 10), clWhite);
  EXPECT_EQ(P.At(4, 10), clWhite);
  EXPECT_EQ(GetPixel(P.Handle(), 10, 10), clNone); // outside the clip
  GetClipBox(P.Handle(), Box);
  // The box is the smallest rectangle around the clip, so the hole does not change it.
  EXPECT_EQ(Box, (TRect{5, 5, 15, 15}));
  // A null rectangle removes the clip, and the pixel at (0, 0) can be drawn again. The empty
  // rectangle tried afterwards is the opposite: it shuts out all drawing.
  SelectClipRect(P.Handle(), nullptr);
  FillRect(P.Handle(), {0, 0, 1, 1}, clBlack);
  EXPECT_EQ(P.At(0, 0), clBlack);
  const TRect Nothing{3, 3, 3, 3};
  EXPECT_EQ(SelectClipRect(P.Handle(), &Nothing), NULLREGION);
  FillRect(P.Handle(), {0, 0, 20, 20}, clRed);
  EXPECT_EQ(P.Count(clRed), 0);
}

TEST(CairoDC, ViewportOriginMovesDrawingAndClipBox) {
  TPixelCanvas P(20, 20);
  SetViewportOrgEx(P.Handle(), 10, 5, nullptr);
  FillRect(P.Handle(), {0, 0, 2, 2}, clBlack);
  EXPECT_EQ(P.At(10, 5), clBlack);
  EXPECT_EQ(P.At(11, 6), clBlack);
  EXPECT_EQ(P.Count(clBlack), 4);
  TRect Box;
  GetClipBox(P.Handle(), Box);
  // The box is given in logical coordinates, so the origin is subtracted from the device edges: 0
  // - 10, 0 - 5, 20 - 10 and 20 - 5.
  EXPECT_EQ(Box, (TRect{-10, -5, 10, 15}));
  IntersectClipRect(P.Handle(), 0, 0, 3, 3); // logical, so device (10, 5, 13, 8)
  // Reaches beyond the clip on every side, so the nine red pixels are the clip's own three by
  // three.
  FillRect(P.Handle(), {-5, -5, 10, 10}, clRed);
  EXPECT_EQ(P.Count(clRed), 9);
  EXPECT_EQ(P.At(12, 7), clRed);
}

TEST(CairoDC, DeviceClipBoundsEveryClip) {
  TPixelCanvas P(20, 20);
  const TRegion Window(TRect{4, 4, 10, 10});
  P.DC().SetDeviceClip(&Window);
  // Removes only the selected clip. The device clip still holds, which leaves six by six pixels,
  // 36, open to the fill.
  SelectClipRect(P.Handle(), nullptr);
  FillRect(P.Handle(), {0, 0, 20, 20}, clBlack);
  EXPECT_EQ(P.Count(clBlack), 36);
  P.DC().SetDeviceClip(nullptr);
  FillRect(P.Handle(), {0, 0, 1, 1}, clBlack);
  EXPECT_EQ(P.At(0, 0), clBlack);
}

TEST(CairoDC, RestoreDCBringsBackStateAndClip) {
  TPixelCanvas P(10, 10);
  SetTextColor(P.Handle(), clRed);
  const int Saved = SaveDC(P.Handle());
  SetTextColor(P.Handle(), clBlue);
  SetBkMode(P.Handle(), TRANSPARENT);
  IntersectClipRect(P.Handle(), 0, 0, 2, 2);
  // Going back to the saved level undoes the colour, the background mode and the clip together;
  // the fill of all 100 pixels shows the last of these.
  EXPECT_TRUE(RestoreDC(P.Handle(), Saved));
  EXPECT_EQ(P.DC().GetTextColor(), clRed);
  EXPECT_EQ(GetBkMode(P.Handle()), OPAQUE);
  FillRect(P.Handle(), {0, 0, 10, 10}, clBlack);
  EXPECT_EQ(P.Count(clBlack), 100);
  EXPECT_FALSE(RestoreDC(P.Handle(), 1)); // nothing saved any more
}

TEST(CairoDC, HatchBrushesDrawLinesEveryEightPixels) {
  TPixelCanvas P(16, 16);
  // Transparent, so only the hatch lines are painted and the canvas stays white between them.
  SetBkMode(P.Handle(), TRANSPARENT);
  FillRect(P.Handle(), {0, 0, 16, 16}, TLogBrush{clBlack, bsCross});
  // Two rows and two columns of 16 pixels cross at four points, which would otherwise be counted
  // twice: 64 - 4 = 60.
  EXPECT_EQ(P.Count(clBlack), 2 * 16 + 2 * 16 - 4);
  EXPECT_EQ(P.At(8, 3), clBlack);
  EXPECT_EQ(P.At(3, 3), clWhite);
}

TEST(CairoDC, DrawsOnSurfacesOtherThanImagesGivenTheirSize) {
  // Window surfaces are not images: pixel work goes through a mapped image.
  const cairo_rectangle_t Extents{0, 0, 10, 10};
  cairo_surface_t* Surface = cairo_recording_surface_create(CAIRO_CONTENT_COLOR, &Extents);
  // This kind of surface gives no size to the context, so creating one without stating the size is
  // refused.
  EXPECT_THROW(TCairoDC{Surface}, EInvalidGraphicOperation);
  {
    TCairoDC DC(Surface, {10, 10});
    FillRect(&DC, {0, 0, 10, 10}, clWhite);
    FillRect(&DC, {0, 0, 5, 5}, clBlack);
    // Inverting needs the pixels already there, so it tests reading back from the surface as well
    // as drawing on it.
    InvertRect(&DC, {0, 0, 10, 10});
    EXPECT_EQ(GetPixel(&DC, 1, 1), clWhite);
    EXPECT_EQ(GetPixel(&DC, 7, 7), clBlack);
  }
  // Comes after the inner block, so the context is gone before the test gives up its own
  // reference.
  cairo_surface_destroy(Surface);
}

TEST(CairoDC, AContextLargerThanItsPictureFillsOnlyThePicture) {
  TBitmapImage Image(4, 3);
  // The stated size goes far past the four by three picture, so fills have to be limited by the
  // picture and not by the context.
  TCairoDC DC(Image.Surface(), {100, 100});
  FillRect(&DC, {0, 0, 100, 100}, clBlack);
  FillRect(&DC, {50, 50, 60, 60}, clRed); // wholly off the picture: nothing
  FillRect(&DC, {2, 1, 90, 2}, clBlue);   // partly on it
  // Cairo may hold drawing back, so it must be flushed before the image's pixels are read
  // directly.
  cairo_surface_flush(Image.Surface());
  for (int Y = 0; Y < 3; ++Y)
    for (int X = 0; X < 4; ++X) EXPECT_EQ(Image.GetPixel(X, Y), Y == 1 && X >= 2 ? clBlue : clBlack) << X << "," << Y;
}

TEST(CairoDC, NullContextReportsFailure) {
  TRect R{0, 0, 5, 5};
  // Without a context the functions return their own failure value, which is 0, false or clNone,
  // and do not throw.
  EXPECT_EQ(DrawText(nullptr, "x", R, 0), 0);
  EXPECT_FALSE(DrawFrameControl(nullptr, R, DFC_BUTTON, 0));
  EXPECT_FALSE(FillRect(nullptr, R, clBlack));
  EXPECT_EQ(GetPixel(nullptr, 0, 0), clNone);
}

} // namespace
} // namespace platform
