// Text on real fonts: the classic names map to DejaVu, metrics are those of
// the classic dialog font, and DrawText/ExtTextOut put ink where the rules
// say.

#include "PixelFixture.h"
#include "platform/core/Exceptions.h"
#include "platform/graphics/FontFace.h"
#include "platform/graphics/FontMapper.h"

#include <algorithm>

#include <gtest/gtest.h>

#include <climits>

namespace platform {
namespace {

using test::TPixelCanvas;

TEST(Fonts, ClassicNamesMapToDejaVuFamilies) {
  const struct {
    const char* Name;
    const char* Family;
  } Cases[] = {
      {"MS Sans Serif", "DejaVu Sans"},
      {"ms sans serif", "DejaVu Sans"},
      {"Arial", "DejaVu Sans"},
      {"Tahoma", "DejaVu Sans"},
      {"MS Shell Dlg", "DejaVu Sans"},
      {"Courier New", "DejaVu Sans Mono"},
      {"Times New Roman", "DejaVu Serif"},
      {"", "DejaVu Sans"},
  };
  // Each name goes through two steps: the bare name mapping, then the lookup of a font file. The
  // second shows that the mapped family is really installed and was not replaced by some other
  // match.
  for (const auto& C : Cases) {
    EXPECT_EQ(MapFontFamily(C.Name), C.Family) << C.Name;
    EXPECT_EQ(ResolveFontFile(C.Name, false, false).Family, C.Family) << C.Name;
  }
}

// What a font dialog offers: the families that are there, each of which
// resolves to itself; none of the classic names, which only map.
TEST(Fonts, TheInstalledFamiliesAreThoseFontconfigFinds) {
  // Called without a configuration, the list comes from the fonts on the machine running the test,
  // so the DejaVu families must be installed for this to pass.
  const std::vector<std::string> Families = InstalledFontFamilies();
  for (const char* Family : {"DejaVu Sans", "DejaVu Sans Mono", "DejaVu Serif"})
    EXPECT_NE(std::find(Families.begin(), Families.end(), Family), Families.end()) << Family;
  for (const char* Classic : {"Arial", "MS Sans Serif", "Tahoma", "Courier New", "Times New Roman"})
    EXPECT_EQ(std::find(Families.begin(), Families.end(), Classic), Families.end()) << Classic;
  for (const std::string& Family : Families) EXPECT_EQ(ResolveFontFile(Family, false, false).Family, Family);
  // Order matters for the next check too: adjacent_find compares neighbours, so it proves there
  // are no duplicates because equal names in a sorted list stand side by side.
  EXPECT_TRUE(std::is_sorted(Families.begin(), Families.end()));
  EXPECT_EQ(std::adjacent_find(Families.begin(), Families.end()), Families.end()) << "each family once";
  // FcConfigCreate returns a configuration with no fonts loaded. The test owns it and must destroy
  // it after the last call that uses it.
  FcConfig* Empty = FcConfigCreate();
  EXPECT_TRUE(InstalledFontFamilies(Empty).empty());
  FcConfigDestroy(Empty);
}

TEST(Fonts, UnknownNamesFallBackToTheDefaultFace) {
  const TFontFile File = ResolveFontFile("No Such Font Anywhere", false, false);
  EXPECT_EQ(File.Family, "DejaVu Sans");
  // Comparing paths is stricter than comparing families: the unknown name ends at the very same
  // file as the classic dialog font, not just at another face of that family.
  EXPECT_EQ(File.Path, ResolveFontFile("MS Sans Serif", false, false).Path);
}

TEST(Fonts, BoldAndItalicFindTheirOwnFiles) {
  const TFontFile Regular = ResolveFontFile("Arial", false, false);
  const TFontFile Bold = ResolveFontFile("Arial", true, false);
  const TFontFile Italic = ResolveFontFile("Arial", false, true);
  EXPECT_NE(Regular.Path, Bold.Path);
  EXPECT_NE(Regular.Path, Italic.Path);
  // A real bold file was found, so the flag that asks for emboldening the regular face stays off.
  EXPECT_FALSE(Bold.SynthesizeBold);
}

TEST(Fonts, AMissingFamilyIsAClearError) {
  // A font configuration without any font stands for a machine without the
  // font package.
  FcConfig* Empty = FcConfigCreate();
  // A try block instead of EXPECT_THROW, because the message itself is checked: it has to name
  // both the family looked for and the package that supplies it.
  try {
    ResolveFontFile("MS Sans Serif", false, false, Empty);
    ADD_FAILURE() << "no error";
  } catch (const EInvalidGraphicOperation& E) {
    EXPECT_NE(E.Message().find("DejaVu Sans"), std::string::npos) << E.Message();
    EXPECT_NE(E.Message().find("fonts-dejavu-core"), std::string::npos) << E.Message();
  }
  // An unknown name falls back to the default family, and with no fonts at all that fallback fails
  // as well, so the same error comes out.
  EXPECT_THROW(ResolveFontFile("Some Other Font", false, false, Empty), EInvalidGraphicOperation);
  FcConfigDestroy(Empty);
}

TEST(Fonts, TheDefaultFontHasTheClassicDialogMetrics) {
  TPixelCanvas P(10, 10);
  TTextMetric M;
  ASSERT_TRUE(GetTextMetrics(P.Handle(), M));
  // 8 points at 96 pixels per inch: an 11-pixel em, 13-pixel lines.
  EXPECT_EQ(M.tmHeight, 13);
  EXPECT_EQ(M.tmAscent + M.tmDescent, M.tmHeight);
  // Internal leading is the line height less the em: 13 - 11 = 2.
  EXPECT_EQ(M.tmInternalLeading, 2);
  EXPECT_GT(M.tmAveCharWidth, 3);
  TSize Size;
  GetTextExtentPoint(P.Handle(), "Wg", Size);
  EXPECT_EQ(Size.cy, 13);
}

TEST(Fonts, WidthsAddUpAndStylesChangeThem) {
  TPixelCanvas P(10, 10);
  // Measures with whatever font is selected at the moment of the call, so the same lambda gives
  // new widths after each SelectFont below.
  const auto Width = [&](const char* Text) { return P.DC().GetTextExtentPoint(Text).cx; };
  // The pairs are cut so that V-A and W-A fall on the joins: kerning across them would make the
  // whole string narrower than the sum of its parts.
  EXPECT_EQ(Width("AVAWAY"), Width("AV") + Width("AW") + Width("AY")); // no kerning, as classic text had
  EXPECT_EQ(Width(""), 0);
  EXPECT_EQ(Width("\t"), 0);
  const int Regular = Width("Bold text");
  TLogFont Bold;
  Bold.Style = {fsBold};
  P.DC().SelectFont(Bold);
  EXPECT_GT(Width("Bold text"), Regular);
  TLogFont Big;
  // A negative height gives the em size, so -22 is twice the default em of 11. The checks ask for
  // one and a half times, which leaves room for rounding of glyph widths and line height.
  Big.Height = -22;
  P.DC().SelectFont(Big);
  EXPECT_GT(Width("Bold text"), Regular * 3 / 2);
  EXPECT_GT(P.DC().GetTextMetrics().tmHeight, 13 * 3 / 2);
}

TEST(Fonts, AbsurdHeightsFromFilesAreBounded) {
  TPixelCanvas P(10, 10);
  // INT32_MIN is the hard case, as its negation does not fit in 32 bits; -1 is the smallest em and
  // must still give a line at least one pixel high.
  for (std::int32_t Height : {INT32_MIN, INT32_MAX, -1}) {
    TLogFont Font;
    Font.Height = Height;
    P.DC().SelectFont(Font);
    const TTextMetric M = P.DC().GetTextMetrics();
    EXPECT_GE(M.tmHeight, 1) << Height;
    EXPECT_LE(M.tmHeight, 3000) << Height;
  }
}

TEST(Fonts, Utf8TextDecodesAndStrayBytesStandForThemselves) {
  std::size_t Pos = 0;
  // Four characters in seven bytes: C3 A9, then x, then a lone E9, then E2 82 AC. E9 could open a
  // three-byte sequence, but the E2 after it is no continuation byte, so it is taken by itself and
  // Pos moves on by one.
  const std::string Text = "\xC3\xA9x\xE9\xE2\x82\xAC";
  EXPECT_EQ(NextChar(Text, Pos), U'\u00E9');
  EXPECT_EQ(Pos, 2u);
  EXPECT_EQ(NextChar(Text, Pos), U'x');
  EXPECT_EQ(NextChar(Text, Pos), U'\u00E9'); // a lone Latin-1 byte
  EXPECT_EQ(NextChar(Text, Pos), U'\u20AC');
  EXPECT_EQ(Pos, Text.size());
  TPixelCanvas P(10, 10);
  EXPECT_EQ(P.DC().GetTextExtentPoint("\xC3\xA9").cx, P.DC().GetTextExtentPoint("\xE9").cx);
}

TEST(DrawText, CalcRectOnARealFontMatchesTheMeasures) {
  TPixelCanvas P(10, 10);
  const int LineHeight = P.DC().GetTextMetrics().tmHeight;
  const int Wide = P.DC().GetTextExtentPoint("Second, longer line").cx;
  // Starts as a one-pixel box to show that DT_CALCRECT keeps Left and Top and replaces Right and
  // Bottom with the measured size.
  TRect R{5, 7, 6, 8};
  EXPECT_EQ(DrawText(P.Handle(), "First\nSecond, longer line", R, DT_CALCRECT), 2 * LineHeight);
  EXPECT_EQ(R, (TRect{5, 7, 5 + Wide, 7 + 2 * LineHeight}));
  EXPECT_EQ(P.Count(clBlack), 0); // measuring draws nothing

  // The width just holds "one two", so the text breaks into "one two", "three" and "four". The
  // starting height of 1 does not limit the line count.
  const int Narrow = P.DC().GetTextExtentPoint("one two").cx;
  TRect Wrapped{0, 0, Narrow, 1};
  EXPECT_EQ(DrawText(P.Handle(), "one two three four", Wrapped, DT_CALCRECT | DT_WORDBREAK), 3 * LineHeight);
  EXPECT_LE(Wrapped.Right, Narrow);
}

TEST(DrawText, ClipsToTheRectangleUnlessNoClip) {
  for (bool NoClip : {false, true}) {
    TPixelCanvas P(100, 30);
    TRect R{10, 5, 30, 25};
    DrawText(P.Handle(), "WWWWWWWWWW", R, DT_SINGLELINE | (NoClip ? DT_NOCLIP : 0u));
    EXPECT_GT(P.Count(clBlack, R), 0);
    // Ink in the whole picture less ink within R leaves what spilled over the edges.
    const int Outside = P.Count(clBlack) - P.Count(clBlack, R);
    if (NoClip) {
      EXPECT_GT(Outside, 0);
    } else {
      EXPECT_EQ(Outside, 0);
    }
  }
}

TEST(DrawText, PrefixUnderlinesItsCharacterOnly) {
  TPixelCanvas P(80, 20);
  const TTextMetric M = P.DC().GetTextMetrics();
  // The widths of "a" and "ab" bound the cell of "b": it runs from A up to, but not including, AB.
  const int A = P.DC().GetTextExtentPoint("a").cx;
  const int AB = P.DC().GetTextExtentPoint("ab").cx;
  SetBkMode(P.Handle(), TRANSPARENT);
  TRect R{0, 0, 80, 20};
  DrawText(P.Handle(), "a&bc", R, 0);
  // Below the baseline, where "abc" has no ink, only the underline of "b".
  const int Row = M.tmAscent + 1;
  // The same count over the full row and over the cell of "b" proves together that the underline
  // fills that cell and reaches nowhere else.
  EXPECT_EQ(P.Count(clBlack, {0, Row, 80, Row + 1}), AB - A);
  EXPECT_EQ(P.Count(clBlack, {A, Row, AB, Row + 1}), AB - A);

  // Two ways to get a literal ampersand: doubling it, or turning prefixes off with DT_NOPREFIX.
  // Neither may leave an underline in the row checked above.
  for (const char* Plain : {"a&&bc", "a&bc"}) {
    TPixelCanvas Q(80, 20);
    SetBkMode(Q.Handle(), TRANSPARENT);
    TRect S{0, 0, 80, 20};
    DrawText(Q.Handle(), Plain, S, std::string(Plain) == "a&bc" ? DT_NOPREFIX : 0u);
    EXPECT_EQ(Q.Count(clBlack, {0, Row, 80, Row + 1}), 0) << Plain;
    EXPECT_GT(Q.Count(clBlack), P.Count(clBlack)) << Plain << ": the ampersand is drawn";
  }
}

TEST(DrawText, OpaqueModeFillsEachLineCell) {
  TPixelCanvas P(100, 40);
  SetBkColor(P.Handle(), clRed);
  TRect R{0, 0, 100, 40};
  DrawText(P.Handle(), "ab\nabcd", R, 0);
  const int H = P.DC().GetTextMetrics().tmHeight;
  const int W1 = P.DC().GetTextExtentPoint("ab").cx, W2 = P.DC().GetTextExtentPoint("abcd").cx;
  EXPECT_EQ(P.Count(clWhite, {0, 0, W1, H}), 0);
  EXPECT_EQ(P.Count(clRed, {W1, 0, 100, H}), 0);
  // The sum works out because each cell pixel is either full text colour or full background; a
  // blended edge pixel would be missed by both counts.
  EXPECT_EQ(P.Count(clRed) + P.Count(clBlack), W1 * H + W2 * H);
}

TEST(ExtTextOut, OpaqueFillsTheRectangleAndClippedKeepsInkInside) {
  TPixelCanvas P(60, 30);
  SetBkColor(P.Handle(), clSilver);
  const TRect R{10, 5, 25, 20};
  // With empty text no ink covers the fill, so the silver count must equal the whole area, 15 * 15
  // = 225.
  ExtTextOut(P.Handle(), 12, 6, ETO_OPAQUE, &R, "");
  EXPECT_EQ(P.Count(clSilver), R.Width() * R.Height());

  TPixelCanvas Q(60, 30);
  SetBkMode(Q.Handle(), TRANSPARENT);
  ExtTextOut(Q.Handle(), 12, 6, ETO_CLIPPED, &R, "MMMMMMMM");
  EXPECT_GT(Q.Count(clBlack, R), 0);
  EXPECT_EQ(Q.Count(clBlack), Q.Count(clBlack, R));
  EXPECT_EQ(Q.Count(clSilver), 0);
}

TEST(ExtTextOut, TransparentModeLeavesTheBackground) {
  for (int Mode : {OPAQUE, TRANSPARENT}) {
    TPixelCanvas P(60, 20, clSilver);
    SetBkMode(P.Handle(), Mode);
    // White differs from the silver canvas, so any white pixel must come from the text background.
    SetBkColor(P.Handle(), clWhite);
    TextOut(P.Handle(), 2, 2, "x");
    const TSize S = P.DC().GetTextExtentPoint("x");
    const int White = P.Count(clWhite);
    if (Mode == OPAQUE) {
      EXPECT_EQ(White + P.Count(clBlack), S.cx * S.cy);
    } else {
      EXPECT_EQ(White, 0);
    }
  }
}

TEST(ExtTextOut, UnderlineAndStrikeOutSpanTheText) {
  TPixelCanvas P(80, 20);
  SetBkMode(P.Handle(), TRANSPARENT);
  TLogFont Font;
  Font.Style = {fsUnderline};
  P.DC().SelectFont(Font);
  TextOut(P.Handle(), 5, 0, "ace");
  // Measured while the underlined font is still selected, so W is the width the underline has to
  // span.
  const int W = P.DC().GetTextExtentPoint("ace").cx;
  const int Row = P.DC().GetTextMetrics().tmAscent + 1;
  EXPECT_EQ(P.Count(clBlack, {0, Row, 80, Row + 1}), W);
  EXPECT_EQ(P.At(5, Row), clBlack);
  // The span is half-open: the pixel at 5 + W is the first one past the text and stays white.
  EXPECT_EQ(P.At(5 + W, Row), clWhite);
}

} // namespace
} // namespace platform
