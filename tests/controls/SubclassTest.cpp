// A control built on a native window class: the native procedure does
// the work, the control sees every message first and gets the native's
// notifications back reflected.
#include "ControlTestSupport.h"

#include "platform/window/native/ButtonConsts.h"

namespace zelmar_test {
namespace {

class TNativeButton : public TWinControl {
public:
  explicit TNativeButton(TComponent* AOwner) : TWinControl(AOwner) {
    // The native button reports its own clicks.
    SetControlStyle(GetControlStyle() - TControlStyle{csClickEvents});
  }
  std::vector<WORD> Notices;
  std::string ClassToUse = "BUTTON";

  void Dispatch(TMessage& M) override {
    if (M.Msg == CN_COMMAND) {
      Notices.push_back(HIWORD(M.WParam));
      return;
    }
    TWinControl::Dispatch(M);
  }

protected:
  void CreateParams(TCreateParams& Params) override {
    TWinControl::CreateParams(Params);
    CreateSubClass(Params, ClassToUse);
    Params.Style |= BS_PUSHBUTTON;
  }
};

TEST_F(TControlTest, ANativeButtonUnderAControlReportsItsClicksReflected) {
  MakeForm();
  auto* B = new TNativeButton(Form);
  B->SetBounds(10, 10, 75, 25);
  B->SetCaption("OK");
  B->SetParent(Form);
  Pump();
  EXPECT_EQ(GetClassName(B->Handle()), "TWinControl");
  Click(At(B, 10, 10));
  EXPECT_EQ(B->Notices, (std::vector<WORD>{BN_CLICKED}));
  EXPECT_TRUE(B->Focused()) << "the native button took the focus on its press";
  B->Perform(BM_CLICK);
  EXPECT_EQ(B->Notices.size(), 2u) << "Perform reaches the native procedure through DefaultHandler";
  B->RecreateWnd();
  Pump();
  EXPECT_EQ(GetWindowText(B->Handle()), "OK");
  AdvanceClock(1000);
  Click(At(B, 10, 10));
  EXPECT_EQ(B->Notices.size(), 3u) << "the new window is subclassed too";
}

// A native class that gives the capture to a pop-up of its own on a
// press, as a combo box does for its drop-down list.
HWND GPopup = nullptr;

LRESULT GrabbingProc(HWND Wnd, UINT Msg, WPARAM W, LPARAM L) {
  if (Msg == WM_LBUTTONDOWN) SetCapture(GPopup);
  return DefWindowProc(Wnd, Msg, W, L);
}

class TGrabbing : public TWinControl {
public:
  using TWinControl::TWinControl;

protected:
  void CreateParams(TCreateParams& Params) override {
    TWinControl::CreateParams(Params);
    CreateSubClass(Params, "GrabbingClass");
  }
};

TEST_F(TControlTest, ACaptureTheNativeWindowGaveAwayIsLeftWhereItWent) {
  WNDCLASS Class;
  Class.lpfnWndProc = &GrabbingProc;
  Class.lpszClassName = "GrabbingClass";
  ASSERT_TRUE(RegisterClass(Class));
  MakeForm();
  GPopup = CreateWindowEx(WS_EX_TOPMOST, "GrabbingClass", "", WS_POPUP, 0, 0, 10, 10, nullptr);
  auto* G = new TGrabbing(Form);
  G->SetBounds(10, 10, 50, 20);
  G->SetParent(Form);
  Pump();
  const TPoint P = At(G, 5, 5);
  InputMouseButton(VK_LBUTTON, true, P.X, P.Y);
  Pump();
  EXPECT_EQ(GetCapture(), GPopup);
  EXPECT_FALSE(G->GetMouseCapture());
  ReleaseCapture();
  DestroyWindow(GPopup);
  GPopup = nullptr;
}

TEST_F(TControlTest, SubclassingAnUnknownClassIsAnError) {
  MakeForm();
  auto* B = new TNativeButton(Form);
  B->ClassToUse = "NOSUCHCLASS";
  EXPECT_THROW(B->SetParent(Form), EInvalidOperation);
  EXPECT_FALSE(B->HandleAllocated());
}

} // namespace
} // namespace zelmar_test
