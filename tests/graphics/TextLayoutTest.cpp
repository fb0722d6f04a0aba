// DrawText's layout on a made-up font: every byte 6 pixels wide, lines 13
// pixels high, so the expected numbers follow from the rules by hand.

#include "platform/graphics/TextLayout.h"
#include "platform/graphics/GdiConsts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

constexpr int CharWidth = 6;
constexpr int LineHeight = 13;

TTextMeasure FixedMeasure() {
  TTextMeasure M;
  M.Width = [](std::string_view S) { return static_cast<std::int32_t>(S.size()) * CharWidth; };
  M.LineHeight = LineHeight;
  M.AveCharWidth = CharWidth;
  return M;
}

// Joins the runs of each line, so that a test can compare the text of a line without caring how it
// was split into runs.
std::vector<std::string> LineTexts(const TTextLayout& L) {
  std::vector<std::string> Texts;
  for (const TLaidLine& Line : L.Lines) {
    std::string T;
    for (const TTextRun& Run : Line.Runs) T += Run.Text;
    Texts.push_back(T);
  }
  return Texts;
}

// Width is the room offered to the text. Lines, Block and Height are the expected results, where
// Block is the rectangle that DT_CALCRECT would hand back.
struct TBlockCase {
  const char* Name;
  std::string Text;
  int Width;
  unsigned Format;
  std::vector<std::string> Lines;
  TRect Block;
  int Height;
};

TEST(TextLayout, CalcRectSizesOneLineSeveralLinesAndWrappedText) {
  // In "wrapped", "aaa bbb" takes 7 * 6 = 42 of the 45 pixels and "ccc" no longer fits. The block
  // is then 42 wide, the widest line and not the room offered. Blanks at a break belong to neither
  // line, and a word wider than the room is not cut but widens the block: 10 * 6 = 60 for a room
  // of 30. An empty text has no lines at all, while a trailing break adds an empty one.
  const TBlockCase Cases[] = {
      {"one line", "Hello", 100, DT_CALCRECT, {"Hello"}, {0, 0, 30, 13}, 13},
      {"line breaks", "A\nBB\r\nCCC\rD", 100, DT_CALCRECT, {"A", "BB", "CCC", "D"}, {0, 0, 18, 52}, 52},
      {"trailing break", "A\n", 100, DT_CALCRECT, {"A", ""}, {0, 0, 6, 26}, 26},
      {"empty", "", 100, DT_CALCRECT, {}, {0, 0, 0, 0}, 0},
      {"wrapped", "aaa bbb ccc", 45, DT_CALCRECT | DT_WORDBREAK, {"aaa bbb", "ccc"}, {0, 0, 42, 26}, 26},
      {"blanks at a break", "aaa   bbb", 30, DT_CALCRECT | DT_WORDBREAK, {"aaa", "bbb"}, {0, 0, 18, 26}, 26},
      {"long word stays whole",
       "abcdefghij xy",
       30,
       DT_CALCRECT | DT_WORDBREAK,
       {"abcdefghij", "xy"},
       {0, 0, 60, 26},
       26},
      {"wrap and breaks", "aa bb\ncc", 20, DT_CALCRECT | DT_WORDBREAK, {"aa", "bb", "cc"}, {0, 0, 12, 39}, 39},
      {"no wrap without the flag", "aaa bbb ccc", 45, DT_CALCRECT, {"aaa bbb ccc"}, {0, 0, 66, 13}, 13},
      {"single line joins lines", "A\nB", 100, DT_CALCRECT | DT_SINGLELINE | DT_WORDBREAK, {"AB"}, {0, 0, 12, 13}, 13},
      {"prefix taken out", "&File", 100, DT_CALCRECT, {"File"}, {0, 0, 24, 13}, 13},
      {"double ampersand", "a&&b", 100, DT_CALCRECT, {"a&b"}, {0, 0, 18, 13}, 13},
      {"no prefix", "a&&b", 100, DT_CALCRECT | DT_NOPREFIX, {"a&&b"}, {0, 0, 24, 13}, 13},
  };
  for (const TBlockCase& C : Cases) {
    SCOPED_TRACE(C.Name);
    // The rectangle is only 5 pixels high, less than one line, so a result that depended on its
    // height would show up here.
    const TTextLayout L = LayoutText(C.Text, Bounds(0, 0, C.Width, 5), C.Format, FixedMeasure());
    EXPECT_EQ(LineTexts(L), C.Lines);
    EXPECT_EQ(L.Block, C.Block);
    EXPECT_EQ(L.Height, C.Height);
  }
}

TEST(TextLayout, CalcRectKeepsLeftAndTop) {
  // The rectangle is one pixel wide, and centring must not move the measured block: the right edge
  // is 40 + 3 * 6 = 58 and the bottom 7 + 13 = 20.
  const TTextLayout L = LayoutText("abc", {40, 7, 41, 8}, DT_CALCRECT | DT_CENTER, FixedMeasure());
  EXPECT_EQ(L.Block, (TRect{40, 7, 58, 20}));
}

