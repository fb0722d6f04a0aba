/*
 * Splits an edit's text into lines and converts between text offsets, line indexes and pixel
 * distances. Build refills the line table, passing each line of text to WrapLine when wrapping,
 * and LineOf and PosAt read that table, so it must be built again after the text, font or width
 * changes. A build leaves at least one line, even for empty text.
 */
#include "platform/window/native/EditLayout.h"

#include <algorithm>
#include <cstdlib>

namespace platform {
namespace {

// Whether offset I falls among the bytes after the first of a UTF-8 character.
bool InsideChar(std::string_view S, int I) {
  return I > 0 && I < static_cast<int>(S.size()) &&
         (static_cast<unsigned char>(S[static_cast<std::size_t>(I)]) & 0xC0) == 0x80;
}

} // namespace

int TEditLayout::Width(HDC DC, std::string_view Text) {
  return Text.empty() || !DC ? 0 : DC->GetTextExtentPoint(Text).cx;
}

void TEditLayout::Build(HDC DC, const std::string& Text, bool Multiline, bool Wrap, int Width) {
  FLines.clear();
  const int N = static_cast<int>(Text.size());
  if (!Multiline) {
    FLines.push_back({0, N});
    return;
  }
  int Start = 0;
  // A final line break yields an empty last line for the caret: "a\r\n" gives {0, 1} and {3, 0}.
  for (;;) {
    const std::size_t Nl = Text.find('\n', static_cast<std::size_t>(Start));
    int End = Nl == std::string::npos ? N : static_cast<int>(Nl);
    const int Next = End + 1;
    if (End > Start && Text[static_cast<std::size_t>(End - 1)] == '\r') --End;
    if (Wrap && Width > 0)
      WrapLine(DC, Text, Start, End, Width);
    else
      FLines.push_back({Start, End - Start});
    if (Nl == std::string::npos) break;
    Start = Next;
  }
}

void TEditLayout::WrapLine(HDC DC, const std::string& Text, int Start, int End, int Limit) {
  while (true) {
    std::string_view Rest(Text.data() + Start, static_cast<std::size_t>(End - Start));
    if (Width(DC, Rest) <= Limit) {
      FLines.push_back({Start, End - Start});
      return;
    }
    // The longest prefix that fits, at least one character.
    int Fit = 1;
    while (Start + Fit < End && Width(DC, Rest.substr(0, static_cast<std::size_t>(Fit + 1))) <= Limit) ++Fit;
    // The break falls behind the space, which stays on the upper line. If four characters of "ab
    // cd" fit, Break becomes 3 and the next line starts at 'c'. Break is at least 1, so the loop
    // advances.
    int Break = Fit;
    for (int I = Fit; I > 0; --I)
      if (Rest[static_cast<std::size_t>(I - 1)] == ' ') {
        Break = I;
        break;
      }
    // A word too long for a line breaks between characters, never inside one.
    while (Break > 1 && InsideChar(Rest, Break)) --Break;
    while (InsideChar(Rest, Break)) ++Break;
    FLines.push_back({Start, Break});
    Start += Break;
  }
}

// Searches from the end for the last line starting at or before Pos, so an offset within a line
// break belongs to the line it ends.
int TEditLayout::LineOf(int Pos) const {
  for (int I = Count() - 1; I > 0; --I)
    if (Pos >= FLines[static_cast<std::size_t>(I)].Start) return I;
  return 0;
}

int TEditLayout::PosAt(HDC DC, const std::string& Text, int LineIndex, int X) const {
  const TLine& L = Line(LineIndex);
  std::string_view S(Text.data() + L.Start, static_cast<std::size_t>(L.Length));
  int Best = 0, BestDistance = X < 0 ? -X : X;
  for (int I = 1; I <= L.Length; ++I) {
    // Only between whole characters: not inside the bytes of one.
    if (InsideChar(S, I)) continue;
    const int D = std::abs(Width(DC, S.substr(0, static_cast<std::size_t>(I))) - X);
    // A tie keeps the earlier position: with characters 10 pixels wide, X = 15 gives offset 1 and
    // X = 16 gives 2.
    if (D < BestDistance) {
      Best = I;
      BestDistance = D;
    }
  }
  return L.Start + Best;
}

} // namespace platform
