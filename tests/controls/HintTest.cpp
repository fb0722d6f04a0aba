// Hints: the pause, the short and long parts, CM_HINTSHOW, the hide pause.
#include "ControlTestSupport.h"

#include "platform/controls/HintWindow.h"

namespace zelmar_test {
namespace {

// The first bar divides the text, so "a|b|c" gives "a" and "b|c". Without a bar both parts are the
// whole text, while a leading bar leaves the short part empty.
TEST(THintTextTest, ShortAndLongParts) {
  struct TCase {
    const char* Hint;
    const char* Short;
    const char* Long;
  };
  const TCase Cases[] = {{"Save|Saves the file", "Save", "Saves the file"},
                         {"Plain", "Plain", "Plain"},
                         {"|Only long", "", "Only long"},
                         {"a|b|c", "a", "b|c"},
                         {"", "", ""}};
  for (const TCase& C : Cases) {
    EXPECT_EQ(GetShortHint(C.Hint), C.Short) << C.Hint;
    EXPECT_EQ(GetLongHint(C.Hint), C.Long) << C.Hint;
  }
}

// Answers CM_HINTSHOW as told and keeps what it was offered.
class THinted : public TProbe {
public:
  using TProbe::TProbe;
  // Zero lets the hint show; the cancel test sets 1 to refuse it.
  LRESULT Answer = 0;
  int Asked = 0;
  THintInfo Offered;

  void Dispatch(TMessage& M) override {
    if (M.Msg == CM_HINTSHOW) {
      ++Asked;
      // Copied by value, so a test can still read the offer once the message is over.
      Offered = *TCMHintShow(M).HintInfo;
      M.Result = Answer;
      // The message stops here, so TProbe never sees CM_HINTSHOW.
      return;
    }
    TProbe::Dispatch(M);
  }
};

// Sets up two controls side by side: Hinted has a hint and shows it, Plain has neither and serves
// as the place to move the pointer away to. Hints collects the application's hint text each time
// OnHint is raised.
class THintTest : public TControlTest {
protected:
  void SetUp() override {
    TControlTest::SetUp();
    MakeForm();
    Hinted = new THinted(Form, &Log, "Hinted");
    Hinted->SetBounds(10, 10, 80, 30);
    Hinted->SetParent(Form);
    Hinted->SetHint("Open|Opens a file");
    Hinted->SetShowHint(true);
    Plain = AddProbe(Form, "Plain", Bounds(200, 10, 80, 30));
    Application->SetOnHint([this](TObject*) { Hints.push_back(Application->GetHint()); });
    Pump();
  }
  void TearDown() override {
    // The handler holds this fixture's address, so it is taken off before the base teardown and
    // cannot be called for a test that is gone.
    Application->SetOnHint(nullptr);
    TControlTest::TearDown();
  }

  // The application may have no hint window yet, which counts as not showing.
  bool HintShowing() const { return Application->HintWindow() && Application->HintWindow()->IsShowing(); }

