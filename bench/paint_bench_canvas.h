/*
 * Declares a scene painter that holds its own image, whose surface Surface() hands out.
 */
#pragma once
// The scene painted through TCanvas.

#include "bench/paint_bench_scene.h"
#include "platform/graphics/BitmapImage.h"
#include "platform/graphics/CairoDC.h"
#include "platform/graphics/Canvas.h"

namespace bench {

class TCanvasPainter : public TScenePainter {
public:
  TCanvasPainter();
  const char* Name() const override { return "TCanvas"; }
  void Paint() override;
  cairo_surface_t* Surface() const override { return FImage.Surface(); }

private:
  // Declared first, so it is built before FDC and FCanvas and destroyed after them.
  platform::TBitmapImage FImage;
  platform::TCairoDC FDC;
  platform::TCanvas FCanvas;
};

} // namespace bench
