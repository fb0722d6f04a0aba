// Mouse input reaching controls: hit testing, capture, clicks, double
// clicks, cancel mode, enter and leave.
#include "ControlTestSupport.h"

namespace zelmar_test {
namespace {

// A form with a panel-like probe holding a windowed and a graphic control,
// and a graphic control of its own.
class TMouseTest : public TControlTest {
protected:
  // The base fixture has to be up before MakeForm can be used, and a parent must exist before its
  // children. Pump then handles the messages that showing and laying out the controls caused, and
  // clearing Log last means a test sees just the entries its own input produces.
  void SetUp() override {
    TControlTest::SetUp();
    MakeForm();
    Outer = AddProbe(Form, "Outer", Bounds(10, 10, 200, 150));
    // The flag is joined to the current style set, so the probe's other styles stay as they were.
    Outer->SetControlStyle(Outer->GetControlStyle() | TControlStyle{csAcceptsControls});
    Inner = AddProbe(Outer, "Inner", Bounds(20, 20, 60, 40));
    Pic = AddGraphic(Outer, "Pic", Bounds(100, 20, 50, 50));
    Lone = AddGraphic(Form, "Lone", Bounds(250, 10, 40, 40));
    Pump();
    Log.clear();
  }

  // Picks the entries ending in Suffix, in the order they were logged. The strict size test drops
  // an entry that is nothing but the suffix, and it keeps the unsigned subtraction in compare from
  // wrapping on shorter entries.
  std::vector<std::string> Only(const std::string& Suffix) const {
    std::vector<std::string> Result;
    for (const std::string& E : Log)
      if (E.size() > Suffix.size() && E.compare(E.size() - Suffix.size(), Suffix.size(), Suffix) == 0)
        Result.push_back(E);
    return Result;
  }

