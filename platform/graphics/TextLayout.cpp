/*
 * Works out where the lines, runs and underlines of a text go, without drawing anything.
 * SplitSource cuts the text at line breaks and takes out the prefixes, TLineBuilder wraps,
 * shortens and measures each source line, and LayoutText then places the finished lines in the
 * rectangle. Positions inside a line count from its left edge until LayoutText sets the line's own
 * X and Y. Character offsets are byte offsets into UTF-8 text.
 */
#include "platform/graphics/TextLayout.h"

#include "platform/graphics/GdiConsts.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

constexpr std::int32_t TabChars = 8; // a tab stop every eight average characters
constexpr std::string_view Ellipsis = "...";

// A line of the source text with its prefixes taken out: Marks are the byte
// offsets of the characters that were prefixed with "&".
struct TSourceLine {
  std::string Text;
  std::vector<std::size_t> Marks;
};

bool IsBreak(char C) { return C == '\r' || C == '\n'; }

// Reads the length of a UTF-8 character from its lead byte: 0xC3 gives 2, 0xE2 gives 3. The result
// is capped at the bytes left, so a character cut off at the end does not reach past the text.
std::size_t CharLength(std::string_view Text, std::size_t Pos) {
  const auto Lead = static_cast<unsigned char>(Text[Pos]);
  const std::size_t Length = Lead < 0xC0 ? 1 : Lead < 0xE0 ? 2 : Lead < 0xF0 ? 3 : 4;
  return std::min(Length, Text.size() - Pos);
}

std::vector<TSourceLine> SplitSource(std::string_view Text, unsigned Format) {
  std::vector<TSourceLine> Lines;
  if (Text.empty()) return Lines;
  const bool Single = Format & DT_SINGLELINE;
  const bool Prefix = !(Format & DT_NOPREFIX);
  TSourceLine Line;
  for (std::size_t I = 0; I < Text.size(); ++I) {
    const char C = Text[I];
    if (IsBreak(C)) {
      if (C == '\r' && I + 1 < Text.size() && Text[I + 1] == '\n') ++I;
      // With DT_SINGLELINE the break is dropped and the line goes on, so "a", a break and "b"
      // become "ab". Otherwise the exchange hands over the line and leaves an empty one to fill.
      if (!Single) Lines.push_back(std::exchange(Line, {}));
      continue;
    }
    if (Prefix && C == '&') {
      if (I + 1 < Text.size() && Text[I + 1] == '&') {
        Line.Text += '&';
        ++I;
      } else if (I + 1 < Text.size() && !IsBreak(Text[I + 1])) {
        // The mark is the offset the next character will get once appended: "E&xit" gives "Exit"
        // with a mark at 1. An "&" at the end of the text or before a break is dropped and marks
        // nothing.
        Line.Marks.push_back(Line.Text.size());
      }
      continue;
    }
    Line.Text += C;
  }
  // Runs even when Line is empty, which yields the empty last line after a closing break.
  Lines.push_back(std::move(Line));
  return Lines;
}

class TLineBuilder {
public:
  TLineBuilder(const TRect& Rect, unsigned Format, const TTextMeasure& Measure)
      : FFormat(Format), FMeasure(Measure), FWidth(Rect.Width()) {
    // At least 1, because NextTabStop divides by it. An average width of 6 puts the stops 48
    // pixels apart.
    FTabWidth = std::max<std::int32_t>(1, TabChars * std::max<std::int32_t>(1, Measure.AveCharWidth));
  }

  void Add(const TSourceLine& Source) {
    if (!(FFormat & DT_WORDBREAK) || (FFormat & DT_SINGLELINE)) {
      Emit(Source, 0, Source.Text.size());
      return;
    }
    Wrap(Source);
  }

  std::vector<TLaidLine> Take() { return std::move(FLines); }

private:
  // Greedy wrapping at blanks: as many words as fit, at least one.
  void Wrap(const TSourceLine& Source) {
    const std::string& T = Source.Text;
    std::size_t Pos = 0;
    bool First = true;
    // The body runs at least once, so an empty source line still gives one laid line and keeps its
    // height.
    do {
      if (!First)
        while (Pos < T.size() && T[Pos] == ' ') ++Pos;
      // Only blanks were left after the previous line; stopping here avoids an extra empty line.
      if (!First && Pos >= T.size()) break;
      std::size_t End = Pos;
      for (std::size_t Next = Pos; End < T.size(); End = Next) {
        Next = End;
        while (Next < T.size() && T[Next] == ' ') ++Next;
        while (Next < T.size() && T[Next] != ' ') ++Next;
        // End > Pos lets the first word through unmeasured, so each line makes progress. With one
        // pixel per character and a width of 5, "aa bb cc" gives "aa bb" and then "cc".
        if (End > Pos && LineWidth(std::string_view(T).substr(Pos, Next - Pos)) > FWidth) break;
      }
      Emit(Source, Pos, End);
      Pos = End;
      First = false;
    } while (Pos < T.size());
  }

  void Emit(const TSourceLine& Source, std::size_t Begin, std::size_t End) {
    std::string Text = Source.Text.substr(Begin, End - Begin);
    std::vector<std::size_t> Marks;
    // Marks count from the start of the source line; those in this part are shifted to count from
    // Begin.
    for (std::size_t M : Source.Marks)
      if (M >= Begin && M < End) Marks.push_back(M - Begin);
    if ((FFormat & DT_END_ELLIPSIS) && !(FFormat & DT_CALCRECT) && LineWidth(Text) > FWidth) Shorten(Text, Marks);
    FLines.push_back(Lay(Text, Marks));
  }

