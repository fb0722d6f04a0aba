/*
 * Loads, cuts, saves and compares pictures held as Cairo image surfaces. Load and Crop each create
 * a surface and hand it to the constructor, and copies of a TPicture then share it. Compare reads
 * both pictures through Pixel, so it sees colour without alpha.
 */
#include "Picture.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace e2e_test {

// Takes over the caller's reference to the surface; the last TPicture sharing it destroys it.
TPicture::TPicture(cairo_surface_t* Surface) : FSurface(Surface, cairo_surface_destroy) {}

TPicture TPicture::Load(const std::string& Path) {
  cairo_surface_t* S = cairo_image_surface_create_from_png(Path.c_str());
  if (cairo_surface_status(S) != CAIRO_STATUS_SUCCESS) {
    // Cairo reports a failed load through an error surface, not null, and that surface has to be
    // released too.
    cairo_surface_destroy(S);
    throw std::runtime_error("cannot read the picture " + Path);
  }
  return TPicture(S);
}

int TPicture::Width() const { return cairo_image_surface_get_width(FSurface.get()); }
int TPicture::Height() const { return cairo_image_surface_get_height(FSurface.get()); }

// X and Y must lie inside the picture, as they are not checked here.
std::uint32_t TPicture::Pixel(int X, int Y) const {
  cairo_surface_flush(FSurface.get());
  const unsigned char* Data = cairo_image_surface_get_data(FSurface.get());
  const int Stride = cairo_image_surface_get_stride(FSurface.get());
  const int Bytes = cairo_image_surface_get_format(FSurface.get()) == CAIRO_FORMAT_RGB24 ||
                            cairo_image_surface_get_format(FSurface.get()) == CAIRO_FORMAT_ARGB32
                        ? 4
                        : 0;
  if (Bytes == 0) throw std::runtime_error("a picture of an unexpected pixel format");
  std::uint32_t P;
  // Cairo keeps a pixel as a 32-bit number in the machine's byte order, so copying its bytes gives
  // 0xRRGGBB under a top byte, which the mask removes.
  std::copy_n(Data + Y * Stride + X * Bytes, 4, reinterpret_cast<unsigned char*>(&P));
  return P & 0xFFFFFF;
}

TPicture TPicture::Crop(int X, int Y, int Width, int Height) const {
  X = std::clamp(X, 0, this->Width());
  Y = std::clamp(Y, 0, this->Height());
  // The size is limited by what remains right of X: at X 90 in a picture 100 wide, a width of 20
  // becomes 10.
  Width = std::clamp(Width, 0, this->Width() - X);
  Height = std::clamp(Height, 0, this->Height() - Y);
  cairo_surface_t* Out = cairo_image_surface_create(CAIRO_FORMAT_RGB24, Width, Height);
  cairo_t* Cr = cairo_create(Out);
  cairo_set_source_surface(Cr, FSurface.get(), -X, -Y);
  cairo_paint(Cr);
  cairo_destroy(Cr);
  return TPicture(Out);
}

void TPicture::Save(const std::string& Path) const {
  if (cairo_surface_write_to_png(FSurface.get(), Path.c_str()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write the picture " + Path);
}

TDifference Compare(const TPicture& A, const TPicture& B, int ChannelTolerance) {
  TDifference D;
  D.SameSize = A.Width() == B.Width() && A.Height() == B.Height();
  // Pixels and Total stay 0 here, so callers must look at SameSize first.
  if (!D.SameSize) return D;
  D.Total = A.Width() * A.Height();
  for (int Y = 0; Y < A.Height(); ++Y)
    for (int X = 0; X < A.Width(); ++X) {
      const std::uint32_t P = A.Pixel(X, Y), Q = B.Pixel(X, Y);
      // One channel is enough to count the pixel, and the break keeps it from counting twice. With
      // a tolerance of 8, 0x80 against 0x88 passes and 0x80 against 0x89 does not.
      for (int Shift = 0; Shift < 24; Shift += 8)
        if (std::abs(static_cast<int>((P >> Shift) & 0xFF) - static_cast<int>((Q >> Shift) & 0xFF)) >
            ChannelTolerance) {
          ++D.Pixels;
          break;
        }
    }
  return D;
}

} // namespace e2e_test
