/*
 * Gives the control tests probes that record what reaches them and a fixture that rebuilds the
 * window system around each test. A probe writes to the log before it hands a message to its base
 * class, so the log keeps arrival order even when handling one message sends another. The input
 * helpers inject simulated input first and then pump the application, so a test can check the
 * effects as soon as a helper returns.
 */
#include "ControlTestSupport.h"

namespace zelmar_test {

namespace {

// The messages the probes log, by name.
std::string Describe(const TMessage& M) {
  // An unlisted message gives an empty string, which both Dispatch methods take as nothing to log.
  switch (M.Msg) {
  case WM_LBUTTONDOWN: return "down";
  case WM_LBUTTONUP: return "up";
  case WM_LBUTTONDBLCLK: return "dblclk";
  case WM_SETFOCUS: return "setfocus";
  case WM_KILLFOCUS: return "killfocus";
  case CM_MOUSEENTER: return "enter";
  case CM_MOUSELEAVE: return "leave";
  case CM_CANCELMODE: return "cancelmode";
  case CN_COMMAND: return "cn_command";
  default: return {};
  }
}

} // namespace

TProbe::TProbe(TComponent* AOwner, TLog* Log, const std::string& Name) : TCustomControl(AOwner), FLog(Log) {
  SetName(Name);
}

void TProbe::Dispatch(TMessage& M) {
  if (std::string What = Describe(M); !What.empty() && FLog) FLog->push_back(GetName() + ":" + What);
  TCustomControl::Dispatch(M);
}

void TProbe::Paint() {
  ++Painted;
  if (FLog) FLog->push_back(GetName() + ":paint");
  GetCanvas()->FillRect(GetClientRect());
}

TGraphicProbe::TGraphicProbe(TComponent* AOwner, TLog* Log, const std::string& Name)
    : TGraphicControl(AOwner), FLog(Log) {
  SetName(Name);
}

void TGraphicProbe::Dispatch(TMessage& M) {
  if (std::string What = Describe(M); !What.empty() && FLog) FLog->push_back(GetName() + ":" + What);
  TGraphicControl::Dispatch(M);
}

void TGraphicProbe::Paint() {
  ++Painted;
  if (FLog) FLog->push_back(GetName() + ":paint");
  GetCanvas()->GetBrush()->SetColor(GetColor());
  GetCanvas()->FillRect(GetClientRect());
}

void TControlTest::SetUp() {
  ResetWindowSystem();
  SetVirtualClock(true);
  Application->Initialize();
  SetModalAnswerer(nullptr);
}

void TControlTest::TearDown() {
  // The form goes before the window system is reset, and takes along the probes and other
  // components it owns.
  delete Form;
  Form = nullptr;
  SetModalAnswerer(nullptr);
  ResetWindowSystem();
  Application->Initialize();
}

TForm* TControlTest::MakeForm(const std::string& Name) {
  auto* F = new TForm(nullptr);
  F->SetName(Name);
  F->SetBorderStyle(bsNone);
  F->SetBounds(100, 100, 400, 300);
  F->Show();
  Pump();
  // TearDown deletes just this first form, so a test that makes more of them has to free the
  // others.
  if (!Form) Form = F;
  return F;
}

TProbe* TControlTest::AddProbe(TWinControl* Parent, const std::string& Name, const TRect& R) {
  // Parent is the owner as well, so the probe is freed together with it.
  auto* P = new TProbe(Parent, &Log, Name);
  P->SetBoundsRect(R);
  P->SetParent(Parent);
  return P;
}

TGraphicProbe* TControlTest::AddGraphic(TWinControl* Parent, const std::string& Name, const TRect& R) {
  auto* G = new TGraphicProbe(Parent, &Log, Name);
  G->SetBoundsRect(R);
  G->SetParent(Parent);
  return G;
}

void TControlTest::Click(TPoint P, UINT Button) {
  InputMouseButton(Button, true, P.X, P.Y);
  InputMouseButton(Button, false, P.X, P.Y);
  Pump();
}

void TControlTest::Move(TPoint P) {
  InputMouseMove(P.X, P.Y);
  Pump();
}

void TControlTest::Key(UINT VirtualKey) {
  InputKey(VirtualKey, true);
  InputKey(VirtualKey, false);
  Pump();
}

} // namespace zelmar_test
