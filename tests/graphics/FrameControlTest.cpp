// DrawFrameControl and DrawEdge: every state looks different, the faces fit
// their cells, and the system check-box bitmap is made of the same faces.

#include "PixelFixture.h"
#include "platform/graphics/EdgePainter.h"
#include "platform/graphics/FrameControlPainter.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

using test::TPixelCanvas;

// Draws frame controls and edges onto small in-memory canvases and checks the resulting pixels,
// the paint lists and the rectangles handed back. The table below holds the eight combinations of
// checked, pushed and inactive, which the tests over states combine with a button kind. Face turns
// one such combination into a flat pixel list, so two pictures can be compared as vectors. Other
// tests paint on a red canvas, where leftover red marks what the drawing did not touch.
constexpr unsigned States[] = {
    0,
    DFCS_CHECKED,
    DFCS_PUSHED,
    DFCS_CHECKED | DFCS_PUSHED,
    DFCS_INACTIVE,
    DFCS_CHECKED | DFCS_INACTIVE,
    DFCS_PUSHED | DFCS_INACTIVE,
    DFCS_CHECKED | DFCS_PUSHED | DFCS_INACTIVE,
};

// The button-face background is the same for every state, so a difference between two snapshots
// comes from the drawing itself. A failed draw is reported but still returns the snapshot, so the
// calling loop carries on.
std::vector<TColor> Face(unsigned Kind, unsigned State, TSize Size) {
  TPixelCanvas P(Size.cx, Size.cy, clBtnFace);
  EXPECT_TRUE(DrawFrameControl(P.Handle(), Bounds(0, 0, Size.cx, Size.cy), DFC_BUTTON, Kind | State));
  return P.Snapshot();
}

TEST(FrameControl, EveryStateOfEveryKindHasItsOwnPixels) {
  const struct {
    const char* Name;
    unsigned Kind;
    TSize Size;
  } Kinds[] = {
      {"check", DFCS_BUTTONCHECK, {13, 13}},
      {"3-state", DFCS_BUTTON3STATE, {13, 13}},
      {"radio", DFCS_BUTTONRADIO, {13, 13}},
      {"push", DFCS_BUTTONPUSH, {40, 20}},
      {"flat check", DFCS_BUTTONCHECK | DFCS_FLAT, {13, 13}},
      {"flat radio", DFCS_BUTTONRADIO | DFCS_FLAT, {13, 13}},
      {"mono check", DFCS_BUTTONCHECK | DFCS_MONO, {13, 13}},
      {"flat push", DFCS_BUTTONPUSH | DFCS_FLAT, {40, 20}},
      {"check 20", DFCS_BUTTONCHECK, {20, 20}},
  };
  for (const auto& K : Kinds) {
    std::vector<std::vector<TColor>> Faces;
    for (unsigned S : States) Faces.push_back(Face(K.Kind, S, K.Size));
    // J starts after I, so a state is not compared with itself: eight states give 28 pairs for
    // each kind. All pictures of one kind share a size, so unequal vectors mean unequal pixels and
    // not unequal lengths.
    for (std::size_t I = 0; I < Faces.size(); ++I)
      for (std::size_t J = I + 1; J < Faces.size(); ++J)
        EXPECT_NE(Faces[I], Faces[J]) << K.Name << ": states 0x" << std::hex << States[I] << " and 0x" << States[J];
  }
}

TEST(FrameControl, CheckBoxIsTheClassicSunkenBox) {
  TPixelCanvas P(13, 13, clBtnFace);
  DrawFrameControl(P.Handle(), {0, 0, 13, 13}, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED);
  // Rows keeps the last legend entry that matches, and the map runs in letter order. The four
  // colours therefore have to differ from one another for a letter to name one colour.
  const std::map<char, TColor> Legend{{'s', clBtnShadow}, {'h', clBtnHighlight}, {'d', cl3DDkShadow}, {'f', clBtnFace}};
  // White (highlight) and window share a colour, so the interior reads 'h'
  // and the mark 'd' (window text is black like the dark shadow).
  EXPECT_EQ(P.Rows({0, 0, 13, 13}, Legend), (std::vector<std::string>{
                                                "ssssssssssssh",
                                                "sddddddddddfh",
                                                "sdhhhhhhhhhfh",
                                                "sdhhhhhhhdhfh",
                                                "sdhhhhhhddhfh",
                                                "sdhdhhhdddhfh",
                                                "sdhddhdddhhfh",
                                                "sdhdddddhhhfh",
                                                "sdhhdddhhhhfh",
                                                "sdhhhdhhhhhfh",
                                                "sdhhhhhhhhhfh",
                                                "sfffffffffffh",
                                                "hhhhhhhhhhhhh",
                                            }));
}

