/*
 * Checks how colour values are resolved, packed, named and parsed. A system colour is a marked
 * index looked up in a palette shared by the whole program, while a plain colour passes through
 * unchanged. Because that palette is shared state, a test that changes an entry resets it
 * afterwards, and the scheme test resets it before reading. Names and numbers go through the
 * string functions and through the type information, which must agree on the same identifiers.
 */
#include "platform/graphics/Colors.h"
#include "platform/core/Exceptions.h"
#include "platform/core/TypeInfoOf.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Colors, SystemColorsResolveToTheClassicScheme) {
  ResetSysColors();
  const struct {
    TColor System;
    TColor Rgb;
  } Cases[] = {
      {clBtnFace, clSilver},   {clHighlight, clNavy}, {clHighlightText, clWhite},     {clWindow, clWhite},
      {clWindowText, clBlack}, {clBtnShadow, clGray}, {clBtnHighlight, clWhite},      {cl3DDkShadow, clBlack},
      {cl3DLight, clSilver},   {clGrayText, clGray},  {clInfoBk, RGB(255, 255, 225)}, {clActiveCaption, clNavy},
  };
  for (const auto& C : Cases) EXPECT_EQ(ColorToRGB(C.System), C.Rgb) << ColorToString(C.System);
  // The top bit marks a system colour and the low bits hold its palette index.
  EXPECT_EQ(static_cast<std::uint32_t>(clBtnFace), 0x8000000Fu);
  EXPECT_EQ(static_cast<std::uint32_t>(clHighlight), 0x8000000Du);
  EXPECT_EQ(static_cast<std::uint32_t>(clHighlightText), 0x8000000Eu);
}

TEST(Colors, PlainColorsPassThroughAndRGBPacksBlueHigh) {
  EXPECT_EQ(ColorToRGB(clRed), clRed);
  // Red sits in the low byte: 0x12, 0x34, 0x56 become 0x563412.
  EXPECT_EQ(RGB(0x12, 0x34, 0x56), TColor(0x563412));
  EXPECT_EQ(GetRValue(TColor(0x563412)), 0x12);
  EXPECT_EQ(GetGValue(TColor(0x563412)), 0x34);
  EXPECT_EQ(GetBValue(TColor(0x563412)), 0x56);
  EXPECT_EQ(ColorToRGB(clNone), clNone);
}

TEST(Colors, ThePaletteCanChangeAndBeReset) {
  SetSysColor(COLOR_BTNFACE, RGB(0xD4, 0xD0, 0xC8));
  EXPECT_EQ(ColorToRGB(clBtnFace), RGB(0xD4, 0xD0, 0xC8));
  ResetSysColors();
  EXPECT_EQ(ColorToRGB(clBtnFace), clSilver);
  EXPECT_EQ(GetSysColor(SystemColorCount), clBlack); // outside the palette
}

TEST(Colors, NamesAndNumbersConvertBothWays) {
  EXPECT_EQ(ColorToString(clBtnFace), "clBtnFace");
  EXPECT_EQ(ColorToString(TColor(0x123456)), "$00123456");
  EXPECT_EQ(StringToColor("clbtnface"), clBtnFace);
  EXPECT_EQ(StringToColor("$00FF0000"), clBlue);
  // Decimal text is taken as well: 255 is 0xFF, all of it in the red byte.
  EXPECT_EQ(StringToColor("255"), clRed);
  EXPECT_THROW(StringToColor("clNoSuchColour"), EConvertError);
  int Count = 0;
  GetColorValues([&](const std::string& Name) { Count += Name.rfind("cl", 0) == 0; });
  EXPECT_GT(Count, 40);
}

TEST(Colors, TypeInformationNamesColourValues) {
  const TTypeInfo& Info = TypeInfoOf<TColor>();
  EXPECT_EQ(Info.Name, "TColor");
  EXPECT_EQ(Info.Kind, tkInteger);
  ASSERT_NE(IntToIdent(Info, clBtnFace), nullptr);
  EXPECT_STREQ(IntToIdent(Info, clBtnFace), "clBtnFace");
  std::int64_t Value = 0;
  EXPECT_TRUE(IdentToInt(Info, "clWindow", Value));
  EXPECT_EQ(Value, clWindow);
}

} // namespace
} // namespace platform
