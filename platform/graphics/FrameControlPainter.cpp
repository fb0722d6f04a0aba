#include "platform/graphics/FrameControlPainter.h"

#include "platform/graphics/EdgePainter.h"
#include "platform/graphics/GdiConsts.h"

#include <algorithm>
#include <array>

namespace platform {
namespace {

constexpr int CheckCell = 13; // the classic check box, and its bitmap cell
constexpr int RadioSize = 12;

constexpr std::array<std::string_view, 7> CheckMark = {
    "......#", //
    ".....##", //
    "#...###", //
    "##.###.", //
    "#####..", //
    ".###...", //
    "..#....", //
};

// S shadow and H highlight (outer ring), D dark and L light (inner ring),
// W interior, X the dot.
constexpr std::array<std::string_view, RadioSize> RadioArt = {
    "....SSSS....", //
    "..SSDDDDSS..", //
    ".SDDWWWWDLH.", //
    ".SDWWWWWWLH.", //
    "SDWWWXXWWWLH", //
    "SDWWXXXXWWLH", //
    "SDWWXXXXWWLH", //
    "SDWWWXXWWWLH", //
    ".SDWWWWWWLH.", //
    ".SLLWWWWLLH.", //
    "..HHLLLLHH..", //
    "....HHHH....", //
};

struct TButtonState {
  bool Checked;
  bool Pushed;
  bool Inactive;
  bool Flat;
  bool Mono;
  bool ThreeState;
};

TButtonState ButtonState(unsigned State) {
  return {(State & DFCS_CHECKED) != 0, (State & DFCS_PUSHED) != 0, (State & DFCS_INACTIVE) != 0,
          (State & DFCS_FLAT) != 0,    (State & DFCS_MONO) != 0,   (State & DFCS_BUTTON3STATE) != 0};
}

// The interior of check boxes and radio buttons.
TPaintRect Interior(const TRect& R, const TButtonState& S) {
  if (S.Pushed && S.Inactive) return {R, clBtnFace, clBtnHighlight};
  if (S.Pushed || S.Inactive) return {R, clBtnFace};
  return {R, clWindow};
}

TColor MarkColor(const TButtonState& S) { return S.Inactive || S.ThreeState ? clBtnShadow : clWindowText; }
TColor DarkColor(const TButtonState& S) { return S.Inactive ? clBtnShadow : cl3DDkShadow; }

// The single ring of flat and mono check boxes and radio buttons: darker
// while pushed, grey when inactive.
TColor PlainRing(const TButtonState& S) {
  if (S.Inactive) return clBtnShadow;
  if (S.Mono) return clWindowFrame;
  return S.Pushed ? cl3DDkShadow : clBtnShadow;
}

TRect CenteredSquare(const TRect& R, int Size) {
  return Bounds(R.Left + (R.Width() - Size) / 2, R.Top + (R.Height() - Size) / 2, Size, Size);
}

void PaintCheckBox(TPaintList& Out, const TRect& Rect, const TButtonState& S) {
  TRect Box = CenteredSquare(Rect, std::min(Rect.Width(), Rect.Height()));
  if (S.Flat || S.Mono) {
    PaintRing(Out, Box, PlainRing(S), PlainRing(S), BF_RECT);
  } else {
    PaintRing(Out, Box, clBtnShadow, clBtnHighlight, BF_RECT);
    PaintRing(Out, Box, DarkColor(S), cl3DLight, BF_RECT);
  }
  if (IsRectEmpty(Box)) return;
  Out.push_back(Interior(Box, S));
  if (!S.Checked) return;
  // The mark keeps a pixel of margin in the 9-pixel interior of a 13-pixel
  // box and grows by whole pixels in larger ones.
  const int Scale = std::max(1, Box.Width() / 9);
  const int Size = 7 * Scale;
  const TRect Mark = CenteredSquare(Box, Size);
  const TArtColor Colors[] = {{'#', MarkColor(S)}};
  TPaintList MarkRects;
  AddPixelArt(MarkRects, Mark.TopLeft(), Scale, CheckMark, Colors);
  for (TPaintRect& P : MarkRects)
    if (IntersectRect(P.Rect, P.Rect, Box)) Out.push_back(P);
}

void PaintRadio(TPaintList& Out, const TRect& Rect, const TButtonState& S, unsigned Kind) {
  const int Scale = std::max(1, std::min(Rect.Width(), Rect.Height()) / CheckCell);
  const TPoint Origin = CenteredSquare(Rect, RadioSize * Scale).TopLeft();
  if (Kind & DFCS_BUTTONRADIOMASK) {
    // The mask: black where the button is, white around it.
    Out.push_back({Rect, clWhite});
    const TArtColor Mask[] = {{'S', clBlack}, {'D', clBlack}, {'L', clBlack},
                              {'H', clBlack}, {'W', clBlack}, {'X', clBlack}};
    AddPixelArt(Out, Origin, Scale, RadioArt, Mask);
    return;
  }
  const TPaintRect Fill = Interior(Rect, S);
  const bool Plain = S.Flat || S.Mono;
  const TColor Ring = PlainRing(S);
  const TArtColor Colors[] = {
      {'S', Plain ? Ring : clBtnShadow},
      {'H', Plain ? Ring : clBtnHighlight},
      {'D', Plain ? Fill.Color : DarkColor(S), Plain ? Fill.Dither : clNone},
      {'L', Plain ? Fill.Color : cl3DLight, Plain ? Fill.Dither : clNone},
      {'W', Fill.Color, Fill.Dither},
      {'X', S.Checked ? MarkColor(S) : Fill.Color, S.Checked ? clNone : Fill.Dither},
  };
  AddPixelArt(Out, Origin, Scale, RadioArt, Colors);
}

// Raised, pressed or sunken bevel of a push face; Rect shrinks to the face.
void PaintPushBevel(TPaintList& Out, TRect& Rect, const TButtonState& S) {
  const TColor Dark = DarkColor(S);
  if (S.Mono) {
    PaintRing(Out, Rect, clWindowFrame, clWindowFrame, BF_RECT);
  } else if (S.Flat) {
    // One thin ring, sunken when pushed or latched; an inactive face shows
    // it dotted.
    const TColor TopLeft = S.Checked && S.Pushed ? cl3DDkShadow : clBtnShadow;
    const TColor BottomRight = S.Pushed || S.Checked ? clBtnHighlight : clBtnShadow;
    const std::size_t First = Out.size();
    PaintRing(Out, Rect, TopLeft, BottomRight, BF_RECT);
    if (S.Inactive)
      for (std::size_t I = First; I < Out.size(); ++I) Out[I].Dither = clBtnFace;
  } else if (S.Pushed) {
    PaintRing(Out, Rect, Dark, Dark, BF_RECT);
    PaintRing(Out, Rect, clBtnShadow, clBtnFace, BF_RECT);
  } else if (S.Checked) {
    PaintRing(Out, Rect, clBtnShadow, clBtnHighlight, BF_RECT);
    PaintRing(Out, Rect, Dark, cl3DLight, BF_RECT);
  } else {
    PaintRing(Out, Rect, clBtnHighlight, Dark, BF_RECT);
    PaintRing(Out, Rect, cl3DLight, clBtnShadow, BF_RECT);
  }
}

void PaintPush(TPaintList& Out, const TRect& Rect, const TButtonState& S) {
  TRect Face = Rect;
  PaintPushBevel(Out, Face, S);
  if (IsRectEmpty(Face)) return;
  if (S.Checked)
    Out.push_back({Face, clBtnFace, clBtnHighlight});
  else
    Out.push_back({Face, clBtnFace});
}

// A solid triangle pointing in Direction (DFCS_SCROLLUP ... RIGHT), centred.
void PaintArrow(TPaintList& Out, const TRect& Face, unsigned Direction, TColor Color, TPoint Shift) {
  const int Side = std::min(Face.Width(), Face.Height());
  const int Depth = std::max(1, (Side - 2) / 3);
  const bool Vertical = Direction == DFCS_SCROLLUP || Direction == DFCS_SCROLLDOWN;
  const int Across = Vertical ? Face.Width() : Face.Height();
  const int Along = Vertical ? Face.Height() : Face.Width();
  const int Start = (Along - Depth) / 2;
  const int Middle = (Across - 1) / 2;
  for (int I = 0; I < Depth; ++I) {
    // Row I from the arrow's tip is 2 * I + 1 pixels wide.
    const bool TipFirst = Direction == DFCS_SCROLLUP || Direction == DFCS_SCROLLLEFT;
    const int Pos = Start + (TipFirst ? I : Depth - 1 - I);
    const int From = Middle - I;
    const int Width = 2 * I + 1;
    TRect R = Vertical ? Bounds(Face.Left + From, Face.Top + Pos, Width, 1)
                       : Bounds(Face.Left + Pos, Face.Top + From, 1, Width);
    OffsetRect(R, Shift.X, Shift.Y);
    Out.push_back({R, Color});
  }
}

bool PaintScroll(TPaintList& Out, const TRect& Rect, unsigned State) {
  unsigned Direction = State & 0x1F;
  if (Direction == DFCS_SCROLLCOMBOBOX) Direction = DFCS_SCROLLDOWN;
  if (Direction > DFCS_SCROLLRIGHT) return false;
  TButtonState S = ButtonState(State);
  // A pressed scroll arrow is flat and its arrow moves by a pixel.
  if (S.Pushed) S.Flat = true;
  S.Checked = false;
  TRect Face = Rect;
  PaintPushBevel(Out, Face, S);
  if (IsRectEmpty(Face)) return true;
  Out.push_back({Face, clBtnFace});
  const TPoint Shift = S.Pushed ? TPoint{1, 1} : TPoint{0, 0};
  if (S.Inactive) {
    PaintArrow(Out, Face, Direction, clBtnHighlight, {Shift.X + 1, Shift.Y + 1});
    PaintArrow(Out, Face, Direction, clBtnShadow, Shift);
  } else {
    PaintArrow(Out, Face, Direction, clBtnText, Shift);
  }
  return true;
}

} // namespace

bool PaintFrameControl(TPaintList& Out, const TRect& Rect, unsigned Type, unsigned State) {
  if (Type == DFC_SCROLL) return PaintScroll(Out, Rect, State);
  if (Type != DFC_BUTTON) return false;
  if (IsRectEmpty(Rect)) return true;
  const TButtonState S = ButtonState(State);
  const unsigned Kind = State & 0x1F;
  if (Kind & DFCS_BUTTONPUSH)
    PaintPush(Out, Rect, S);
  else if (Kind & (DFCS_BUTTONRADIO | DFCS_BUTTONRADIOIMAGE | DFCS_BUTTONRADIOMASK))
    PaintRadio(Out, Rect, S, Kind);
  else
    PaintCheckBox(Out, Rect, S);
  return true;
}

} // namespace platform
