// blit_bench: copies between device contexts against raw Cairo doing the
// same copy, measured side by side in one run: every round copies a batch
// of 400 by 300 pictures with each in turn, and each is summed up by the
// median of its rounds. Cases: a plain copy (SRCCOPY, against Cairo's
// copy), a mixing copy (SRCINVERT, against a plain XOR loop over Cairo's
// pixels), and StretchBlt doubling and tripling (against a nearest-filter
// scaled paint). One ratio line per case, our time / the peer's, e.g.
// "blit SRCINVERT 400x300 / xor loop = 1.12 (lower is better)". The
// pictures are compared first: a case whose results differ is reported
// and fails the run.

#include "platform/graphics/BitmapImage.h"
#include "platform/graphics/CairoDC.h"
#include "platform/graphics/GdiConsts.h"
#include "platform/graphics/PixelFormat.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using namespace platform;

constexpr int W = 400, H = 300;
constexpr int Rounds = 31;
constexpr int CopiesPerBatch = 20;

using TClock = std::chrono::steady_clock;

double BatchMicroseconds(const std::function<void()>& Copy) {
  const auto Start = TClock::now();
  for (int I = 0; I < CopiesPerBatch; ++I) Copy();
  const std::chrono::duration<double, std::micro> Elapsed = TClock::now() - Start;
  return Elapsed.count() / CopiesPerBatch;
}

double Median(std::vector<double> V) {
  std::sort(V.begin(), V.end());
  return V[V.size() / 2];
}

// A picture with some structure, so copies move real data.
void Fill(TBitmapImage& Image, unsigned Seed) {
  cairo_surface_flush(Image.Surface());
  auto* Data = cairo_image_surface_get_data(Image.Surface());
  const int Stride = cairo_image_surface_get_stride(Image.Surface());
  for (int Y = 0; Y < Image.Height(); ++Y)
    for (int X = 0; X < Image.Width(); ++X)
      reinterpret_cast<std::uint32_t*>(Data + Y * Stride)[X] =
          0xFF000000u | ((X * 7 + Y * 13 + Seed) * 2654435761u >> 8);
  cairo_surface_mark_dirty(Image.Surface());
}

long Differing(const TBitmapImage& A, const TBitmapImage& B) {
  long N = 0;
  for (int Y = 0; Y < A.Height(); ++Y)
    for (int X = 0; X < A.Width(); ++X) N += A.GetPixel(X, Y) != B.GetPixel(X, Y);
  return N;
}

struct TCase {
  const char* Name; // the ratio line's words: ours / the peer

  int SourceW, SourceH;
  std::function<void(TCairoDC& Dest, TCairoDC& Source)> Ours;
  std::function<void(cairo_t* Cr, cairo_surface_t* Source)> Raw;
};

// Cairo's nearest-filter copy of a whole source scaled by Factor.
void ScaledPaint(cairo_t* Cr, cairo_surface_t* S, int Factor) {
  cairo_save(Cr);
  cairo_set_operator(Cr, CAIRO_OPERATOR_SOURCE);
  cairo_scale(Cr, Factor, Factor);
  cairo_set_source_surface(Cr, S, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(Cr), CAIRO_FILTER_NEAREST);
  cairo_rectangle(Cr, 0, 0, cairo_image_surface_get_width(S), cairo_image_surface_get_height(S));
  cairo_fill(Cr);
  cairo_restore(Cr);
}

} // namespace

int main() {
  const TCase Cases[] = {
      {"blit SRCCOPY 400x300 / cairo copy", W, H,
       [](TCairoDC& D, TCairoDC& S) { D.BitBlt(0, 0, W, H, &S, 0, 0, SRCCOPY); },
       [](cairo_t* Cr, cairo_surface_t* S) {
         cairo_set_operator(Cr, CAIRO_OPERATOR_SOURCE);
         cairo_set_source_surface(Cr, S, 0, 0);
         cairo_paint(Cr);
       }},
      {"blit SRCINVERT 400x300 / xor loop", W, H,
       [](TCairoDC& D, TCairoDC& S) { D.BitBlt(0, 0, W, H, &S, 0, 0, SRCINVERT); },
       [](cairo_t* Cr, cairo_surface_t* S) {
         // Cairo has no bitwise operators: XOR by hand over the mapped pixels.
         cairo_surface_t* Target = cairo_get_target(Cr);
         cairo_surface_flush(Target);
         cairo_surface_flush(S);
         auto* D = cairo_image_surface_get_data(Target);
         const auto* Src = cairo_image_surface_get_data(S);
         const int Stride = cairo_image_surface_get_stride(Target);
         for (int Y = 0; Y < H; ++Y) {
           auto* Row = reinterpret_cast<std::uint32_t*>(D + Y * Stride);
           const auto* From = reinterpret_cast<const std::uint32_t*>(Src + Y * Stride);
           for (int X = 0; X < W; ++X) Row[X] = 0xFF000000u | ((Row[X] ^ From[X]) & 0xFFFFFF);
         }
         cairo_surface_mark_dirty(Target);
       }},
      // Doubling: Cairo's own nearest-filter copy carries it out.
      {"stretch x2 SRCCOPY 400x300 / cairo nearest", W / 2, H / 2,
       [](TCairoDC& D, TCairoDC& S) { D.StretchBlt(0, 0, W, H, &S, 0, 0, W / 2, H / 2, SRCCOPY); },
       [](cairo_t* Cr, cairo_surface_t* S) { ScaledPaint(Cr, S, 2); }},
      // Tripling: a third is no whole step of Cairo's fixed point, so the
      // rows are scaled here.
      {"stretch x3 SRCCOPY 399x300 / cairo nearest", W / 3, H / 3,
       [](TCairoDC& D, TCairoDC& S) { D.StretchBlt(0, 0, W / 3 * 3, H, &S, 0, 0, W / 3, H / 3, SRCCOPY); },
       [](cairo_t* Cr, cairo_surface_t* S) { ScaledPaint(Cr, S, 3); }},
  };
  int Status = 0;
  for (const TCase& C : Cases) {
    TBitmapImage Source(C.SourceW, C.SourceH), OursImage(W, H), RawImage(W, H);
    Fill(Source, 1);
    Fill(OursImage, 2);
    Fill(RawImage, 2);
    TCairoDC SourceDC(Source.Surface()), OursDC(OursImage.Surface());
    cairo_t* Cr = cairo_create(RawImage.Surface());
    C.Ours(OursDC, SourceDC);
    C.Raw(Cr, Source.Surface());
    cairo_surface_flush(RawImage.Surface());
    if (const long N = Differing(OursImage, RawImage)) {
      std::printf("%s: %ld pixels differ from raw cairo's\n", C.Name, N);
      Status = 1;
    }
    std::vector<double> Ours, Raw;
    for (int R = 0; R < Rounds; ++R) {
      Ours.push_back(BatchMicroseconds([&] { C.Ours(OursDC, SourceDC); }));
      Raw.push_back(BatchMicroseconds([&] {
        C.Raw(Cr, Source.Surface());
        cairo_surface_flush(RawImage.Surface());
      }));
    }
    cairo_destroy(Cr);
    const double O = Median(Ours), Rw = Median(Raw);
    std::printf("%s = %.2f (lower is better)\n", C.Name, O / Rw);
  }
  return Status;
}