  THinted* Hinted = nullptr;
  TProbe* Plain = nullptr;
  std::vector<std::string> Hints;
};

TEST_F(THintTest, TheShortPartShowsAfterThePauseAndGoesAfterTheHidePause) {
  Move(At(Hinted, 5, 5));
  EXPECT_EQ(Application->GetHint(), "Opens a file") << "the long part at once";
  // Stops 10 short of the pause; the next step of 20 ends 10 past it, so the hint has to appear
  // between the two checks.
  AdvanceClock(Application->GetHintPause() - 10);
  EXPECT_FALSE(HintShowing());
  AdvanceClock(20);
  ASSERT_TRUE(HintShowing());
  EXPECT_EQ(Application->HintWindow()->GetCaption(), "Open");
  EXPECT_EQ(Hinted->Asked, 1);
  EXPECT_EQ(Hinted->Offered.HintStr, "Open");
  EXPECT_EQ(Hinted->Offered.HintControl, Hinted);
  // In the control's own coordinates, not the screen's.
  EXPECT_EQ(Hinted->Offered.CursorPos, (TPoint{5, 5}));
  EXPECT_EQ(Hinted->Offered.HideTimeout, 2500);
  const HWND HintWnd = Application->HintWindow()->Handle();
  EXPECT_TRUE(GetWindowLong(HintWnd, GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_EQ(GetActiveWindow(), Form->Handle()) << "the hint takes no activation";
  TRect R;
  GetWindowRect(HintWnd, R);
  // The form is at (100, 100), the control at (10, 10) in it and the pointer at (5, 5) in that,
  // which makes (115, 115) on the screen. The hint opens at the same X, 20 lower.
  EXPECT_EQ(R.TopLeft(), (TPoint{115, 135})) << "below the pointer";
  EXPECT_EQ(GetScreenPixel(R.Left + 2, R.Top + 2), ColorToRGB(clInfoBk));
  SaveScreenPNG(std::string(ZELMAR_CONTROLS_TEST_OUT) + "/controls_hint.png");
  AdvanceClock(Application->GetHintHidePause() + 10);
  EXPECT_FALSE(HintShowing());
  // The pointer has not moved, so the time that passes must not start a new pause.
  AdvanceClock(2000);
  EXPECT_FALSE(HintShowing()) << "not again until the pointer comes back";
}

// A hint whose text changes under the pointer (the navigator's position
// moved by a key) shows the new text at once, or goes when none is left;
// a parent's hint taken by a child follows its parent's text.
TEST_F(THintTest, AHintShowingFollowsItsTextAtOnce) {
  Move(At(Hinted, 5, 5));
  AdvanceClock(Application->GetHintPause() + 10);
  ASSERT_TRUE(HintShowing());
  const int AskedBefore = Hinted->Asked;
  Hinted->SetHint("2:10|Record 2 of 10");
  ASSERT_TRUE(HintShowing()) << "no pause again: the hint is already up";
  EXPECT_EQ(Application->HintWindow()->GetCaption(), "2:10");
  EXPECT_EQ(Application->GetHint(), "Record 2 of 10");
  EXPECT_EQ(Hinted->Asked, AskedBefore + 1) << "the control may still answer for the new text";
  // An empty short part takes the window down, yet the long part still goes to the application.
  Hinted->SetHint("|only a long part");
  EXPECT_FALSE(HintShowing()) << "nothing short left to show";
  EXPECT_EQ(Application->GetHint(), "only a long part");
  // Another control's new hint leaves this one alone.
  Hinted->SetHint("3:10");
  // The window went with the last text, so the pointer leaves and comes back to start a new pause.
  Move(At(Hinted, 6, 6));
  Move(At(Plain, 5, 5));
  Move(At(Hinted, 5, 5));
  AdvanceClock(Application->GetHintPause() + 10);
  ASSERT_TRUE(HintShowing());
  Plain->SetHint("elsewhere");
  EXPECT_EQ(Application->HintWindow()->GetCaption(), "3:10");
  // A child without a hint of its own shows its parent's, and follows it.
  Hinted->SetHint("");
  auto* Child = AddProbe(Hinted, "Child", Bounds(0, 0, 40, 20));
  Child->SetShowHint(true);
  Form->SetHint("form|the form's hint");
  Move(At(Child, 3, 3));
  AdvanceClock(Application->GetHintPause() + 10);
  ASSERT_TRUE(HintShowing());
  EXPECT_EQ(Application->HintWindow()->GetCaption(), "form");
  Form->SetHint("form again|long");
  EXPECT_EQ(Application->HintWindow()->GetCaption(), "form again");
  EXPECT_EQ(Application->GetHint(), "long");
}

// The text stands inside the border with air all round: the rows and
// columns just inside the border hold no ink, descenders included, and one
// and two lines of text both fit.
TEST_F(THintTest, HintTextFitsInsideItsWindow) {
  for (const char* Text : {"Wg jpq|long", "A hint of two lines\ngj pq yy under the first|long"}) {
    Hinted->SetHint(Text);
    // Going by way of Plain makes each text start with a fresh entry into Hinted.
    Move(At(Plain, 5, 5));
    Move(At(Hinted, 5, 5));
    AdvanceClock(Application->GetHintPause() + 10);
    ASSERT_TRUE(HintShowing()) << Text;
    // Has the window painted before the screen is captured.
    Application->HintWindow()->Update();
    TRect R;
    GetWindowRect(Application->HintWindow()->Handle(), R);
    const TColor Back = ColorToRGB(clInfoBk), Ink = ColorToRGB(clInfoText);
    const auto Shot = CaptureScreen();
    auto Pixel = [&](int X, int Y) { return Shot->GetPixel(X, Y); };
    int InkRows = 0, LowestInk = -1;
    // Goes over the inside only, leaving out a border one pixel wide. Bottom is exclusive: with
    // Bottom at 155 the border is row 154, row 153 must be bare, and the lowest ink may be at 152.
    for (int Y = R.Top + 1; Y < R.Bottom - 1; ++Y) {
      bool Any = false;
      for (int X = R.Left + 1; X < R.Right - 1; ++X) Any |= Pixel(X, Y) == Ink;
      if (Any) LowestInk = Y, ++InkRows;
    }
    // Needed because LowestInk stays at -1 when no text is drawn, and the next check would then
    // pass.
    EXPECT_GT(InkRows, 0) << Text;
    EXPECT_LT(LowestInk, R.Bottom - 2) << "the lowest stroke leaves a row of air above the border: " << Text;
    for (int X = R.Left + 1; X < R.Right - 1; ++X) {
      // Compared with the background and not with the ink, so a half-shaded pixel at the edge of a
      // letter fails too.
      EXPECT_EQ(Pixel(X, R.Top + 1), Back) << "top row inside the border, x " << X;
      EXPECT_EQ(Pixel(X, R.Bottom - 2), Back) << "bottom row inside the border, x " << X;
    }
    for (int Y = R.Top + 1; Y < R.Bottom - 1; ++Y) {
      EXPECT_EQ(Pixel(R.Left + 1, Y), Back) << "left column inside the border, y " << Y;
      EXPECT_EQ(Pixel(R.Right - 2, Y), Back) << "right column inside the border, y " << Y;
    }
    // Both texts write to the same file, so the picture that remains is of the two-line hint.
    SaveScreenPNG(std::string(ZELMAR_CONTROLS_TEST_OUT) + "/controls_hint_fit.png");
    // Leaves the control and lets the hide pause run out, so the next text does not start with
    // this hint still up.
    Move(At(Plain, 5, 5));
    AdvanceClock(Application->GetHintHidePause() + 10);
  }
}

// The two ways out differ in what the application keeps. Leaving clears its hint and raises OnHint
// with an empty text; pressing only takes the window down, so the list ends with the second "Opens
// a file".
TEST_F(THintTest, LeavingOrPressingTakesTheHintAway) {
  Move(At(Hinted, 5, 5));
  AdvanceClock(600);
  ASSERT_TRUE(HintShowing());
  Move(At(Plain, 5, 5));
  EXPECT_FALSE(HintShowing());
  EXPECT_EQ(Application->GetHint(), "");
  Move(At(Hinted, 5, 5));
  AdvanceClock(600);
  ASSERT_TRUE(HintShowing());
  Click(At(Hinted, 5, 5));
  EXPECT_FALSE(HintShowing());
  EXPECT_EQ(Hints, (std::vector<std::string>{"Opens a file", "", "Opens a file"}));
}

TEST_F(THintTest, AControlMayCancelOrChangeItsHint) {
  Hinted->Answer = 1;
  Move(At(Hinted, 5, 5));
  AdvanceClock(600);
  // The control was asked once, so the pause did run out and it was the answer that kept the
  // window away.
  EXPECT_EQ(Hinted->Asked, 1);
  EXPECT_FALSE(HintShowing());
  Move(At(Plain, 5, 5));
  Hinted->Answer = 0;
  Plain->SetHint("Plain|About plain");
  // The pointer was already on Plain when its hint was set, so it moves within the control before
  // the hint is looked at.
  Move(At(Plain, 6, 6));
  AdvanceClock(600);
  EXPECT_FALSE(HintShowing()) << "without ShowHint there is no hint window";
  EXPECT_EQ(Application->GetHint(), "About plain") << "but the long part still reaches the application";
}

// Plain was made before the form's ShowHint was set and never has its own set, so the value must
// reach a child that already exists.
TEST_F(THintTest, AChildTakesItsParentsShowHint) {
  Form->SetShowHint(true);
  EXPECT_TRUE(Plain->GetShowHint()) << "ParentShowHint";
  Plain->SetHint("Child hint");
  Move(At(Plain, 5, 5));
  AdvanceClock(600);
  ASSERT_TRUE(HintShowing());
  EXPECT_EQ(Application->HintWindow()->GetCaption(), "Child hint");
}

} // namespace
} // namespace zelmar_test