TEST(FrameControl, CheckAndRadioFacesStayInTheirSquare) {
  // The classic cell of a check box drawn in a wider rectangle, as a list
  // or an edit draws it: (0, 3, 16, 16).
  for (unsigned Kind : {unsigned(DFCS_BUTTONCHECK), unsigned(DFCS_BUTTONRADIO)})
    for (unsigned S : States) {
      TPixelCanvas P(20, 20, clRed);
      DrawFrameControl(P.Handle(), {0, 3, 16, 16}, DFC_BUTTON, Kind | S);
      // The target is 16 wide and 13 high, so the face takes the shorter side, 13. The 3 spare
      // columns are split as 3 / 2 = 1 on the left and 2 on the right, which gives columns 1 to
      // 13.
      const TRect Square{1, 3, 14, 16};
      // The bracket counts the pixels inside the square that are no longer red. Adding them to all
      // the red ones gives 400 only if the 400 - 169 = 231 pixels outside are still red. Red left
      // inside the square, as at the corners of a round face, does not upset the sum.
      EXPECT_EQ(P.Count(clRed) + (Square.Width() * Square.Height() - P.Count(clRed, Square)), 20 * 20)
          << "ink outside the centred 13-pixel square, kind " << Kind << " state " << S;
      // An empty drawing would pass the check above, so this one asks for more than 90 of the 169
      // pixels to be inked.
      EXPECT_GT(20 * 20 - P.Count(clRed), 90);
    }
}

TEST(FrameControl, PushFaceFillsItsRectangle) {
  TPixelCanvas P(30, 30, clRed);
  DrawFrameControl(P.Handle(), {2, 4, 27, 25}, DFC_BUTTON, DFCS_BUTTONPUSH);
  // Right and bottom are exclusive: 27 - 2 = 25 columns by 25 - 4 = 21 rows are painted, 525
  // pixels, and 375 stay red. The last painted pixel is therefore (26, 24).
  EXPECT_EQ(P.Count(clRed), 30 * 30 - 25 * 21);
  EXPECT_EQ(P.At(2, 4), clWhite);   // highlight at the top left
  EXPECT_EQ(P.At(26, 24), clBlack); // dark shadow at the bottom right
  EXPECT_EQ(P.At(26, 4), clBlack);  // the top-right corner is dark
  EXPECT_EQ(P.At(14, 14), clSilver);
}

TEST(FrameControl, LatchedPushFaceIsDithered) {
  TPixelCanvas P(20, 20);
  DrawFrameControl(P.Handle(), {0, 0, 20, 20}, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_CHECKED);
  // Three neighbours are enough to tell a checkerboard from stripes: the step to the right changes
  // the colour and the step down changes it back.
  EXPECT_EQ(P.At(10, 10), clSilver); // x + y even: face
  EXPECT_EQ(P.At(11, 10), clWhite);  // odd: highlight
  EXPECT_EQ(P.At(11, 11), clSilver);
}

TEST(FrameControl, OtherTypesAreNotDrawn) {
  TPixelCanvas P(13, 13);
  EXPECT_FALSE(DrawFrameControl(P.Handle(), {0, 0, 13, 13}, DFC_CAPTION, 0));
  // The canvas starts white, so 169 white pixels show that the refused call painted nothing over
  // it.
  EXPECT_EQ(P.Count(clWhite), 13 * 13);
  EXPECT_TRUE(DrawFrameControl(P.Handle(), {0, 0, 13, 13}, DFC_SCROLL, DFCS_SCROLLDOWN));
}

