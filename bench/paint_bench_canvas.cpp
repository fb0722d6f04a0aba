// The scene through the drawing layer: TCanvas on a Cairo device context.

#include "bench/paint_bench_canvas.h"

#include "platform/graphics/Gdi.h"

#include <cstdio>

namespace bench {

using namespace platform;

const char* RowText(int Row) {
  // Static storage keeps the returned pointers valid after the call; the labels are formatted on
  // the first call only.
  static char Texts[SceneRows][48];
  static bool Made = false;
  if (!Made) {
    for (int I = 0; I < SceneRows; ++I) std::snprintf(Texts[I], sizeof Texts[I], "Item %02d: a property value", I);
    Made = true;
  }
  return Texts[Row];
}

TCanvasPainter::TCanvasPainter() : FImage(SceneWidth, SceneHeight), FDC(FImage.Surface()) { FCanvas.SetHandle(&FDC); }

void TCanvasPainter::Paint() {
  TCanvas& C = FCanvas;
  C.GetBrush()->SetColor(clBtnFace);
  C.FillRect(Bounds(0, 0, SceneWidth, SceneHeight));
  for (int Row = 0; Row < SceneRows; ++Row) {
    const int Top = Row * RowHeight;
    const bool Selected = Row == SelectedRow;
    // Row 4 is both checked and pushed, since 4 % 3 is 1 and 4 % 5 is 4; row 0 is neither.
    const unsigned State = DFCS_BUTTONCHECK | (Row % 3 == 1 ? DFCS_CHECKED : 0u) | (Row % 5 == 4 ? DFCS_PUSHED : 0u);
    DrawFrameControl(C.GetHandle(), Bounds(2, Top + 1, 13, 13), DFC_BUTTON, State);
    if (Selected) {
      C.GetBrush()->SetColor(clHighlight);
      C.GetFont()->SetColor(clHighlightText);
      C.FillRect(Bounds(18, Top, SceneWidth - 18, RowHeight));
    }
    C.TextOut(20, Top + 1, RowText(Row));
    if (Selected) {
      // Unselected rows set no brush or font colour, so without this reset the rows below would
      // inherit the highlight.
      C.GetBrush()->SetColor(clBtnFace);
      C.GetFont()->SetColor(clWindowText);
    }
    // The row above left the pen dotted, so the separator needs solid set again.
    C.GetPen()->SetStyle(psSolid);
    C.GetPen()->SetColor(clBtnShadow);
    C.MoveTo(SeparatorX, Top);
    C.LineTo(SeparatorX, Top + RowHeight);
    C.GetPen()->SetStyle(psDot);
    C.MoveTo(0, Top + RowHeight - 1);
    C.LineTo(SceneWidth, Top + RowHeight - 1);
  }
  // Completes pending drawing, so that code reading the image's pixels directly sees the whole
  // scene.
  cairo_surface_flush(FImage.Surface());
}

} // namespace bench
