#pragma once
// A small bitmap with a Cairo device context on it, and ways to read its
// pixels back: one pixel, a count, or a region as rows of letters.

#include "platform/graphics/BitmapImage.h"
#include "platform/graphics/CairoDC.h"
#include "platform/graphics/Gdi.h"

#include <map>
#include <string>
#include <vector>

namespace platform::test {

class TPixelCanvas {
public:
  TPixelCanvas(int Width, int Height, TColor Background = clWhite) : FImage(Width, Height), FDC(FImage.Surface()) {
    FDC.FillRect(Bounds(0, 0, Width, Height), TLogBrush{Background, bsSolid});
  }

  TCairoDC& DC() { return FDC; }
  HDC Handle() { return &FDC; }
  TBitmapImage& Image() { return FImage; }

  TColor At(int X, int Y) const { return FImage.GetPixel(X, Y); }

  int Count(TColor Color, TRect Area) const {
    int N = 0;
    for (int Y = Area.Top; Y < Area.Bottom; ++Y)
      for (int X = Area.Left; X < Area.Right; ++X)
        if (At(X, Y) == ColorToRGB(Color)) ++N;
    return N;
  }
  int Count(TColor Color) const { return Count(Color, Bounds(0, 0, FImage.Width(), FImage.Height())); }

  // Every pixel of Area as a letter of Legend ('?' for other colours), one
  // string per row.
  std::vector<std::string> Rows(TRect Area, const std::map<char, TColor>& Legend) const {
    std::vector<std::string> Result;
    for (int Y = Area.Top; Y < Area.Bottom; ++Y) {
      std::string Row;
      for (int X = Area.Left; X < Area.Right; ++X) {
        char Letter = '?';
        for (const auto& [L, C] : Legend)
          if (At(X, Y) == ColorToRGB(C)) Letter = L;
        Row += Letter;
      }
      Result.push_back(Row);
    }
    return Result;
  }

  // All pixels, for comparing two pictures.
  std::vector<TColor> Snapshot() const {
    std::vector<TColor> Pixels;
    for (int Y = 0; Y < FImage.Height(); ++Y)
      for (int X = 0; X < FImage.Width(); ++X) Pixels.push_back(At(X, Y));
    return Pixels;
  }

private:
  TBitmapImage FImage;
  TCairoDC FDC;
};

} // namespace platform::test
