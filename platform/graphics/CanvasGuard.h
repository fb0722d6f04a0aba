#pragma once
// TCanvasDCGuard: lends a device context to a canvas for one scope. The
// canvas draws on the context until the guard ends, on every exit, and then
// goes back to the context it had before (usually none), so a canvas never
// keeps a context whose owner has moved on. Contexts of windows are lent by
// TWindowDCGuard (platform/window/WindowCanvas.h).

#include "platform/graphics/Canvas.h"

namespace platform {

class TCanvasDCGuard {
public:
  TCanvasDCGuard(TCanvas& Canvas, HDC DC)
      : FCanvas(Canvas), FPrevious(Canvas.HandleAllocated() ? Canvas.GetHandle() : nullptr) {
    FCanvas.SetHandle(DC);
  }
  ~TCanvasDCGuard() { FCanvas.SetHandle(FPrevious); }
  TCanvasDCGuard(const TCanvasDCGuard&) = delete;
  TCanvasDCGuard& operator=(const TCanvasDCGuard&) = delete;

private:
  TCanvas& FCanvas;
  HDC FPrevious;
};

} // namespace platform