  // Drops characters from the end until the text and "..." fit.
  void Shorten(std::string& Text, std::vector<std::size_t>& Marks) const {
    while (!Text.empty() && LineWidth(Text + std::string(Ellipsis)) > FWidth) {
      // Steps back over UTF-8 continuation bytes, so a character is removed whole. If even the
      // dots alone are too wide, the text ends up empty and the dots stay.
      std::size_t Cut = Text.size() - 1;
      while (Cut > 0 && (static_cast<unsigned char>(Text[Cut]) & 0xC0) == 0x80) --Cut;
      Text.resize(Cut);
    }
    // Done before the dots are added; afterwards the longer text would let marks of removed
    // characters underline a dot.
    std::erase_if(Marks, [&](std::size_t M) { return M >= Text.size(); });
    Text += Ellipsis;
  }

  TLaidLine Lay(const std::string& Text, const std::vector<std::size_t>& Marks) const {
    TLaidLine Line;
    Line.Runs = Runs(Text);
    Line.Width = LineWidth(Text);
    for (std::size_t M : Marks) {
      // Both edges are widths of the text from its start, so tabs before the character are counted
      // in.
      const std::int32_t Left = LineWidth(std::string_view(Text).substr(0, M));
      const std::int32_t Right = LineWidth(std::string_view(Text).substr(0, M + CharLength(Text, M)));
      Line.Underlines.push_back({Left, Right});
    }
    return Line;
  }

  bool ExpandsTabs() const { return FFormat & DT_EXPANDTABS; }

  // Must advance X just as LineWidth does, or the drawn runs and the measured width would differ.
  // With 6 pixels per character and stops every 48, "ab", a tab and "c" give "ab" at 0 and "c" at
  // 48.
  std::vector<TTextRun> Runs(const std::string& Text) const {
    if (!ExpandsTabs()) return {{Text, 0}};
    std::vector<TTextRun> Result;
    std::int32_t X = 0;
    std::size_t Start = 0;
    for (std::size_t Tab = Text.find('\t');; Tab = Text.find('\t', Start)) {
      const std::string Piece = Text.substr(Start, Tab == std::string::npos ? std::string::npos : Tab - Start);
      if (!Piece.empty()) Result.push_back({Piece, X});
      if (Tab == std::string::npos) break;
      X = NextTabStop(X + FMeasure.Width(Piece));
      Start = Tab + 1;
    }
    return Result;
  }

  // Moves strictly forward: with stops every 48, both 48 and 60 lead to 96.
  std::int32_t NextTabStop(std::int32_t X) const { return (X / FTabWidth + 1) * FTabWidth; }

  std::int32_t LineWidth(std::string_view Text) const {
    if (!ExpandsTabs()) return FMeasure.Width(Text);
    std::int32_t X = 0;
    std::size_t Start = 0;
    for (std::size_t Tab = Text.find('\t'); Tab != std::string_view::npos; Tab = Text.find('\t', Start)) {
      X = NextTabStop(X + FMeasure.Width(Text.substr(Start, Tab - Start)));
      Start = Tab + 1;
    }
    return X + FMeasure.Width(Text.substr(Start));
  }

  unsigned FFormat;
  const TTextMeasure& FMeasure;
  std::int32_t FWidth;
  std::int32_t FTabWidth;
  std::vector<TLaidLine> FLines;
};

// DT_CENTER wins over DT_RIGHT. A line wider than the room gets a negative offset and starts left
// of the rectangle.
std::int32_t HorizontalOffset(unsigned Format, std::int32_t Room, std::int32_t LineWidth) {
  if (Format & DT_CENTER) return (Room - LineWidth) / 2;
  if (Format & DT_RIGHT) return Room - LineWidth;
  return 0;
}

// For a rectangle from 10 to 40 and a line height of 16, DT_VCENTER gives 17 and DT_BOTTOM gives
// 24.
std::int32_t FirstLineTop(unsigned Format, const TRect& Rect, std::int32_t LineHeight) {
  if (!(Format & DT_SINGLELINE)) return Rect.Top;
  if (Format & DT_VCENTER) return Rect.Top + (Rect.Height() - LineHeight) / 2;
  if (Format & DT_BOTTOM) return Rect.Bottom - LineHeight;
  return Rect.Top;
}

} // namespace

TTextLayout LayoutText(std::string_view Text, const TRect& Rect, unsigned Format, const TTextMeasure& Measure) {
  TLineBuilder Builder(Rect, Format, Measure);
  for (const TSourceLine& Source : SplitSource(Text, Format)) Builder.Add(Source);

  TTextLayout Layout;
  Layout.Lines = Builder.Take();
  const std::int32_t LineHeight = Measure.LineHeight;
  const std::int32_t Top = FirstLineTop(Format, Rect, LineHeight);
  std::int32_t Widest = 0;
  for (std::size_t I = 0; I < Layout.Lines.size(); ++I) {
    TLaidLine& Line = Layout.Lines[I];
    Line.X = Rect.Left + HorizontalOffset(Format, Rect.Width(), Line.Width);
    Line.Y = Top + static_cast<std::int32_t>(I) * LineHeight;
    Widest = std::max(Widest, Line.Width);
  }
  const auto Count = static_cast<std::int32_t>(Layout.Lines.size());
  Layout.Block = {Rect.Left, Rect.Top, Rect.Left + Widest, Rect.Top + Count * LineHeight};
  Layout.Height = Count * LineHeight;
  // Counts the gap above the line: a top of 17 in a rectangle starting at 10, with height 16,
  // returns 23. Block still starts at the rectangle's top.
  if (Count > 0 && (Format & DT_SINGLELINE) && (Format & (DT_VCENTER | DT_BOTTOM)))
    Layout.Height = Top - Rect.Top + LineHeight;
  return Layout;
}

} // namespace platform
