// Modal forms give the activation back: however a modal form ends, the
// form that was active when it was shown is active again with its focused
// control, its window owned the modal one meanwhile, and a form centred on
// its owner is centred on that one.
#include "ControlTestSupport.h"

#include "platform/controls/dialogs/ColorDialog.h"
#include "platform/controls/stdctrls/ButtonControl.h"

namespace zelmar_test {
namespace {

// Runs modal forms to their end and checks that the main form gets activation, focus and its
// enabled state back. SetUp shows a main form with two probes and prepares an ownerless dialog
// with two buttons. Since ShowModal does not return until the form has ended, a test first
// installs a callback with SetModalAnswerer; it runs while the form is up, records what holds only
// then, and ends the form. ExpectMainBack then checks the common end state, and the parametrised
// fixture repeats this for each entry of a table of endings.
class TModalActivationTest : public TControlTest {
protected:
  void SetUp() override {
    TControlTest::SetUp();
    MakeForm("Main");
    First = AddProbe(Form, "First", Bounds(10, 10, 60, 25));
    Second = AddProbe(Form, "Second", Bounds(10, 50, 60, 25));
    // The focus goes to the second probe, so a return that merely picked the first control would
    // fail ExpectMainBack.
    Second->SetFocus();
    Dialog = new TForm(nullptr);
    Dialog->SetName("Dialog");
    Dialog->SetBorderStyle(bsDialog);
    Dialog->SetBounds(0, 0, 200, 120);
    // The position set above does not last, because showing the form centres it; the size of 200
    // by 120 does count.
    Dialog->SetPosition(poOwnerFormCenter);
    Ok = AddButton("Ok", mrOk, 10);
    Ok->SetDefault(true);
    Cancel = AddButton("Cancel", mrCancel, 100);
    Cancel->SetCancel(true);
    Pump();
  }
  void TearDown() override {
    // The dialog has no owner, so the fixture frees it, before the base tears down. A test whose
    // dialog freed itself must have set the pointer to null.
    delete Dialog;
    TControlTest::TearDown();
  }

  // The dialog owns the button and frees it. The name matters too: the click ending finds its
  // button through FindComponent.
  TButton* AddButton(const std::string& Name, TModalResult Result, int Left) {
    auto* B = new TButton(Dialog);
    B->SetName(Name);
    B->SetCaption(Name);
    B->SetModalResult(Result);
    B->SetBounds(Left, 50, 80, 25);
    B->SetParent(Dialog);
    return B;
  }
  // The main form is active with the focus on Second, as before.
  void ExpectMainBack() {
    EXPECT_EQ(GetActiveWindow(), Form->Handle());
    EXPECT_EQ(GetFocus(), Second->Handle());
    EXPECT_EQ(Form->GetActiveControl(), Second);
    EXPECT_TRUE(IsWindowEnabled(Form->Handle()));
  }

