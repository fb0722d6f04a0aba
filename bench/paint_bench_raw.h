#pragma once
// The scene painted with Cairo directly, the peer of the canvas.

#include "bench/paint_bench_scene.h"

namespace bench {

class TRawPainter : public TScenePainter {
public:
  TRawPainter();
  ~TRawPainter() override;
  const char* Name() const override { return "raw Cairo"; }
  void Paint() override;
  cairo_surface_t* Surface() const override { return FSurface; }

private:
  cairo_surface_t* FSurface;
  cairo_t* FCr;
  int FAscent = 0;
  cairo_scaled_font_t* FFont;
  cairo_pattern_t* FDots = nullptr;
  // [checked][pushed], drawn once.
  cairo_surface_t* FFaces[2][2] = {};
};

} // namespace bench
