// paint_bench: the time to paint a 400 by 300 list of 20 rows (check faces,
// text, lines) through TCanvas, against the same picture painted with raw
// Cairo calls, measured side by side in one run: every round paints a batch
// with each painter in turn, and each is summed up by the median of its
// rounds. Ends with "canvas overhead vs raw cairo: X.XX" (canvas time / raw
// time).

#include "bench/paint_bench_canvas.h"
#include "bench/paint_bench_raw.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int Rounds = 41;
constexpr int PaintsPerBatch = 40;

using TClock = std::chrono::steady_clock;

double BatchMicroseconds(bench::TScenePainter& Painter) {
  const auto Start = TClock::now();
  for (int I = 0; I < PaintsPerBatch; ++I) Painter.Paint();
  const std::chrono::duration<double, std::micro> Elapsed = TClock::now() - Start;
  return Elapsed.count() / PaintsPerBatch;
}

double Median(std::vector<double> Values) {
  std::sort(Values.begin(), Values.end());
  return Values[Values.size() / 2];
}

// Pixels that differ between the two pictures: the painters must do the
// same work for the comparison to mean anything.
long DifferingPixels(const bench::TScenePainter& A, const bench::TScenePainter& B) {
  cairo_surface_t* SA = A.Surface();
  cairo_surface_t* SB = B.Surface();
  const int Stride = cairo_image_surface_get_stride(SA);
  long Count = 0;
  for (int Y = 0; Y < bench::SceneHeight; ++Y) {
    const auto* RA = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(SA) + Y * Stride);
    const auto* RB = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(SB) + Y * Stride);
    for (int X = 0; X < bench::SceneWidth; ++X) Count += (RA[X] & 0xFFFFFF) != (RB[X] & 0xFFFFFF);
  }
  return Count;
}

} // namespace

int main() {
  bench::TCanvasPainter Canvas;
  bench::TRawPainter Raw;
  Canvas.Paint();
  Raw.Paint();
  const long Differing = DifferingPixels(Canvas, Raw);
  if (std::getenv("PAINT_BENCH_DUMP")) {
    cairo_surface_write_to_png(Canvas.Surface(), "/tmp/pb_canvas.png");
    cairo_surface_write_to_png(Raw.Surface(), "/tmp/pb_raw.png");
  }
  std::printf("# pixels that differ between the two pictures: %ld of %d\n", Differing,
              bench::SceneWidth * bench::SceneHeight);

  std::vector<double> CanvasTimes, RawTimes;
  for (int Round = 0; Round < Rounds; ++Round) {
    // Alternate which goes first, so neither always runs on a warm cache.
    if (Round % 2 == 0) {
      CanvasTimes.push_back(BatchMicroseconds(Canvas));
      RawTimes.push_back(BatchMicroseconds(Raw));
    } else {
      RawTimes.push_back(BatchMicroseconds(Raw));
      CanvasTimes.push_back(BatchMicroseconds(Canvas));
    }
  }
  const double CanvasMedian = Median(CanvasTimes), RawMedian = Median(RawTimes);
  std::printf("# median microseconds per paint over %d rounds of %d: TCanvas %.1f, raw Cairo %.1f\n", Rounds,
              PaintsPerBatch, CanvasMedian, RawMedian);
  std::printf("canvas overhead vs raw cairo: %.2f (lower is better)\n", CanvasMedian / RawMedian);
  return Differing * 100 > bench::SceneWidth * bench::SceneHeight ? 1 : 0;
}
