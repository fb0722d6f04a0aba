// TFont, TPen and TBrush: defaults, change notices, Assign, published
// properties.

#include "platform/core/ClassInfo.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/GdiConsts.h"
#include "platform/graphics/Pen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

// Checks the values a new font, pen and brush start with, when a font reports a change, what
// Assign carries over, and which properties the classes publish. Change notices are counted by a
// handler that captures a local counter by reference, so the counter has to outlive the calls that
// may fire it. The property tests compare whole name lists, so both a missing name and a different
// order fail.
TEST(Font, DefaultsAreTheClassicDialogFont) {
  TFont Font;
  EXPECT_EQ(Font.GetName(), "MS Sans Serif");
  EXPECT_EQ(Font.GetSize(), 8);
  EXPECT_EQ(Font.GetHeight(), -11);
  EXPECT_EQ(Font.GetColor(), clWindowText);
  EXPECT_TRUE(Font.GetStyle().Empty());
  EXPECT_EQ(Font.GetCharset(), DEFAULT_CHARSET);
  EXPECT_EQ(Font.GetPitch(), fpDefault);
}

TEST(Font, SizeAndHeightConvertAtThePixelsPerInch) {
  // The pairs fit 96 pixels and 72 points to the inch: 8 * 96 / 72 = 10.67 rounds to 11, stored as
  // a negative height. Going back, 13 * 72 / 96 = 9.75 rounds to 10, so the size survives the
  // round trip.
  const struct { int Size, Height; } Cases[] = {{8, -11}, {9, -12}, {10, -13}, {12, -16}, {14, -19}};
  for (const auto& C : Cases) {
    TFont Font;
    Font.SetSize(C.Size);
    EXPECT_EQ(Font.GetHeight(), C.Height) << C.Size;
    EXPECT_EQ(Font.GetSize(), C.Size);
  }
}

TEST(Font, EachRealChangeIsAnnouncedOnce) {
  TFont Font;
  int Changes = 0;
  Font.SetOnChange(TNotifyEvent([&](TObject*) { ++Changes; }));
  Font.SetName("Arial");
  Font.SetName("Arial");
  Font.SetName(""); // ignored
  Font.SetColor(clRed);
  Font.SetStyle({fsBold, fsItalic});
  Font.SetSize(8); // already 8 points
  Font.SetCharset(ANSI_CHARSET);
  // The first Arial, the colour, the style and the charset count; the repeated name, the empty
  // name and the unchanged size do not.
  EXPECT_EQ(Changes, 4);
  EXPECT_EQ(Font.GetName(), "Arial");
}

TEST(Font, AssignCopiesTheFontAndAnnouncesIt) {
  TFont A, B;
  A.SetName("Courier New");
  A.SetSize(12);
  A.SetStyle({fsUnderline});
  A.SetColor(clBlue);
  int Changes = 0;
  B.SetOnChange(TNotifyEvent([&](TObject*) { ++Changes; }));
  B.Assign(&A);
  EXPECT_EQ(B.LogFont(), A.LogFont());
  EXPECT_EQ(B.GetColor(), clBlue);
  // Four settings differ between the fonts, yet the copy is announced as one change.
  EXPECT_EQ(Changes, 1);
  TPen Pen;
  // A pen is a graphics object too, but a font cannot take its values, so Assign throws.
  EXPECT_THROW(B.Assign(&Pen), EConvertError);
}

TEST(PenAndBrush, DefaultsAndChanges) {
  TPen Pen;
  EXPECT_EQ(Pen.GetColor(), clBlack);
  EXPECT_EQ(Pen.GetWidth(), 1);
  EXPECT_EQ(Pen.GetStyle(), psSolid);
  EXPECT_EQ(Pen.GetMode(), pmCopy);
  // A width of 0 is not taken over; the pen stays one pixel wide.
  Pen.SetWidth(0);
  EXPECT_EQ(Pen.GetWidth(), 1);
  EXPECT_EQ(PenModeToROP2(pmXor), R2_XORPEN);
  EXPECT_EQ(PenModeToROP2(pmNot), R2_NOT);
  EXPECT_EQ(PenModeToROP2(pmCopy), R2_COPYPEN);

  TBrush Brush;
  EXPECT_EQ(Brush.GetColor(), clWhite);
  EXPECT_EQ(Brush.GetStyle(), bsSolid);
  TBrush Other;
  Other.SetStyle(bsClear);
  Brush.Assign(&Other);
  EXPECT_EQ(Brush.GetStyle(), bsClear);
}

std::vector<std::string> PropNames(const TClassInfo& Info) {
  std::vector<std::string> Names;
  for (const TPropInfo* P : Info.Props()) Names.push_back(P->Name());
  return Names;
}

TEST(GraphicsObjects, PublishTheirProperties) {
  EXPECT_EQ(PropNames(TFont::ClassInfo()),
            (std::vector<std::string>{"Charset", "Color", "Height", "Name", "Pitch", "Size", "Style"}));
  EXPECT_EQ(PropNames(TPen::ClassInfo()), (std::vector<std::string>{"Color", "Mode", "Style", "Width"}));
  EXPECT_EQ(PropNames(TBrush::ClassInfo()), (std::vector<std::string>{"Color", "Style"}));
  EXPECT_EQ(TFont::ClassInfo().FindProp("Color")->PropType().Name, "TColor");
  EXPECT_EQ(TFont::ClassInfo().FindProp("Charset")->PropType().Name, "TFontCharset");
  EXPECT_EQ(TFont::ClassInfo().FindProp("Style")->PropType().Name, "TFontStyles");
  EXPECT_TRUE(TFont::ClassInfo().InheritsFrom(TGraphicsObject::ClassInfo()));
}

} // namespace
} // namespace platform
