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
  FAsciiWidths.fill(0);
  if (Wrap && Width > 0 && DC)
    for (int C = 1; C < 0x80; ++C) FAsciiWidths[C] = TEditLayout::Width(DC, std::string(1, static_cast<char>(C)));
  LayOut(DC, Text, 0, N + 1, Wrap, Width, FLines);
}

void TEditLayout::Update(HDC DC, const std::string& Text, int Start, int Removed, int Inserted, bool Multiline,
                         bool Wrap, int Width) {
  if (!Multiline) {
    FLines = {TLine{0, static_cast<int>(Text.size())}};
    return;
  }
  // From the first line of the text's line that holds the change (what lies
  // before the change is as it was) ...
  int First = LineOf(Start);
  while (First > 0 && !StartsTextLine(Text, Line(First).Start)) --First;
  // ... to the last line of the text's line that holds its old end: each
  // later line starts past the change, where the text is as it was, moved.
  const int Delta = Inserted - Removed;
  int Last = LineOf(Start + Removed);
  while (Last + 1 < Count() && !StartsTextLine(Text, Line(Last + 1).Start + Delta)) ++Last;
  const int Stop = Last + 1 < Count() ? Line(Last + 1).Start + Delta : static_cast<int>(Text.size()) + 1;
  std::vector<TLine> Fresh;
  LayOut(DC, Text, Line(First).Start, Stop, Wrap, Width, Fresh);
  for (auto I = FLines.begin() + Last + 1; I != FLines.end(); ++I) I->Start += Delta;
  // Typing inside a line keeps its number of lines: no line moves then.
  const auto Old = static_cast<std::size_t>(Last + 1 - First);
  if (Fresh.size() == Old) {
    std::copy(Fresh.begin(), Fresh.end(), FLines.begin() + First);
    return;
  }
  FLines.erase(FLines.begin() + First, FLines.begin() + Last + 1);
  FLines.insert(FLines.begin() + First, Fresh.begin(), Fresh.end());
}

void TEditLayout::LayOut(HDC DC, const std::string& Text, int Start, int Stop, bool Wrap, int Width,
                         std::vector<TLine>& Out) {
  const int N = static_cast<int>(Text.size());
  for (;;) {
    const std::size_t Nl = Text.find('\n', static_cast<std::size_t>(Start));
    int End = Nl == std::string::npos ? N : static_cast<int>(Nl);
    const int Next = End + 1;
    if (End > Start && Text[static_cast<std::size_t>(End - 1)] == '\r') --End;
    if (Wrap && Width > 0)
      WrapLine(DC, Text, Start, End, Width, Out);
    else
      Out.push_back({Start, End - Start});
    if (Nl == std::string::npos || Next >= Stop) break;
    Start = Next;
  }
}

int TEditLayout::CharWidth(HDC DC, std::string_view Text, std::size_t& Pos) const {
  const auto Byte = static_cast<unsigned char>(Text[Pos]);
  if (Byte < 0x80) {
    ++Pos;
    return FAsciiWidths[Byte];
  }
  std::size_t End = Pos + 1;
  while (End < Text.size() && (static_cast<unsigned char>(Text[End]) & 0xC0) == 0x80) ++End;
  const int W = Width(DC, Text.substr(Pos, End - Pos));
  Pos = End;
  return W;
}

// Widths add up character by character, so a line is measured once, left
// to right, however long it is.
void TEditLayout::WrapLine(HDC DC, const std::string& Text, int Start, int End, int Limit, std::vector<TLine>& Out) {
  while (true) {
    std::string_view Rest(Text.data() + Start, static_cast<std::size_t>(End - Start));
    // The longest prefix that fits, at least one character.
    std::size_t Fit = 0;
    int Used = 0;
    for (std::size_t Pos = 0; Pos < Rest.size();) {
      std::size_t Next = Pos;
      Used += CharWidth(DC, Rest, Next);
      if (Used > Limit && Pos > 0) break;
      Fit = Next;
      Pos = Next;
    }
    if (Fit == Rest.size()) {
      Out.push_back({Start, End - Start});
      return;
    }
    int Break = static_cast<int>(Fit);
    for (int I = Break; I > 0; --I)
      if (Rest[static_cast<std::size_t>(I - 1)] == ' ') {
        Break = I;
        break;
      }
    Out.push_back({Start, Break});
    Start += Break;
  }
}

int TEditLayout::LineOf(int Pos) const {
  // The last line starting at or before Pos.
  const auto After =
      std::upper_bound(FLines.begin() + 1, FLines.end(), Pos, [](int P, const TLine& L) { return P < L.Start; });
  return static_cast<int>(After - FLines.begin()) - 1;
}

int TEditLayout::PosAt(HDC DC, const std::string& Text, int LineIndex, int X) const {
  const TLine& L = Line(LineIndex);
  std::string_view S(Text.data() + L.Start, static_cast<std::size_t>(L.Length));
  int Best = 0, BestDistance = X < 0 ? -X : X;
  for (int I = 1; I <= L.Length; ++I) {
    // Only between whole characters: not inside the bytes of one.
    if (InsideChar(S, I)) continue;
    const int D = std::abs(Width(DC, S.substr(0, static_cast<std::size_t>(I))) - X);
    if (D < BestDistance) {
      Best = I;
      BestDistance = D;
    }
  }
  return L.Start + Best;
}

} // namespace platform
