// TUniEdit in its button styles: no typed text, toggling by mouse and
// Space, Tab to the next control; plus a form-file round trip and a picture
// of every style for people to look at.
#include "UniEditTestSupport.h"

#include "platform/controls/CustomPanel.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Reader.h"
#include "platform/core/Writer.h"
#include "platform/window/Capture.h"
#include "platform/window/Cursors.h"
#include "platform/window/Focus.h"
#include "platform/window/Input.h"
#include "platform/window/Screen.h"

#include <memory>

namespace zelmar_test {
namespace {

// Drives the edit with simulated mouse and key input and checks what follows: check state, text,
// focus, capture, cursor, drawing and the written form. Each test builds its edits with MakeStyled
// or MakeEdit on the shared form, sends input, and reads the result once the message loop has run.
// Raw Input calls only queue events, so Pump must come before the check that depends on them.
// Tests that loop over styles or options free their edits in each round, so the next round starts
// with a fresh one in the same place.
class UniEditButtonStyleTest : public UniEditTest {
protected:
  TUniEdit* MakeStyled(TUniEditStyle Style, TUniEditOptions Options = {uoAutoCheck, uoMultiline}) {
    TUniEdit* E = MakeEdit(Rect(10, 10, 130, 30), Options);
    E->SetEditStyle(Style);
    E->SetText("Caption");
    // The caption is set before the handler is attached and the count starts again at zero, so a
    // test sees only the changes its own input makes.
    Changes = 0;
    E->SetOnChange([this](TObject*) { ++Changes; });
    return E;
  }
  // Each character goes out as a virtual-key code. That works for capital letters and digits,
  // whose codes equal their ASCII values; a lower-case 'a' (0x61) would be the numeric keypad's 1.
  void Type(const char* Keys) {
    for (const char* K = Keys; *K; ++K) Key(static_cast<UINT>(*K));
  }
  int Changes = 0;
  // A second edit that takes the focus away from the one under test; each round that uses it makes
  // it anew and deletes it.
  TUniEdit* Other = nullptr;
};

TEST_F(UniEditButtonStyleTest, TypedTextIsRefusedInEveryButtonStyle) {
  for (TUniEditStyle Style : {us3State, usCheckBox, usRadioButton, usPushButton, usOwnerDraw}) {
    SCOPED_TRACE(static_cast<int>(Style));
    TUniEdit* E = MakeStyled(Style);
    E->SetFocus();
    Pump();
    Type("AB");
    Key(VK_BACK);
    Key(VK_DELETE);
    EXPECT_EQ(E->GetText(), "Caption");
    // Checked besides the text, because an edit that changed and was then restored would still
    // read "Caption".
    EXPECT_EQ(Changes, 0);
    delete E;
  }
  // The plain edit takes the same keys.
  TUniEdit* Plain = MakeStyled(usEdit);
  Plain->SetFocus();
  Pump();
  Type("AB");
  // Shows that the keys do arrive: without this the loop above would also pass if no key ever
  // reached an edit.
  EXPECT_NE(Plain->GetText(), "Caption");
}

// One row of the click table. States is compared as a whole with the states collected, so it needs
// exactly one entry per click.
struct TClickCase {
  const char* Name;
  TUniEditStyle Style;
  TUniEditOptions Options;
  UINT Button;
  std::vector<TCheckBoxState> States; // after each of three clicks
};

TEST_F(UniEditButtonStyleTest, MouseClicksToggleWithAutoCheck) {
  // Each edit starts unchecked, and three clicks tell the cycles apart: a two-state box ends
  // checked again, while the three-state one passes through grayed and is back at unchecked. A
  // radio button on its own is unchecked by the second click.
  const TClickCase Cases[] = {
      {"check box, left", usCheckBox, {uoAutoCheck}, VK_LBUTTON, {cbChecked, cbUnchecked, cbChecked}},
      {"check box, right", usCheckBox, {uoAutoCheck}, VK_RBUTTON, {cbChecked, cbUnchecked, cbChecked}},
      {"check box, middle", usCheckBox, {uoAutoCheck}, VK_MBUTTON, {cbChecked, cbUnchecked, cbChecked}},
      {"three-state", us3State, {uoAutoCheck}, VK_LBUTTON, {cbChecked, cbGrayed, cbUnchecked}},
      {"radio", usRadioButton, {uoAutoCheck}, VK_LBUTTON, {cbChecked, cbUnchecked, cbChecked}},
      {"push button keeps its state", usPushButton, {uoAutoCheck}, VK_LBUTTON, {cbUnchecked, cbUnchecked, cbUnchecked}},
      {"without uoAutoCheck", usCheckBox, {}, VK_LBUTTON, {cbUnchecked, cbUnchecked, cbUnchecked}},
  };
  for (const TClickCase& C : Cases) {
    SCOPED_TRACE(C.Name);
    TUniEdit* E = MakeStyled(C.Style, C.Options);
    Other = MakeEdit(Rect(10, 100, 130, 120));
    // The focus starts elsewhere, so that finding it on E after the clicks proves a press moved
    // it.
    Other->SetFocus();
    Pump();
    std::vector<TCheckBoxState> Got;
    for (int I = 0; I < 3; ++I) {
      Click(At(E, 20, 5), C.Button);
      Got.push_back(E->GetCheckState());
      EXPECT_EQ(GetCapture(), nullptr) << "the capture ends with the release";
    }
    EXPECT_EQ(Got, C.States);
    EXPECT_TRUE(E->Focused()) << "a press takes the focus";
    EXPECT_EQ(E->GetText(), "Caption");
    delete E;
    delete Other;
  }
}

// A press that reaches an edit which still holds the pointer but can no
// longer take the focus (hidden or disabled under the pointer) raises
// nothing; the edit takes the focus only when it can.
TEST_F(UniEditButtonStyleTest, APressOnAHiddenOrDisabledEditHoldingThePointerRaisesNothing) {
  const struct {
    const char* Name;
    // Takes away the edit's ability to hold the focus in the middle of a press: one case hides the
    // edit itself, the other disables only its parent. The lambdas capture nothing, so they
    // convert to plain function pointers.
    void (*Lose)(TUniEdit*);
  } Cases[] = {{"hidden", [](TUniEdit* E) { E->SetVisible(false); }},
               {"on a disabled panel", [](TUniEdit* E) { E->GetParent()->SetEnabled(false); }}};
  std::vector<std::string> Raised;
  Application->SetOnException([&](TObject*, const Exception& Error) { Raised.push_back(Error.Message()); });
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Name);
    Raised.clear();
    auto* Panel = new TPanel(Form);
    Panel->SetBounds(0, 0, 200, 80);
    Panel->SetParent(Form);
    TUniEdit* E = MakeStyled(usCheckBox);
    E->SetParent(Panel);
    Other = MakeEdit(Rect(10, 100, 130, 120));
    Pump();
    const TPoint P = At(E, 20, 5);
    InputMouseButton(VK_LBUTTON, true, P.X, P.Y);
    Pump();
    // The rest depends on this: only the capture from the held left button brings the later right
    // press to an edit that is hidden or disabled.
    ASSERT_EQ(GetCapture(), E->Handle());
    C.Lose(E);
    // Moves the focus off E first, so that the check after the right press cannot be met or broken
    // by focus left from the first one.
    Other->SetFocus();
    Pump();
    if (GetCapture() == E->Handle()) {
      InputMouseButton(VK_RBUTTON, true, P.X, P.Y);
      Pump();
      EXPECT_FALSE(E->Focused());
      InputMouseButton(VK_RBUTTON, false, P.X, P.Y);
      Pump();
    } else {
      // Fails instead of passing quietly, since without the capture the second press would not
      // test the edit at all.
      ADD_FAILURE() << "the edit no longer holds the pointer";
    }
    InputMouseButton(VK_LBUTTON, false, P.X, P.Y);
    Pump();
    EXPECT_EQ(Raised, std::vector<std::string>{});
    EXPECT_EQ(GetCapture(), nullptr) << "the release still ends the capture";
    delete Panel;
    delete Other;
  }
  // The handler refers to the local Raised, so it is taken off before that vector goes out of
  // scope.
  Application->SetOnException(nullptr);
}

