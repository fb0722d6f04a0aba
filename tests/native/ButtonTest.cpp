// The native button: check states by kind, press and release, BN_CLICKED,
// images and the drawing of each kind.
#include "NativeTestSupport.h"

#include "platform/graphics/BitmapImage.h"
#include "platform/graphics/GdiConsts.h"

namespace zelmar_test {
namespace {

// Drives a native button by messages and by simulated mouse and key input, then compares its check
// state, the notices its parent gets and its drawing calls with fixed expectations. The fixture
// builds each button through Control and aims clicks at its centre in screen coordinates. Notices
// gathers what the parent hears, so a test that compares exact codes clears it after its own
// setup. The drawing tests create a TDrawingRecorder first and then force the paint with
// UpdateWindow, so the order of those two lines matters.
class ButtonTest : public TNativeTest {
protected:
  HWND Button(DWORD Style, const std::string& Text = "Press", const TRect& R = Bounds(10, 10, 80, 24)) {
    return Control("BUTTON", Style, R, Text);
  }
  // GetWindowRect answers in screen coordinates, which is what the input functions take. For the
  // default bounds the result lies 40 to the right of and 12 below the button's top left corner.
  TPoint Centre(HWND B) {
    TRect R;
    GetWindowRect(B, R);
    return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2};
  }
  void ClickOn(HWND B) {
    const TPoint P = Centre(B);
    Click(P.X, P.Y);
  }
};

// One row is one click: Start is set with BM_SETCHECK and AfterClick is read back afterwards.
// Start must be a state the kind can hold, because the test asserts that it reads back unchanged
// before it clicks.
struct TKindCase {
  const char* Name;
  DWORD Kind;
  LRESULT Start;
  LRESULT AfterClick;
};

// Kinds without "auto" have equal Start and AfterClick, since the program has to change their
// check itself. The two auto 3-state rows cover the steps from checked to indeterminate and from
// there to unchecked. An auto radio button that is already checked stays checked.
const TKindCase KindCases[] = {
    {"push", BS_PUSHBUTTON, BST_UNCHECKED, BST_UNCHECKED},
    {"default push", BS_DEFPUSHBUTTON, BST_UNCHECKED, BST_UNCHECKED},
    {"check box", BS_CHECKBOX, BST_UNCHECKED, BST_UNCHECKED},
    {"check box kept checked", BS_CHECKBOX, BST_CHECKED, BST_CHECKED},
    {"auto check box", BS_AUTOCHECKBOX, BST_UNCHECKED, BST_CHECKED},
    {"auto check box back", BS_AUTOCHECKBOX, BST_CHECKED, BST_UNCHECKED},
    {"3-state", BS_3STATE, BST_INDETERMINATE, BST_INDETERMINATE},
    {"auto 3-state to grey", BS_AUTO3STATE, BST_CHECKED, BST_INDETERMINATE},
    {"auto 3-state round", BS_AUTO3STATE, BST_INDETERMINATE, BST_UNCHECKED},
    {"radio", BS_RADIOBUTTON, BST_UNCHECKED, BST_UNCHECKED},
    {"auto radio", BS_AUTORADIOBUTTON, BST_UNCHECKED, BST_CHECKED},
    {"auto radio stays", BS_AUTORADIOBUTTON, BST_CHECKED, BST_CHECKED},
};

TEST_F(ButtonTest, ClickChangesOnlyTheAutomaticKinds) {
  for (const TKindCase& C : KindCases) {
    for (bool ByMouse : {false, true}) {
      // Each pass needs a fresh button, and the old one is destroyed at the end, because all of
      // them occupy the same place and a mouse click must reach the current one.
      HWND B = Button(C.Kind);
      Send(B, BM_SETCHECK, static_cast<WPARAM>(C.Start));
      ASSERT_EQ(Send(B, BM_GETCHECK), C.Start) << C.Name;
      Notices.clear();
      if (ByMouse)
        ClickOn(B);
      else
        Send(B, BM_CLICK);
      EXPECT_EQ(Send(B, BM_GETCHECK), C.AfterClick) << C.Name << (ByMouse ? " by mouse" : " by BM_CLICK");
      // The whole list is compared, so a second BN_CLICKED or any other code fails as well. The
      // kinds that keep their state must still notify.
      EXPECT_EQ(Codes(B), std::vector<WORD>{BN_CLICKED}) << C.Name;
      DestroyWindow(B);
    }
  }
}

TEST_F(ButtonTest, CheckValuesAreKeptWithinTheKind) {
  HWND Box = Button(BS_CHECKBOX);
  Send(Box, BM_SETCHECK, BST_INDETERMINATE);
  EXPECT_EQ(Send(Box, BM_GETCHECK), BST_CHECKED) << "a two-state box has no grey state";
  HWND Three = Button(BS_3STATE);
  Send(Three, BM_SETCHECK, BST_INDETERMINATE);
  EXPECT_EQ(Send(Three, BM_GETCHECK), BST_INDETERMINATE);
  Send(Three, BM_SETCHECK, BST_UNCHECKED);
  EXPECT_EQ(Send(Three, BM_GETCHECK), BST_UNCHECKED);
}

TEST_F(ButtonTest, StateChangesBeforeTheParentHearsOfTheClick) {
  HWND B = Button(BS_AUTOCHECKBOX);
  // No check state has the value -1, so a click that never notifies fails the comparison below
  // instead of passing for a real state.
  LRESULT SeenByParent = -1;
  // The handler queries the button while the notice is still being delivered. It writes to a local
  // by reference, which works because the notice arrives before ClickOn returns.
  OnNotice = [&](const TNotice& N) {
    if (N.Code == BN_CLICKED) SeenByParent = SendMessage(N.From, BM_GETCHECK, 0, 0);
  };
  ClickOn(B);
  EXPECT_EQ(SeenByParent, BST_CHECKED);
  EXPECT_EQ(Notices.back().Id, 1u);
}

TEST_F(ButtonTest, PressDragOutAndReleaseDoesNotClick) {
  HWND B = Button(BS_AUTOCHECKBOX);
  const TPoint P = Centre(B);
  InputMouseButton(VK_LBUTTON, true, P.X, P.Y);
  Pump();
  EXPECT_TRUE(Send(B, BM_GETSTATE) & BST_PUSHED);
  EXPECT_EQ(GetCapture(), B);
  EXPECT_EQ(GetFocus(), B);
  // The centre is 40 from the right edge, so this point lies 160 outside the button. The capture
  // checked above keeps the moves coming to it.
  InputMouseMove(P.X + 200, P.Y);
  Pump();
  EXPECT_FALSE(Send(B, BM_GETSTATE) & BST_PUSHED) << "the pressed look goes with the pointer";
  InputMouseMove(P.X, P.Y);
  Pump();
  EXPECT_TRUE(Send(B, BM_GETSTATE) & BST_PUSHED) << "and comes back with it";
  // This time the release happens outside: the capture must end, but neither a notice nor a check
  // change may follow.
  InputMouseMove(P.X + 200, P.Y);
  InputMouseButton(VK_LBUTTON, false, P.X + 200, P.Y);
  Pump();
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(CountOf(BN_CLICKED), 0u);
  EXPECT_EQ(Send(B, BM_GETCHECK), BST_UNCHECKED);
}

TEST_F(ButtonTest, SpaceKeyClicksOnRelease) {
  HWND B = Button(BS_AUTOCHECKBOX);
  SetFocus(B);
  InputKey(VK_SPACE, true);
  Pump();
  EXPECT_TRUE(Send(B, BM_GETSTATE) & BST_PUSHED);
  EXPECT_EQ(CountOf(BN_CLICKED), 0u);
  InputKey(VK_SPACE, false);
  Pump();
  EXPECT_EQ(CountOf(BN_CLICKED), 1u);
  EXPECT_EQ(Send(B, BM_GETCHECK), BST_CHECKED);
  // The mask leaves out the check bits, which BM_GETSTATE reports too. What remains shows that the
  // pushed state is gone and the focus has stayed.
  EXPECT_EQ(Send(B, BM_GETSTATE) & (BST_PUSHED | BST_FOCUS), BST_FOCUS);
}

TEST_F(ButtonTest, AutoRadioButtonsUncheckTheRestOfTheirGroup) {
  // WS_GROUP starts a group that runs up to the next control with that style, so A, B and C belong
  // together and "D" opens another group.
  HWND A = Control("BUTTON", BS_AUTORADIOBUTTON | WS_GROUP, Bounds(0, 0, 80, 20), "A", 1);
  HWND B = Control("BUTTON", BS_AUTORADIOBUTTON, Bounds(0, 20, 80, 20), "B", 2);
  HWND C = Control("BUTTON", BS_AUTORADIOBUTTON, Bounds(0, 40, 80, 20), "C", 3);
  HWND Other = Control("BUTTON", BS_AUTORADIOBUTTON | WS_GROUP, Bounds(0, 60, 80, 20), "D", 4);
  Send(A, BM_SETCHECK, BST_CHECKED);
  Send(Other, BM_SETCHECK, BST_CHECKED);
  // C is the last of its group, so the search for buttons to uncheck has to go back past B to
  // reach A.
  Send(C, BM_CLICK);
  EXPECT_EQ(Send(A, BM_GETCHECK), BST_UNCHECKED);
  EXPECT_EQ(Send(B, BM_GETCHECK), BST_UNCHECKED);
  EXPECT_EQ(Send(C, BM_GETCHECK), BST_CHECKED);
  EXPECT_EQ(Send(Other, BM_GETCHECK), BST_CHECKED) << "another group is left alone";
}

TEST_F(ButtonTest, DisabledButtonIgnoresClicks) {
  HWND B = Button(BS_AUTOCHECKBOX | WS_DISABLED);
  Send(B, BM_CLICK);
  ClickOn(B);
  EXPECT_EQ(Send(B, BM_GETCHECK), BST_UNCHECKED);
  EXPECT_EQ(CountOf(BN_CLICKED), 0u);
}

TEST_F(ButtonTest, ImageIsKeptByTypeAndDrawnInsteadOfTheText) {
  TBitmapImage Image(8, 6);
  HWND B = Button(BS_PUSHBUTTON | BS_BITMAP);
  // BM_SETIMAGE returns the image that was set before, and here there was none.
  EXPECT_EQ(Send(B, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(&Image)), 0);
  EXPECT_EQ(Send(B, BM_GETIMAGE, IMAGE_BITMAP), reinterpret_cast<LRESULT>(&Image));
  EXPECT_EQ(Send(B, BM_GETIMAGE, IMAGE_ICON), 0);
  TDrawingRecorder Rec(B);
  UpdateWindow(B);
  auto Bitmaps = Rec.CallsOf(TDrawOp::DrawBitmap);
  ASSERT_EQ(Bitmaps.size(), 1u);
  // (80 - 8) / 2 = 36 and (24 - 6) / 2 = 9.
  EXPECT_EQ(Bitmaps[0].Point, (TPoint{36, 9})) << "centred in 80 by 24";
  EXPECT_TRUE(Rec.CallsOf(TDrawOp::DrawText).empty());
  // Setting 0 hands the old address back and leaves the button without an image before the local
  // bitmap goes out of scope.
  EXPECT_EQ(Send(B, BM_SETIMAGE, IMAGE_BITMAP, 0), reinterpret_cast<LRESULT>(&Image));
}

struct TDrawCase {
  const char* Name;
  DWORD Style;
  LRESULT Check;
  unsigned FrameState;
};

TEST_F(ButtonTest, EachKindDrawsItsFace) {
  // A grey box is drawn as a checked 3-state box. A push-like check box draws a push button
  // instead, and its check shows as the pressed look.
  const TDrawCase Cases[] = {
      {"push", BS_PUSHBUTTON, 0, DFCS_BUTTONPUSH},
      {"check box", BS_CHECKBOX, BST_CHECKED, DFCS_BUTTONCHECK | DFCS_CHECKED},
      {"radio", BS_RADIOBUTTON, BST_UNCHECKED, DFCS_BUTTONRADIO},
      {"grey", BS_3STATE, BST_INDETERMINATE, DFCS_BUTTON3STATE | DFCS_CHECKED},
      {"push-like check", BS_AUTOCHECKBOX | BS_PUSHLIKE, BST_CHECKED, DFCS_BUTTONPUSH | DFCS_PUSHED},
      {"disabled", BS_CHECKBOX | WS_DISABLED, 0, DFCS_BUTTONCHECK | DFCS_INACTIVE},
  };
  for (const TDrawCase& C : Cases) {
    HWND B = Button(C.Style, "Text");
    Send(B, BM_SETCHECK, static_cast<WPARAM>(C.Check));
    TDrawingRecorder Rec(B);
    UpdateWindow(B);
    auto Faces = Rec.CallsOf(TDrawOp::DrawFrameControl);
    ASSERT_EQ(Faces.size(), 1u) << C.Name;
    EXPECT_EQ(Faces[0].Flags, unsigned(DFC_BUTTON)) << C.Name;
    EXPECT_EQ(Faces[0].State, C.FrameState) << C.Name;
    DestroyWindow(B);
  }
}

TEST_F(ButtonTest, CheckMarkSideAndTextAlignmentFollowTheStyle) {
  // DT_LEFT is zero, so a row that expects it means that neither DT_CENTER nor DT_RIGHT is set in
  // the masked flags.
  struct TCase {
    DWORD Style;
    int BoxLeft;
    unsigned TextAlign;
  };
  const TCase Cases[] = {
      {BS_CHECKBOX, 0, DT_LEFT},
      {BS_CHECKBOX | BS_LEFTTEXT, 100 - 13, DT_LEFT},
      {BS_CHECKBOX | BS_RIGHT, 0, DT_RIGHT},
      {BS_CHECKBOX | BS_CENTER, 0, DT_CENTER},
  };
  for (const TCase& C : Cases) {
    HWND B = Button(C.Style, "Text", Bounds(0, 0, 100, 21));
    TDrawingRecorder Rec(B);
    UpdateWindow(B);
    auto Faces = Rec.CallsOf(TDrawOp::DrawFrameControl);
    ASSERT_EQ(Faces.size(), 1u);
    // The box is 13 by 13 and centred vertically: (21 - 13) / 2 = 4. BS_LEFTTEXT moves it to the
    // right edge at 87, while BS_RIGHT and BS_CENTER move the text alone.
    EXPECT_EQ(Faces[0].Rect, Bounds(C.BoxLeft, 4, 13, 13)) << std::hex << C.Style;
    auto Texts = Rec.CallsOf(TDrawOp::DrawText);
    ASSERT_FALSE(Texts.empty());
    EXPECT_EQ(Texts.back().Flags & (DT_CENTER | DT_RIGHT), C.TextAlign) << std::hex << C.Style;
    EXPECT_EQ(Texts.back().Text, "Text");
    DestroyWindow(B);
  }
}

TEST_F(ButtonTest, MultilineWrapsAndDefaultButtonWearsAFrame) {
  HWND Multi = Button(BS_PUSHBUTTON | BS_MULTILINE, "two words");
  HWND Def = Button(BS_DEFPUSHBUTTON, "OK");
  TDrawingRecorder RecMulti(Multi), RecDef(Def);
  UpdateWindow(Multi);
  UpdateWindow(Def);
  EXPECT_TRUE(RecMulti.CallsOf(TDrawOp::DrawText).back().Flags & DT_WORDBREAK);
  EXPECT_TRUE(RecDef.CallsOf(TDrawOp::DrawText).back().Flags & DT_SINGLELINE);
  auto Frames = RecDef.CallsOf(TDrawOp::FrameRect);
  ASSERT_EQ(Frames.size(), 1u);
  EXPECT_EQ(Frames[0].Rect, Rect(0, 0, 80, 24));
  // The default frame takes the outermost pixel on each side, so the face shrinks from 80 by 24 to
  // the area from 1, 1 to 79, 23.
  EXPECT_EQ(RecDef.CallsOf(TDrawOp::DrawFrameControl)[0].Rect, Rect(1, 1, 79, 23));
  EXPECT_EQ(Send(Def, WM_GETDLGCODE), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
}

TEST_F(ButtonTest, FocusShowsAsAFocusRectangle) {
  HWND B = Button(BS_PUSHBUTTON);
  // Messages left from creation are handled before the recorder exists, so the single focus
  // rectangle belongs to the focus change.
  Pump();
  TDrawingRecorder Rec(B);
  SetFocus(B);
  UpdateWindow(B);
  auto Marks = Rec.CallsOf(TDrawOp::DrawFocusRect);
  ASSERT_EQ(Marks.size(), 1u);
  // The rectangle is inset by 3 on each side: 80 - 3 = 77 and 24 - 3 = 21.
  EXPECT_EQ(Marks[0].Rect, Rect(3, 3, 77, 21));
}

TEST_F(ButtonTest, OwnerDrawButtonAsksItsParent) {
  HWND B = Button(BS_OWNERDRAW);
  Draws.clear();
  UpdateWindow(B);
  ASSERT_EQ(Draws.size(), 1u);
  EXPECT_EQ(Draws[0].CtlType, ODT_BUTTON);
  EXPECT_EQ(Draws[0].rcItem, Rect(0, 0, 80, 24));
  const TPoint P = Centre(B);
  InputMouseButton(VK_LBUTTON, true, P.X, P.Y);
  Pump();
  // The last request is examined, since a press may ask for drawing more than once.
  EXPECT_TRUE(Draws.back().itemState & ODS_SELECTED);
  InputMouseButton(VK_LBUTTON, false, P.X, P.Y);
  Pump();
  EXPECT_EQ(CountOf(BN_CLICKED), 1u);
}

} // namespace
} // namespace zelmar_test