TEST(TextLayout, PrefixesUnderlineTheirCharacter) {
  const struct {
    std::string Text;
    unsigned Format;
    // Pairs of left and right in pixels, with the right end outside. In "Save &As" five characters
    // stand before the marked one, so it spans 30 to 36. A doubled ampersand or one at the end of
    // the text marks nothing.
    std::vector<std::pair<int, int>> Spans;
  } Cases[] = {
      {"&File", 0, {{0, 6}}}, {"Save &As", 0, {{30, 36}}}, {"&a&b", 0, {{0, 6}, {6, 12}}}, {"a&&b", 0, {}},
      {"end&", 0, {}},        {"&File", DT_NOPREFIX, {}},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Text);
    const TTextLayout L = LayoutText(C.Text, Bounds(0, 0, 200, 20), C.Format, FixedMeasure());
    ASSERT_EQ(L.Lines.size(), 1u);
    std::vector<std::pair<int, int>> Spans;
    for (const TTextSpan& S : L.Lines[0].Underlines) Spans.push_back({S.Left, S.Right});
    EXPECT_EQ(Spans, C.Spans);
  }
}

TEST(TextLayout, EachLineIsAlignedOnItsOwn) {
  const struct {
    unsigned Format;
    // The lines are 24 and 12 pixels wide in a rectangle from 10 to 110. Centred they start at 48
    // and 54, and right-aligned at 86 and 98, so a shared offset for the whole block would fail.
    std::vector<int> Xs;
  } Cases[] = {
      {DT_LEFT, {10, 10}},
      {DT_CENTER, {10 + (100 - 24) / 2, 10 + (100 - 12) / 2}},
      {DT_RIGHT, {10 + 100 - 24, 10 + 100 - 12}},
  };
  for (const auto& C : Cases) {
    const TTextLayout L = LayoutText("abcd\nab", Bounds(10, 0, 100, 50), C.Format, FixedMeasure());
    ASSERT_EQ(L.Lines.size(), 2u);
    EXPECT_EQ(L.Lines[0].X, C.Xs[0]);
    EXPECT_EQ(L.Lines[1].X, C.Xs[1]);
    EXPECT_EQ(L.Lines[1].Y, 13);
  }
}

TEST(TextLayout, VerticalPlacementAppliesToSingleLinesOnly) {
  const TRect R = Bounds(0, 100, 50, 40);
  // Height runs from the rectangle's top to the bottom of the text, so it includes the gap above.
  // Centred, the gap is 27 / 2 = 13, which puts the line at 113 and gives a height of 26. At the
  // bottom, the height is the full 40. The last two rows lack DT_SINGLELINE and stay at the top.
  const struct {
    unsigned Format;
    int Top;
    int Height;
  } Cases[] = {
      {DT_SINGLELINE, 100, 13},
      {DT_SINGLELINE | DT_VCENTER, 100 + (40 - 13) / 2, (40 - 13) / 2 + 13},
      {DT_SINGLELINE | DT_BOTTOM, 127, 40},
      {DT_VCENTER, 100, 13},
      {DT_BOTTOM, 100, 13},
  };
  for (const auto& C : Cases) {
    const TTextLayout L = LayoutText("x", R, C.Format, FixedMeasure());
    ASSERT_EQ(L.Lines.size(), 1u);
    EXPECT_EQ(L.Lines[0].Y, C.Top) << C.Format;
    EXPECT_EQ(L.Height, C.Height) << C.Format;
  }
}

TEST(TextLayout, TabsExpandToStopsOfEightAverageCharacters) {
  const TTextLayout L = LayoutText("a\tbc\td", Bounds(0, 0, 500, 20), DT_EXPANDTABS, FixedMeasure());
  ASSERT_EQ(L.Lines.size(), 1u);
  const auto& Runs = L.Lines[0].Runs;
  // A tab ends a run and belongs to none, so two tabs leave three runs.
  ASSERT_EQ(Runs.size(), 3u);
  // Stops lie 8 * 6 = 48 pixels apart. "a" ends at 6 and the next stop is 48, "bc" ends at 60 and
  // the next is 96, and "d" brings the line to 102.
  EXPECT_EQ(Runs[1].X, 48);
  EXPECT_EQ(Runs[2].X, 96);
  EXPECT_EQ(L.Lines[0].Width, 102);
}

TEST(TextLayout, EndEllipsisShortensWhatDoesNotFit) {
  // The room holds six characters. The dots take three of them, which leaves "abc".
  const TTextLayout L = LayoutText("abcdefghij", Bounds(0, 0, 36, 20), DT_END_ELLIPSIS | DT_SINGLELINE, FixedMeasure());
  EXPECT_EQ(LineTexts(L), std::vector<std::string>{"abc..."});
  // Text that fits is left alone and gets no dots.
  const TTextLayout Fits = LayoutText("abc", Bounds(0, 0, 36, 20), DT_END_ELLIPSIS | DT_SINGLELINE, FixedMeasure());
  EXPECT_EQ(LineTexts(Fits), std::vector<std::string>{"abc"});
}

} // namespace
} // namespace platform
