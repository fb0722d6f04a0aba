#pragma once
// Between TColor (0x00BBGGRR) and Cairo's 32-bit pixels (0xAARRGGBB in the
// machine's byte order), for the code that reads or writes pixels itself.

#include "platform/graphics/Colors.h"

#include <cstdint>

namespace platform {

constexpr std::uint32_t ColorToPixel(TColor Rgb) {
  return 0xFF000000u | (std::uint32_t(GetRValue(Rgb)) << 16) | (std::uint32_t(GetGValue(Rgb)) << 8) | GetBValue(Rgb);
}

constexpr TColor PixelToColor(std::uint32_t Pixel) {
  return RGB(std::uint8_t(Pixel >> 16), std::uint8_t(Pixel >> 8), std::uint8_t(Pixel));
}

// The RGB value drawing uses for Color: system colours resolved, the high
// byte dropped.
inline TColor DrawingRGB(TColor Color) { return TColor(ColorToRGB(Color) & 0xFFFFFF); }

} // namespace platform
