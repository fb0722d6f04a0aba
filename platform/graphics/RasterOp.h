#pragma once
// The ternary raster operations over rows of 32-bit pixels, for BitBlt and
// StretchBlt. The operation is chosen once per copy; each row then runs a
// plain loop over three arrays the compiler vectorises. Internal to the
// drawing layer.

#include <cstdint>

namespace platform::detail {

// Bit I of Code is the result for pattern bit I & 4, source bit I & 2 and
// destination bit I & 1; the masks spell each bit out as all ones or none.
struct TTernaryMasks {
  explicit TTernaryMasks(std::uint8_t Code);
  std::uint32_t M[8];
};

// Mixes one row: Dest[I] = Op(Pattern[I], Source[I], Dest[I]) for I < N,
// opaque. Operations that ignore the pattern or the source never read it.
using TRowMixer = void (*)(std::uint32_t* Dest, const std::uint32_t* Source, const std::uint32_t* Pattern, int N,
                           const TTernaryMasks& Masks);

// The mixer for Code: the common codes spelt out, any other by its masks.
TRowMixer RowMixer(std::uint8_t Code);

// Whether the result changes with the pattern, with the source.
constexpr bool UsesPattern(std::uint8_t Code) { return ((Code >> 4) ^ Code) & 0x0F; }
constexpr bool UsesSource(std::uint8_t Code) { return ((Code >> 2) ^ Code) & 0x33; }

} // namespace platform::detail
