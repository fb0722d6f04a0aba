// The window behind a control: made on first use, made again keeping the
// wrapper's state, notifications reflected, the missing parent, and
// liveness guards open when a handler frees its control.
#include "ControlTestSupport.h"

namespace zelmar_test {
namespace {

// A control that keeps a value of its own in its window's user data, the
// way a native window keeps state, and carries it over a recreation.
class TKeeper : public TProbe {
public:
  using TProbe::TProbe;
  int Kept = 0;
  int Commands = 0;
  WPARAM LastCommand = 0;

  void Dispatch(TMessage& M) override {
    if (M.Msg == CN_COMMAND) {
      ++Commands;
      LastCommand = M.WParam;
      M.Result = 7;
      return;
    }
    TProbe::Dispatch(M);
  }

protected:
  void CreateWnd() override {
    TProbe::CreateWnd();
    SetWindowLongPtr(Handle(), GWLP_USERDATA, Kept);
  }
  void DestroyWnd() override {
    Kept = static_cast<int>(GetWindowLongPtr(Handle(), GWLP_USERDATA));
    TProbe::DestroyWnd();
  }
};

TEST_F(TControlTest, TheWindowIsMadeOnFirstUse) {
  MakeForm();
  auto* C = new TProbe(Form, &Log, "Late");
  EXPECT_FALSE(C->HandleAllocated());
  C->SetBounds(5, 6, 70, 20);
  C->SetCaption("late");
  EXPECT_FALSE(C->HandleAllocated());
  C->SetParent(Form); // the form's window exists: the child's is made now
  ASSERT_TRUE(C->HandleAllocated());
  EXPECT_EQ(GetWindowText(C->Handle()), "late");
  EXPECT_EQ(GetClassName(C->Handle()), "TCustomControl") << "named after the nearest class with class info";
  EXPECT_EQ(FindControl(C->Handle()), C);
  TRect R;
  GetClientRect(C->Handle(), R);
  EXPECT_EQ(R, Rect(0, 0, 70, 20));
}

TEST_F(TControlTest, RecreatingTheWindowKeepsCaptionBoundsAndTheControlsOwnState) {
  MakeForm();
  auto* K = new TKeeper(Form, &Log, "Keeper");
  K->SetBounds(10, 20, 80, 25);
  K->SetParent(Form);
  K->SetCaption("kept");
  TProbe* Child = AddProbe(K, "Child", Bounds(1, 1, 5, 5));
  SetWindowLongPtr(K->Handle(), GWLP_USERDATA, 42);
  SetWindowText(K->Handle(), "changed in the window");
  K->SetLeft(15);
  K->SetTabStop(true);
  K->SetFocus();
  const HWND Old = K->Handle();
  const HWND OldChild = Child->Handle();
  K->RecreateWnd();
  EXPECT_EQ(K->Handle(), Old) << "posted: nothing happens before the loop takes it";
  Pump();
  EXPECT_NE(K->Handle(), Old);
  EXPECT_FALSE(IsWindow(Old));
  EXPECT_NE(Child->Handle(), OldChild);
  EXPECT_TRUE(IsChild(K->Handle(), Child->Handle()));
  EXPECT_EQ(GetWindowText(K->Handle()), "changed in the window");
  EXPECT_EQ(K->BoundsRect(), Bounds(15, 20, 80, 25));
  TRect R;
  GetWindowRect(K->Handle(), R);
  EXPECT_EQ(R, Bounds(115, 120, 80, 25));
  EXPECT_EQ(GetWindowLongPtr(K->Handle(), GWLP_USERDATA), 42);
  EXPECT_TRUE(K->Focused()) << "the focus comes back";
}

// The window holds the text while it lives; when it goes, with its parent's
// window or by itself, the control keeps what it last showed.
TEST_F(TControlTest, TheTextOutlivesTheWindow) {
  MakeForm();
  auto* K = new TKeeper(Form, &Log, "Keeper");
  K->SetParent(Form);
  K->SetCaption("set");
  SetWindowText(K->Handle(), "changed in the window");
  DestroyWindow(Form->Handle());
  EXPECT_FALSE(K->HandleAllocated());
  EXPECT_EQ(K->GetText(), "changed in the window");
  K->HandleNeeded();
  EXPECT_EQ(GetWindowText(K->Handle()), "changed in the window");
}

TEST_F(TControlTest, AChildsCommandComesBackToItReflected) {
  MakeForm();
  auto* K = new TKeeper(Form, &Log, "Keeper");
  K->SetParent(Form);
  const WPARAM W = MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(K->Handle())), 5);
  const LRESULT R = SendMessage(Form->Handle(), WM_COMMAND, W, HandleToLParam(K->Handle()));
  EXPECT_EQ(K->Commands, 1);
  EXPECT_EQ(K->LastCommand, W);
  EXPECT_EQ(R, 7) << "the child's answer is the parent's";
  // Owner-drawn notifications name the child by its id.
  SendMessage(Form->Handle(), WM_DRAWITEM, static_cast<WPARAM>(GetDlgCtrlID(K->Handle())), 0);
  EXPECT_EQ(K->Commands, 1);
  // A command from a window that is no control's goes to the default.
  EXPECT_EQ(SendMessage(Form->Handle(), WM_COMMAND, W, 0), 0);
}