  TProbe* First = nullptr;
  TProbe* Second = nullptr;
  TForm* Dialog = nullptr;
  TButton* Ok = nullptr;
  TButton* Cancel = nullptr;
};

void PressKey(UINT Key) {
  InputKey(Key, true);
  InputKey(Key, false);
}

// Each way a user ends a modal form.
struct TEnding {
  // Becomes part of the test's name, so it must be unique in the table and made of letters and
  // digits.
  const char* Name;
  TModalResult Result;
  std::function<void(TModalActivationTest&, TCustomForm&)> Do;
};

// The ending's name stands for it in the test's name.
void PrintTo(const TEnding& E, std::ostream* Out) { *Out << E.Name; }

class TModalEndingTest : public TModalActivationTest, public ::testing::WithParamInterface<TEnding> {};

TEST_P(TModalEndingTest, GivesTheActivationAndTheFocusBackToTheOwner) {
  const TEnding& E = GetParam();
  // These are filled from inside the callback, because the owner is cleared again and the
  // activation has moved by the time ShowModal returns.
  HWND OwnerWhileShown = nullptr;
  bool DialogWasActive = false;
  SetModalAnswerer([&](TCustomForm& F) {
    OwnerWhileShown = GetWindow(F.Handle(), GW_OWNER);
    DialogWasActive = GetActiveWindow() == F.Handle();
    E.Do(*this, F);
  });
  // Taken before the loop, since one ending frees the form; afterwards the token tells whether the
  // pointer may still be used.
  auto Alive = Dialog->AliveToken();
  EXPECT_EQ(Dialog->ShowModal(), E.Result);
  EXPECT_TRUE(DialogWasActive);
  EXPECT_EQ(OwnerWhileShown, Form->Handle()) << "owned by the form active when it was shown";
  ExpectMainBack();
  // The freed form must not be touched again: the null keeps TearDown from deleting it twice, and
  // the return skips the handle checks. The main form has been checked by then.
  if (Alive.expired()) {
    Dialog = nullptr;
    return;
  }
  EXPECT_FALSE(IsWindowVisible(Dialog->Handle()));
  EXPECT_EQ(GetWindow(Dialog->Handle(), GW_OWNER), nullptr) << "owned only while it runs";
}

// The close box and the release are posted, so they are handled after the callback has returned to
// the loop. The program's own ending uses mrRetry, which neither button carries, so the value can
// come only from SetModalResult.
INSTANTIATE_TEST_SUITE_P(
    Endings, TModalEndingTest,
    ::testing::Values(
        TEnding{"OkClicked", mrOk,
                [](TModalActivationTest&, TCustomForm& F) {
                  auto* B = dynamic_cast<TButton*>(F.FindComponent("Ok"));
                  // A point inside the button, turned into screen coordinates because the injected
                  // mouse input takes those.
                  const TPoint P = B->ClientToScreen({5, 5});
                  InputMouseButton(VK_LBUTTON, true, P.X, P.Y);
                  InputMouseButton(VK_LBUTTON, false, P.X, P.Y);
                }},
        TEnding{"Enter", mrOk, [](TModalActivationTest&, TCustomForm&) { PressKey(VK_RETURN); }},
        TEnding{"Escape", mrCancel, [](TModalActivationTest&, TCustomForm&) { PressKey(VK_ESCAPE); }},
        TEnding{"CloseBox", mrCancel,
                [](TModalActivationTest&, TCustomForm& F) { PostMessage(F.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0); }},
        TEnding{"AltF4", mrCancel,
                [](TModalActivationTest&, TCustomForm&) {
                  // Alt stays down around the whole F4 press; released earlier, it would leave a
                  // plain F4.
                  InputKey(VK_MENU, true);
                  PressKey(VK_F4);
                  InputKey(VK_MENU, false);
                }},
        TEnding{"ResultSetByTheProgram", mrRetry,
                [](TModalActivationTest&, TCustomForm& F) { F.SetModalResult(mrRetry); }},
        TEnding{"FormFreedInTheLoop", mrCancel,
                [](TModalActivationTest&, TCustomForm& F) { PostMessage(F.Handle(), CM_RELEASE, 0, 0); }}),
    [](const ::testing::TestParamInfo<TEnding>& I) { return std::string(I.param.Name); });

TEST_F(TModalActivationTest, AModalFormShownFromAModalFormGivesTheActivationBackToIt) {
  auto* Inner = new TForm(nullptr);
  Inner->SetBorderStyle(bsDialog);
  Inner->SetBounds(0, 0, 100, 60);
  HWND InnerOwner = nullptr;
  SetModalAnswerer([&](TCustomForm& F) {
    if (&F == Dialog) {
      // Moves the focus off the default choice, so that getting it back shows the control was
      // remembered.
      Cancel->SetFocus();
      // Replaces the answerer from within the running one: the inner form needs its own answer, or
      // the outer callback would get it and do nothing for a form other than Dialog.
      SetModalAnswerer([&](TCustomForm& G) {
        InnerOwner = GetWindow(G.Handle(), GW_OWNER);
        G.SetModalResult(mrCancel);
      });
      // The inner loop runs to its end inside the outer form's callback, so the next checks see
      // the state between the two endings.
      EXPECT_EQ(Inner->ShowModal(), mrCancel);
      EXPECT_EQ(GetActiveWindow(), Dialog->Handle());
      EXPECT_EQ(GetFocus(), Cancel->Handle());
      EXPECT_FALSE(IsWindowEnabled(Form->Handle())) << "the main form still waits for the outer one";
      F.SetModalResult(mrOk);
    }
  });
  EXPECT_EQ(Dialog->ShowModal(), mrOk);
  EXPECT_EQ(InnerOwner, Dialog->Handle());
  ExpectMainBack();
  delete Inner;
}

TEST_F(TModalActivationTest, AnErrorInTheLoopStillGivesTheActivationBack) {
  // Nothing to wait for on the virtual clock: the loop raises.
  EXPECT_THROW(Dialog->ShowModal(), EInvalidOperation);
  ExpectMainBack();
}

TEST_F(TModalActivationTest, AModalFormCentresOnTheFormActiveWhenItWasShown) {
  // Another form than the main one is active: the dialog is centred on it.
  auto* Other = new TForm(nullptr);
  Other->SetBorderStyle(bsNone);
  Other->SetBounds(500, 300, 300, 200);
  Other->Show();
  Pump();
  // A precondition: if the other form were not active, the centring below would prove nothing.
  ASSERT_EQ(GetActiveWindow(), Other->Handle());
  TRect Shown;
  SetModalAnswerer([&](TCustomForm& F) {
    Shown = F.BoundsRect();
    F.SetModalResult(mrOk);
  });
  Dialog->ShowModal();
  // The other form is 300 by 200 at (500, 300), so left is 500 + (300 - 200) / 2 = 550 and top is
  // 300 + (200 - 120) / 2 = 340.
  EXPECT_EQ(Shown, Bounds(550, 340, 200, 120));
  EXPECT_EQ(GetActiveWindow(), Other->Handle());
  delete Other;
  // The main form active: centred on it.
  Form->Show();
  Pump();
  // The answerer installed above serves again and overwrites Shown. The expected rectangle has its
  // centre at (300, 250), the middle of the main form.
  Dialog->ShowModal();
  EXPECT_EQ(Shown, Bounds(200, 190, 200, 120));
}

TEST_F(TModalActivationTest, ACommonDialogIsOwnedByAndCentredOnTheActiveFormAndGivesItBack) {
  TColorDialog Colours(nullptr);
  HWND Owner = nullptr;
  TRect Shown, Over;
  SetModalAnswerer([&](TCustomForm& F) {
    Owner = GetWindow(F.Handle(), GW_OWNER);
    Shown = F.BoundsRect();
    PressKey(VK_ESCAPE);
  });
  EXPECT_FALSE(Colours.Execute());
  EXPECT_EQ(Owner, Form->Handle());
  Over = Form->BoundsRect();
  // Halving whole numbers can drop half a pixel on either side, hence the tolerance of one.
  EXPECT_NEAR(Shown.Left + Shown.Width() / 2, Over.Left + Over.Width() / 2, 1);
  EXPECT_NEAR(Shown.Top + Shown.Height() / 2, Over.Top + Over.Height() / 2, 1);
  ExpectMainBack();
}

} // namespace
} // namespace zelmar_test
