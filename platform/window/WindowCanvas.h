#pragma once
// TWindowDCGuard: gives a canvas a context of a window (GetDC; the null
// window gives the measuring context) for one scope, for measuring outside
// a paint, and detaches and releases it on every exit. A canvas that
// already draws somewhere is left alone: it measures with what it has.

#include "platform/graphics/Canvas.h"
#include "platform/window/Painting.h"

#include <memory>

namespace platform {

class TWindowDCGuard {
public:
  // Owner as for TCanvasDCGuard: once it is gone, so is the canvas, and
  // only the context is released.
  TWindowDCGuard(TCanvas& Canvas, HWND Wnd, std::weak_ptr<const void> Owner = {})
      : FWnd(Wnd), FOwner(std::move(Owner)), FWatched(!FOwner.expired()) {
    if (Canvas.HandleAllocated()) return;
    FCanvas = &Canvas;
    FDC = GetDC(FWnd);
    FCanvas->SetHandle(FDC);
  }
  ~TWindowDCGuard() {
    if (!FCanvas) return;
    // Only a canvas without a context was lent one, so it goes back to none.
    if (!(FWatched && FOwner.expired())) FCanvas->SetHandle(nullptr);
    ReleaseDC(FWnd, FDC);
  }
  TWindowDCGuard(const TWindowDCGuard&) = delete;
  TWindowDCGuard& operator=(const TWindowDCGuard&) = delete;

private:
  HWND FWnd;
  std::weak_ptr<const void> FOwner;
  bool FWatched;
  TCanvas* FCanvas = nullptr;
  HDC FDC = nullptr;
};

} // namespace platform
