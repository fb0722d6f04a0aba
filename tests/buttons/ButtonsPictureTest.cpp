// A picture of every kind of TUniButton in every alignment, written into
// the build directory for people to look at; the test reads the text's
// place in a few of them.
#include "ButtonsTestSupport.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"

#include <algorithm>
#include <memory>
#include <string>

namespace zelmar_test {
namespace {

// Lays buttons out on a grid of ten columns and seven rows, saves the form as a PNG, then measures
// where the captions landed. The first six rows pair a style with a text alignment per column; the
// seventh holds images and check box options. The push buttons are kept by alignment, so that
// their ink boxes can be compared after the form has been pumped. Only relative positions are
// asserted, not exact pixels.
constexpr int CellWidth = 72;
constexpr int CellHeight = 44;

class ButtonsPictureTest : public ButtonsTest {
protected:
  // The box around the text-coloured pixels inside the button's frame,
  // in the button's client coordinates.
  static TRect InkBox(TWinControl* B) {
    // Only pixels equal to this colour count, so blended edge pixels are ignored.
    const TColor Ink = ColorToRGB(clBtnText);
    const std::unique_ptr<TBitmapImage> Pixels = CaptureWindow(B->Handle());
    // Starts inside out so the first ink pixel sets all four sides. With no ink, a 70-pixel-wide
    // button gives a width of 0 - 70 = -70, which the caller's width check catches.
    TRect Box{Pixels->Width(), Pixels->Height(), 0, 0};
    for (int Y = 3; Y < Pixels->Height() - 3; ++Y)
      for (int X = 3; X < Pixels->Width() - 3; ++X) {
        if (Pixels->GetPixel(X, Y) != Ink) continue;
        Box.Left = std::min(Box.Left, X);
        Box.Top = std::min(Box.Top, Y);
        // Right and Bottom are exclusive: a single ink pixel at X = 10 gives Left 10, Right 11 and
        // width 1.
        Box.Right = std::max(Box.Right, X + 1);
        Box.Bottom = std::max(Box.Bottom, Y + 1);
      }
    return Box;
  }
};

TEST_F(ButtonsPictureTest, EveryKindInEveryAlignment) {
  Form->SetBounds(0, 0, 10 * CellWidth + 8, 7 * CellHeight + 8);
  Form->SetColor(clBtnFace);
  const TButtonStyle Kinds[] = {bs3State, bsCheckBox, bsRadioButton, bsPushButton, bsOwnerDraw, bsGroupBox};
  // Runs parallel to Kinds, both indexed by Row, so a new kind needs its state at the same place.
  const TCheckBoxState States[] = {cbGrayed, cbChecked, cbChecked, cbUnchecked, cbUnchecked, cbUnchecked};
  TUniButton* Push[10] = {};
  for (int Row = 0; Row < 6; ++Row)
    for (int Col = 0; Col < 10; ++Col) {
      auto* B = Make(Bounds(4 + Col * CellWidth, 4 + Row * CellHeight, CellWidth - 2, CellHeight - 4), "Ab");
      B->SetStyle(Kinds[Row]);
      // The column number is the enum value, which lets Push be indexed by alignment name below.
      B->SetTextAlign(static_cast<TButtonTextAlign>(Col));
      B->SetCheckState(States[Row]);
      if (Kinds[Row] == bsPushButton) Push[Col] = B;
    }
  // The last row: images, and the check mark on the right.
  TBitmap Picture;
  Picture.SetSize(12, 12);
  Picture.GetCanvas()->GetBrush()->SetColor(clRed);
  Picture.GetCanvas()->FillRect(Rect(0, 0, 12, 12));
  const TButtonStyle ImageKinds[] = {bsPushButton, bsCheckBox, bsRadioButton};
  for (int Col = 0; Col < 3; ++Col) {
    auto* B = Make(Bounds(4 + Col * CellWidth, 4 + 6 * CellHeight, CellWidth - 2, CellHeight - 4), "Ab");
    B->SetStyle(ImageKinds[Col]);
    B->SetImage(Picture.GetHandle(), false);
  }
  // Two cells wide (142 pixels), so the next button starts at column 5.
  auto* Right = Make(Bounds(4 + 3 * CellWidth, 4 + 6 * CellHeight, 2 * CellWidth - 2, CellHeight - 4), "Right");
  Right->SetStyle(bsCheckBox);
  Right->SetButtonOptions({boAutoCheck, boRightButton});
  Right->SetChecked(true);
  auto* Like = Make(Bounds(4 + 5 * CellWidth, 4 + 6 * CellHeight, CellWidth - 2, CellHeight - 4), "Push");
  Like->SetStyle(bsCheckBox);
  Like->SetButtonOptions({boPushLike});
  Like->SetChecked(true);
  Pump();
  SaveWindowPNG(Form->Handle(), std::string(ZELMAR_BUTTONS_TEST_OUT) + "/buttons_kinds.png");

  const TRect LeftTop = InkBox(Push[taLeftTop]);
  const TRect Center = InkBox(Push[taCenter]);
  const TRect RightBottom = InkBox(Push[taRightBottom]);
  ASSERT_GT(Center.Width(), 0) << "the caption is drawn";
  EXPECT_LT(LeftTop.Left, Center.Left);
  EXPECT_LT(Center.Left, RightBottom.Left);
  EXPECT_LT(LeftTop.Top, Center.Top);
  EXPECT_LT(Center.Top, RightBottom.Top);
  EXPECT_EQ(InkBox(Push[taDefault]).Left, Center.Left) << "a push button centres by default";
}

} // namespace
} // namespace zelmar_test