// The release repaints the cell released even when nothing toggles.
TEST_F(UniEditButtonStyleTest, ReleaseWithoutAutoCheckRepaintsTheCell) {
  TUniEdit* E = MakeStyled(usPushButton, {});
  Pump();
  // Made after the pump, so the first painting of the new edit is not among the recorded calls.
  TDrawingRecorder Recorder(E->Handle());
  InputMouseButton(VK_LBUTTON, true, At(E, 20, 5).X, At(E, 20, 5).Y);
  Pump();
  auto Faces = Recorder.CallsOf(TDrawOp::DrawFrameControl);
  ASSERT_FALSE(Faces.empty());
  // The last call counts, as it is what stays on the screen if the cell was painted more than
  // once.
  EXPECT_EQ(Faces.back().State, unsigned{DFCS_BUTTONPUSH | DFCS_PUSHED});
  // Forgets the drawing of the press, so a call found below can only come from the release.
  Recorder.Clear();
  InputMouseButton(VK_LBUTTON, false, At(E, 20, 5).X, At(E, 20, 5).Y);
  Pump();
  Faces = Recorder.CallsOf(TDrawOp::DrawFrameControl);
  ASSERT_FALSE(Faces.empty());
  EXPECT_EQ(Faces.back().State, unsigned{DFCS_BUTTONPUSH});
}

