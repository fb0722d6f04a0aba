// A picture of the screen with two overlapping forms, into the build
// directory for people to look at; a few pixels checked here.
#include "ControlTestSupport.h"

#include "platform/controls/CustomPanel.h"
#include "platform/controls/SpeedButton.h"

namespace zelmar_test {
namespace {

TForm* PictureForm(const std::string& Name, const std::string& Caption, const TRect& R) {
  auto* F = new TForm(nullptr);
  F->SetName(Name);
  F->SetCaption(Caption);
  F->SetBoundsRect(R);
  auto* Top = new TPanel(F);
  Top->SetParent(F);
  Top->SetHeight(32);
  Top->SetAlign(alTop);
  Top->SetCaption(Caption + " toolbar");
  // A tool bar of speed buttons: plain, flat, latched, disabled.
  const std::string_view Rows[] = {"..........", "....#.....", "....##....", "....###...", "....####..",
                                   "....###...", "....##....", "....#.....", "..........", ".........."};
  TBitmap Arrow;
  Arrow.SetSize(10, 10);
  for (int Y = 0; Y < 10; ++Y)
    for (int X = 0; X < 10; ++X) Arrow.GetCanvas()->SetPixels(X, Y, Rows[Y][std::size_t(X)] == '#' ? clNavy : clWhite);
  for (int I = 0; I < 4; ++I) {
    auto* B = new TSpeedButton(F);
    B->SetParent(Top);
    B->SetBounds(4 + I * 25, 4, 24, 24);
    B->SetGlyph(&Arrow);
    B->SetFlat(I == 1);
    B->SetGroupIndex(I == 2 ? 1 : 0);
    B->SetDown(I == 2);
    B->SetEnabled(I != 3);
  }
  auto* Body = new TPanel(F);
  Body->SetParent(F);
  Body->SetAlign(alClient);
  Body->SetBevelOuter(bvLowered);
  Body->SetBorderWidth(4);
  Body->SetCaption("Client area");
  F->Show();
  return F;
}

TEST_F(TControlTest, TwoOverlappingFormsOnTheScreen) {
  std::unique_ptr<TForm> Back(PictureForm("Back", "Back form", Bounds(60, 60, 360, 260)));
  std::unique_ptr<TForm> Front(PictureForm("Front", "Front form", Bounds(240, 180, 360, 260)));
  Pump();
  SaveScreenPNG(std::string(ZELMAR_CONTROLS_TEST_OUT) + "/controls_two_forms.png");
  // Where they overlap, the front form's client shows.
  const TPoint Overlap = Front->ClientToScreen({10, 60});
  EXPECT_NE(WindowFromPoint(Overlap), Back->Handle());
  EXPECT_EQ(GetScreenPixel(Overlap.X, Overlap.Y), ColorToRGB(clBtnFace));
  EXPECT_EQ(Screen->GetActiveForm(), Front.get());
  EXPECT_EQ(Screen->FormCount(), 2);
  // The back form's tool bar: the plain button's navy arrow on its face.
  const TPoint Glyph = Back->ClientToScreen({4 + 7 + 4, 4 + 7 + 3});
  EXPECT_EQ(GetScreenPixel(Glyph.X, Glyph.Y), ColorToRGB(clNavy));
  // Activating the back form brings it over the front one.
  Click(Back->ClientToScreen({20, 200})); // left of the front form
  const TPoint Corner = Front->ClientToScreen({5, 5});
  TPoint BackClient = Back->ScreenToClient(Corner);
  EXPECT_TRUE(PtInRect(Back->GetClientRect(), BackClient));
  EXPECT_EQ(Screen->GetActiveForm(), Back.get());
  SaveScreenPNG(std::string(ZELMAR_CONTROLS_TEST_OUT) + "/controls_two_forms_back_active.png");
}

} // namespace
} // namespace zelmar_test
