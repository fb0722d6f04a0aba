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

TEditLayout::TEditLayout() { Assign({TLine{}}); }

int TEditLayout::Width(HDC DC, std::string_view Text) {
  return Text.empty() || !DC ? 0 : DC->GetTextExtentPoint(Text).cx;
}

void TEditLayout::Assign(const std::vector<TLine>& Lines) {
  FLines.clear();
  FLines.Replace(0, 0, Lines.data(), Lines.size());
  FShiftFrom = FShift = 0;
}

void TEditLayout::Build(HDC DC, const TTextParts& Text, bool Multiline, bool Wrap, int Width) {
  const int N = Text.Size();
  if (!Multiline) {
    Assign({TLine{0, N}});
    return;
  }
  FAsciiWidths.fill(0);
  if (Wrap && Width > 0 && DC)
    for (int C = 1; C < 0x80; ++C) FAsciiWidths[C] = TEditLayout::Width(DC, std::string(1, static_cast<char>(C)));
  std::vector<TLine> Lines;
  LayOut(DC, Text, 0, N + 1, Wrap, Width, Lines);
  Assign(Lines);
}

void TEditLayout::Update(HDC DC, const TTextParts& Text, int Start, int Removed, int Inserted, bool Multiline,
                         bool Wrap, int Width) {
  if (!Multiline) {
    Assign({TLine{0, Text.Size()}});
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
  const int Stop = Last + 1 < Count() ? Line(Last + 1).Start + Delta : Text.Size() + 1;
  std::vector<TLine> Fresh;
  LayOut(DC, Text, Line(First).Start, Stop, Wrap, Width, Fresh);
  // The later lines move by Delta, pending from the first of them on.
  ShiftFrom(Last + 1);
  FShift += Delta;
  const int Old = Last + 1 - First;
  FLines.Replace(static_cast<std::size_t>(First), static_cast<std::size_t>(Old), Fresh.data(), Fresh.size());
  FShiftFrom += static_cast<int>(Fresh.size()) - Old;
}

void TEditLayout::ShiftFrom(int Index) {
  if (FShift != 0) {
    for (int I = FShiftFrom; I < Index; ++I) FLines[static_cast<std::size_t>(I)].Start += FShift;
    for (int I = Index; I < FShiftFrom; ++I) FLines[static_cast<std::size_t>(I)].Start -= FShift;
  }
  FShiftFrom = Index;
}

void TEditLayout::LayOut(HDC DC, const TTextParts& Text, int Start, int Stop, bool Wrap, int Width,
                         std::vector<TLine>& Out) {
  const int N = Text.Size();
  std::string Scratch;
  for (;;) {
    const int Nl = Text.Find('\n', Start);
    int End = Nl < 0 ? N : Nl;
    const int Next = End + 1;
    if (End > Start && Text[End - 1] == '\r') --End;
    if (Wrap && Width > 0)
      WrapLine(DC, Text.Range(Start, End - Start, Scratch), Start, Width, Out);
    else
      Out.push_back({Start, End - Start});
    if (Nl < 0 || Next >= Stop) break;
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
void TEditLayout::WrapLine(HDC DC, std::string_view Rest, int Start, int Limit, std::vector<TLine>& Out) {
  while (true) {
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
      Out.push_back({Start, static_cast<int>(Rest.size())});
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
    Rest.remove_prefix(static_cast<std::size_t>(Break));
  }
}

int TEditLayout::LineOf(int Pos) const {
  // The last line starting at or before Pos: the first line is, whatever
  // Pos, then a binary search for the first one starting after it.
  int Low = 1, High = Count();
  while (Low < High) {
    const int Mid = Low + (High - Low) / 2;
    if (Pos < Line(Mid).Start)
      High = Mid;
    else
      Low = Mid + 1;
  }
  return Low - 1;
}

int TEditLayout::PosAt(HDC DC, const TTextParts& Text, int LineIndex, int X) const {
  const TLine L = Line(LineIndex);
  std::string Scratch;
  const std::string_view S = Text.Range(L.Start, L.Length, Scratch);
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
