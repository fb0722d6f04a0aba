#pragma once
// The lines an edit shows: one per line of its text, or, with word wrap,
// as many as each line needs to fit the formatting rectangle's width
// (broken after the last space that fits, or inside a word too long for a
// line). Positions are offsets into the text; a line's length leaves out
// its line break.

#include "platform/graphics/DeviceContext.h"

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

  // DC measures (its font selected); Width <= 0 or !Wrap: no wrapping.
  void Build(HDC DC, const std::string& Text, bool Multiline, bool Wrap, int Width);

  int Count() const { return static_cast<int>(FLines.size()); }
  const TLine& Line(int Index) const { return FLines[static_cast<std::size_t>(Index)]; }
  // The line holding Pos (a position at a wrap goes to the later line).
  int LineOf(int Pos) const;

  // Pixels from the line's start to Pos within it.
  static int Width(HDC DC, std::string_view Text);
  // The position in the line nearest to X pixels from its start.
  int PosAt(HDC DC, const std::string& Text, int LineIndex, int X) const;

private:
  void WrapLine(HDC DC, const std::string& Text, int Start, int End, int Width);

  std::vector<TLine> FLines{TLine{}};
};

} // namespace platform
