#pragma once
// TWindowDCGuard: gives a canvas a context of a window (GetDC; the null
// window gives the measuring context) for one scope, for measuring outside
// a paint, and detaches and releases it on every exit. A canvas that
// already draws somewhere is left alone: it measures with what it has.

#include "platform/graphics/Canvas.h"
#include "platform/window/Painting.h"

namespace platform {

class TWindowDCGuard {
public:
  TWindowDCGuard(TCanvas& Canvas, HWND Wnd) : FWnd(Wnd) {
    if (Canvas.HandleAllocated()) return;
    FCanvas = &Canvas;
    FDC = GetDC(FWnd);
    FCanvas->SetHandle(FDC);
  }
  ~TWindowDCGuard() {
    if (!FCanvas) return;
    // Only a canvas without a context was lent one, so it goes back to none.
    FCanvas->SetHandle(nullptr);
    ReleaseDC(FWnd, FDC);
  }
  TWindowDCGuard(const TWindowDCGuard&) = delete;
  TWindowDCGuard& operator=(const TWindowDCGuard&) = delete;

private:
  HWND FWnd;
  TCanvas* FCanvas = nullptr;
  HDC FDC = nullptr;
};

} // namespace platform
