// Properties that children take from their parents, the cursor, and the
// application's loop.
#include "ControlTestSupport.h"

#include "platform/controls/CustomPanel.h"
#include "platform/controls/Timer.h"

#include <functional>
#include <map>

namespace zelmar_test {
namespace {

// Changes a property on a parent, a control or the screen, then checks which controls take the new
// value and what messages or window state follow. A child follows its parent while its Parent flag
// is set; giving it a value of its own clears the flag, and setting the flag again takes the
// parent's current value. The last tests drive whole forms: frame arithmetic before a window
// exists, the message loop run by a timer, and the creation event.
TEST_F(TControlTest, ChildrenFollowTheirParentsFontColourAndCtl3DUntilTheyHaveTheirOwn) {
  MakeForm();
  auto* Panel = new TPanel(Form);
  Panel->SetParent(Form);
  TProbe* Child = AddProbe(Panel, "Child", Bounds(1, 1, 10, 10));
  TGraphicProbe* Pic = AddGraphic(Panel, "Pic", Bounds(20, 1, 10, 10));
  Form->GetFont()->SetName("DejaVu Serif");
  Form->SetColor(clTeal);
  Form->SetCtl3D(false);
  for (TControl* C : {static_cast<TControl*>(Panel), static_cast<TControl*>(Child), static_cast<TControl*>(Pic)}) {
    EXPECT_EQ(C->GetFont()->GetName(), "DejaVu Serif") << C->GetName();
    EXPECT_EQ(C->GetColor(), clTeal) << C->GetName();
    EXPECT_FALSE(C->GetCtl3D()) << C->GetName();
    EXPECT_TRUE(C->GetParentFont() && C->GetParentColor() && C->GetParentCtl3D()) << C->GetName();
  }
  // The window knows its control's font.
  const auto* Sent = reinterpret_cast<const TLogFont*>(SendMessage(Child->Handle(), WM_GETFONT, 0, 0));
  ASSERT_NE(Sent, nullptr);
  EXPECT_EQ(Sent->Name, "DejaVu Serif");
  // Changing the size alone makes the whole font the child's own, so the name it had inherited,
  // DejaVu Serif, stays when the form's font changes below.
  Child->GetFont()->SetSize(14);
  Child->SetColor(clYellow);
  EXPECT_FALSE(Child->GetParentFont());
  EXPECT_FALSE(Child->GetParentColor());
  Form->GetFont()->SetName("DejaVu Sans Mono");
  Form->SetColor(clNavy);
  EXPECT_EQ(Child->GetFont()->GetName(), "DejaVu Serif") << "its own font now";
  EXPECT_EQ(Child->GetColor(), clYellow);
  EXPECT_EQ(Pic->GetFont()->GetName(), "DejaVu Sans Mono");
  EXPECT_EQ(Pic->GetColor(), clNavy);
  // The child takes clNavy, the form's colour now, not the clTeal it had before it got its own.
  Child->SetParentColor(true);
  EXPECT_EQ(Child->GetColor(), clNavy) << "back to the parent's";
}

// Counts the notifications it is told (by Perform, not through a window).
class TCounting : public TProbe {
public:
  using TProbe::TProbe;
  // Counts by message number. Looking up a number that was not told yields 0, which the "again"
  // checks rely on.
  std::map<UINT, int> Told;
  void Dispatch(TMessage& M) override {
    // The range is half open: CM_BASE counts, CN_BASE does not.
    if (M.Msg >= CM_BASE && M.Msg < CN_BASE) ++Told[M.Msg];
    TProbe::Dispatch(M);
  }
};

TEST_F(TControlTest, ChangesAreAnnouncedOnceAndOnlyWhenTheyChangeSomething) {
  MakeForm();
  auto* C = new TCounting(Form, &Log, "C");
  C->SetParent(Form);
  struct TCase {
    const char* What;
    std::function<void()> Change;
    UINT Msg;
  };
  // The rows share one control and their order matters. "show" changes something because "hide"
  // ran before it, and the caption and disabled state set here are read from the window after the
  // loop.
  const TCase Cases[] = {
      {"hide", [&] { C->SetVisible(false); }, CM_VISIBLECHANGED},
      {"show", [&] { C->SetVisible(true); }, CM_VISIBLECHANGED},
      {"disable", [&] { C->SetEnabled(false); }, CM_ENABLEDCHANGED},
      {"caption", [&] { C->SetCaption("x"); }, CM_TEXTCHANGED},
      {"colour", [&] { C->SetColor(clRed); }, CM_COLORCHANGED},
      {"font", [&] { C->GetFont()->SetSize(20); }, CM_FONTCHANGED},
      {"cursor", [&] { C->SetCursor(crCross); }, CM_CURSORCHANGED},
  };
  for (const TCase& Case : Cases) {
    C->Told.clear();
    Case.Change();
    EXPECT_EQ(C->Told[Case.Msg], 1) << Case.What;
    // Cleared again, so the repeat must add nothing rather than be hidden by the first change.
    C->Told.clear();
    Case.Change(); // the same value again
    EXPECT_EQ(C->Told[Case.Msg], 0) << Case.What << " again";
  }
  EXPECT_EQ(GetWindowText(C->Handle()), "x");
  EXPECT_FALSE(IsWindowEnabled(C->Handle()));
}

TEST_F(TControlTest, ThePointerShowsTheCursorOfTheControlUnderIt) {
  MakeForm();
  TProbe* Split = AddProbe(Form, "Split", Bounds(10, 10, 50, 50));
  TGraphicProbe* Hand = AddGraphic(Form, "Hand", Bounds(100, 10, 50, 50));
  Split->SetCursor(crHSplit);
  Hand->SetCursor(crHandPoint);
  Pump();
  Move(At(Split, 5, 5));
  EXPECT_EQ(GetCursorShape(), crHSplit);
  Move(At(Hand, 5, 5));
  EXPECT_EQ(GetCursorShape(), crHandPoint) << "a graphic control's, through its parent";
  Move(At(Form, 300, 200));
  EXPECT_EQ(GetCursorShape(), crArrow) << "the class's";
  // No mouse move follows before the check: setting the screen's cursor has to update the pointer
  // itself.
  Screen->SetCursor(crHourGlass);
  EXPECT_EQ(GetCursorShape(), crHourGlass) << "at once";
  Move(At(Split, 6, 6));
  EXPECT_EQ(GetCursorShape(), crHourGlass) << "the screen's overrides every control's";
  Screen->SetCursor(crDefault);
  // The move makes the pointer's shape be chosen again once the override is gone.
  Move(At(Split, 5, 5));
  EXPECT_EQ(GetCursorShape(), crHSplit);
}

TEST_F(TControlTest, AFormsClientSizeLeavesRoomForItsFrame) {
  std::unique_ptr<TForm> F(new TForm(nullptr));
  F->SetClientWidth(300);
  F->SetClientHeight(200);
  EXPECT_FALSE(F->HandleAllocated()) << "no window needed to know the frame";
  F->Show();
  EXPECT_EQ(F->ClientWidth(), 300);
  EXPECT_EQ(F->ClientHeight(), 200);
  // In whole numbers, greater than 200 + caption - 1 means at least 200 + caption.
  EXPECT_GT(F->GetHeight(), 200 + GetSystemMetrics(SM_CYCAPTION) - 1);
  F->SetBorderStyle(bsNone);
  Pump();
  F->SetClientWidth(120);
  // Without a border there is no frame to add, so client width and full width are both 120.
  EXPECT_EQ(F->GetWidth(), 120);
}

TEST_F(TControlTest, RunTakesMessagesUntilTheMainFormCloses) {
  TForm* Main = Application->CreateForm<TForm>();
  EXPECT_EQ(Application->GetMainForm(), Main);
  TTimer Closer(nullptr);
  int Ticks = 0;
  Closer.SetInterval(100);
  Closer.SetOnTimer([&](TObject*) {
    // The third tick closes the main form, which ends Run. A further tick would make Ticks 4 and
    // fail the check below.
    if (++Ticks == 3) Main->Close();
  });
  Application->Run();
  EXPECT_EQ(Ticks, 3);
  EXPECT_TRUE(Application->Terminated());
  // Closing hid the main form but did not free it, so it may still be read here and has to be
  // deleted by the test.
  EXPECT_FALSE(Main->GetVisible());
  delete Main;
  EXPECT_EQ(Application->GetMainForm(), nullptr);
}

TEST_F(TControlTest, OnCreateRunsOnceForAFormTheApplicationMakes) {
  struct TCounting : TForm {
    explicit TCounting(TComponent* O) : TForm(O) {
      // The handler is set in the constructor's body, after the TForm part is built, so it counts
      // just when the event fires after that point.
      SetOnCreate([this](TObject*) { ++Created; });
    }
    int Created = 0;
  };
  auto* F = Application->CreateForm<TCounting>();
  EXPECT_EQ(F->Created, 1);
  // A second call must not fire the event again.
  F->DoCreate();
  EXPECT_EQ(F->Created, 1);
  delete F;
}

} // namespace
} // namespace zelmar_test
