#include "apps/designer/Band.h"

namespace designer {

using namespace platform;

const TClassInfo& TBand::ClassInfo() { return ClassInfoOf<TBand, TPanel>("TBand"); }

TBand::TBand(TComponent* AOwner) : TPanel(AOwner) {
  SetCaption("");
  SetBevelOuter(bvNone);
}

TBand::TBand(TComponent* AOwner, TWinControl* Parent, const std::string& Name, TAlign Align, int Extent,
             const TRect& Padding)
    : TBand(AOwner) {
  FPadding = Padding;
  SetName(Name);
  // A band shows no text: not its name either.
  SetCaption("");
  // The extent across the band; the alignment gives the rest. Bands along
  // one edge start with that edge in one place, so they keep the order in
  // which they were made: the first made lies outermost.
  const bool Across = Align == alLeft || Align == alRight;
  const int W = Across ? Extent : 100, H = Across ? 100 : Extent;
  constexpr int Far = 10000;
  SetBounds(Align == alRight ? Far - W : 0, Align == alBottom ? Far - H : 0, W, H);
  SetParent(Parent);
  SetAlign(Align);
}

void TBand::SetPadding(int TRect::*Side, int Value) {
  if (FPadding.*Side == Value) return;
  FPadding.*Side = Value;
  Realign();
}

void TBand::AdjustClientRect(TRect& Rect) {
  TPanel::AdjustClientRect(Rect);
  Rect.Left += FPadding.Left;
  Rect.Top += FPadding.Top;
  Rect.Right -= FPadding.Right;
  Rect.Bottom -= FPadding.Bottom;
}

} // namespace designer
