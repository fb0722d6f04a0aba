// A move or size of a form from outside the program (a window manager,
// MoveWindowByUser) closes what stands at the old place: an open menu, the
// hint, a dropped list, and what the focused control had going.
#include "ControlTestSupport.h"

#include "platform/controls/HintWindow.h"
#include "platform/controls/menus/MenuTracker.h"
#include "platform/controls/stdctrls/CustomComboBox.h"
#include "platform/window/MessageSpy.h"

namespace zelmar_test {
namespace {

class TMoveFromOutsideTest : public TControlTest {
protected:
  void SetUp() override {
    TControlTest::SetUp();
    MakeForm();
    Probe = AddProbe(Form, "Probe", Bounds(10, 10, 80, 30));
    Probe->SetHint("A hint");
    Probe->SetShowHint(true);
    Combo = new TComboBox(Form);
    Combo->SetBounds(10, 60, 120, 24);
    Combo->SetParent(Form);
    for (const char* Item : {"One", "Two", "Three"}) Combo->GetItems()->Add(Item);
    Menu = new TMainMenu(Form);
    auto* File = new TMenuItem(Menu);
    File->SetCaption("&File");
    auto* Open = new TMenuItem(Menu);
    Open->SetCaption("&Open");
    File->Add(Open);
    Menu->GetItems()->Add(File);
    Form->SetMenu(Menu);
    Pump();
  }

  bool HintShowing() const { return Application->HintWindow() && Application->HintWindow()->IsShowing(); }
  void ShowHint() {
    Move(At(Probe, 5, 5));
    AdvanceClock(Application->GetHintPause() + 10);
  }
  // Where the user (through a window manager) puts the form.
  void MoveFromOutside(int DX, int DY, int DW = 0, int DH = 0) {
    TRect R = Form->BoundsRect();
    MoveWindowByUser(Form->Handle(), Bounds(R.Left + DX, R.Top + DY, R.Width() + DW, R.Height() + DH));
    Pump();
  }

  TProbe* Probe = nullptr;
  TComboBox* Combo = nullptr;
  TMainMenu* Menu = nullptr;
};

TEST_F(TMoveFromOutsideTest, AMoveClosesTheHint) {
  ShowHint();
  ASSERT_TRUE(HintShowing());
  MoveFromOutside(30, 20);
  EXPECT_FALSE(HintShowing());
  EXPECT_EQ(Form->GetLeft(), 130) << "the form is where it was put";
}

TEST_F(TMoveFromOutsideTest, AMoveClosesAnOpenMenu) {
  TrackMenuBar(Form, Menu, 0, true);
  ASSERT_TRUE(MenuTracking());
  MoveFromOutside(10, 0);
  EXPECT_FALSE(MenuTracking());
}

TEST_F(TMoveFromOutsideTest, ASizeClosesADroppedListAndEndsWhatTheFocusedControlHadGoing) {
  Combo->SetFocus();
  Combo->SetDroppedDown(true);
  ASSERT_TRUE(Combo->GetDroppedDown());
  MoveFromOutside(0, 0, 40, 30);
  EXPECT_FALSE(Combo->GetDroppedDown());
  EXPECT_EQ(Form->GetWidth(), 440);
  // A press held on a control that has the focus is ended too.
  Probe->SetFocus();
  Log.clear();
  MoveFromOutside(-5, 0);
  EXPECT_NE(std::find(Log.begin(), Log.end(), "Probe:cancelmode"), Log.end());
}

TEST_F(TMoveFromOutsideTest, TheWindowIsToldBeforeAndAfterAndNothingWhenItStaysPut) {
  TMessageRecorder Told(Form->Handle());
  MoveFromOutside(10, 10, 10, 0);
  EXPECT_EQ(Told.Messages({WM_ENTERSIZEMOVE, WM_MOVE, WM_SIZE, WM_EXITSIZEMOVE, WM_ACTIVATE}),
            (std::vector<UINT>{WM_ENTERSIZEMOVE, WM_MOVE, WM_SIZE, WM_EXITSIZEMOVE}));
  Told.Clear();
  MoveFromOutside(0, 0);
  EXPECT_TRUE(Told.Entries().empty());
}

} // namespace
} // namespace zelmar_test
