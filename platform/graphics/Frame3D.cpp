#include "platform/graphics/Frame3D.h"

namespace platform {

void Frame3D(TCanvas* Canvas, TRect& Rect, TColor TopColor, TColor BottomColor, std::int32_t Width) {
  TPen* Pen = Canvas->GetPen();
  Pen->SetWidth(1);
  // Corners as points on the pixels, so the lines (which leave out their
  // end points) meet without gaps or doubled corners.
  --Rect.Bottom;
  --Rect.Right;
  for (; Width > 0; --Width) {
    const TPoint TopLeft = Rect.TopLeft(), BottomRight = Rect.BottomRight();
    const TPoint TopRight{Rect.Right, Rect.Top};
    TPoint BottomLeft{Rect.Left, Rect.Bottom};
    Pen->SetColor(TopColor);
    const TPoint Light[] = {BottomLeft, TopLeft, TopRight};
    Canvas->Polyline(Light);
    Pen->SetColor(BottomColor);
    --BottomLeft.X;
    const TPoint Dark[] = {TopRight, BottomRight, BottomLeft};
    Canvas->Polyline(Dark);
    InflateRect(Rect, -1, -1);
  }
  ++Rect.Bottom;
  ++Rect.Right;
}

} // namespace platform
