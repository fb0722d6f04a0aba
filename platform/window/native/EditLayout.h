#pragma once
// The lines an edit shows: one per line of its text, or, with word wrap,
// as many as each line needs to fit the formatting rectangle's width
// (broken after the last space that fits, or inside a word too long for a
// line). Positions are offsets into the text; a line's length leaves out
// its line break.
//
// After an edit only the lines of the changed part are laid out again
// (Update) and the rest move by the change in length, so a key costs the
// same in a long text as in a short one. Widths are taken to add up
// character by character, as the DCs measure, so a line is measured once,
// left to right, with the widths of ASCII characters kept.
//
// The lines lie in a gap vector, so lines laid out anew in the middle of
// a long text replace the old ones where the last edit was; the lines
// after an edit move by its change in length lazily: their starts from
// one index on are stored off by a pending shift, which settles only on
// the lines between one edit and the next.

#include "platform/core/GapVector.h"
#include "platform/graphics/DeviceContext.h"
#include "platform/window/native/TextParts.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class TEditLayout {
public:
  struct TLine {
    int Start = 0;
    int Length = 0;
  };

  TEditLayout();

  // DC measures (its font selected); Width <= 0 or !Wrap: no wrapping.
  void Build(HDC DC, const TTextParts& Text, bool Multiline, bool Wrap, int Width);
  // After Removed bytes at Start became Inserted bytes of Text, laid out
  // with the same settings as before.
  void Update(HDC DC, const TTextParts& Text, int Start, int Removed, int Inserted, bool Multiline, bool Wrap,
              int Width);

  int Count() const { return static_cast<int>(FLines.size()); }
  TLine Line(int Index) const {
    TLine L = FLines[static_cast<std::size_t>(Index)];
    if (Index >= FShiftFrom) L.Start += FShift;
    return L;
  }
  // The line holding Pos (a position at a wrap goes to the later line).
  int LineOf(int Pos) const;

  // Pixels from the line's start to Pos within it.
  static int Width(HDC DC, std::string_view Text);
  // The position in the line nearest to X pixels from its start.
  int PosAt(HDC DC, const TTextParts& Text, int LineIndex, int X) const;

private:
  // Appends the lines of the text's lines from Start (the start of one) on,
  // up to the one that starts at Stop or the end of the text.
  void LayOut(HDC DC, const TTextParts& Text, int Start, int Stop, bool Wrap, int Width, std::vector<TLine>& Out);
  // Rest: a text line's bytes, which start at Start.
  void WrapLine(HDC DC, std::string_view Rest, int Start, int Width, std::vector<TLine>& Out);
  // The width of the character at Pos, which moves past it.
  int CharWidth(HDC DC, std::string_view Text, std::size_t& Pos) const;
  bool StartsTextLine(const TTextParts& Text, int Pos) const { return Pos == 0 || Text[Pos - 1] == '\n'; }
  // Makes Index the first line whose stored start is off by the shift.
  void ShiftFrom(int Index);
  void Assign(const std::vector<TLine>& Lines);

  TGapVector<TLine> FLines;
  int FShiftFrom = 0;
  int FShift = 0;
  // The width of each ASCII character in the font measured with.
  std::array<int, 128> FAsciiWidths{};
};

} // namespace platform