TEST_F(TControlTest, AControlWithoutAParentWindowCannotHaveOne) {
  auto* Orphan = new TProbe(nullptr, &Log, "Orphan");
  try {
    Orphan->Handle();
    ADD_FAILURE() << "made a child window without a parent";
  } catch (const EInvalidOperation& E) {
    EXPECT_EQ(E.Message(), "Control 'Orphan' has no parent window");
  }
  EXPECT_FALSE(Orphan->HandleAllocated());
  // A raw window will do as the parent.
  MakeForm();
  Orphan->SetParentWindow(Form->Handle());
  EXPECT_TRUE(IsChild(Form->Handle(), Orphan->Handle()));
  delete Orphan;
}

TEST_F(TControlTest, AlignedChildrenShareTheClientArea) {
  MakeForm(); // 400 by 300, no frame
  TProbe* Top = AddProbe(Form, "Top", Bounds(0, 0, 10, 20));
  TProbe* Bottom = AddProbe(Form, "Bottom", Bounds(0, 0, 10, 30));
  TProbe* Left = AddProbe(Form, "Left", Bounds(0, 0, 40, 10));
  TProbe* Client = AddProbe(Form, "Client", Bounds(0, 0, 1, 1));
  TGraphicProbe* Right = AddGraphic(Form, "Right", Bounds(0, 0, 50, 10));
  Top->SetAlign(alTop);
  Bottom->SetAlign(alBottom);
  Left->SetAlign(alLeft);
  Client->SetAlign(alClient);
  Right->SetAlign(alRight);
  EXPECT_EQ(Top->BoundsRect(), Rect(0, 0, 400, 20));
  EXPECT_EQ(Bottom->BoundsRect(), Rect(0, 270, 400, 300));
  EXPECT_EQ(Left->BoundsRect(), Rect(0, 20, 40, 270));
  EXPECT_EQ(Right->BoundsRect(), Rect(350, 20, 400, 270));
  EXPECT_EQ(Client->BoundsRect(), Rect(40, 20, 350, 270));
  int Resized = 0;
  Client->SetOnResize([&](TObject*) { ++Resized; });
  Form->SetBounds(100, 100, 500, 300);
  EXPECT_EQ(Client->BoundsRect(), Rect(40, 20, 450, 270));
  EXPECT_EQ(Resized, 1);
  Top->SetVisible(false);
  EXPECT_EQ(Left->BoundsRect(), Rect(0, 0, 40, 270));
}

// A message handler that frees its control, under nested guards.
class TSelfFreeing : public TProbe {
public:
  using TProbe::TProbe;
  bool* InnerExpired = nullptr;
  void Dispatch(TMessage& M) override {
    if (M.Msg == WM_USER + 1) {
      bool* Into = InnerExpired; // the member goes with the control
      const TLiveGuard Inner(*this);
      Perform(WM_USER + 2, 0, 0);
      *Into = Inner.Expired();
      return;
    }
    if (M.Msg == WM_USER + 2) {
      delete this;
      return;
    }
    TProbe::Dispatch(M);
  }
};

TEST_F(TControlTest, LiveGuardsOpenWhenTheControlGoesAllSayExpired) {
  MakeForm();
  auto* Kept = new TProbe(Form, &Log, "Kept");
  auto* C = new TSelfFreeing(Form, &Log, "Freed");
  C->SetParent(Form);
  const HWND Wnd = C->Handle();
  bool InnerExpired = false;
  C->InnerExpired = &InnerExpired;
  {
    const TControl::TLiveGuard KeptGuard(*Kept);
    const TControl::TLiveGuard Outer(*C);
    SendMessage(Wnd, WM_USER + 1, 0, 0);
    EXPECT_TRUE(InnerExpired);
    EXPECT_TRUE(Outer.Expired());
    EXPECT_FALSE(KeptGuard.Expired());
  }
  EXPECT_FALSE(IsWindow(Wnd));
  EXPECT_EQ(FindControl(Wnd), nullptr);
  // Guards of a control that lives end without a mark, in any number.
  {
    const TControl::TLiveGuard A(*Kept);
    {
      const TControl::TLiveGuard B(*Kept);
      EXPECT_FALSE(B.Expired());
    }
    EXPECT_FALSE(A.Expired());
  }
  delete Kept;
}

} // namespace
} // namespace zelmar_test