TEST_F(UniEditButtonStyleTest, SpaceTogglesOnReleaseWithOrWithoutAutoCheck) {
  // Both rounds expect the same result: the option decides whether a mouse click toggles, but not
  // whether Space does.
  for (TUniEditOptions Options : {TUniEditOptions{uoAutoCheck}, TUniEditOptions{}}) {
    TUniEdit* E = MakeStyled(usCheckBox, Options);
    E->SetFocus();
    Pump();
    // Press and release are sent apart, rather than with Key, so the state between them can be
    // read.
    InputKey(VK_SPACE, true);
    Pump();
    EXPECT_EQ(E->GetCheckState(), cbUnchecked) << "not on the press";
    InputKey(VK_SPACE, false);
    Pump();
    EXPECT_EQ(E->GetCheckState(), cbChecked);
    EXPECT_EQ(E->GetText(), "Caption") << "no space typed";
    delete E;
  }
}

TEST_F(UniEditButtonStyleTest, TabMovesToTheNextControlOnce) {
  TUniEdit* A = MakeStyled(usCheckBox);
  TUniEdit* B = MakeEdit(Rect(10, 40, 130, 60));
  TUniEdit* C = MakeEdit(Rect(10, 70, 130, 90));
  A->SetFocus();
  Pump();
  Key(VK_TAB);
  EXPECT_TRUE(B->Focused());
  // A Tab acted on twice would pass over B and end here.
  EXPECT_FALSE(C->Focused());
}

// The plain style is a memo that does not want tabs: Tab and Shift+Tab
// leave it, multi-line or not, and type nothing.
TEST_F(UniEditButtonStyleTest, TabAndShiftTabLeaveAPlainEditOfOneLineOrMany) {
  for (const TUniEditOptions Options : {TUniEditOptions{uoMultiline}, TUniEditOptions{}}) {
    SCOPED_TRACE(Options.Contains(uoMultiline) ? "multi-line" : "one line");
    TUniEdit* A = MakeEdit(Rect(10, 10, 130, 30));
    TUniEdit* B = MakeEdit(Rect(10, 40, 130, 100), Options);
    // B stands between the two others, so Tab and Shift+Tab have different targets and a wrong
    // direction shows.
    TUniEdit* C = MakeEdit(Rect(10, 110, 130, 130));
    B->SetText("one\r\ntwo");
    B->SetFocus();
    Pump();
    Key(VK_TAB);
    EXPECT_TRUE(C->Focused());
    B->SetFocus();
    Pump();
    // Shift is held down around the whole Tab stroke and let go afterwards, so it does not carry
    // over into the next round.
    InputKey(VK_SHIFT, true);
    Key(VK_TAB);
    InputKey(VK_SHIFT, false);
    Pump();
    EXPECT_TRUE(A->Focused());
    EXPECT_EQ(B->GetText(), "one\r\ntwo");
    delete A;
    delete B;
    delete C;
  }
}

