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

#include "platform/graphics/DeviceContext.h"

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

  // DC measures (its font selected); Width <= 0 or !Wrap: no wrapping.
  void Build(HDC DC, const std::string& Text, bool Multiline, bool Wrap, int Width);
  // After Removed bytes at Start became Inserted bytes of Text, laid out
  // with the same settings as before.
  void Update(HDC DC, const std::string& Text, int Start, int Removed, int Inserted, bool Multiline, bool Wrap,
              int Width);

  int Count() const { return static_cast<int>(FLines.size()); }
  const TLine& Line(int Index) const { return FLines[static_cast<std::size_t>(Index)]; }
  // The line holding Pos (a position at a wrap goes to the later line).
  int LineOf(int Pos) const;

  // Pixels from the line's start to Pos within it.
  static int Width(HDC DC, std::string_view Text);
  // The position in the line nearest to X pixels from its start.
  int PosAt(HDC DC, const std::string& Text, int LineIndex, int X) const;

private:
  // Appends the lines of the text's lines from Start (the start of one) on,
  // up to the one that starts at Stop or the end of the text.
  void LayOut(HDC DC, const std::string& Text, int Start, int Stop, bool Wrap, int Width, std::vector<TLine>& Out);
  void WrapLine(HDC DC, const std::string& Text, int Start, int End, int Width, std::vector<TLine>& Out);
  // The width of the character at Pos, which moves past it.
  int CharWidth(HDC DC, std::string_view Text, std::size_t& Pos) const;
  bool StartsTextLine(const std::string& Text, int Pos) const { return Pos == 0 || Text[Pos - 1] == '\n'; }

  std::vector<TLine> FLines{TLine{}};
  // The width of each ASCII character in the font measured with.
  std::array<int, 128> FAsciiWidths{};
};

} // namespace platform
