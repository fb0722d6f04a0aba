// Copies between device contexts: every named raster operation against
// its expected pixel, stretching and mirroring, clipping, copies onto
// the same context, hatched patterns, memory contexts and their bitmaps,
// the recorder's log, and the canvas calls built on them.

#include "PixelFixture.h"
#include "platform/core/Exceptions.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/MemoryDC.h"
#include "platform/graphics/RecordingDC.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace platform {
namespace {

using test::TPixelCanvas;

// Three colours whose bits differ in every combination, so each
// operation gives a colour of its own.
constexpr TColor Src = RGB(0xCC, 0xAA, 0x0F);
constexpr TColor Dst = RGB(0xAA, 0x0F, 0xF0);
constexpr TColor Pat = RGB(0xF0, 0xCC, 0x55);

TEST(BitBlt, EveryNamedOperationGivesItsPixel) {
  using F = std::function<std::uint32_t(std::uint32_t, std::uint32_t, std::uint32_t)>;
  const struct {
    const char* Name;
    std::uint32_t Rop;
    F Expected; // of pattern, source, destination
  } Cases[] = {
      {"SRCCOPY", SRCCOPY, [](auto, auto S, auto) { return S; }},
      {"SRCAND", SRCAND, [](auto, auto S, auto D) { return S & D; }},
      {"SRCPAINT", SRCPAINT, [](auto, auto S, auto D) { return S | D; }},
      {"SRCINVERT", SRCINVERT, [](auto, auto S, auto D) { return S ^ D; }},
      {"SRCERASE", SRCERASE, [](auto, auto S, auto D) { return S & ~D; }},
      {"NOTSRCCOPY", NOTSRCCOPY, [](auto, auto S, auto) { return ~S; }},
      {"NOTSRCERASE", NOTSRCERASE, [](auto, auto S, auto D) { return ~(S | D); }},
      {"MERGECOPY", MERGECOPY, [](auto P, auto S, auto) { return P & S; }},
      {"MERGEPAINT", MERGEPAINT, [](auto, auto S, auto D) { return ~S | D; }},
      {"PATCOPY", PATCOPY, [](auto P, auto, auto) { return P; }},
      {"PATPAINT", PATPAINT, [](auto P, auto S, auto D) { return P | ~S | D; }},
      {"PATINVERT", PATINVERT, [](auto P, auto, auto D) { return P ^ D; }},
      {"DSTINVERT", DSTINVERT, [](auto, auto, auto D) { return ~D; }},
      {"BLACKNESS", BLACKNESS, [](auto, auto, auto) { return 0u; }},
      {"WHITENESS", WHITENESS, [](auto, auto, auto) { return 0xFFFFFFu; }},
  };
  for (const auto& C : Cases) {
    TPixelCanvas Source(4, 4, Src);
    TPixelCanvas Dest(8, 8, Dst);
    Dest.DC().SelectBrush(TLogBrush{Pat, bsSolid});
    EXPECT_TRUE(BitBlt(Dest.Handle(), 2, 2, 4, 4, Source.Handle(), 0, 0, C.Rop)) << C.Name;
    // The complements also set the top eight bits, which are no part of the colour compared, so
    // they are masked off.
    const TColor Want = TColor(C.Expected(Pat, Src, Dst) & 0xFFFFFF);
    EXPECT_EQ(Dest.At(2, 2), Want) << C.Name;
    EXPECT_EQ(Dest.At(5, 5), Want) << C.Name;
    // The count works because none of the results equals Dst; otherwise the untouched background
    // would be counted too, 64 pixels instead of 16.
    EXPECT_EQ(Dest.Count(Want), 16) << C.Name << ": only the 4 by 4 block";
    EXPECT_EQ(Dest.At(1, 1), Dst) << C.Name;
    EXPECT_EQ(Dest.At(6, 6), Dst) << C.Name;
  }
}

// Every one of the 256 codes by its definition, bit by bit: bit 16 + I of
// the code is the result where pattern, source and destination bits make
// the number I (pattern 4, source 2, destination 1).
TEST(BitBlt, All256CodesFollowTheirTruthTables) {
  for (std::uint32_t Code = 0; Code < 256; ++Code) {
    TPixelCanvas Source(2, 1, Src);
    TPixelCanvas Dest(2, 1, Dst);
    Dest.DC().SelectBrush(TLogBrush{Pat, bsSolid});
    // The low word is left at 0, so the operation has to follow from bits 16 to 23 alone, although
    // the named constants carry more below them, as in 0xCC0020 for SRCCOPY.
    ASSERT_TRUE(BitBlt(Dest.Handle(), 0, 0, 1, 1, Source.Handle(), 0, 0, Code << 16)) << Code;
    std::uint32_t Want = 0;
    for (int Bit = 0; Bit < 24; ++Bit) {
      const unsigned I = ((Pat >> Bit) & 1) << 2 | ((Src >> Bit) & 1) << 1 | ((Dst >> Bit) & 1);
      Want |= ((Code >> I) & 1) << Bit;
    }
    EXPECT_EQ(Dest.At(0, 0), TColor(Want)) << "code 0x" << std::hex << Code;
    EXPECT_EQ(Dest.At(1, 0), Dst) << Code;
  }
}

TEST(BitBlt, OperationsWithoutASourceNeedNoneAndOthersRefuseToGoWithout) {
  TPixelCanvas Dest(4, 4, Dst);
  Dest.DC().SelectBrush(TLogBrush{Pat, bsSolid});
  EXPECT_TRUE(PatBlt(Dest.Handle(), 0, 0, 2, 2, PATCOPY));
  EXPECT_EQ(Dest.At(1, 1), Pat);
  EXPECT_FALSE(BitBlt(Dest.Handle(), 0, 0, 4, 4, nullptr, 0, 0, SRCCOPY));
  EXPECT_EQ(Dest.At(3, 3), Dst) << "nothing drawn";
  EXPECT_FALSE(BitBlt(nullptr, 0, 0, 4, 4, Dest.Handle(), 0, 0, SRCCOPY));
  // A hollow brush paints nothing.
  Dest.DC().SelectBrush(TLogBrush{clRed, bsClear});
  // The call still succeeds: a true result does not mean that pixels changed.
  EXPECT_TRUE(PatBlt(Dest.Handle(), 0, 0, 4, 4, PATCOPY));
  EXPECT_EQ(Dest.At(3, 3), Dst);
}

// A 2 by 2 source of four colours, letters for the pictures below.
void PaintQuarters(TPixelCanvas& Q) {
  Q.DC().SetPixel(0, 0, clRed);
  Q.DC().SetPixel(1, 0, clLime);
  Q.DC().SetPixel(0, 1, clBlue);
  Q.DC().SetPixel(1, 1, clYellow);
}
// The dot stands for white, the colour of a fresh canvas, so pixels that no copy reached show as
// dots.
const std::map<char, TColor> QuarterLegend = {
    {'R', clRed}, {'G', clLime}, {'B', clBlue}, {'Y', clYellow}, {'.', clWhite}};

// A negative size runs back from its start: X 4 with W -4 covers columns 0 to 3, and column 0
// takes source column 1, so the colours swap sides. Y and H do the same for rows.
TEST(StretchBlt, ScalesByTheNearestPixelAndMirrorsOnOppositeSigns) {
  const struct {
    const char* What;
    int X, Y, W, H;
    std::vector<std::string> Rows;
  } Cases[] = {
      {"doubled", 0, 0, 4, 4, {"RRGG", "RRGG", "BBYY", "BBYY"}},
      {"mirrored across", 4, 0, -4, 4, {"GGRR", "GGRR", "YYBB", "YYBB"}},
      {"upside down", 0, 4, 4, -4, {"BBYY", "BBYY", "RRGG", "RRGG"}},
      {"wide", 0, 0, 4, 2, {"RRGG", "BBYY", "....", "...."}},
  };
  for (const auto& C : Cases) {
    TPixelCanvas Source(2, 2);
    PaintQuarters(Source);
    TPixelCanvas Dest(4, 4);
    EXPECT_TRUE(StretchBlt(Dest.Handle(), C.X, C.Y, C.W, C.H, Source.Handle(), 0, 0, 2, 2, SRCCOPY)) << C.What;
    EXPECT_EQ(Dest.Rows(Bounds(0, 0, 4, 4), QuarterLegend), C.Rows) << C.What;
  }
  // Shrinking takes every other pixel.
  TPixelCanvas Big(4, 4);
  TPixelCanvas Source(2, 2);
  PaintQuarters(Source);
  StretchBlt(Big.Handle(), 0, 0, 4, 4, Source.Handle(), 0, 0, 2, 2, SRCCOPY);
  TPixelCanvas Small(2, 2);
  // Each colour fills a 2 by 2 block of Big, so halving must take one pixel from each block and
  // give the source back.
  StretchBlt(Small.Handle(), 0, 0, 2, 2, Big.Handle(), 0, 0, 4, 4, SRCCOPY);
  EXPECT_EQ(Small.Rows(Bounds(0, 0, 2, 2), QuarterLegend), (std::vector<std::string>{"RG", "BY"}));
}

TEST(BitBlt, HonoursTheClipAndBothOriginsAndLeavesPixelsWithoutASourceAlone) {
  TPixelCanvas Source(2, 2);
  PaintQuarters(Source);
  TPixelCanvas Dest(6, 6);
  // The clip is set while the origin is still (0, 0), so it spans device rows 0 to 2. The origin
  // set next moves the copy to device 1 to 3 both ways but leaves the clip where it is.
  Dest.DC().IntersectClipRect(Bounds(0, 0, 6, 3));
  Dest.DC().SetViewportOrg(1, 1);
  Source.DC().SetViewportOrg(-1, -1); // logical (1, 1) is the source's (0, 0)
  // Three by three from logical (1, 1): the source has only two by two.
  BitBlt(Dest.Handle(), 0, 0, 3, 3, Source.Handle(), 1, 1, SRCCOPY);
  EXPECT_EQ(Dest.Rows(Bounds(0, 0, 5, 5), QuarterLegend),
            (std::vector<std::string>{".....", ".RG..", ".BY..", ".....", "....."}))
      << "row 3 is clipped away, the third column and row have no source";
}

TEST(BitBlt, FarOutRectanglesAreClippedOrRefusedWithoutHarm) {
  TPixelCanvas Source(2, 2);
  PaintQuarters(Source);
  TPixelCanvas Dest(4, 4);
  // A huge source scaled down: every pixel taken lies off the source, so
  // nothing is drawn (and nothing that large is read).
  EXPECT_TRUE(StretchBlt(Dest.Handle(), 0, 0, 4, 4, Source.Handle(), 0, 0, 1 << 20, 1 << 20, SRCCOPY));
  // Each destination column spans 262144 source pixels. A sample at the corner of its span would
  // hit source (0, 0) and leave a red pixel, so the count of 16 also rules out sampling there.
  EXPECT_EQ(Dest.Count(clWhite), 16);
  // A huge destination: clipped to the device.
  EXPECT_TRUE(StretchBlt(Dest.Handle(), -(1 << 20), 0, 1 << 21, 4, Source.Handle(), 0, 0, 2, 2, SRCCOPY));
  // Device column 0 lies 1048576 into a width of 2097152, exactly half, so it takes source column
  // 1, and row 0 takes source row 0.
  EXPECT_EQ(Dest.At(0, 0), clLime) << "the right half of the source lands on the device";
  // These sizes are refused with false rather than clipped, while 1 << 21 above is accepted.
  // INT32_MIN is a case of its own: its magnitude does not fit in 32 signed bits, so it cannot be
  // negated like other mirrored widths.
  for (const std::int32_t Big : {INT32_MAX, INT32_MIN, (1 << 28) + 1})
    EXPECT_FALSE(BitBlt(Dest.Handle(), 0, 0, Big, 4, Source.Handle(), 0, 0, SRCCOPY)) << Big;
}

TEST(BitBlt, OverlappingCopiesOnOneContextReadTheOldPixels) {
  TPixelCanvas Strip(4, 1);
  Strip.DC().SetPixel(0, 0, clRed);
  Strip.DC().SetPixel(1, 0, clLime);
  Strip.DC().SetPixel(2, 0, clBlue);
  // Source and destination share columns 1 and 2. An in-place copy from the left would read back
  // the red it had just written and give RRRR.
  BitBlt(Strip.Handle(), 1, 0, 3, 1, Strip.Handle(), 0, 0, SRCCOPY);
  EXPECT_EQ(Strip.Rows(Bounds(0, 0, 4, 1), QuarterLegend), (std::vector<std::string>{"RRGB"}));
}

TEST(BitBlt, HatchedPatternsKeepTheirOriginAndShowTheBackgroundBetweenLines) {
  TPixelCanvas Dest(10, 10);
  Dest.DC().SetBkColor(clYellow);
  Dest.DC().SelectBrush(TLogBrush{clBlue, bsCross});
  Dest.DC().SetViewportOrg(2, 2);
  // Logical -2 to 7 is device 0 to 9, the whole canvas. The pattern stays tied to logical 0, not
  // to the corner of the rectangle.
  PatBlt(Dest.Handle(), -2, -2, 10, 10, PATCOPY);
  // The cross lines sit on logical rows and columns 0 and 8, device 2 and 10.
  EXPECT_EQ(Dest.At(2, 5), clBlue);
  EXPECT_EQ(Dest.At(5, 2), clBlue);
  EXPECT_EQ(Dest.At(3, 3), clYellow);
  EXPECT_EQ(Dest.At(1, 1), clYellow);
  // The blue row and the blue column of ten pixels each share (2, 2), hence 19.
  EXPECT_EQ(Dest.Count(clBlue, Bounds(0, 0, 10, 10)), 2 * 10 - 1);
}

TEST(MemoryDC, DrawsOnTheSelectedBitmapAndGivesItBack) {
  HDC Memory = CreateCompatibleDC(nullptr);
  HBITMAP Bitmap = CreateCompatibleBitmap(Memory, 5, 3);
  BITMAP Info;
  ASSERT_TRUE(GetObject(Bitmap, Info));
  EXPECT_EQ(Info.bmWidth, 5);
  EXPECT_EQ(Info.bmHeight, 3);
  // The bitmap held before has to be kept: selecting it again further down is what releases Bitmap
  // for deletion.
  HBITMAP Stock = SelectObject(Memory, Bitmap);
  ASSERT_NE(Stock, nullptr);
  EXPECT_NE(Stock, Bitmap);
  TRect Clip;
  GetClipBox(Memory, Clip);
  EXPECT_EQ(Clip, Bounds(0, 0, 5, 3)) << "the context takes the bitmap's size";
  FillRect(Memory, Bounds(1, 1, 2, 1), clRed);
  EXPECT_EQ(Bitmap->GetPixel(1, 1), clRed);
  EXPECT_EQ(Bitmap->GetPixel(0, 0), clWhite);
  // Onto a screen-like context.
  TPixelCanvas Screen(8, 8);
  BitBlt(Screen.Handle(), 3, 3, 5, 3, Memory, 0, 0, SRCCOPY);
  EXPECT_EQ(Screen.At(4, 4), clRed);
  // A selected bitmap is not freed, nor selected into a second context.
  EXPECT_FALSE(DeleteObject(Bitmap));
  HDC Other = CreateCompatibleDC(Memory);
  EXPECT_EQ(SelectObject(Other, Bitmap), nullptr);
  // Getting Bitmap back shows that the refused deletion and the refused second selection left it
  // in place.
  EXPECT_EQ(SelectObject(Memory, Stock), Bitmap);
  EXPECT_TRUE(DeleteObject(Bitmap));
  EXPECT_TRUE(DeleteDC(Other));
  EXPECT_TRUE(DeleteDC(Memory));
  EXPECT_FALSE(DeleteDC(Screen.Handle())) << "only memory contexts are freed";
}

// The context is given a handle to a picture that the TBitmap can drop while it is selected. Both
// ways of dropping it are tried, a resize and the end of the TBitmap, and after each the context
// must fall back to a 1 by 1 bitmap of its own.
TEST(MemoryDC, ABitmapFreedWhileSelectedLeavesTheContextOnItsOwn) {
  TMemoryDC Memory;
  auto Bitmap = std::make_unique<TBitmap>();
  Bitmap->SetSize(4, 4);
  Memory.SelectBitmap(Bitmap->GetHandle());
  Bitmap->SetSize(8, 8); // a new picture: the old one goes
  EXPECT_NE(Memory.Selected(), nullptr);
  TRect Clip;
  Memory.GetClipBox(Clip);
  EXPECT_EQ(Clip, Bounds(0, 0, 1, 1)) << "back on its blank bitmap";
  Memory.FillRect(Bounds(0, 0, 4, 4), TLogBrush{clRed, bsSolid}); // harmless
  Memory.SelectBitmap(Bitmap->GetHandle());
  Bitmap.reset();
  Memory.GetClipBox(Clip);
  EXPECT_EQ(Clip, Bounds(0, 0, 1, 1));
}

TEST(RecordingDC, LogsCopiesAndSelections) {
  TRecordingDC Recorder({8, 8});
  TPixelCanvas Source(2, 2);
  PaintQuarters(Source);
  Recorder.BitBlt(1, 2, 2, 2, Source.Handle(), 0, 0, SRCINVERT);
  Recorder.StretchBlt(0, 0, 4, 4, Source.Handle(), 0, 0, 2, 2, SRCCOPY);
  Recorder.BitBlt(0, 0, 8, 1, nullptr, 0, 0, BLACKNESS);
  TMemoryDC Memory;
  TRecordingDC MemoryRecorder(Memory);
  TBitmapImage Image(3, 2);
  MemoryRecorder.SelectBitmap(&Image);
  // Rectangles are logged as left, top, right, bottom, so position (1, 2) with size 2 by 2 reads
  // (1,2,3,4). Without a source the "from" part is left out.
  EXPECT_EQ(Recorder.Log(), "BitBlt (1,2,3,4) from (0,0,2,2) rop 0x660046\n"
                            "StretchBlt (0,0,4,4) from (0,0,2,2) rop 0xCC0020\n"
                            "BitBlt (0,0,8,1) rop 0x000042\n");
  EXPECT_EQ(MemoryRecorder.Log(), "SelectBitmap 3,2\n");
  // The copies reached the pixels too.
  EXPECT_EQ(Recorder.Image()->GetPixel(1, 1), clRed);
  EXPECT_EQ(Recorder.Image()->GetPixel(0, 0), clBlack);
  EXPECT_EQ(Memory.Selected(), &Image);
}

// Gives each test a 6 by 6 target filled with Dst and a 2 by 2 glyph, red and blue above two lime
// pixels, so a pixel left alone can be told from a copied one.
class CanvasCopyTest : public ::testing::Test {
protected:
  void SetUp() override {
    Dest.SetSize(6, 6);
    Dest.GetCanvas()->GetBrush()->SetColor(Dst);
    Dest.GetCanvas()->FillRect(Bounds(0, 0, 6, 6));
    Glyph.SetSize(2, 2);
    Glyph.GetCanvas()->SetPixels(0, 0, clRed);
    Glyph.GetCanvas()->SetPixels(1, 0, clBlue);
    Glyph.GetCanvas()->SetPixels(0, 1, clLime);
    Glyph.GetCanvas()->SetPixels(1, 1, clLime); // bottom left: the transparent colour
  }
  TColor At(int X, int Y) { return Dest.GetCanvas()->GetPixels(X, Y); }
  TBitmap Dest, Glyph;
};

TEST_F(CanvasCopyTest, CopyRectAndDrawUseTheCopyMode) {
  TCanvas* C = Dest.GetCanvas();
  C->SetCopyMode(cmSrcInvert);
  C->CopyRect(Bounds(0, 0, 4, 4), Glyph.GetCanvas(), Bounds(0, 0, 2, 2));
  EXPECT_EQ(At(1, 1), TColor(ColorToRGB(clRed) ^ Dst));
  EXPECT_EQ(At(3, 3), TColor(ColorToRGB(clLime) ^ Dst));
  // The mode stays on the canvas and applies to Draw as well. The target at (4, 4) lies outside
  // the copy made before.
  C->SetCopyMode(cmNotSrcCopy);
  C->Draw(4, 4, &Glyph);
  EXPECT_EQ(At(4, 4), TColor(~ColorToRGB(clRed) & 0xFFFFFF));
  C->SetCopyMode(cmSrcCopy);
  C->Draw(4, 4, &Glyph);
  EXPECT_EQ(At(4, 4), clRed);
}

TEST_F(CanvasCopyTest, StretchDrawLeavesOutTheTransparentColourAtTheNewSize) {
  Glyph.SetTransparent(true);
  // Each glyph pixel covers 3 by 3 here: (5, 2) falls in column 1, row 0, which is blue, and (2,
  // 4) in column 0, row 1, which is lime.
  Dest.GetCanvas()->StretchDraw(Bounds(0, 0, 6, 6), &Glyph);
  EXPECT_EQ(At(0, 0), clRed);
  EXPECT_EQ(At(5, 2), clBlue);
  EXPECT_EQ(At(2, 4), Dst) << "green is transparent";
  EXPECT_EQ(At(5, 5), Dst);
  Glyph.SetTransparent(false);
  Dest.GetCanvas()->StretchDraw(Bounds(0, 0, 6, 6), &Glyph);
  EXPECT_EQ(At(5, 5), clLime);
}

TEST_F(CanvasCopyTest, HugeOrMirroredTargetsScaleOnlyWhatShows) {
  Glyph.SetTransparent(true);
  TCanvas* C = Dest.GetCanvas();
  // A million pixels a side: only the 6 by 6 that show are scaled.
  C->StretchDraw(Bounds(0, 0, 1 << 20, 1 << 20), &Glyph);
  EXPECT_EQ(At(5, 5), clRed) << "the top-left source pixel covers the bitmap";
  C->GetBrush()->SetColor(Dst);
  // The huge stretch left the bitmap red, so without this refill the transparent pixel at (0, 5)
  // would show red and not Dst.
  C->FillRect(Bounds(0, 0, 6, 6));
  C->StretchDraw(TRect{6, 0, 0, 6}, &Glyph); // mirrored across
  EXPECT_EQ(At(0, 0), clBlue);
  EXPECT_EQ(At(5, 0), clRed);
  EXPECT_EQ(At(0, 5), Dst) << "still transparent";
  // BrushCopy with a source running off the bitmap copies the part on it.
  C->FillRect(Bounds(0, 0, 6, 6));
  C->GetBrush()->SetColor(clFuchsia);
  C->BrushCopy(Bounds(0, 0, 4, 4), &Glyph, Bounds(0, 0, 4, 4), clLime);
  EXPECT_EQ(At(0, 0), clRed);
  EXPECT_EQ(At(1, 1), clFuchsia);
  EXPECT_EQ(At(3, 3), Dst) << "no source there";
  // The product is 2 to the power of 60 pixels, which would wrap to 0 in 32 bits, so the size must
  // be refused with null.
  EXPECT_EQ(CreateCompatibleBitmap(nullptr, 1 << 30, 1 << 30), nullptr);
}

TEST_F(CanvasCopyTest, BrushCopyPutsTheBrushWhereTheColourWas) {
  TCanvas* C = Dest.GetCanvas();
  C->GetBrush()->SetColor(clFuchsia);
  // The lower glyph row is all lime, so both pixels in target row 3 turn fuchsia, where a
  // transparent draw would leave Dst.
  C->BrushCopy(Bounds(2, 2, 2, 2), &Glyph, Bounds(0, 0, 2, 2), clLime);
  EXPECT_EQ(At(2, 2), clRed);
  EXPECT_EQ(At(3, 2), clBlue);
  EXPECT_EQ(At(2, 3), clFuchsia);
  EXPECT_EQ(At(3, 3), clFuchsia);
  EXPECT_EQ(At(1, 1), Dst);
}

TEST(BitmapFile, RoundTripsThePixelsAndRefusesBadData) {
  TBitmap B;
  B.SetSize(3, 2);
  B.GetCanvas()->SetPixels(0, 0, clRed);
  B.GetCanvas()->SetPixels(2, 1, RGB(1, 2, 3));
  const std::string File = B.SaveToBMP();
  EXPECT_EQ(File.substr(0, 2), "BM");
  // Three pixels of three bytes make 9, padded to 12; two such rows after 54 bytes of headers make
  // 78.
  EXPECT_EQ(File.size(), 54u + 2 * 12) << "rows padded to four bytes";
  TBitmap Copy;
  Copy.LoadFromBMP(File);
  ASSERT_EQ(Copy.GetWidth(), 3);
  ASSERT_EQ(Copy.GetHeight(), 2);
  EXPECT_EQ(Copy.GetCanvas()->GetPixels(0, 0), clRed);
  EXPECT_EQ(Copy.GetCanvas()->GetPixels(2, 1), RGB(1, 2, 3));
  EXPECT_EQ(Copy.GetCanvas()->GetPixels(1, 0), clWhite);

  // Gives a copy of the valid file with the bytes from At onwards replaced, so a case built with
  // it breaks one field and leaves the rest intact. Numbers are written lowest byte first.
  const auto With = [&](std::size_t At, std::initializer_list<unsigned char> Bytes) {
    std::string S = File;
    for (unsigned char B : Bytes) S[At++] = char(B);
    return S;
  };
  const struct {
    const char* What;
    std::string Data;
  } Bad[] = {
      {"cut short", File.substr(0, File.size() - 1)},
      {"no signature", With(0, {'X'})},
      {"huge width", With(18, {0xFF, 0xFF, 0xFF, 0x7F})},
      {"negative width", With(18, {0xFF, 0xFF, 0xFF, 0xFF})},
      {"zero height", With(22, {0, 0, 0, 0})},
      {"8 bits a pixel", With(28, {8, 0})},
      {"compressed", With(30, {1, 0, 0, 0})},
      {"pixels past the end", With(10, {0xF0, 0xFF, 0, 0})},
      {"header past the end", With(14, {0xFF, 0xFF, 0, 0})},
      {"header only", File.substr(0, 20)},
  };
  for (const auto& C : Bad) {
    // A refused file must not cost the picture already loaded, so the old one may be replaced only
    // after the data has passed.
    EXPECT_THROW(Copy.LoadFromBMP(C.Data), EInvalidGraphic) << C.What;
    EXPECT_EQ(Copy.GetWidth(), 3) << C.What << ": the picture stays";
  }
  // Top-down files read the right way up.
  std::string TopDown = With(22, {0xFE, 0xFF, 0xFF, 0xFF});
  // The patched height is -2, which marks rows stored from the top down. The rows themselves are
  // still in bottom-up order, so the picture turns over and the red of (0, 0) is found at (0, 1).
  Copy.LoadFromBMP(TopDown);
  EXPECT_EQ(Copy.GetCanvas()->GetPixels(0, 1), clRed);
  Copy.LoadFromBMP("");
  EXPECT_TRUE(Copy.Empty());
}

} // namespace
} // namespace platform
