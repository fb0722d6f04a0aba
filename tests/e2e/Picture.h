#pragma once
// Pictures for the end-to-end tests: PNG files read and written with
// Cairo, a part cut out, and two pictures compared pixel by pixel with a
// tolerance per channel.

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>

namespace e2e_test {

class TPicture {
public:
  // Raises std::runtime_error when the file is not a readable PNG.
  static TPicture Load(const std::string& Path);
  // The part at (X, Y) of the given size, clipped to the picture.
  TPicture Crop(int X, int Y, int Width, int Height) const;
  void Save(const std::string& Path) const;

  int Width() const;
  int Height() const;
  // 0xRRGGBB.
  std::uint32_t Pixel(int X, int Y) const;

private:
  explicit TPicture(cairo_surface_t* Surface);
  std::shared_ptr<cairo_surface_t> FSurface;
};

struct TDifference {
  bool SameSize = false;
  int Pixels = 0; // pixels whose channels differ by more than the tolerance
  int Total = 0;
};

TDifference Compare(const TPicture& A, const TPicture& B, int ChannelTolerance);

} // namespace e2e_test
