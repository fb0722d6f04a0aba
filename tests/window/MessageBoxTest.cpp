// Message boxes answered by script or by the host, and beeps.
#include "WindowTestSupport.h"

namespace zelmar_test {
namespace {

using TMessageBoxTest = TWindowTest;

TEST_F(TMessageBoxTest, ScriptedAnswersAreUsedInOrderAndLogged) {
  HWND Owner = TopLevel(Bounds(0, 0, 10, 10));
  // Answers wait in a queue, first in, first out: the first box takes IDNO and leaves one pending,
  // the second takes IDCANCEL.
  ScriptMessageBoxAnswer(IDNO);
  ScriptMessageBoxAnswer(IDCANCEL);
  EXPECT_EQ(MessageBox(Owner, "Save changes?", "Editor", MB_YESNOCANCEL | MB_ICONQUESTION), IDNO);
  EXPECT_EQ(PendingMessageBoxAnswers(), 1u);
  EXPECT_EQ(MessageBox(nullptr, "Really?", "Editor", MB_OKCANCEL), IDCANCEL);
  ASSERT_EQ(MessageBoxLog().size(), 2u);
  // First refers to an entry of the log, so its checks must come before ClearMessageBoxLog.
  const TMessageBoxCall& First = MessageBoxLog()[0];
  EXPECT_EQ(First.Owner, Owner);
  EXPECT_EQ(First.Text, "Save changes?");
  EXPECT_EQ(First.Caption, "Editor");
  EXPECT_EQ(First.Type, MB_YESNOCANCEL | MB_ICONQUESTION);
  EXPECT_EQ(First.Answer, IDNO);
  EXPECT_TRUE(First.Scripted);
  ClearMessageBoxLog();
  EXPECT_TRUE(MessageBoxLog().empty());
}

TEST_F(TMessageBoxTest, UnscriptedBoxesTakeTheDefaultButton) {
  struct TCase {
    UINT Type;
    int Expected;
  };
  // The MB_DEFBUTTON bits choose by position among the buttons of the type. Abort, Retry, Ignore
  // with the second button as default gives IDRETRY, and without such bits the first button
  // counts.
  const TCase Cases[] = {
      {MB_OK, IDOK},
      {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
      {MB_YESNO, IDYES},
      {MB_YESNO | MB_DEFBUTTON2, IDNO},
      {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
      {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY},
      {MB_RETRYCANCEL, IDRETRY},
      {MB_OK | MB_DEFBUTTON3, IDOK}, // no third button: the first
  };
  for (const TCase& C : Cases) {
    EXPECT_EQ(MessageBox(nullptr, "Text", "Caption", C.Type), C.Expected) << C.Type;
    // The log grows through the loop, so back() is the call just made.
    EXPECT_FALSE(MessageBoxLog().back().Scripted);
    EXPECT_EQ(MessageBoxLog().back().Answer, C.Expected);
  }
}

TEST_F(TMessageBoxTest, TheHostAnswersWhenNothingIsScripted) {
  std::vector<std::string> Asked;
  // The handler gets the same record that goes to the log, and its return value becomes the box's
  // answer.
  SetMessageBoxHandler([&](const TMessageBoxCall& Call) {
    Asked.push_back(Call.Caption + ": " + Call.Text);
    return IDRETRY;
  });
  ScriptMessageBoxAnswer(IDOK);
  EXPECT_EQ(MessageBox(nullptr, "first", "A", MB_OK), IDOK); // the script comes first
  EXPECT_EQ(MessageBox(nullptr, "second", "B", MB_RETRYCANCEL), IDRETRY);
  // One entry proves that the scripted box never reached the host.
  EXPECT_EQ(Asked, (std::vector<std::string>{"B: second"}));
}

TEST_F(TMessageBoxTest, BeepsAreLoggedWithTheirTypeAndTime) {
  int HostBeeps = 0;
  SetBeepHandler([&](UINT) { ++HostBeeps; });
  MessageBeep(0);
  // The test moves the clock itself, so the two log times differ by exactly 25 and not by some
  // real delay.
  AdvanceClock(25);
  MessageBeep(MB_ICONEXCLAMATION);
  ASSERT_EQ(BeepLog().size(), 2u);
  EXPECT_EQ(BeepLog()[0].Type, 0u);
  EXPECT_EQ(BeepLog()[1].Type, MB_ICONEXCLAMATION);
  EXPECT_EQ(BeepLog()[1].Time - BeepLog()[0].Time, 25u);
  // A host handler does not replace the log: both beeps are in the log and both reached the host.
  EXPECT_EQ(HostBeeps, 2);
  ClearBeepLog();
  EXPECT_TRUE(BeepLog().empty());
}

TEST_F(TMessageBoxTest, ResetForgetsScriptsLogsAndHandlers) {
  // One script, one beep and one handler are left behind, so that the reset has something of each
  // kind to forget.
  ScriptMessageBoxAnswer(IDNO);
  MessageBeep(0);
  SetMessageBoxHandler([](const TMessageBoxCall&) { return IDABORT; });
  ResetWindowSystem();
  EXPECT_EQ(PendingMessageBoxAnswers(), 0u);
  EXPECT_TRUE(BeepLog().empty());
  // The answer tells what survived: IDNO would come from the script, IDABORT from the handler, and
  // IDYES is the plain default of a Yes/No box.
  EXPECT_EQ(MessageBox(nullptr, "t", "c", MB_YESNO), IDYES);
}

} // namespace
} // namespace zelmar_test
