// A picture of the screen with two overlapping forms, into the build
// directory for people to look at; a few pixels checked here.
#include "ControlTestSupport.h"

#include "platform/controls/CustomPanel.h"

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
