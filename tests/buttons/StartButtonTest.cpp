// TStartButton: the captions change places at every change of the check
// state, however it is made; the state is the control's own; form files.
#include "ButtonsTestSupport.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Reader.h"
#include "platform/core/Writer.h"

#include <memory>
#include <string>
#include <vector>

namespace zelmar_test {
namespace {

using StartButton::TStartButton;

// Drives a two-caption button through mouse clicks, setters, raw window messages and form files,
// and after each step reads back its captions and check state. MakeAB builds a button that shows A
// and holds B in reserve; Captions joins both fields with the window's text, so A/B/A is the
// starting picture and B/A/B the picture after one change. The cases rest on one rule: the
// captions trade places when the check state takes a different value. So the number of changes,
// odd or even, decides which caption shows, not the state itself.
class StartButtonTest : public ButtonsTest {
protected:
  TStartButton* MakeAB() {
    auto* B = Make<TStartButton>(Rect(10, 10, 110, 40), "A");
    B->SetCaption2("B");
    return B;
  }
  // Caption, Caption2 and what the window shows, in one string.
  static std::string Captions(TStartButton* B) {
    // The last part is read from the window itself, so a swap that reached just the fields would
    // show as B/A/A.
    return B->GetCaption() + "/" + B->GetCaption2() + "/" + GetWindowText(B->Handle());
  }
};

TEST_F(StartButtonTest, EachClickSwapsTheCaptionsAndRaisesOneClick) {
  auto* B = MakeAB();
  std::vector<std::string> SeenInHandler;
  B->SetOnClick(TNotifyEvent(
      [&](TObject*) { SeenInHandler.push_back(B->GetCaption() + ":" + std::to_string(B->GetCheckState())); }));
  ClickOn(B);
  EXPECT_EQ(Captions(B), "B/A/B");
  EXPECT_EQ(B->GetCheckState(), cbChecked);
  // Puts the second press well after the first, so the two are not taken for a double click.
  AdvanceClock(1000);
  ClickOn(B);
  EXPECT_EQ(Captions(B), "A/B/A");
  EXPECT_EQ(B->GetCheckState(), cbUnchecked);
  EXPECT_EQ(SeenInHandler, (std::vector<std::string>{"B:1", "A:0"})) << "the handler sees the new caption and state";
}

TEST_F(StartButtonTest, AssigningTheSameStateAgainChangesNothing) {
  auto* B = MakeAB();
  B->SetChecked(true);
  EXPECT_EQ(Captions(B), "B/A/B");
  // A setter that swapped without comparing states would give A/B/A here. SetCheckState(cbChecked)
  // below names the same state and must be just as quiet.
  B->SetChecked(true);
  EXPECT_EQ(Captions(B), "B/A/B");
  B->SetCheckState(cbChecked);
  EXPECT_EQ(Captions(B), "B/A/B");
  B->SetChecked(false);
  EXPECT_EQ(Captions(B), "A/B/A");
}

TEST_F(StartButtonTest, EveryChangeCountsCheckedToGrayedToo) {
  auto* B = MakeAB();
  B->SetStyle(bs3State);
  // Four changes, four swaps. The state alone does not fix the caption: the button starts
  // unchecked showing A, yet at step 2 it is unchecked again showing B, because that is the third
  // change.
  const TCheckBoxState Steps[] = {cbChecked, cbGrayed, cbUnchecked, cbGrayed};
  const char* After[] = {"B/A/B", "A/B/A", "B/A/B", "A/B/A"};
  for (int I = 0; I < 4; ++I) {
    B->SetCheckState(Steps[I]);
    EXPECT_EQ(Captions(B), After[I]) << "step " << I;
    EXPECT_EQ(B->GetCheckState(), Steps[I]);
  }
}

TEST_F(StartButtonTest, AThreeStateButtonSwapsOnEachOfTheThreeClicks) {
  auto* B = MakeAB();
  B->SetStyle(bs3State);
  int Clicks = 0;
  B->SetOnClick(Counter(Clicks));
  // Three clicks bring the state full round to unchecked, but three is odd, so the captions end up
  // the reverse of how they began.
  const TCheckBoxState States[] = {cbChecked, cbGrayed, cbUnchecked};
  const char* After[] = {"B/A/B", "A/B/A", "B/A/B"};
  for (int I = 0; I < 3; ++I) {
    AdvanceClock(1000);
    ClickOn(B);
    EXPECT_EQ(B->GetCheckState(), States[I]);
    EXPECT_EQ(Captions(B), After[I]) << "click " << I;
  }
  EXPECT_EQ(Clicks, 3);
}

TEST_F(StartButtonTest, SetCheckTakesTheLowByteOfTheState) {
  auto* B = MakeAB();
  // The low byte of 0x0101 is 1, checked; that of 0x0100 below is 0, unchecked, although the whole
  // word is not zero.
  SendMessage(B->Handle(), BM_SETCHECK, 0x0101, 0);
  EXPECT_EQ(B->GetCheckState(), cbChecked);
  EXPECT_EQ(SendMessage(B->Handle(), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(Captions(B), "B/A/B");
  SendMessage(B->Handle(), BM_SETCHECK, 0x0100, 0);
  EXPECT_EQ(B->GetCheckState(), cbUnchecked);
  EXPECT_EQ(Captions(B), "A/B/A");
}

TEST_F(StartButtonTest, TheStateIsTheControlsOwnNotTheWindows) {
  // A check-box window turns "grayed" into checked; the button keeps it.
  auto* B = MakeAB();
  B->SetStyle(bsCheckBox);
  // Unchecked to grayed is the first swap and gives B/A/B; the click below makes the second.
  B->SetCheckState(cbGrayed);
  EXPECT_EQ(B->GetCheckState(), cbGrayed);
  EXPECT_TRUE(B->GetChecked());
  int Clicks = 0;
  B->SetOnClick(Counter(Clicks));
  ClickOn(B);
  EXPECT_EQ(B->GetCheckState(), cbChecked) << "grayed goes to checked on a two-state kind";
  EXPECT_EQ(Captions(B), "A/B/A") << "grayed to checked is a change: swapped back";
  EXPECT_EQ(Clicks, 1);
}

TEST_F(StartButtonTest, ANewCaption2WaitsForTheNextChange) {
  auto* B = MakeAB();
  // Lets pending paints run first, so an update region found later could come only from the
  // SetCaption2 call.
  Pump();
  B->SetCaption2("C");
  EXPECT_EQ(Captions(B), "A/C/A");
  TRect Dirty;
  EXPECT_FALSE(GetUpdateRect(B->Handle(), &Dirty, false)) << "nothing to repaint";
  B->SetChecked(true);
  EXPECT_EQ(Captions(B), "C/A/C");
}

TEST_F(StartButtonTest, ButtonClickTogglesAfterTheNativeClick) {
  struct TCase {
    TButtonOptions Options;
    TCheckBoxState After;
    int Clicks;
    const char* Captions;
  };
  // With boAutoCheck the native press and release toggles once and the
  // message itself once more.
  const TCase Cases[] = {{{boMultiline}, cbChecked, 1, "B/A/B"}, {{boAutoCheck, boMultiline}, cbUnchecked, 2, "A/B/A"}};
  for (const TCase& C : Cases) {
    auto* B = MakeAB();
    B->SetButtonOptions(C.Options);
    int Clicks = 0;
    B->SetOnClick(Counter(Clicks));
    SendMessage(B->Handle(), BM_CLICK, 0, 0);
    EXPECT_EQ(B->GetCheckState(), C.After);
    EXPECT_EQ(Clicks, C.Clicks);
    EXPECT_EQ(Captions(B), C.Captions);
    delete B;
  }
}

TEST_F(StartButtonTest, AMouseClickWithoutAutoCheckDoesNothing) {
  auto* B = MakeAB();
  // BM_CLICK toggles even without boAutoCheck, as the case above shows; a real press and release
  // does not.
  B->SetButtonOptions({boMultiline});
  int Clicks = 0;
  B->SetOnClick(Counter(Clicks));
  ClickOn(B);
  EXPECT_EQ(B->GetCheckState(), cbUnchecked);
  EXPECT_EQ(Captions(B), "A/B/A");
  EXPECT_EQ(Clicks, 0);
}

TEST_F(StartButtonTest, ARecreatedWindowKeepsCaptionsAndState) {
  auto* B = MakeAB();
  B->SetChecked(true);
  // The new window must get the state without that counting as a change; one more swap would show
  // A/B/A.
  B->Perform(CM_RECREATEWND, 0, 0);
  EXPECT_EQ(Captions(B), "B/A/B");
  EXPECT_EQ(B->GetCheckState(), cbChecked);
}

TEST_F(StartButtonTest, FormFileRoundTripOfACheckedButton) {
  // The reader builds form and button from the class names in the text, so both classes are
  // registered first.
  StartButton::Register();
  RegisterClass(TForm::ClassInfo());
  struct TCase {
    TButtonStyle Style;
    TCheckBoxState State;
  };
  const TCase Cases[] = {{bsPushButton, cbChecked}, {bs3State, cbGrayed}, {bsCheckBox, cbUnchecked}};
  for (const TCase& C : Cases) {
    auto* B = MakeAB();
    B->SetStyle(C.Style);
    B->SetCheckState(C.State);
    // The captions are saved as they stand now: a checked button has B as its caption and A as
    // Caption2. Reading the state back must therefore not swap them, or the two would come out
    // reversed.
    const std::string Shown = B->GetCaption(), Hidden = B->GetCaption2();
    const std::string Text = WriteComponentToText(Form);
    EXPECT_NE(Text.find("Caption2 = '" + Hidden + "'"), std::string::npos) << Text;

    std::unique_ptr<TComponent> Read(ReadComponentFromText(Text));
    auto* Back = dynamic_cast<TStartButton*>(Read->FindComponent(B->GetName()));
    ASSERT_NE(Back, nullptr) << Text;
    EXPECT_EQ(Back->GetCheckState(), C.State);
    EXPECT_EQ(Back->GetCaption(), Shown) << "state " << int(C.State);
    EXPECT_EQ(Back->GetCaption2(), Hidden) << "state " << int(C.State);
    EXPECT_EQ(GetWindowText(Back->Handle()), Shown);
    // And it goes on swapping from there.
    Back->SetChecked(!Back->GetChecked());
    EXPECT_EQ(Back->GetCaption(), Hidden);
    delete B;
  }
}

TEST_F(StartButtonTest, DefaultsAreThoseOfTheBase) {
  auto* B = new TStartButton(Form);
  EXPECT_EQ(B->GetWidth(), 80);
  EXPECT_EQ(B->GetHeight(), 24);
  EXPECT_EQ(B->GetButtonStyle(), bsPushButton);
  EXPECT_EQ(B->GetButtonOptions(), (TButtonOptions{boAutoCheck, boMultiline}));
}

TEST_F(StartButtonTest, RegistrationNamesTheClass) {
  StartButton::Register();
  EXPECT_EQ(GetClass("TStartButton"), &TStartButton::ClassInfo());
  EXPECT_EQ(StartButton::PaletteClasses(), std::vector<const TClassInfo*>{&TStartButton::ClassInfo()});
  EXPECT_STREQ(StartButton::PalettePage, "Zelmar");
}

} // namespace
} // namespace zelmar_test
