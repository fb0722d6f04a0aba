// TSpeedButton: its press and click rules through simulated input, cancel
// mode, latched groups, the layout of glyph and caption, its looks on the
// screen (a picture into the build directory and pixels checked), glyphs
// from resources, its published list (form files: SpeedButtonFileTest.cpp).
#include "PublishedTable.h"
#include "SpeedButtonTestSupport.h"

#include "platform/controls/SpeedButton.h"
#include "platform/controls/SpeedButtonLayout.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/PropAccess.h"
#include "platform/core/Reader.h"
#include "platform/core/Writer.h"
#include "platform/graphics/BitmapResources.h"
#include "platform/graphics/RecordingDC.h"
#include "platform/window/Capture.h"

#include <algorithm>
#include <functional>

namespace zelmar_test {
namespace {

// ---- press and click -----------------------------------------------------

TEST_F(TSpeedButtonTest, APressShowsThePressedLookAndAReleaseInsideClicksWithTheButtonAsSender) {
  TSpeedButton* B = AddButton("B", Bounds(10, 10, 23, 22));
  TObject* Sender = nullptr;
  // This handler takes the place of the one AddButton installed, so the log gets "click" here and
  // not "B:click".
  B->SetOnClick([&](TObject* S) {
    Sender = S;
    Log.push_back("click");
  });
  Press(At(B, 5, 5));
  EXPECT_EQ(B->GetState(), bsDown);
  EXPECT_TRUE(B->GetMouseCapture());
  Release(At(B, 6, 6));
  EXPECT_EQ(B->GetState(), bsUp);
  EXPECT_FALSE(B->GetMouseCapture());
  EXPECT_EQ(Sender, B);
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  // The order is part of the check: the mouse-up handler runs before the click.
  EXPECT_EQ(Log, (TLog{"B:mousedown", "B:mouseup", "click"}));
}

TEST_F(TSpeedButtonTest, LeavingWhileHeldLiftsTheLookAndAReleaseOutsideDoesNotClick) {
  TSpeedButton* B = AddButton("B", Bounds(10, 10, 23, 22));
  Press(At(B, 5, 5));
  // The button is 23 wide, so x 40 is outside it. The move still reaches it because the press gave
  // it the capture.
  Move(At(B, 40, 5));
  EXPECT_EQ(B->GetState(), bsUp) << "outside: the old look";
  Move(At(B, 20, 20));
  EXPECT_EQ(B->GetState(), bsDown) << "back inside: pressed again";
  Move(At(B, 5, 30));
  Release(At(B, 5, 30));
  EXPECT_EQ(B->GetState(), bsUp);
  EXPECT_EQ(Log, (TLog{"B:mousedown", "B:mouseup"}));
  // Other buttons do not click either.
  Log.clear();
  // Press and Release send the left button only, so the right one is fed in directly, with one
  // Pump for both events. The mouse handlers still run, but neither the look nor the click
  // follows.
  InputMouseButton(VK_RBUTTON, true, At(B, 5, 5).X, At(B, 5, 5).Y);
  InputMouseButton(VK_RBUTTON, false, At(B, 5, 5).X, At(B, 5, 5).Y);
  Pump();
  EXPECT_EQ(B->GetState(), bsUp);
  EXPECT_EQ(Log, (TLog{"B:mousedown", "B:mouseup"}));
}

TEST_F(TSpeedButtonTest, CancelModeEndsAPressWithoutAClick) {
  // Each row ends a held press in its own way: by a message to the button, by another window
  // taking the capture, by a message to the parent, or by a change to the button itself. How
  // labels the failures.
  const struct {
    const char* How;
    std::function<void(TSpeedButton*)> Cancel;
  } Cases[] = {
      {"CM_CANCELMODE", [](TSpeedButton* B) { B->Perform(CM_CANCELMODE); }},
      {"the capture taken",
       [this](TSpeedButton*) { SetCapture(AddProbe(Form, "Thief", Bounds(300, 0, 9, 9))->Handle()); }},
      {"WM_CANCELMODE to the parent", [this](TSpeedButton*) { SendMessage(Form->Handle(), WM_CANCELMODE, 0, 0); }},
      {"disabled", [](TSpeedButton* B) { B->SetEnabled(false); }},
      {"hidden", [](TSpeedButton* B) { B->SetVisible(false); }},
  };
  for (const auto& C : Cases) {
    // Every round starts with a new button, since the last two rows leave theirs disabled or
    // hidden.
    TSpeedButton* B = AddButton("B", Bounds(10, 10, 23, 22));
    Press(At(B, 5, 5));
    ASSERT_EQ(B->GetState(), bsDown) << C.How;
    C.Cancel(B);
    Pump();
    // Only "not pressed" can be asked here for all the rows, because the disabled one ends in
    // bsDisabled and not in bsUp.
    EXPECT_NE(B->GetState(), bsDown) << C.How;
    Release(At(B, 5, 5));
    // Clicks alone are counted, so the test does not depend on which mouse-down and mouse-up
    // entries a row leaves in the log.
    EXPECT_EQ(std::count(Log.begin(), Log.end(), "B:click"), 0) << C.How << ": no click";
    EXPECT_EQ(B->GetState(), B->GetEnabled() ? bsUp : bsDisabled) << C.How;
    EXPECT_FALSE(B->GetMouseCapture()) << C.How;
    Log.clear();
    delete B;
    // Only the capture row makes a Thief. It goes before the next round so that it cannot hold the
    // capture or cover part of the form.
    if (TComponent* Thief = Form->FindComponent("Thief")) delete Thief;
  }
}

TEST_F(TSpeedButtonTest, ADisabledButtonTakesNoPressAndAHandlerMayFreeTheButton) {
  TSpeedButton* B = AddButton("B", Bounds(10, 10, 23, 22));
  B->SetEnabled(false);
  Click(At(B, 5, 5));
  // The log is empty altogether: a disabled button reports no mouse down or up either, not just no
  // click.
  EXPECT_TRUE(Log.empty());
  B->SetEnabled(true);
  // The entry is logged before the delete, so the handler touches nothing more once the button is
  // gone. The button must likewise not use itself after the call.
  B->SetOnClick([&](TObject*) {
    Log.push_back("freed");
    delete B;
  });
  Click(At(B, 5, 5));
  EXPECT_EQ(Log, (TLog{"B:mousedown", "B:mouseup", "freed"}));
  EXPECT_EQ(Form->FindComponent("B"), nullptr);
  TSpeedButton* C = AddButton("C", Bounds(40, 10, 23, 22));
  // The mouse-up handler runs before the click, so this frees the button halfway through a
  // release, with the click still to come.
  C->SetOnMouseUp([&](TObject*, TMouseButton, TShiftState, int, int) { delete C; });
  Click(At(C, 5, 5)); // freed before its click: nothing more happens
  EXPECT_EQ(Form->FindComponent("C"), nullptr);
}

// ---- groups --------------------------------------------------------------

TEST_F(TSpeedButtonTest, GroupedButtonsLatchOneAtATime) {
  TSpeedButton* A = AddButton("A", Bounds(10, 10, 23, 22));
  TSpeedButton* B = AddButton("B", Bounds(40, 10, 23, 22));
  TSpeedButton* Other = AddButton("Other", Bounds(70, 10, 23, 22));
  for (TSpeedButton* X : {A, B}) X->SetGroupIndex(1);
  Other->SetGroupIndex(2);
  // Other is latched first, in group 2, so that a latch moving in group 1 would show up here if it
  // reached beyond its own group.
  Other->SetDown(true);
  A->SetDown(true);
  EXPECT_TRUE(A->GetDown());
  EXPECT_EQ(A->GetState(), bsExclusive);
  Click(At(B, 5, 5));
  EXPECT_TRUE(B->GetDown());
  EXPECT_FALSE(A->GetDown()) << "the click moved the latch";
  EXPECT_EQ(A->GetState(), bsUp);
  EXPECT_TRUE(Other->GetDown()) << "another group";
  Click(At(B, 5, 5));
  EXPECT_TRUE(B->GetDown()) << "the last down button stays down";
  // Both clicks are logged, although the second changed no latch. The SetDown calls above left no
  // entry, so latching from code is not a click.
  EXPECT_EQ(Log, (TLog{"B:mousedown", "B:mouseup", "B:click", "B:mousedown", "B:mouseup", "B:click"}));
  // AllowAllUp, set on one, holds for the group.
  A->SetAllowAllUp(true);
  EXPECT_TRUE(B->GetAllowAllUp());
  // B is the only one down in the group. With AllowAllUp this click lifts it, where the same click
  // left it down before.
  Click(At(B, 5, 5));
  EXPECT_FALSE(B->GetDown());
  EXPECT_FALSE(A->GetDown());
  // Held and released outside: nothing toggles.
  Press(At(A, 5, 5));
  // The button is 22 high, so y 40 is outside and the press ends without a click. The latch
  // changes on a click, not on the press.
  Release(At(A, 5, 40));
  EXPECT_FALSE(A->GetDown());
  // A button without a group is never down.
  TSpeedButton* Plain = AddButton("Plain", Bounds(100, 10, 23, 22));
  // GroupIndex is still at its default 0, which means no group, so setting Down has no effect.
  Plain->SetDown(true);
  EXPECT_FALSE(Plain->GetDown());
}

TEST_F(TSpeedButtonTest, ADoubleClickIsTwoClicksAndALatchedButtonReportsIt) {
  TSpeedButton* B = AddButton("B", Bounds(10, 10, 23, 22));
  B->SetOnDblClick([&](TObject* Sender) { Log.push_back(static_cast<TComponent*>(Sender)->GetName() + ":dblclick"); });
  Click(At(B, 5, 5));
  Click(At(B, 5, 5)); // within the double-click time: the second is a double click
  // No "B:dblclick" appears although a handler is set: a button that is not latched treats the
  // second press as an ordinary one, so fast clicking loses no clicks.
  EXPECT_EQ(Log, (TLog{"B:mousedown", "B:mouseup", "B:click", "B:mousedown", "B:mouseup", "B:click"}));
  Log.clear();
  B->SetGroupIndex(4);
  B->SetDown(true);
  // Moves the clock past the double-click time. Otherwise the next press could pair with the
  // clicks above and count as a double click itself.
  AdvanceClock(2000);
  Click(At(B, 5, 5));
  Click(At(B, 5, 5));
  // The double click is reported between the mouse down and the mouse up of the second press, and
  // the click still follows. Down stays true because AllowAllUp is off.
  EXPECT_EQ(Log, (TLog{"B:mousedown", "B:mouseup", "B:click", "B:mousedown", "B:dblclick", "B:mouseup", "B:click"}));
  EXPECT_TRUE(B->GetDown());
}

TEST_F(TSpeedButtonTest, TheHintShowsUnderThePointerAndAlignmentPlacesTheButton) {
  TSpeedButton* B = AddButton("B", Bounds(10, 10, 23, 22));
  B->SetHint("Next|Moves to the next record");
  Move(At(B, 5, 5));
  // The hint has two parts divided by the bar: the application gets the long one after it, not
  // "Next".
  EXPECT_EQ(Application->GetHint(), "Moves to the next record");
  B->SetAlign(alLeft);
  // alLeft keeps the width of 23, moves the button to the corner and stretches it to the client
  // height.
  EXPECT_EQ(B->BoundsRect(), Bounds(0, 0, 23, Form->ClientHeight()));
  B->SetCursor(crHandPoint);
  // The point is worked out again from the button's new place, and the move gives the parent an
  // occasion to set the cursor.
  Move(At(B, 6, 6));
  EXPECT_EQ(GetCursorShape(), crHandPoint) << "the parent shows the button's cursor";
}

// ---- layout --------------------------------------------------------------

TEST(SpeedButtonLayout, PlacesGlyphAndCaptionByLayoutMarginAndSpacing) {
  // The area starts at 2, 2 and not at 0, 0, so a result that forgets to add the origin fails.
  const TRect Client = Bounds(2, 2, 60, 20);
  const TSize Glyph{8, 8}, Text{20, 10};
  // A margin or spacing of -1 means "work it out". Across the layout direction each part is
  // centred on its own, rounded up: the glyph's y is 2 + (20 - 8 + 1) / 2 = 8, the caption's 2 +
  // (20 - 10 + 1) / 2 = 7. For "right" the margin counts from the far edge: 2 + 60 - 3 - 8 = 51,
  // and the caption ends 4 before it, at 51 - 4 - 20 = 27. With one part empty the spacing drops
  // out: the lone glyph stands at 2 + (60 - 8 + 1) / 2 = 28.
  const struct {
    const char* What;
    TButtonLayout Layout;
    int Margin, Spacing;
    TSize Glyph, Text;
    TPoint GlyphAt;
    TRect TextAt;
  } Cases[] = {
      // Centred block: (60 - (8 + 4 + 20) + 1) / 2 = 14 from the left.
      {"centred", blGlyphLeft, -1, 4, Glyph, Text, {16, 8}, Bounds(28, 7, 20, 10)},
      {"margin", blGlyphLeft, 3, 4, Glyph, Text, {5, 8}, Bounds(17, 7, 20, 10)},
      // Margin and gap (60 - 28) / 3 = 10.
      {"spread", blGlyphLeft, -1, -1, Glyph, Text, {12, 8}, Bounds(30, 7, 20, 10)},
      // The gap (60 - 11 - 20) / 2 = 14.
      {"margin, spread", blGlyphLeft, 3, -1, Glyph, Text, {5, 8}, Bounds(27, 7, 20, 10)},
      {"right", blGlyphRight, 3, 4, Glyph, Text, {51, 8}, Bounds(27, 7, 20, 10)},
      {"top", blGlyphTop, -1, 0, Glyph, Text, {28, 3}, Bounds(22, 11, 20, 10)},
      {"bottom", blGlyphBottom, 1, 1, Glyph, Text, {28, 13}, Bounds(22, 2, 20, 10)},
      {"glyph only", blGlyphLeft, -1, 4, Glyph, {0, 0}, {28, 8}, Bounds(36, 12, 0, 0)},
      {"caption only", blGlyphLeft, -1, 4, {0, 0}, Text, {22, 12}, Bounds(22, 7, 20, 10)},
  };
  for (const auto& C : Cases) {
    const TButtonPlaces P = CalcButtonLayout(Client, C.Glyph, C.Text, C.Layout, C.Margin, C.Spacing);
    EXPECT_EQ(P.Glyph, C.GlyphAt) << C.What;
    EXPECT_EQ(P.Text, C.TextAt) << C.What;
  }
}

// ---- looks ---------------------------------------------------------------

TEST_F(TSpeedButtonTest, LooksOnTheScreen) {
  // With the form in the face colour, a flat button's empty parts can be checked against
  // clBtnFace.
  Form->SetColor(clBtnFace);
  struct TShown {
    const char* Name;
    TSpeedButton* Button;
  };
  auto Make = [&](const char* Name, int Left) {
    TSpeedButton* B = AddButton(Name, Bounds(Left, 20, 24, 24));
    B->GetGlyph()->LoadFromResourceID(ArrowId);
    return B;
  };
  TSpeedButton* Normal = Make("Normal", 10);
  TSpeedButton* Flat = Make("Flat", 40);
  Flat->SetFlat(true);
  TSpeedButton* FlatHot = Make("FlatHot", 70);
  FlatHot->SetFlat(true);
  TSpeedButton* Down = Make("Down", 100);
  Down->SetGroupIndex(1);
  Down->SetDown(true);
  TSpeedButton* Disabled = Make("Disabled", 130);
  Disabled->SetEnabled(false);
  TSpeedButton* Captioned = AddButton("Captioned", Bounds(160, 20, 70, 24));
  // The resource is registered in capitals, so this also shows that names are found whatever their
  // case.
  Captioned->GetGlyph()->LoadFromResourceName("test_speed_arrow");
  Captioned->SetCaption("Next");
  // The pointer stays here for all the checks below. It is the one difference between Flat and
  // FlatHot.
  Move(At(FlatHot, 12, 12));
  EXPECT_TRUE(FlatHot->MouseInControl());
  EXPECT_FALSE(Flat->MouseInControl());
  SaveScreenPNG(std::string(ZELMAR_CONTROLS_TEST_OUT) + "/speed_buttons.png");
  // The row four times as large, for people to look at the pixels.
  TBitmap Row;
  // The strip runs from y 12 to 52 of the form and from x 0 to 240, which takes in all six
  // buttons: they span 20 to 44 and 10 to 230.
  Row.SetSize(240, 40);
  const TPoint Origin = At(Form, 0, 12);
  for (int Y = 0; Y < 40; ++Y)
    for (int X = 0; X < 240; ++X) Row.GetCanvas()->SetPixels(X, Y, GetScreenPixel(Origin.X + X, Origin.Y + Y));
  TBitmap Zoom;
  Zoom.SetSize(960, 160);
  Zoom.GetCanvas()->StretchDraw(Bounds(0, 0, 960, 160), &Row);
  Zoom.SaveToPNG(std::string(ZELMAR_CONTROLS_TEST_OUT) + "/speed_buttons_zoom.png");

  // The glyph (8 by 8) is centred: (24 - 4 - 8 + 1) / 2 + 2 = 8.
  const int G = 8;
  // Raised face: highlight top-left ring, black bottom-right; the arrow's
  // ink and its silver transparent.
  EXPECT_EQ(Pixel(Normal, 0, 0), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(Pixel(Normal, 1, 1), ColorToRGB(cl3DLight));
  EXPECT_EQ(Pixel(Normal, 23, 23), ColorToRGB(cl3DDkShadow));
  // Row 1 of the arrow has its single ink dot in column 3, so the dot lands at 11, 9 in the
  // button.
  EXPECT_EQ(Pixel(Normal, G + 3, G + 1), ColorToRGB(clBlack));
  EXPECT_EQ(Pixel(Normal, G, G), ColorToRGB(clBtnFace)) << "silver is left out";
  // Flat without the pointer: nothing but the glyph on the form's colour.
  EXPECT_EQ(Pixel(Flat, 0, 0), ColorToRGB(clBtnFace));
  EXPECT_EQ(Pixel(Flat, 23, 23), ColorToRGB(clBtnFace));
  EXPECT_EQ(Pixel(Flat, G + 3, G + 1), ColorToRGB(clBlack));
  // Flat under the pointer: a thin raised ring.
  EXPECT_EQ(Pixel(FlatHot, 0, 0), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(Pixel(FlatHot, 23, 23), ColorToRGB(clBtnShadow));
  // The thin ring is one pixel wide: the face begins at 1, 1, where the raised button still has
  // its second, lighter ring.
  EXPECT_EQ(Pixel(FlatHot, 1, 1), ColorToRGB(clBtnFace));
  // Latched down: dithered face, glyph a pixel down and right.
  EXPECT_NE(Pixel(Down, 4, 4), Pixel(Down, 5, 4)) << "dither";
  // This point is ink with or without the shift, since row 2 of the arrow also has ink in column
  // 4. The next check tells the two apart: unmoved, the tip would still be at G + 3, G + 1.
  EXPECT_EQ(Pixel(Down, G + 4, G + 2), ColorToRGB(clBlack));
  EXPECT_NE(Pixel(Down, G + 3, G + 1), ColorToRGB(clBlack)) << "moved";
  // Disabled: the ink embossed, shadow on highlight, no black left.
  EXPECT_EQ(Pixel(Disabled, G + 3, G + 1), ColorToRGB(clBtnShadow));
  // The highlight is the ink drawn again one pixel down and right. The tip's highlight falls here,
  // on ink of row 2, and the shadow must win.
  EXPECT_EQ(Pixel(Disabled, G + 4, G + 2), ColorToRGB(clBtnShadow)) << "ink over its own highlight";
  // Row 3 has ink up to column 5, so its highlight reaches column 6 of row 4, where there is no
  // ink to cover it.
  EXPECT_EQ(Pixel(Disabled, G + 6, G + 4), ColorToRGB(clBtnHighlight)) << "below the ink's right end";
  int Black = 0;
  // Nine by nine and not eight, because the shifted highlight reaches one pixel beyond the glyph.
  for (int Y = G; Y < G + 9; ++Y)
    for (int X = G; X < G + 9; ++X)
      if (Pixel(Disabled, X, Y) == ColorToRGB(clBlack)) ++Black;
  EXPECT_EQ(Black, 0) << "no black ink left in the glyph";
  // With a caption: glyph left of the text, both centred as a block.
  int Ink = 0;
  for (int X = 0; X < 70; ++X)
    if (Pixel(Captioned, X, 12) == ColorToRGB(clBtnText)) ++Ink;
  EXPECT_GT(Ink, 3);
}

TEST_F(TSpeedButtonTest, PressedLookOnTheScreen) {
  Form->SetColor(clBtnFace);
  TSpeedButton* B = AddButton("B", Bounds(10, 20, 24, 24));
  B->GetGlyph()->LoadFromResourceID(ArrowId);
  Pump();
  const int G = 8;
  EXPECT_EQ(Pixel(B, G + 3, G + 1), ColorToRGB(clBlack));
  Press(At(B, 12, 12));
  EXPECT_EQ(Pixel(B, 0, 0), ColorToRGB(cl3DDkShadow)) << "pressed frame";
  EXPECT_EQ(Pixel(B, G + 4, G + 2), ColorToRGB(clBlack)) << "the glyph moved a pixel";
  // Unmoved, the tip would still be black here, so this check is the one that proves the shift.
  EXPECT_NE(Pixel(B, G + 3, G + 1), ColorToRGB(clBlack));
  Release(At(B, 12, 12));
  EXPECT_EQ(Pixel(B, G + 3, G + 1), ColorToRGB(clBlack)) << "back";
}

// The face calls of one paint, recorded.
std::vector<std::string> FaceCalls(TSpeedButton* B) {
  // The recorder is passed as the paint message's device context, so the button draws into it and
  // not on the screen. The cast to HDC comes first so that the number holds the very pointer the
  // receiver turns it back into.
  TRecordingDC Recorder({B->GetWidth(), B->GetHeight()});
  B->Perform(WM_PAINT, reinterpret_cast<WPARAM>(static_cast<HDC>(&Recorder)), 0);
  std::vector<std::string> Faces;
  for (const TDrawCall& C : Recorder.Calls())
    if (C.Op == TDrawOp::DrawFrameControl || C.Op == TDrawOp::DrawEdge) Faces.push_back(C.ToString());
  return Faces;
}

TEST_F(TSpeedButtonTest, EachLookDrawsItsFace) {
  TSpeedButton* B = AddButton("B", Bounds(10, 10, 20, 18));
  using V = std::vector<std::string>;
  // The last number carries the look: pressed adds 0x0200 to the raised 0x0010, latched adds
  // 0x0400, and flat adds 0x4000 on top of latched.
  EXPECT_EQ(FaceCalls(B), V{"DrawFrameControl (0,0,20,18) 4 0x0010"}) << "raised";
  Press(At(B, 3, 3));
  EXPECT_EQ(FaceCalls(B), V{"DrawFrameControl (0,0,20,18) 4 0x0210"}) << "pressed";
  Release(At(B, 3, 3));
  B->SetGroupIndex(1);
  B->SetDown(true);
  EXPECT_EQ(FaceCalls(B), V{"DrawFrameControl (0,0,20,18) 4 0x0410"}) << "latched";
  B->SetFlat(true);
  EXPECT_EQ(FaceCalls(B), (V{"DrawFrameControl (0,0,20,18) 4 0x4410", "DrawEdge (0,0,20,18) 0x0002 0x000F"}))
      << "flat latched: dither under a sunken ring";
  // A group's last down button stays down unless AllowAllUp is set, so it comes before
  // SetDown(false).
  B->SetAllowAllUp(true);
  B->SetDown(false);
  // The pointer still rests on the button from the release above and has to leave before the bare
  // look can show.
  Move(At(B, 60, 3));
  EXPECT_EQ(FaceCalls(B), V{}) << "flat, the pointer elsewhere";
  Move(At(B, 3, 3));
  EXPECT_EQ(FaceCalls(B), V{"DrawEdge (0,0,20,18) 0x0004 0x000F"}) << "flat under the pointer";
  Press(At(B, 3, 3));
  EXPECT_EQ(FaceCalls(B), V{"DrawEdge (0,0,20,18) 0x0002 0x000F"}) << "flat pressed";
  Release(At(B, 3, 3));
  // The release above was a click in group 1 and latched the button again, so the frame is gone
  // here even for a latched one.
  B->SetEnabled(false);
  EXPECT_EQ(FaceCalls(B), V{}) << "a disabled flat button shows no frame";
}

TEST_F(TSpeedButtonTest, MoreGlyphsInTheStripShowTheirStates) {
  // Four 4 by 4 pictures: up red, disabled green, down blue, latched yellow.
  TBitmap Strip;
  Strip.SetSize(16, 4);
  const TColor Colours[] = {clRed, clLime, clBlue, clYellow};
  for (int I = 0; I < 4; ++I) {
    Strip.GetCanvas()->GetBrush()->SetColor(Colours[I]);
    Strip.GetCanvas()->FillRect(Bounds(I * 4, 0, 4, 4));
  }
  // The bottom-left pixel sets the transparent colour. Left red, it would make the whole first
  // picture vanish.
  Strip.GetCanvas()->SetPixels(0, 3, clWhite); // the transparent colour
  TSpeedButton* B = AddButton("B", Bounds(10, 10, 24, 24));
  B->SetGlyph(&Strip);
  EXPECT_EQ(B->GetNumGlyphs(), 4) << "four times as wide as high";
  // Works out to 17 / 2 + 2 = 10: the 4 pixel picture centred in the 20 that remain inside the
  // frame.
  const int G = (20 - 4 + 1) / 2 + 2;
  Pump();
  EXPECT_EQ(Pixel(B, G + 1, G + 1), ColorToRGB(clRed));
  Press(At(B, 3, 3));
  // Pressed and latched glyphs move by one pixel, so G + 2 reads the same spot of the picture that
  // G + 1 reads at rest.
  EXPECT_EQ(Pixel(B, G + 2, G + 2), ColorToRGB(clBlue));
  Release(At(B, 3, 3));
  B->SetGroupIndex(3);
  B->SetDown(true);
  Pump();
  EXPECT_EQ(Pixel(B, G + 2, G + 2), ColorToRGB(clYellow));
  // Down is still set, so green here shows that the disabled picture goes before the latched one.
  B->SetEnabled(false);
  Pump();
  EXPECT_EQ(Pixel(B, G + 1, G + 1), ColorToRGB(clLime));
  // A strip holds at most four pictures, so asking for nine leaves the count at 4.
  B->SetNumGlyphs(9);
  EXPECT_EQ(B->GetNumGlyphs(), 4);
}

// ---- resources -----------------------------------------------------------

TEST_F(TSpeedButtonTest, GlyphsComeFromResourcesByNumberAndNameAndUnknownOnesAreNamed) {
  TSpeedButton* B = AddButton("B", Bounds(10, 10, 23, 22));
  B->GetGlyph()->LoadFromResourceID(ArrowId);
  EXPECT_EQ(B->GetGlyph()->GetWidth(), 8);
  // Silver comes from the arrow's bottom-left pixel.
  EXPECT_EQ(B->GetGlyph()->GetTransparentColor(), clSilver);
  B->GetGlyph()->LoadFromResourceName("Test_Speed_Arrow");
  EXPECT_EQ(B->GetGlyph()->GetHeight(), 8);
  EXPECT_EQ(B->GetNumGlyphs(), 1);
  // Written as a try block and not as EXPECT_THROW because the message must be looked at too: it
  // has to name the missing resource.
  try {
    B->GetGlyph()->LoadFromResourceName("MSB_NOWHERE");
    ADD_FAILURE() << "loaded";
  } catch (const EResNotFound& E) {
    EXPECT_NE(E.Message().find("MSB_NOWHERE"), std::string::npos) << E.Message();
  }
  EXPECT_THROW(B->GetGlyph()->LoadFromResourceID(31999), EResNotFound);
  // Both failed loads leave the earlier bitmap whole, so a wrong name does not blank a button.
  EXPECT_EQ(B->GetGlyph()->GetWidth(), 8) << "the glyph stays";
}

// ---- published properties and form files --------------------------------

TEST(SpeedButtonPublished, ListsItsPropertiesWithTheirDefaults) {
  // Entries with Ord state a default; those with a name alone, such as Caption and the events,
  // have none. Margin -1 with Spacing 4 is the "centred" case of the layout test.
  ExpectPublished(TSpeedButton::ClassInfo(),
                  Concat(BaseProps(), {{"Align", Ord(alNone)},
                                       {"AllowAllUp", Ord(0)},
                                       {"GroupIndex", Ord(0)},
                                       {"Down", Ord(0)},
                                       {"Caption"},
                                       {"Cursor", Ord(crDefault)},
                                       {"Enabled", Ord(1)},
                                       {"Flat", Ord(0)},
                                       {"Font"},
                                       {"Glyph"},
                                       {"Hint"},
                                       {"Layout", Ord(blGlyphLeft)},
                                       {"Margin", Ord(-1)},
                                       {"NumGlyphs", Ord(1)},
                                       {"ParentFont", Ord(1)},
                                       {"ParentShowHint", Ord(1)},
                                       {"PopupMenu"},
                                       {"ShowHint"},
                                       {"Spacing", Ord(4)},
                                       {"Visible", Ord(1)},
                                       {"OnClick"},
                                       {"OnDblClick"},
                                       {"OnMouseDown"},
                                       {"OnMouseMove"},
                                       {"OnMouseUp"}}),
                  {"Color", "ParentColor", "Ctl3D", "TabStop", "TabOrder", "OnResize"});
  // A new button holds every default.
  TSpeedButton B(nullptr);
  // Compares each stated default with what the constructor really sets, so that changing one
  // without the other fails here. Properties without an integer default are passed over.
  for (const TPropInfo* P : TSpeedButton::ClassInfo().Props()) {
    const auto* Default = std::get_if<std::int64_t>(&P->Default());
    if (!Default) continue;
    EXPECT_EQ(GetOrdProp(&B, P), *Default) << P->Name();
  }
  EXPECT_EQ(B.GetWidth(), 23);
  EXPECT_EQ(B.GetHeight(), 22);
}

} // namespace
} // namespace zelmar_test
