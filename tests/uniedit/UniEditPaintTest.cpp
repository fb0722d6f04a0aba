// TUniEdit's painting in the button styles, through the drawing recorder:
// the face flags, where face, caption and focus rectangle go.
#include "UniEditTestSupport.h"

#include "platform/window/Capture.h"
#include "platform/window/Caret.h"
#include "platform/window/Focus.h"
#include "platform/window/Input.h"
#include "platform/window/Screen.h"

namespace zelmar_test {
namespace {

// Repaints an edit of known size and compares the recorded drawing calls with exact flags and
// rectangles. MakeFlatEdit fixes the client area at 100 by 20 and the button width at 16, and the
// expected coordinates rest on both. Paint returns the calls of a repaint, which Faces and Texts
// narrow down to frame controls and visible text. Where the control must paint by itself, on a
// focus or state change, a test keeps a recorder open on the window and clears it between steps.
class UniEditPaintTest : public UniEditTest {
protected:
  // An edit whose text area is exactly (0, 0, 100, 20): no border, no buttons.
  TUniEdit* MakeFlatEdit(TUniEditStyle Style) {
    TUniEdit* E = MakeEdit(Rect(10, 10, 110, 30));
    // Ctl3D is set before the border is measured, because it affects how much the border takes. If
    // the border took 4 pixels each way, the bounds below would become 104 by 24.
    E->SetCtl3D(true);
    E->SetButtonWidth(16);
    // Room for the border, so the client area is 100 by 20.
    E->SetBounds(10, 10, 100 + E->GetWidth() - E->ClientWidth(), 20 + E->GetHeight() - E->ClientHeight());
    E->SetEditStyle(Style);
    Pump();
    return E;
  }
  static std::vector<TDrawCall> Faces(const std::vector<TDrawCall>& Calls) {
    return Only(Calls, TDrawOp::DrawFrameControl);
  }
  static std::vector<TDrawCall> Texts(const std::vector<TDrawCall>& Calls) {
    std::vector<TDrawCall> Out;
    // A DrawText call with DT_CALCRECT measures and draws nothing, so it is left out.
    for (const TDrawCall& C : Only(Calls, TDrawOp::DrawText))
      if (!(C.Flags & DT_CALCRECT)) Out.push_back(C);
    return Out;
  }
};

struct TFaceCase {
  const char* Name;
  TUniEditStyle Style;
  TUniEditOptions Options;
  TCheckBoxState State;
  bool Disabled;
  // Compared with the recorded call's State; the call's own Flags hold the kind of control,
  // DFC_BUTTON.
  unsigned Flags;
};

TEST_F(UniEditPaintTest, FaceFlagsByStyleStateAndEnabling) {
  // The values are sums of DrawFrameControl state bits: 0x0004 radio, 0x0010 push button, 0x0100
  // disabled, 0x0200 pushed, 0x0400 checked. A grayed check is drawn with the pushed bit. A
  // checked push-like check box thus gives 0x0010 + 0x0400 = 0x0410.
  const TFaceCase Cases[] = {
      {"check box unchecked", usCheckBox, {}, cbUnchecked, false, 0x0000},
      {"check box checked", usCheckBox, {}, cbChecked, false, 0x0400},
      {"check box grayed", usCheckBox, {}, cbGrayed, false, 0x0200},
      {"three-state grayed", us3State, {}, cbGrayed, false, 0x0200},
      {"radio checked", usRadioButton, {}, cbChecked, false, 0x0404},
      {"push disabled", usPushButton, {}, cbUnchecked, true, 0x0110},
      {"push checked latches", usPushButton, {}, cbChecked, false, 0x0410},
      {"owner-draw as check box", usOwnerDraw, {}, cbChecked, false, 0x0400},
      {"push-like check box", usCheckBox, {uoPushLike}, cbChecked, false, 0x0410},
      {"push-like radio disabled", usRadioButton, {uoPushLike}, cbUnchecked, true, 0x0110},
  };
  for (const TFaceCase& C : Cases) {
    SCOPED_TRACE(C.Name);
    TUniEdit* E = MakeFlatEdit(C.Style);
    E->SetEditOptions(C.Options);
    E->SetCheckState(C.State);
    E->SetEnabled(!C.Disabled);
    const auto F = Faces(Paint(E));
    ASSERT_EQ(F.size(), 1u);
    EXPECT_EQ(F[0].Flags, unsigned{DFC_BUTTON});
    EXPECT_EQ(F[0].State, C.Flags);
    delete E;
  }
}

TEST_F(UniEditPaintTest, PressedWhileCapturedAndInside) {
  TUniEdit* E = MakeFlatEdit(usPushButton);
  E->SetText("Go");
  InputMouseMove(At(E, 50, 10).X, At(E, 50, 10).Y);
  InputMouseButton(VK_LBUTTON, true, At(E, 50, 10).X, At(E, 50, 10).Y);
  Pump();
  // The press took the capture, and that is why the move to x = 150, outside the 100-pixel area,
  // still reaches this edit.
  ASSERT_EQ(GetCapture(), E->Handle());
  // 0x0010 for the push button plus 0x0200 for pushed; the second bit drops out once the pointer
  // leaves.
  EXPECT_EQ(Faces(Paint(E)).at(0).State, 0x0210u);
  // Captured, but outside the text area: released face.
  InputMouseMove(At(E, 150, 10).X, At(E, 150, 10).Y);
  Pump();
  EXPECT_EQ(Faces(Paint(E)).at(0).State, 0x0010u);
  // Released outside the area, which must still end the capture.
  InputMouseButton(VK_LBUTTON, false, At(E, 150, 10).X, At(E, 150, 10).Y);
  Pump();
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(UniEditPaintTest, CheckBoxCellCaptionAndFocusRectangle) {
  TUniEdit* E = MakeFlatEdit(usCheckBox);
  // All the rectangles below are worked out from this one.
  ASSERT_EQ(E->EditRect(), Rect(0, 0, 100, 20));
  E->SetText("Hello");
  E->SetFocus();
  Pump();
  const auto Calls = Paint(E);
  EXPECT_EQ(Faces(Calls).at(0).Rect, Rect(0, 3, 16, 16));
  // The caption starts 8 pixels after the 16-pixel cell and stops 4 short of the right edge: 24 to
  // 96. With the cell on the right it runs from 4 to 84 - 8 = 76.
  EXPECT_EQ(E->TextRect(), Rect(24, 0, 96, 20));
  const auto Focus = Only(Calls, TDrawOp::DrawFocusRect);
  ASSERT_EQ(Focus.size(), 1u);
  // The text rectangle widened by 2 on the left and right and cut by 2 at top and bottom.
  EXPECT_EQ(Focus[0].Rect, Rect(22, 2, 98, 18));
  E->SetEditOptions({uoAutoCheck, uoMultiline, uoRightButton});
  Paint(E);
  EXPECT_EQ(E->TextRect(), Rect(4, 0, 76, 20));
}

TEST_F(UniEditPaintTest, FocusRectangleTracksFocusAndSkipsTheCellRepaint) {
  TUniEdit* E = MakeFlatEdit(usCheckBox);
  TUniEdit* Other = MakeEdit(Rect(10, 50, 110, 70));
  Paint(E);
  TDrawingRecorder Recorder(E->Handle());
  E->SetFocus();
  Pump();
  EXPECT_EQ(Recorder.CallsOf(TDrawOp::DrawFocusRect).size(), 1u) << "drawn on gaining the focus";
  // Another window may own the caret, and then its visibility says nothing about this edit.
  if (GetCaretInfo().Owner == E->Handle()) {
    EXPECT_FALSE(GetCaretInfo().Visible) << "no caret in a button style";
  }
  Recorder.Clear();
  // DrawFocusRect inverts pixels, so drawing the same rectangle a second time erases it. A state
  // change must therefore repaint the cell without touching the rectangle, or the focus mark would
  // vanish.
  E->SetCheckState(cbChecked);
  EXPECT_EQ(Recorder.CallsOf(TDrawOp::DrawFrameControl).size(), 1u);
  EXPECT_TRUE(Recorder.CallsOf(TDrawOp::DrawFocusRect).empty()) << "the cell alone is repainted";
  Recorder.Clear();
  Other->SetFocus();
  Pump();
  EXPECT_EQ(Recorder.CallsOf(TDrawOp::DrawFocusRect).size(), 1u) << "inverted again on losing it";
}

// A push face fills the text area, so its cell repaint erases the focus
// rectangle: it is drawn again, once, where it was.
TEST_F(UniEditPaintTest, ACellRepaintOfAPushFaceDrawsTheFocusRectangleAgain) {
  for (TUniEditOptions Options : {TUniEditOptions{uoAutoCheck}, TUniEditOptions{uoAutoCheck, uoPushLike}}) {
    TUniEdit* E = MakeFlatEdit(Options.Contains(uoPushLike) ? usCheckBox : usPushButton);
    E->SetEditOptions(Options);
    E->SetFocus();
    Pump();
    TDrawingRecorder Recorder(E->Handle());
    E->SetCheckState(cbChecked);
    EXPECT_EQ(Recorder.CallsOf(TDrawOp::DrawFrameControl).size(), 1u);
    const auto Focus = Recorder.CallsOf(TDrawOp::DrawFocusRect);
    ASSERT_EQ(Focus.size(), 1u);
    EXPECT_EQ(Focus[0].Rect, Rect(2, 2, 98, 18));
    delete E;
  }
}

// The pixels of E that differ from what a full repaint of it draws now.
int StalePixels(TUniEdit* E) {
  const std::unique_ptr<TBitmapImage> Shown = CaptureWindow(E->Handle());
  E->Repaint();
  const std::unique_ptr<TBitmapImage> Fresh = CaptureWindow(E->Handle());
  int Stale = 0;
  for (int Y = 0; Y < Fresh->Height(); ++Y)
    for (int X = 0; X < Fresh->Width(); ++X)
      if (Shown->GetPixel(X, Y) != Fresh->GetPixel(X, Y)) ++Stale;
  return Stale;
}

// The focus rectangle is drawn by inversion: a repaint of the check cell
// that covers it (a push face fills the text area) must draw it again, or
// the next inversion, on losing the focus, leaves a ghost behind.
TEST_F(UniEditPaintTest, AClickLeavesNoGhostOfTheFocusRectangle) {
  const struct {
    const char* Name;
    TUniEditStyle Style;
    TUniEditOptions Options;
  } Cases[] = {{"push button", usPushButton, {uoAutoCheck}},
               {"push-like check box", usCheckBox, {uoAutoCheck, uoPushLike}},
               {"push-like radio", usRadioButton, {uoAutoCheck, uoPushLike}},
               {"check box", usCheckBox, {uoAutoCheck}},
               {"radio button", usRadioButton, {uoAutoCheck}}};
  // How far to go before the screen is compared with a full repaint (which
  // itself puts right what it finds).
  enum TUpTo { Clicked, Spaced, Left };
  for (const auto& C : Cases) {
    for (TUpTo UpTo : {Clicked, Spaced, Left}) {
      SCOPED_TRACE(std::string(C.Name) + (UpTo == Clicked ? ", clicked" : UpTo == Spaced ? ", Space" : ", left"));
      TUniEdit* E = MakeFlatEdit(C.Style);
      E->SetEditOptions(C.Options);
      E->SetText("Go");
      TUniEdit* Other = MakeEdit(Rect(10, 50, 110, 70));
      Other->SetFocus();
      Pump();
      Click(At(E, 50, 10));
      Pump();
      ASSERT_TRUE(E->Focused());
      if (UpTo >= Spaced) {
        Key(VK_SPACE);
        Pump();
      }
      if (UpTo >= Left) {
        Other->SetFocus();
        Pump();
      }
      EXPECT_EQ(StalePixels(E), 0);
      delete E;
      delete Other;
    }
  }
}

// A repaint of part of the control (another window uncovering it, say)
// erases only that part: the focus rectangle is drawn again there and
// left as it is elsewhere.
TEST_F(UniEditPaintTest, APartialRepaintKeepsTheFocusRectangleWhole) {
  for (TUniEditStyle Style : {usCheckBox, usPushButton}) {
    SCOPED_TRACE(static_cast<int>(Style));
    TUniEdit* E = MakeFlatEdit(Style);
    E->SetText("Go");
    E->SetFocus();
    Pump();
    const TRect Part = Rect(40, 0, 70, 12);
    InvalidateRect(E->Handle(), &Part, true);
    UpdateWindow(E->Handle());
    EXPECT_EQ(StalePixels(E), 0) << "part of the caption";
    // The cell repainted while that part is still due: one paint of both.
    InvalidateRect(E->Handle(), &Part, true);
    E->SetCheckState(E->GetCheckState() == cbChecked ? cbUnchecked : cbChecked);
    EXPECT_EQ(StalePixels(E), 0) << "the cell and part of the caption";
    delete E;
  }
}

struct TCaptionCase {
  const char* Name;
  UniButton::TButtonTextAlign Align;
  TUniEditOptions Options;
  const char* Text;
  const char* Drawn; // nullptr: nothing drawn
  unsigned Format;
};

TEST_F(UniEditPaintTest, CaptionsOfOneAndSeveralLines) {
  using namespace UniButton;
  // Without uoMultiline the caption ends at the first line break, so "A\r\nB" and "A\r\n" both
  // draw "A". Push-like captions are centred whatever the alignment says. An empty caption makes
  // no visible text call, though the face is still drawn.
  const TCaptionCase Cases[] = {
      {"two lines, single", taDefault, {uoAutoCheck}, "A\r\nB", "A", DT_LEFT},
      {"two lines, multi-line", taDefault, {uoAutoCheck, uoMultiline}, "A\r\nB", "A\r\nB", DT_LEFT},
      {"trailing break", taRight, {uoAutoCheck}, "A\r\n", "A", DT_RIGHT},
      {"centred", UniButton::taCenter, {}, "Mid", "Mid", DT_CENTER},
      {"push-like is centred", taLeftTop, {uoPushLike}, "Top", "Top", DT_CENTER},
      {"empty", taDefault, {}, "", nullptr, 0},
  };
  for (const TCaptionCase& C : Cases) {
    SCOPED_TRACE(C.Name);
    TUniEdit* E = MakeFlatEdit(usCheckBox);
    E->SetEditOptions(C.Options);
    E->SetTextAlign(C.Align);
    E->SetText(C.Text);
    const auto Calls = Paint(E);
    const auto T = Texts(Calls);
    EXPECT_EQ(Faces(Calls).size(), 1u);
    if (!C.Drawn) {
      EXPECT_TRUE(T.empty());
    } else {
      ASSERT_EQ(T.size(), 1u);
      EXPECT_EQ(T[0].Text, C.Drawn);
      // The whole flag word is compared. DT_LEFT is 0, so those rows allow no other flag either.
      EXPECT_EQ(T[0].Flags, C.Format);
    }
    delete E;
  }
}

// Where the caption block goes: measured first, then offset inside the
// text rectangle by the alignment's parts.
TEST_F(UniEditPaintTest, CaptionBlockIsPlacedByBothParts) {
  using namespace UniButton;
  TUniEdit* E = MakeFlatEdit(usCheckBox);
  E->SetText("A\r\nB");
  for (TButtonTextAlign Align : {taLeftTop, UniButton::taCenter, taRightBottom}) {
    SCOPED_TRACE(static_cast<int>(Align));
    E->SetTextAlign(Align);
    const auto Calls = Only(Paint(E), TDrawOp::DrawText);
    // Two calls are expected, the measuring one first and the drawing one second.
    ASSERT_EQ(Calls.size(), 2u);
    const TRect R = E->TextRect();
    // The measuring call has the text rectangle; the recorder logs its input.
    EXPECT_EQ(Calls[0].Rect, R);
    const TRect T = Calls[1].Rect;
    // The block's size depends on the font, so it is taken from the drawn rectangle and only the
    // position is checked. In a text rectangle from 24 to 96, a block 20 wide would be centred at
    // 24 + (72 - 20) / 2 = 50.
    const int TW = T.Width();
    const int TH = T.Height();
    if (Align == taLeftTop) {
      EXPECT_EQ(T.TopLeft(), R.TopLeft());
    }
    if (Align == UniButton::taCenter) {
      EXPECT_EQ(T.Left, R.Left + (R.Width() - TW) / 2);
      EXPECT_EQ(T.Top, R.Top + (R.Height() - TH) / 2);
    }
    if (Align == taRightBottom) {
      EXPECT_EQ(T.Left, R.Right - TW);
      EXPECT_EQ(T.Top, R.Bottom - TH);
    }
  }
  // Two lines are taller than 20 pixels: the centred block reaches above.
  E->SetTextAlign(UniButton::taCenter);
  // The top is not clamped: a block 26 high, for instance, would start at (20 - 26) / 2 = -3.
  EXPECT_LT(Only(Paint(E), TDrawOp::DrawText)[1].Rect.Top, 0);
}

TEST_F(UniEditPaintTest, PlainEditPaintsNoFace) {
  TUniEdit* E = MakeFlatEdit(usEdit);
  E->SetText("text");
  EXPECT_TRUE(Faces(Paint(E)).empty());
}

} // namespace
} // namespace zelmar_test
