// The six palette icons: 24 by 24 resources under the class names in
// capitals, each a picture of its own. All six go side by side, four
// times enlarged, into palette_icons.png in the build directory, for a
// person to look at.
#include "package/Package.h"
#include "package/PackageResources.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/BitmapResources.h"
#include "platform/graphics/Canvas.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace zelmar_test {
namespace {

using namespace platform;

constexpr int Scale = 4;
constexpr int Gap = 8;

class PaletteIconsTest : public ::testing::Test {
protected:
  void SetUp() override { Zelmar::StartUnits(); }
  void TearDown() override { Zelmar::StopUnits(); }
};

std::vector<TColor> PixelsOf(const TBitmapImage& Image) {
  std::vector<TColor> Pixels;
  for (int Y = 0; Y < Image.Height(); ++Y)
    for (int X = 0; X < Image.Width(); ++X) Pixels.push_back(Image.GetPixel(X, Y));
  return Pixels;
}

TEST_F(PaletteIconsTest, SixIconsOfTheirOwnSideBySide) {
  const std::vector<std::string_view> Names = Zelmar::PaletteIconNames();
  EXPECT_EQ(Names, (std::vector<std::string_view>{"TDBJUMP", "TPROPLISTBOX", "TSTARTBUTTON", "TUNIBUTTON", "TUNIEDIT",
                                                  "TUNILIST"}));
  const int Cell = Zelmar::PaletteIconSize * Scale + Gap;
  TBitmap Picture;
  Picture.SetSize(Gap + Cell * static_cast<int>(Names.size()), Cell + Gap);
  TCanvas* Canvas = Picture.GetCanvas();
  Canvas->GetBrush()->SetColor(clWhite);
  Canvas->FillRect(Rect(0, 0, Picture.GetWidth(), Picture.GetHeight()));

  std::set<std::vector<TColor>> Seen;
  std::vector<std::unique_ptr<TBitmapImage>> Icons;
  for (std::size_t I = 0; I < Names.size(); ++I) {
    std::unique_ptr<TBitmapImage> Icon = LoadBitmapResource(Names[I]);
    ASSERT_EQ(Icon->Width(), 24) << Names[I];
    ASSERT_EQ(Icon->Height(), 24) << Names[I];
    const std::vector<TColor> Pixels = PixelsOf(*Icon);
    // A picture, not a blank or a frame: several colours, much of it drawn.
    const std::set<TColor> Colors(Pixels.begin(), Pixels.end());
    EXPECT_GE(Colors.size(), 4u) << Names[I];
    EXPECT_TRUE(Seen.insert(Pixels).second) << Names[I] << " looks like another icon";
    const int Left = Gap + Cell * static_cast<int>(I);
    for (int Y = 0; Y < 24; ++Y)
      for (int X = 0; X < 24; ++X) {
        Canvas->GetBrush()->SetColor(Icon->GetPixel(X, Y));
        Canvas->FillRect(Rect(Left + X * Scale, Gap + Y * Scale, Left + (X + 1) * Scale, Gap + (Y + 1) * Scale));
      }
    Icons.push_back(std::move(Icon));
  }
  Picture.SaveToPNG(std::string(ZELMAR_PACKAGE_TEST_OUT) + "/palette_icons.png");
  // The picture holds each icon where it was put.
  for (std::size_t I = 0; I < Icons.size(); ++I)
    for (int Y = 0; Y < 24; Y += 5)
      for (int X = 0; X < 24; X += 5)
        EXPECT_EQ(Canvas->GetPixels(Gap + Cell * static_cast<int>(I) + X * Scale + 1, Gap + Y * Scale + 1),
                  Icons[I]->GetPixel(X, Y))
            << Names[I] << " " << X << "," << Y;
}

TEST_F(PaletteIconsTest, TheIconsGoWithThePackage) {
  Zelmar::StopUnits();
  for (std::string_view Name : Zelmar::PaletteIconNames()) EXPECT_FALSE(HasBitmapResource(Name)) << Name;
  Zelmar::StartUnits();
  for (std::string_view Name : Zelmar::PaletteIconNames()) EXPECT_TRUE(HasBitmapResource(Name)) << Name;
}

} // namespace
} // namespace zelmar_test