  // SetUp fills these afresh, as the test framework builds a new fixture object for every test.
  // AHandlerMayDestroyTheControlItHandles deletes Pic and Inner itself.
  TProbe* Outer = nullptr;
  TProbe* Inner = nullptr;
  TGraphicProbe* Pic = nullptr;
  TGraphicProbe* Lone = nullptr;
};

TEST_F(TMouseTest, PressesReachTheControlUnderThePointerInItsCoordinates) {
  struct TCase {
    TPoint Screen;
    TControl* Expected;
    TPoint Client;
  };
  // The form's client area starts at 100,100 on the screen, so offsets add up. For Inner, 100 + 10
  // (Outer) + 20 (Inner) + 5 gives 135 on both axes, and for Lone, 100 + 250 + 10 gives 360
  // across.
  const TCase Cases[] = {
      {{135, 135}, Inner, {5, 5}}, // a window inside a window
      {{215, 135}, Pic, {5, 5}},   // a graphic control inside a window
      {{112, 112}, Outer, {2, 2}},
      {{360, 120}, Lone, {10, 10}},
  };
  TControl* Who = nullptr;
  TPoint Got{-1, -1};
  // A braced list needs one element type, hence the casts to the common base.
  for (TControl* Each : {static_cast<TControl*>(Outer), static_cast<TControl*>(Inner), static_cast<TControl*>(Pic),
                         static_cast<TControl*>(Lone)})
    Each->SetOnMouseDown([&, Each](TObject*, TMouseButton, TShiftState, int X, int Y) {
      Who = Each;
      Got = {X, Y};
    });
  for (const TCase& C : Cases) {
    // Reset for each case, so a press that reaches no control fails instead of passing on the
    // previous answer.
    Who = nullptr;
    Click(C.Screen);
    EXPECT_EQ(Who, C.Expected) << C.Expected->GetName();
    EXPECT_EQ(Got, C.Client) << C.Expected->GetName();
    // A second on the test clock keeps the next press from pairing with this one as a double
    // click.
    AdvanceClock(1000);
  }
}

TEST_F(TMouseTest, AGraphicControlKeepsTheMouseWhileTheButtonIsDown) {
  int Clicks = 0;
  std::vector<TPoint> Moves;
  Pic->SetOnClick([&](TObject*) { ++Clicks; });
  Pic->SetOnMouseMove([&](TObject*, TShiftState, int X, int Y) { Moves.push_back({X, Y}); });
  const TPoint Inside = At(Pic, 10, 10);
  InputMouseButton(VK_LBUTTON, true, Inside.X, Inside.Y);
  Pump();
  EXPECT_TRUE(Pic->GetMouseCapture());
  // A graphic control has no window, so the system's capture belongs to its parent's window while
  // Pic is the control that receives the mouse.
  EXPECT_EQ(GetCapture(), Outer->Handle());
  Move(At(Pic, 200, 150)); // far outside, beyond the form even
  // Fatal on failure, because back() on an empty vector is undefined.
  ASSERT_FALSE(Moves.empty());
  // Captured moves stay in Pic's own coordinates, even at 200,150 on a control of 50 by 50.
  EXPECT_EQ(Moves.back(), (TPoint{200, 150}));
  InputMouseButton(VK_LBUTTON, false, At(Pic, 200, 150).X, At(Pic, 200, 150).Y);
  Pump();
  EXPECT_FALSE(Pic->GetMouseCapture());
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(Clicks, 0) << "released outside: no click";
  AdvanceClock(1000);
  Click(Inside);
  EXPECT_EQ(Clicks, 1);
}

// The running count: the first click gives 1, the press 100 ms later goes to Doubles instead, and
// the two slow clicks bring Clicks to 3. The last gap is just 10 ms over the system's limit, which
// pins the boundary.
TEST_F(TMouseTest, ASecondPressInTimeIsADoubleClick) {
  int Clicks = 0, Doubles = 0;
  Inner->SetOnClick([&](TObject*) { ++Clicks; });
  Inner->SetOnDblClick([&](TObject*) { ++Doubles; });
  const TPoint P = At(Inner, 5, 5);
  Click(P);
  AdvanceClock(100);
  Click(P);
  EXPECT_EQ(Doubles, 1);
  EXPECT_EQ(Clicks, 1) << "the second press of a double click is no click";
  AdvanceClock(1000);
  Click(P);
  AdvanceClock(GetDoubleClickTime() + 10);
  Click(P);
  EXPECT_EQ(Doubles, 1) << "too slow";
  EXPECT_EQ(Clicks, 3);
}

TEST_F(TMouseTest, AGraphicControlWithoutDoubleClicksTakesTheSecondPressAsAPress) {
  int Clicks = 0, Doubles = 0;
  Pic->SetOnClick([&](TObject*) { ++Clicks; });
  Pic->SetOnDblClick([&](TObject*) { ++Doubles; });
  // Without this style the quick second press falls back to an ordinary one, so both clicks count
  // and OnDblClick stays silent.
  Pic->SetControlStyle(Pic->GetControlStyle() - TControlStyle{csDoubleClicks});
  Click(At(Pic, 5, 5));
  AdvanceClock(100);
  Click(At(Pic, 5, 5));
  EXPECT_EQ(Doubles, 0);
  EXPECT_EQ(Clicks, 2);
}

TEST_F(TMouseTest, APressElsewhereCancelsTheFocusedControlsMode) {
  // Focus is set once for the whole table. The later rows still expect Inner's entry, so they also
  // rely on the presses before them leaving the focus where it is.
  Inner->SetFocus();
  Pump();
  struct TCase {
    TControl* Pressed;
    std::vector<std::string> Expected;
  };
  const TCase Cases[] = {
      {Pic, {"Inner:cancelmode"}},
      {Inner, {}}, // pressing the focused control itself
      {Outer, {"Inner:cancelmode"}},
      {Lone, {"Inner:cancelmode"}},
  };
  for (const TCase& C : Cases) {
    Log.clear();
    Click(At(C.Pressed, 2, 2));
    EXPECT_EQ(Only(":cancelmode"), C.Expected) << C.Pressed->GetName();
    AdvanceClock(1000);
  }
}

TEST_F(TMouseTest, CancelModeNamesThePressedControl) {
  std::vector<TControl*> Senders;
  class TSenderProbe : public TProbe {
  public:
    TSenderProbe(TComponent* O, std::vector<TControl*>* S) : TProbe(O, nullptr, "Focus"), FSenders(S) {}
    void Dispatch(TMessage& M) override {
      // Records the sender before the base class handles the message. The null log passed to
      // TProbe keeps this probe's entries out of Log.
      if (M.Msg == CM_CANCELMODE) FSenders->push_back(TCMCancelMode(M).Sender);
      TProbe::Dispatch(M);
    }

  private:
    std::vector<TControl*>* FSenders;
  };
  auto* F = new TSenderProbe(Form, &Senders);
  // At 300,200 the probe lies clear of Outer and Lone, so none of the three clicks lands on it.
  F->SetBounds(300, 200, 50, 50);
  F->SetParent(Form);
  F->SetFocus();
  Pump();
  Click(At(Pic, 1, 1));
  AdvanceClock(1000);
  Click(At(Inner, 1, 1));
  AdvanceClock(1000);
  Click(At(Lone, 1, 1));
  EXPECT_EQ(Senders, (std::vector<TControl*>{Pic, Inner, Lone}));
}

TEST_F(TMouseTest, EnterAndLeaveFollowThePointerAcrossWindowedAndGraphicControls) {
  Move(At(Inner, 5, 5));
  Move(At(Inner, 6, 6)); // no change: nothing new
  Move(At(Pic, 5, 5));
  Move(At(Lone, 5, 5));
  // This point is left of and above the form at 100,100, so Lone has to be left without another
  // control being entered.
  Move({5, 5}); // the desktop
  std::vector<std::string> Seen;
  for (const std::string& E : Log)
    if (E.ends_with(":enter") || E.ends_with(":leave")) Seen.push_back(E);
  EXPECT_EQ(Seen, (std::vector<std::string>{"Inner:enter", "Inner:leave", "Pic:enter", "Pic:leave", "Lone:enter",
                                            "Lone:leave"}));
}

TEST_F(TMouseTest, AHandlerMayDestroyTheControlItHandles) {
  Pic->SetOnClick([&](TObject*) {
    delete Pic;
    Pic = nullptr;
  });
  // Inner is deleted on the press, before the release of the same click, so the release arrives
  // when its target is already gone. Pic is deleted in OnClick, at the end of a click.
  Inner->SetOnMouseDown([&](TObject*, TMouseButton, TShiftState, int, int) {
    delete Inner;
    Inner = nullptr;
  });
  Click(At(Pic, 5, 5));
  EXPECT_EQ(Pic, nullptr);
  AdvanceClock(1000);
  const TPoint P = At(Inner, 5, 5);
  Click(P);
  EXPECT_EQ(Inner, nullptr);
  // Deleting a child also takes it out of its parent's list, whether it had a window or not.
  EXPECT_EQ(Outer->ControlCount(), 0);
}

} // namespace
} // namespace zelmar_test
