// Invalidation and paint order; graphic controls painted by their parent.
#include "ControlTestSupport.h"

#include "platform/controls/CustomPanel.h"

namespace zelmar_test {
namespace {

// Checks painting in two ways: by the order of entries the probes write to Log, and by reading
// pixels back from the screen. Invalidate marks an area and Pump lets the paint messages run, so a
// test clears Log between the two kinds of work and looks after Pump. A graphic control has no
// window and is painted during its parent's paint, whereas a child window gets a paint of its own
// afterwards.
TEST_F(TControlTest, AParentPaintsThenItsGraphicChildrenThenItsChildWindows) {
  MakeForm();
  TProbe* Box = AddProbe(Form, "Box", Bounds(10, 10, 200, 150));
  Box->SetControlStyle(Box->GetControlStyle() | TControlStyle{csAcceptsControls});
  Box->RecreateWnd(); // with WS_CLIPCHILDREN now
  AddProbe(Box, "Child", Bounds(10, 10, 40, 40));
  TGraphicProbe* G1 = AddGraphic(Box, "G1", Bounds(60, 10, 40, 40));
  AddGraphic(Box, "G2", Bounds(80, 30, 40, 40)); // over G1
  Pump();
  Log.clear();
  Box->Invalidate();
  Pump();
  EXPECT_EQ(Log, (std::vector<std::string>{"Box:paint", "G1:paint", "G2:paint"}))
      << "a parent with clipped children leaves them alone";
  Log.clear();
  Form->Invalidate();
  // Invalidating the form does not by itself reach the windows inside it; RDW_ALLCHILDREN does,
  // which adds Child after Box and its graphic controls.
  RedrawWindow(Form->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
  Pump();
  EXPECT_EQ(Log, (std::vector<std::string>{"Box:paint", "G1:paint", "G2:paint", "Child:paint"}));
  Log.clear();
  // G2 overlaps G1 from 80,30 to 100,50 in Box, so it has to be painted again on top.
  G1->Invalidate();
  Pump();
  EXPECT_EQ(Log, (std::vector<std::string>{"Box:paint", "G1:paint", "G2:paint"}))
      << "a graphic control is painted through its parent";
}

TEST_F(TControlTest, AGraphicControlPaintsInsideItsOwnRectangle) {
  MakeForm();
  TGraphicProbe* G = AddGraphic(Form, "G", Bounds(30, 20, 10, 10));
  G->SetColor(clRed);
  Pump();
  struct TCase {
    TPoint At;
    bool Red;
  };
  // G starts at screen 100 + 30, 100 + 20 and is 10 by 10, so it covers 130 to 139 across and 120
  // to 129 down. The right and bottom edges, 140 and 130, are outside.
  for (const TCase& C : {TCase{{130, 120}, true}, TCase{{139, 129}, true}, TCase{{140, 129}, false},
                         TCase{{129, 120}, false}, TCase{{130, 130}, false}})
    EXPECT_EQ(GetScreenPixel(C.At.X, C.At.Y) == clRed, C.Red) << C.At.X << "," << C.At.Y;
  G->SetVisible(false);
  Pump();
  EXPECT_NE(GetScreenPixel(130, 120), clRed) << "hiding it repaints the parent there";
}

TEST_F(TControlTest, APanelDrawsItsBevelsAndCaption) {
  MakeForm();
  auto* P = new TPanel(Form);
  P->SetBounds(10, 10, 100, 40);
  P->SetParent(Form);
  P->SetCaption("Hello");
  Pump();
  // Attached after the first paint and before Repaint, so it holds the calls of that one repaint.
  TDrawingRecorder Drawn(P->Handle());
  P->Repaint();
  bool SawText = false;
  for (const TDrawCall& Call : Drawn.Calls())
    if (Call.Text == "Hello") SawText = true;
  EXPECT_TRUE(SawText);
  const TPoint O = P->ClientOrigin();
  EXPECT_EQ(GetScreenPixel(O.X, O.Y), ColorToRGB(clBtnHighlight)) << "raised: light top-left";
  // The panel is 100 by 40, which makes 99,39 its last pixel. With a bevel one pixel wide, the
  // corners belong to the bevel itself.
  EXPECT_EQ(GetScreenPixel(O.X + 99, O.Y + 39), ColorToRGB(clBtnShadow)) << "dark bottom-right";
  EXPECT_EQ(P->GetBevelOuter(), bvRaised);
  EXPECT_EQ(P->GetBevelWidth(), 1);
}

} // namespace
} // namespace zelmar_test