TEST_F(UniEditButtonStyleTest, ArrowCursorOverAButtonStyle) {
  TUniEdit* E = MakeStyled(usCheckBox);
  TUniEdit* Plain = MakeEdit(Rect(10, 40, 130, 60));
  // The text cursor of both; the button style shows the arrow instead.
  E->SetCursor(crIBeam);
  Plain->SetCursor(crIBeam);
  // The plain edit comes first to show that the text cursor does appear, so the arrow seen next is
  // due to the button style.
  Move(At(Plain, 20, 5));
  EXPECT_EQ(GetCursorShape(), crIBeam);
  Move(At(E, 20, 5));
  EXPECT_EQ(GetCursorShape(), crArrow);
}

TEST_F(UniEditButtonStyleTest, FormFileRoundTrip) {
  // Reading creates objects from the class names in the text, so both the edit's class and the
  // form's must be registered before that.
  UniEdit::Register();
  EXPECT_EQ(&FindClass("TUniEdit"), &TUniEdit::ClassInfo());
  RegisterClass(TForm::ClassInfo());
  TUniEdit* E = MakeStyled(usRadioButton, {uoDropDown, uoRightButton});
  E->SetButtonWidth(20);
  E->SetFlat(true);
  E->SetPopupStyle({psFixedSize});
  E->SetCheckState(cbChecked);
  E->SetTextAlign(UniButton::taRightBottom);
  E->SetDropDownCount(5);
  const std::string Text = WriteComponentToText(Form);
  EXPECT_EQ(Text.find("SpeedButton"), std::string::npos) << "the parts are not written\n" << Text;
  EXPECT_EQ(Text.find("Checked ="), std::string::npos) << Text;
  // Owns the whole form read back; R below points into it and is freed with it.
  std::unique_ptr<TComponent> Read(ReadComponentFromText(Text));
  auto* R = dynamic_cast<TUniEdit*>(Read->FindComponent(E->GetName()));
  ASSERT_NE(R, nullptr) << Text;
  EXPECT_EQ(R->GetEditStyle(), usRadioButton);
  EXPECT_EQ(R->GetEditOptions(), (TUniEditOptions{uoDropDown, uoRightButton}));
  EXPECT_EQ(R->GetButtonWidth(), 20);
  EXPECT_TRUE(R->GetFlat());
  EXPECT_EQ(R->GetPopupStyle(), TPopupStyles{psFixedSize});
  EXPECT_EQ(R->GetCheckState(), cbChecked);
  EXPECT_EQ(R->GetTextAlign(), UniButton::taRightBottom);
  EXPECT_EQ(R->GetDropDownCount(), 5);
  // The caption comes back through the lines, and one line of text must not gain an empty second
  // one on the way.
  ASSERT_EQ(R->GetLines()->Count(), 1);
  EXPECT_EQ(R->GetLines()->Strings(0), "Caption");
  EXPECT_EQ(R->ComponentCount(), 4) << "four buttons, made once; the list comes on first use";
}

// The platform's mouse and key events are raised after the style's own
// handling, and a handler that frees the edit ends it.
TEST_F(UniEditButtonStyleTest, MouseAndKeyHandlersMayFreeTheEdit) {
  for (const char* Route : {"mousedown", "mouseup", "keydown", "keyup"}) {
    SCOPED_TRACE(Route);
    TUniEdit* E = MakeStyled(usCheckBox);
    E->SetFocus();
    Pump();
    // Taken while the edit lives, so that its end can be checked later without touching the freed
    // object.
    auto Alive = E->AliveToken();
    const std::string R = Route;
    // Accepts arguments of any kind, so one lambda fits the mouse and key events alike. It frees
    // the edit, which is why the loop has no delete of its own.
    auto Free = [&](auto&&...) { delete E; };
    if (R == "mousedown") E->SetOnMouseDown(Free);
    if (R == "mouseup") E->SetOnMouseUp(Free);
    if (R == "keydown") E->SetOnKeyDown(Free);
    if (R == "keyup") E->SetOnKeyUp(Free);
    const TPoint P = At(E, 20, 5);
    // The mouse routes are the ones that begin with 'm'; the other two are reached by a Space
    // stroke.
    if (R[0] == 'm')
      Click(P);
    else
      Key(VK_SPACE);
    EXPECT_TRUE(Alive.expired());
    // Matters most for "mousedown", where the edit is gone before the button is released.
    EXPECT_EQ(GetCapture(), nullptr);
  }
}

