// Copies between device contexts pixel by pixel: every destination pixel
// of a scaled, mirrored or shifted copy against the source pixel the
// nearest-centre rule names, for the plain copy and for a mixing one, so
// each way a copy is carried out is held to the same picture.

#include "PixelFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace platform {
namespace {

using test::TPixelCanvas;

// A colour of its own for every pixel of a source up to 256 by 256.
TColor Unique(int X, int Y) { return RGB(X & 0xFF, Y & 0xFF, (X * 7 + Y * 3) & 0xFF); }

void PaintUnique(TPixelCanvas& C, int W, int H) {
  for (int Y = 0; Y < H; ++Y)
    for (int X = 0; X < W; ++X) C.DC().SetPixel(X, Y, Unique(X, Y));
}

// The source pixel of destination pixel At of a span of DestSize copied
// from SourceSize pixels: the nearest by the centres, counted from the far
// end when mirrored.
int SourceAt(int At, int DestSize, int SourceSize, bool Mirror) {
  const int J = int((std::int64_t(At) * 2 + 1) * SourceSize / (std::int64_t(DestSize) * 2));
  return Mirror ? SourceSize - 1 - J : J;
}

TEST(BlitPixels, EveryPixelOfAScaledCopyIsTheNearestSourcePixel) {
  const struct {
    const char* What;
    int SourceX, SourceY, SourceW, SourceH; // the source rectangle (the source is 64 by 48)
    int DestW, DestH;                       // negative: mirrored
  } Cases[] = {
      {"same size", 0, 0, 40, 30, 40, 30},
      {"shifted source", 5, 3, 40, 30, 40, 30},
      {"doubled", 0, 0, 20, 15, 40, 30},
      {"doubled from inside", 7, 9, 20, 15, 40, 30},
      {"tripled", 2, 1, 13, 10, 39, 30},
      {"by four thirds", 0, 0, 30, 24, 40, 32},
      {"by a third and a bit", 3, 2, 37, 23, 50, 31},
      {"halved", 0, 0, 64, 48, 32, 24},
      {"shrunk by seven tenths", 1, 1, 50, 40, 35, 28},
      {"mirrored across", 4, 0, 40, 30, -40, 30},
      {"mirrored and doubled", 0, 0, 20, 15, -40, -30},
      {"wider, flatter", 0, 0, 16, 40, 48, 20},
  };
  for (const auto& C : Cases) {
    for (const std::uint32_t Rop : {SRCCOPY, SRCINVERT}) {
      const std::string What = std::string(C.What) + (Rop == SRCCOPY ? " SRCCOPY" : " SRCINVERT");
      TPixelCanvas Source(64, 48);
      PaintUnique(Source, 64, 48);
      constexpr TColor Under = RGB(0x12, 0x34, 0x56);
      TPixelCanvas Dest(60, 40, Under);
      const int W = C.DestW < 0 ? -C.DestW : C.DestW, H = C.DestH < 0 ? -C.DestH : C.DestH;
      const int X = C.DestW < 0 ? 3 + W : 3, Y = C.DestH < 0 ? 2 + H : 2; // the copy lands at (3, 2)
      ASSERT_TRUE(StretchBlt(Dest.Handle(), X, Y, C.DestW, C.DestH, Source.Handle(), C.SourceX, C.SourceY, C.SourceW,
                             C.SourceH, Rop))
          << What;
      int Wrong = 0;
      for (int Py = 0; Py < 40; ++Py)
        for (int Px = 0; Px < 60; ++Px) {
          TColor Want = Under;
          if (Px >= 3 && Px < 3 + W && Py >= 2 && Py < 2 + H) {
            const TColor S = Unique(C.SourceX + SourceAt(Px - 3, W, C.SourceW, C.DestW < 0),
                                    C.SourceY + SourceAt(Py - 2, H, C.SourceH, C.DestH < 0));
            Want = Rop == SRCCOPY ? S : TColor((ColorToRGB(S) ^ ColorToRGB(Under)) & 0xFFFFFF);
          }
          if (Dest.At(Px, Py) != ColorToRGB(Want) && Wrong++ < 3)
            ADD_FAILURE() << What << ": pixel (" << Px << ", " << Py << ")";
        }
      EXPECT_EQ(Wrong, 0) << What;
    }
  }
}

// The mixing copies read the source from the rectangle asked for, also
// when it does not start at the source's left edge.
TEST(BlitPixels, MixingCopiesReadTheSourceWhereItStarts) {
  for (const std::uint32_t Rop : {SRCINVERT, SRCAND, SRCPAINT, NOTSRCCOPY, MERGECOPY}) {
    TPixelCanvas Source(8, 4);
    PaintUnique(Source, 8, 4);
    TPixelCanvas Dest(4, 2, clBlack);
    Dest.DC().SelectBrush(TLogBrush{clWhite, bsSolid});
    ASSERT_TRUE(BitBlt(Dest.Handle(), 0, 0, 4, 2, Source.Handle(), 3, 1, Rop)) << Rop;
    for (int Py = 0; Py < 2; ++Py)
      for (int Px = 0; Px < 4; ++Px) {
        const std::uint32_t S = ColorToRGB(Unique(Px + 3, Py + 1));
        const std::uint32_t Want = Rop == NOTSRCCOPY ? ~S & 0xFFFFFF : (Rop == SRCAND ? 0u : S);
        EXPECT_EQ(Dest.At(Px, Py), TColor(Want)) << std::hex << Rop << std::dec << " at " << Px << "," << Py;
      }
  }
}

} // namespace
} // namespace platform
