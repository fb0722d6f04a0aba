// Controls in the design state: their input goes to the form's designer
// and no further, whatever kind of window they have.
#include "ControlTestSupport.h"

#include "platform/controls/DesignHook.h"
#include "platform/controls/SpeedButton.h"
#include "platform/controls/Timer.h"
#include "platform/controls/stdctrls/ButtonControl.h"
#include "platform/controls/stdctrls/CustomComboBox.h"
#include "platform/controls/stdctrls/CustomEdit.h"
#include "platform/controls/stdctrls/CustomListBox.h"
#include "platform/controls/stdctrls/Label.h"
#include "platform/window/Focus.h"
#include "platform/window/Input.h"
#include "platform/window/Messages.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/Window.h"
#include "platform/window/native/ButtonConsts.h"

#include <functional>

namespace zelmar_test {
namespace {

// Keeps what the form offers its designer, in order of arrival, and claims each message by
// returning true. Tests send input first and then ask which control was named and where.
class TRecordingHook : public TDesignHook {
public:
  bool IsDesignMsg(TControl* Sender, TMessage& Message) override {
    // Pos is decoded for whatever message comes, but it is a point only for mouse messages; in a
    // WM_KEYDOWN the same bits hold key data.
    Got.push_back({Sender, Message.Msg, LParamToPoint(Message.LParam)});
    return true;
  }
  struct TGot {
    TControl* Sender;
    UINT Msg;
    TPoint Pos;
  };
  // Looks through the whole record and ignores order and count, so a test that goes through
  // several rounds has to clear Got between them.
  bool Saw(TControl* Sender, UINT Msg) const {
    for (const TGot& G : Got)
      if (G.Sender == Sender && G.Msg == Msg) return true;
    return false;
  }
  std::vector<TGot> Got;
};

// A button of the group-box kind, which lets the mouse through at run time.
class TGroupProbe : public TButton {
public:
  using TButton::TButton;

protected:
  DWORD ButtonStyle() const override { return BS_GROUPBOX; }
};

// Brings up a form for each test and lets it switch between designed and running, with Hook as the
// form's designer.
class TDesignHookTest : public TControlTest {
protected:
  void SetUp() override {
    TControlTest::SetUp();
    MakeForm();
  }
  // Switches the design state and the designer together, so nothing is recorded while the form
  // runs. Call it after the controls have their parent: the loop reaches only direct children
  // already on the form, and graphic ones fail the cast and are passed over.
  void Design(bool On) {
    Form->SetDesigning(On);
    Form->SetDesigner(On ? &Hook : nullptr);
    // Windows made before the design state started are quietened as a
    // designer does it.
    if (On)
      for (int I = 0; I < Form->ControlCount(); ++I)
        if (auto* W = dynamic_cast<TWinControl*>(Form->Controls(I))) QuietNativeChildren(*W);
  }
  // Gives Target the focus, then sends each character as a key press and release. For "x" the
  // virtual key is that of 'X' while the character sent along stays 'x'.
  void Type(TWinControl* Target, const std::string& Text) {
    SetFocus(Target->Handle());
    Pump();
    for (char C : Text) {
      // The cast to unsigned char comes first because toupper is undefined for negative values.
      InputKey(static_cast<UINT>(std::toupper(static_cast<unsigned char>(C))), true, static_cast<char32_t>(C));
      InputKey(static_cast<UINT>(std::toupper(static_cast<unsigned char>(C))), false);
    }
    // An arrow key carries no character, so a control that ignores text still gets a key that can
    // change its state.
    InputKey(VK_DOWN, true);
    InputKey(VK_DOWN, false);
    Pump();
  }
  // The form holds this hook's address. Fixture members outlive TearDown, so the hook still exists
  // then for tests that end in the design state.
  TRecordingHook Hook;
};

// Each kind of control with the effect of a click (and typing, for those
// that take keys) on what it shows or raises.
struct TKindCase {
  const char* Name;
  // The handler keeps the Clicks pointer, so the counter must outlive the control.
  std::function<TControl*(TForm*, int* Clicks)> Make;
  // Set this only for windowed controls, since the test casts the control to TWinControl before
  // typing.
  bool Types;
  // Must give a different string once a running control has had its input, or the running round
  // fails.
  std::function<std::string(TControl*, int Clicks)> State;
};

const TKindCase KindCases[] = {
    {"Button",
     [](TForm* F, int* Clicks) {
       auto* B = new TButton(F);
       B->SetOnClick([Clicks](TObject*) { ++*Clicks; });
       return B;
     },
     false, [](TControl*, int Clicks) { return std::to_string(Clicks); }},
    {"CheckBox", [](TForm* F, int*) { return new TCheckBox(F); }, false,
     [](TControl* C, int) { return std::to_string(static_cast<TCheckBox*>(C)->GetChecked()); }},
    {"Edit", [](TForm* F, int*) { return new TEdit(F); }, true, [](TControl* C, int) { return C->GetText(); }},
    {"ListBox",
     [](TForm* F, int*) {
       auto* L = new TListBox(F);
       L->SetParent(F);
       L->GetItems()->Add("one");
       L->GetItems()->Add("two");
       return L;
     },
     true, [](TControl* C, int) { return std::to_string(static_cast<TListBox*>(C)->GetItemIndex()); }},
    {"ComboBox", [](TForm* F, int*) { return new TComboBox(F); }, true, [](TControl* C, int) { return C->GetText(); }},
    {"SpeedButton",
     [](TForm* F, int* Clicks) {
       auto* B = new TSpeedButton(F);
       B->SetOnClick([Clicks](TObject*) { ++*Clicks; });
       return B;
     },
     false, [](TControl*, int Clicks) { return std::to_string(Clicks); }},
    {"Label",
     [](TForm* F, int* Clicks) {
       auto* L = new TLabel(F);
       L->SetOnClick([Clicks](TObject*) { ++*Clicks; });
       return L;
     },
     false, [](TControl*, int Clicks) { return std::to_string(Clicks); }},
};

// Runs each kind twice. The running round proves that this very input does change the control, for
// a button from "0" to "1"; without it, a click that missed would pass as a designed control
// ignoring it.
TEST_F(TDesignHookTest, ADesignedControlOfEveryKindTakesNoInputAndItsDesignerSeesThePress) {
  for (const TKindCase& Case : KindCases)
    for (const bool Designing : {true, false}) {
      SCOPED_TRACE(std::string(Case.Name) + (Designing ? " designed" : " running"));
      int Clicks = 0;
      TControl* C = Case.Make(Form, &Clicks);
      C->SetBounds(20, 20, 120, 60);
      C->SetParent(Form);
      Design(Designing);
      // Drops what earlier rounds and the switch of state left behind, so that Saw answers for
      // this click alone.
      Hook.Got.clear();
      Pump();
      const std::string Before = Case.State(C, Clicks);
      Click(At(C, 10, 10));
      if (Case.Types) Type(static_cast<TWinControl*>(C), "x");
      const std::string After = Case.State(C, Clicks);
      if (Designing) {
        EXPECT_EQ(After, Before);
        EXPECT_TRUE(Hook.Saw(C, WM_LBUTTONDOWN));
        EXPECT_TRUE(Hook.Saw(C, WM_LBUTTONUP));
        // Made a std::string so that the characters are compared and not two pointers.
        if (Case.Types && Case.Name != std::string("ComboBox")) {
          EXPECT_TRUE(Hook.Saw(C, WM_KEYDOWN));
        }
      } else {
        EXPECT_NE(After, Before);
        EXPECT_TRUE(Hook.Got.empty());
      }
      // Back to running before the control goes, so the form starts the next round without a
      // designer.
      Design(false);
      delete C;
      // Sets the next round's press, at the same spot, well apart in time from this one.
      AdvanceClock(1000);
    }
}

// The click lands at (35, 47) on the form and the label starts at (30, 40), so the designer must
// be told (5, 7) with the label as sender.
TEST_F(TDesignHookTest, APressAtAGraphicChildNamesTheChildInItsOwnCoordinates) {
  auto* L = new TLabel(Form);
  L->SetBounds(30, 40, 100, 20);
  L->SetParent(Form);
  Design(true);
  Click(At(Form, 35, 47));
  ASSERT_FALSE(Hook.Got.empty());
  EXPECT_EQ(Hook.Got.front().Sender, L);
  EXPECT_EQ(Hook.Got.front().Pos, (TPoint{5, 7}));
}

TEST_F(TDesignHookTest, AGroupBoxIsPickedAtDesignTimeThoughItLetsTheMouseThroughWhenRunning) {
  auto* G = new TGroupProbe(Form);
  G->SetBounds(20, 20, 150, 100);
  G->SetParent(Form);
  Pump();
  // Kept in screen coordinates, which is what WM_NCHITTEST takes. The same point is asked before
  // and after the switch, so only the design state can account for the different answer.
  const TPoint Inside = At(G, 40, 50);
  EXPECT_EQ(SendMessage(G->Handle(), WM_NCHITTEST, 0, PointToLParam(Inside)), HTTRANSPARENT);
  Design(true);
  EXPECT_EQ(SendMessage(G->Handle(), WM_NCHITTEST, 0, PointToLParam(Inside)), HTCLIENT);
  Click(Inside);
  EXPECT_TRUE(Hook.Saw(G, WM_LBUTTONDOWN));
}

TEST_F(TDesignHookTest, AHiddenControlStaysHiddenAndThePressFallsToTheFormBehind) {
  auto* E = new TEdit(Form);
  E->SetBounds(20, 20, 120, 24);
  E->SetVisible(false);
  E->SetParent(Form);
  Design(true);
  Pump();
  // (30, 30) lies within the edit's bounds, which run from (20, 20) to (140, 44), so the press
  // would be the edit's if it were showing.
  Click(At(Form, 30, 30));
  EXPECT_FALSE(E->Showing());
  // Passes whether or not a window was made for the edit, so long as none is visible.
  EXPECT_FALSE(E->HandleAllocated() && IsWindowVisible(E->Handle()));
  ASSERT_FALSE(Hook.Got.empty());
  EXPECT_EQ(Hook.Got.front().Sender, Form);
}

TEST_F(TDesignHookTest, DesignedControlsCannotTakeTheFocusButTheDesignedFormCan) {
  auto* E = new TEdit(Form);
  E->SetBounds(20, 20, 120, 24);
  E->SetParent(Form);
  // Checked before the switch to show that the design state, and nothing else about the edit, is
  // what refuses the focus.
  EXPECT_TRUE(E->CanFocus());
  Design(true);
  EXPECT_FALSE(E->CanFocus());
  EXPECT_THROW(E->SetFocus(), EInvalidOperation);
  EXPECT_TRUE(Form->CanFocus());
}

TEST_F(TDesignHookTest, KeysAtTheDesignedFormReachTheDesignerAndNotTheFormsHandlers) {
  int Keys = 0;
  Form->SetOnKeyDown([&](TObject*, WORD&, TShiftState) { ++Keys; });
  Design(true);
  SetFocus(Form->Handle());
  Key(VK_DELETE);
  Key(VK_LEFT);
  EXPECT_EQ(Keys, 0);
  EXPECT_TRUE(Hook.Saw(Form, WM_KEYDOWN));
  Design(false);
  SetFocus(Form->Handle());
  Key(VK_DELETE);
  // One and not three: the two keys pressed in the design state were not held back for the
  // handler.
  EXPECT_EQ(Keys, 1);
}

// The timer has no form, so the state is set on the timer itself. A running one has room for
// several ticks of 100 in 1000, but the test asks only whether there were any.
TEST_F(TDesignHookTest, ADesignedTimerDoesNotTick) {
  for (const bool Designing : {true, false}) {
    int Ticks = 0;
    TTimer Timer(nullptr);
    Timer.SetDesigning(Designing);
    Timer.SetInterval(100);
    Timer.SetOnTimer([&](TObject*) { ++Ticks; });
    AdvanceClock(1000);
    EXPECT_EQ(Ticks > 0, !Designing) << Designing;
  }
}

// Sets the state directly and not through Design, which would also attach the hook and quieten the
// children. The state alone has to stop the click.
TEST_F(TDesignHookTest, WithoutADesignerDesignedControlsStillTakeNoInput) {
  int Clicks = 0;
  auto* B = new TButton(Form);
  B->SetBounds(20, 20, 80, 24);
  B->SetParent(Form);
  B->SetOnClick([&](TObject*) { ++Clicks; });
  Form->SetDesigning(true);
  Pump();
  Click(At(B, 10, 10));
  EXPECT_EQ(Clicks, 0);
}

} // namespace
} // namespace zelmar_test