// A picture of every style, for people: look at uniedit_styles.png.
TEST_F(UniEditButtonStyleTest, PictureOfEveryStyleWithAnOpenList) {
  SetScreenSize(640, 480);
  Form->SetBounds(20, 20, 420, 330);
  Pump();
  struct TShown {
    TUniEditStyle Style;
    TUniEditOptions Options;
    TCheckBoxState State;
    const char* Text;
  };
  const TShown Shown[] = {
      {usEdit, {uoDropDown}, cbUnchecked, "Green"},
      {usEdit, {uoElipsis, uoUpDown}, cbUnchecked, "42"},
      {usCheckBox, {uoAutoCheck}, cbChecked, "Check box"},
      {us3State, {uoAutoCheck}, cbGrayed, "Three states"},
      {usRadioButton, {uoAutoCheck, uoRightButton}, cbChecked, "Radio, right"},
      {usPushButton, {uoAutoCheck}, cbUnchecked, "Push button"},
      {usCheckBox, {uoAutoCheck, uoMultiline}, cbChecked, "Two\r\nlines"},
  };
  std::vector<TUniEdit*> Edits;
  int Top = 10;
  for (const TShown& S : Shown) {
    const int H = S.Options.Contains(uoMultiline) ? 40 : 24;
    // The edit with the open list stands alone on the right.
    const bool Right = Edits.empty();
    TUniEdit* E = MakeEdit(Right ? Rect(220, 10, 400, 34) : Rect(10, Top, 200, Top + H), S.Options);
    E->SetEditStyle(S.Style);
    E->SetCheckState(S.State);
    E->SetText(S.Text);
    Edits.push_back(E);
    // The edit on the right leaves Top alone, so the left column starts at 10 and goes on at 42,
    // 74, 106 and 138, a height of 24 and a gap of 8 each time; the two-line box lies at 170 to
    // 210.
    if (!Right) Top += H + 8;
  }
  TUniEdit* First = Edits[0];
  for (const char* S : {"Red", "Green", "Blue", "Yellow"}) First->PickList()->GetItems()->Add(S);
  Edits[2]->SetFocus();
  Pump();
  First->DropDown();
  Pump();
  ASSERT_TRUE(First->PickList()->GetVisible());
  SaveScreenPNG(std::string(ZELMAR_UNIEDIT_TEST_OUT) + "/uniedit_styles.png");
  // The open list lies under the first edit, with "Green" selected.
  TRect E;
  GetWindowRect(First->Handle(), E);
  TRect L;
  GetWindowRect(First->PickList()->Handle(), L);
  // A rectangle's bottom edge is exclusive, so equal coordinates mean the list touches the edit
  // with neither gap nor overlap.
  EXPECT_EQ(L.TopLeft(), (TPoint{E.Left, E.Bottom}));
  // The edit's text "Green" is the second of the four items added, hence index 1.
  EXPECT_EQ(First->PickList()->GetItemIndex(), 1);
  // The drop-down glyph is drawn: black pixels inside the first button.
  TRect B = First->Button(0)->BoundsRect();
  // Inside the button's frame.
  InflateRect(B, -2, -2);
  int Black = 0;
  for (int Y = B.Top; Y < B.Bottom; ++Y)
    for (int X = B.Left; X < B.Right; ++X) {
      const TPoint P = At(First, X, Y);
      if (GetScreenPixel(P.X, P.Y) == clBlack) ++Black;
    }
  // Four rows of a triangle, each two pixels narrower than the next, 20 in all. Only the total is
  // checked, so black from the button's frame would spoil it, which is why the rectangle was
  // shrunk by 2 on each side.
  EXPECT_EQ(Black, 8 + 6 + 4 + 2);
  // Closed again, and the check box focused: its caption gets the focus
  // rectangle (uniedit_focused.png).
  Edits[2]->SetFocus();
  Pump();
  // Nothing closes the list by name here: moving the focus to the check box is enough.
  EXPECT_FALSE(First->PickList()->GetVisible());
  SaveScreenPNG(std::string(ZELMAR_UNIEDIT_TEST_OUT) + "/uniedit_focused.png");
}

} // namespace
} // namespace zelmar_test