TEST(FrameControl, SystemCheckBoxesBitmapHoldsTheFacesInThirteenPixelCells) {
  HBITMAP Boxes = LoadBitmap(0, OBM_CHECKBOXES);
  // The handle is dereferenced further down, so a null one has to end the test here.
  ASSERT_NE(Boxes, nullptr);
  BITMAP Info;
  ASSERT_TRUE(GetObject(Boxes, Info));
  EXPECT_EQ(Info.bmWidth, 52);
  EXPECT_EQ(Info.bmHeight, 39);
  EXPECT_EQ(Info.bmWidth / 4, 13);
  EXPECT_EQ(Info.bmHeight / 3, 13);
  const unsigned Kinds[] = {DFCS_BUTTONCHECK, DFCS_BUTTONRADIO, DFCS_BUTTON3STATE};
  const unsigned Columns[] = {0, DFCS_CHECKED, DFCS_PUSHED, DFCS_PUSHED | DFCS_CHECKED};
  for (int Row = 0; Row < 3; ++Row)
    for (int Column = 0; Column < 4; ++Column) {
      // Rows select the kind and columns the state. Row 1, column 2 is the pushed radio button,
      // whose cell begins at pixel (26, 13).
      const std::vector<TColor> Expected = Face(Kinds[Row], Columns[Column], {13, 13});
      std::vector<TColor> Cell;
      // Pixels are gathered row by row, the order Snapshot uses; any other order would make equal
      // pictures compare unequal.
      for (int Y = 0; Y < 13; ++Y)
        for (int X = 0; X < 13; ++X) Cell.push_back(Boxes->GetPixel(Column * 13 + X, Row * 13 + Y));
      EXPECT_EQ(Cell, Expected) << "row " << Row << " column " << Column;
    }
  EXPECT_TRUE(DeleteObject(Boxes));
  EXPECT_EQ(LoadBitmap(0, 12345), nullptr);
}

TEST(DrawEdge, RingsTakeTheirColoursAndAdjustShrinks) {
  const struct {
    unsigned Edge;
    TColor OuterTopLeft, OuterBottomRight, InnerTopLeft, InnerBottomRight;
  } Cases[] = {
      {EDGE_RAISED, cl3DLight, cl3DDkShadow, clBtnHighlight, clBtnShadow},
      {EDGE_SUNKEN, clBtnShadow, clBtnHighlight, cl3DDkShadow, cl3DLight},
      {EDGE_ETCHED, clBtnShadow, clBtnHighlight, clBtnHighlight, clBtnShadow},
      {EDGE_BUMP, cl3DLight, cl3DDkShadow, cl3DDkShadow, cl3DLight},
  };
  for (const auto& C : Cases) {
    TPaintList List;
    TRect R{0, 0, 10, 8};
    PaintEdge(List, R, C.Edge, BF_RECT);
    // Two rings of four entries each. Entries 0 and 2 carry the outer ring's top-left and
    // bottom-right colours, 4 and 6 those of the inner ring. The size is asserted first because
    // the lines below index the list.
    ASSERT_EQ(List.size(), 8u);
    EXPECT_EQ(List[0].Color, C.OuterTopLeft);
    EXPECT_EQ(List[2].Color, C.OuterBottomRight);
    EXPECT_EQ(List[4].Color, C.InnerTopLeft);
    EXPECT_EQ(List[6].Color, C.InnerBottomRight);
    EXPECT_EQ(R, (TRect{2, 2, 8, 6}));
  }
  TPixelCanvas P(10, 8, clRed);
  TRect R{0, 0, 10, 8};
  // BF_MIDDLE fills the area within the rings, which is why no red survives, and BF_ADJUST hands
  // back that inner area, two pixels in from each side.
  DrawEdge(P.Handle(), R, EDGE_SUNKEN, BF_RECT | BF_MIDDLE | BF_ADJUST);
  EXPECT_EQ(R, (TRect{2, 2, 8, 6}));
  EXPECT_EQ(P.Count(clRed), 0);
  EXPECT_EQ(P.At(9, 0), clWhite); // top-right corner in the bottom-right colour
  EXPECT_EQ(P.At(0, 7), clWhite);
  // Without BF_ADJUST the caller's rectangle has to come back unchanged.
  TRect Kept{0, 0, 10, 8};
  DrawEdge(P.Handle(), Kept, EDGE_RAISED, BF_LEFT | BF_TOP);
  EXPECT_EQ(Kept, (TRect{0, 0, 10, 8}));
}

} // namespace
} // namespace platform
