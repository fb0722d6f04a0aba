// Modal forms and message boxes answered by script; errors of handlers.
#include "ControlTestSupport.h"

namespace zelmar_test {
namespace {

// Runs a dialog's modal loop beside a visible main form and checks what ends the loop and what
// state it leaves behind. The callback given to SetModalAnswerer runs while ShowModal is in
// progress: it either sets the result directly or queues input and messages which the loop then
// takes. Other tests use the same two forms without a modal loop, to follow handler errors,
// delayed release of a closed form and mouse capture.
class TModalTest : public TControlTest {
protected:
  void SetUp() override {
    TControlTest::SetUp();
    MakeForm("Main");
    // The dialog has no owner, so TearDown has to delete it.
    Dialog = new TForm(nullptr);
    Dialog->SetName("Dialog");
    Dialog->SetBounds(200, 150, 200, 100);
    Ok = AddProbe(Dialog, "Ok", Bounds(10, 10, 60, 25));
    Ok->SetOnClick([this](TObject*) { Dialog->SetModalResult(mrOk); });
  }
  // The dialog goes first, while everything the base fixture set up is still there.
  void TearDown() override {
    delete Dialog;
    TControlTest::TearDown();
  }

  TForm* Dialog = nullptr;
  TProbe* Ok = nullptr;
};

TEST_F(TModalTest, TheAnswererSetsTheResult) {
  bool MainWasDisabled = false;
  SetModalAnswerer([&](TCustomForm& F) {
    EXPECT_EQ(&F, Dialog);
    EXPECT_TRUE(F.Modal());
    // Sampled inside the callback because the main form is disabled just for the length of the
    // loop. By the time ShowModal returns it is enabled again.
    MainWasDisabled = !IsWindowEnabled(Form->Handle());
    F.SetModalResult(mrYes);
  });
  EXPECT_EQ(Dialog->ShowModal(), mrYes);
  EXPECT_TRUE(MainWasDisabled) << "the other forms wait";
  EXPECT_TRUE(IsWindowEnabled(Form->Handle()));
  EXPECT_FALSE(Dialog->GetVisible());
  EXPECT_FALSE(Dialog->Modal());
}

TEST_F(TModalTest, InputTakenByTheLoopAnswersToo) {
  // No result is set here. The queued press and release reach Ok through the loop, and Ok's
  // OnClick sets mrOk.
  SetModalAnswerer([&](TCustomForm&) {
    const TPoint P = At(Ok, 5, 5);
    InputMouseButton(VK_LBUTTON, true, P.X, P.Y);
    InputMouseButton(VK_LBUTTON, false, P.X, P.Y);
  });
  EXPECT_EQ(Dialog->ShowModal(), mrOk);
  // A click in the main form while the dialog runs goes nowhere.
  int MainClicks = 0;
  Form->SetOnClick([&](TObject*) { ++MainClicks; });
  SetModalAnswerer([&](TCustomForm& F) {
    // This is 10,10 in the main form's client area and outside the dialog, which starts at
    // 200,150.
    InputMouseButton(VK_LBUTTON, true, 110, 110);
    InputMouseButton(VK_LBUTTON, false, 110, 110);
    // The click answers nothing, so the close is what ends the loop.
    PostMessage(F.Handle(), WM_CLOSE, 0, 0);
  });
  EXPECT_EQ(Dialog->ShowModal(), mrCancel) << "closing answers Cancel";
  EXPECT_EQ(MainClicks, 0);
}

TEST_F(TModalTest, CloseQueryCanKeepTheFormOpen) {
  int Asked = 0;
  // The first request makes Asked 1 and 1 > 1 refuses; the second makes it 2 and allows the close.
  // Both are posted up front, since a refused close leaves the loop waiting for more.
  Dialog->SetOnCloseQuery([&](TObject*, bool& CanClose) { CanClose = ++Asked > 1; });
  SetModalAnswerer([&](TCustomForm& F) {
    PostMessage(F.Handle(), WM_CLOSE, 0, 0);
    PostMessage(F.Handle(), WM_CLOSE, 0, 0);
  });
  EXPECT_EQ(Dialog->ShowModal(), mrCancel);
  EXPECT_EQ(Asked, 2);
}

TEST_F(TModalTest, AModalLoopWithNothingToWaitForIsAnError) {
  // No answer, no input, no timer: on the virtual clock nothing can come.
  EXPECT_THROW(Dialog->ShowModal(), EInvalidOperation);
  // The exception leaves ShowModal by unwinding, so enabling the other forms again must not depend
  // on a normal return.
  EXPECT_TRUE(IsWindowEnabled(Form->Handle())) << "the other forms come back all the same";
  EXPECT_FALSE(Dialog->Modal());
  EXPECT_THROW(Form->ShowModal(), EInvalidOperation) << "a visible form cannot become modal";
}

TEST_F(TModalTest, MessageBoxesAreAnsweredByScriptAndLogged) {
  // Starts from an empty log, so the count below covers this test's box alone.
  ClearMessageBoxLog();
  ScriptMessageBoxAnswer(IDNO);
  EXPECT_EQ(Application->MessageBox("Save changes?", "Editor", MB_YESNO), IDNO);
  ASSERT_EQ(MessageBoxLog().size(), 1u);
  EXPECT_EQ(MessageBoxLog()[0].Text, "Save changes?");
  EXPECT_EQ(MessageBoxLog()[0].Caption, "Editor");
  EXPECT_EQ(MessageBoxLog()[0].Owner, Form->Handle()) << "owned by the active form";
  EXPECT_TRUE(MessageBoxLog()[0].Scripted);
}

TEST_F(TModalTest, AnErrorInAHandlerIsShownNotThrownThroughTheLoop) {
  ClearMessageBoxLog();
  // No answer is scripted in this test; the error's box is still logged with the exception's
  // message as its text.
  Ok->SetOnClick([](TObject*) { throw EConvertError("'x' is not a valid integer value"); });
  Dialog->Show();
  Pump();
  Click(At(Ok, 5, 5));
  ASSERT_EQ(MessageBoxLog().size(), 1u);
  EXPECT_EQ(MessageBoxLog()[0].Text, "'x' is not a valid integer value");
  std::string Caught;
  Application->SetOnException([&](TObject*, const Exception& E) { Caught = E.Message(); });
  AdvanceClock(1000);
  Click(At(Ok, 5, 5));
  // The handler refers to the local Caught, so it must be removed before the test returns.
  Application->SetOnException(nullptr);
  EXPECT_EQ(Caught, "'x' is not a valid integer value");
  // With a handler set, the error goes to it instead of a box, so the count stays at the 1 from
  // the first click.
  EXPECT_EQ(MessageBoxLog().size(), 1u);
}

TEST_F(TModalTest, AFormClosedWithCaFreeIsReleasedByTheLoop) {
  auto* Tool = new TForm(nullptr);
  Tool->SetOnClose([](TObject*, TCloseAction& Action) { Action = caFree; });
  Tool->Show();
  // The token can be asked whether the form still exists without touching the form, which is a
  // dangling pointer after Pump.
  auto Alive = Tool->AliveToken();
  Tool->Close();
  EXPECT_FALSE(Alive.expired()) << "not inside its own handler";
  Pump();
  EXPECT_TRUE(Alive.expired());
  EXPECT_EQ(Screen->FormCount(), 2) << "the main form and the dialog";
}

TEST_F(TModalTest, DestroyingAGraphicControlThatHoldsTheMouseFreesTheCapture) {
  TGraphicProbe* Pic = AddGraphic(Form, "Pic", Bounds(10, 10, 30, 30));
  Pump();
  const TPoint P = At(Pic, 5, 5);
  InputMouseButton(VK_LBUTTON, true, P.X, P.Y);
  Pump();
  ASSERT_EQ(GetCaptureControl(), Pic);
  // Deleted with the button still down: the parent's window must let go of the capture, and the
  // release that follows must not be sent to the deleted control.
  delete Pic;
  EXPECT_EQ(GetCapture(), nullptr);
  InputMouseButton(VK_LBUTTON, false, P.X, P.Y);
  Pump();
}

} // namespace
} // namespace zelmar_test
