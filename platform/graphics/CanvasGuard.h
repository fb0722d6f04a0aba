#pragma once
// TCanvasDCGuard: lends a device context to a canvas for one scope. The
// canvas draws on the context until the guard ends, on every exit, and then
// goes back to the context it had before (usually none), so a canvas never
// keeps a context whose owner has moved on. Contexts of windows are lent by
// TWindowDCGuard (platform/window/WindowCanvas.h).

#include "platform/graphics/Canvas.h"

#include <memory>

namespace platform {

class TCanvasDCGuard {
public:
  // Owner, when given, is the liveness of whoever owns the canvas: a
  // handler called while the guard lives may free it, canvas and all, and
  // then the guard leaves the canvas alone.
  TCanvasDCGuard(TCanvas& Canvas, HDC DC, std::weak_ptr<const void> Owner = {})
      : FCanvas(Canvas), FPrevious(Canvas.HandleAllocated() ? Canvas.GetHandle() : nullptr), FOwner(std::move(Owner)),
        FWatched(!FOwner.expired()) {
    FCanvas.SetHandle(DC);
  }
  ~TCanvasDCGuard() {
    if (!OwnerGone()) FCanvas.SetHandle(FPrevious);
  }
  TCanvasDCGuard(const TCanvasDCGuard&) = delete;
  TCanvasDCGuard& operator=(const TCanvasDCGuard&) = delete;
  bool OwnerGone() const { return FWatched && FOwner.expired(); }

private:
  TCanvas& FCanvas;
  HDC FPrevious;
  std::weak_ptr<const void> FOwner;
  bool FWatched;
};

} // namespace platform
