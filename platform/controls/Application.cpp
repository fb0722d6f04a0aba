/*
 * Runs the program's message loop and tracks which control lies under the pointer and which hint
 * shows. A message other than WM_QUIT passes through Preprocess, where a menu may take it and a
 * mouse message leads to UpdateMouseControl; Idle makes the same lookup when the queue is empty.
 * UpdateMouseControl sends the leave and enter notices, sets the hint text and lets UpdateHint
 * start a timer, whose WM_TIMER reaches ActivateHint through UtilityMessage. Controls are
 * remembered by weak tokens, so one freed in a handler reads back as null. Initialize installs the
 * preprocessor and the idle handler.
 */
#include "platform/controls/Application.h"

#include "platform/controls/Screen.h"
#include "platform/controls/menus/MenuTracker.h"
#include "platform/core/Exceptions.h"
#include "platform/core/IdleHooks.h"
#include "platform/window/Input.h"
#include "platform/window/KeyState.h"
#include "platform/window/MessageBox.h"
#include "platform/window/MessageLoop.h"
#include "platform/window/Messages.h"
#include "platform/window/Screen.h"
#include "platform/window/Styles.h"
#include "platform/window/Timers.h"
#include "platform/window/WindowPos.h"

#include <algorithm>

namespace platform {

TApplication* Application = new TApplication(nullptr);

namespace {

// Both timers run on FWindow, and UtilityMessage tells them apart by these ids, so they must
// differ.
constexpr UINT_PTR HintShowTimer = 1;
constexpr UINT_PTR HintHideTimer = 2;
constexpr int HintBelowCursor = 20; // the height of the classic arrow

TControl* Live(const std::weak_ptr<TControl*>& Token) {
  auto P = Token.lock();
  return P ? *P : nullptr;
}

// A control without a hint of its own shows its parent's.
std::string HintOf(const TControl* C) {
  for (; C; C = C->GetParent())
    if (!C->GetHint().empty()) return C->GetHint();
  return {};
}

// The control whose ShowHint decides: the nearest from C up that has it on.
TControl* HintControlOf(TControl* C) {
  while (C && !C->GetShowHint()) C = C->GetParent();
  return C;
}

bool IsMouseMessage(UINT Msg) {
  // WM_MOUSELEAVE lies outside both ranges and has to be named by itself.
  return (Msg >= WM_MOUSEFIRST && Msg <= WM_MOUSELAST) || (Msg >= WM_NCMOUSEMOVE && Msg <= WM_NCMBUTTONDBLCLK) ||
         Msg == WM_MOUSELEAVE;
}

bool IsButtonPress(UINT Msg) {
  switch (Msg) {
  case WM_LBUTTONDOWN:
  case WM_RBUTTONDOWN:
  case WM_MBUTTONDOWN:
  case WM_LBUTTONDBLCLK:
  case WM_RBUTTONDBLCLK:
  case WM_MBUTTONDBLCLK:
  case WM_NCLBUTTONDOWN:
  case WM_NCRBUTTONDOWN:
  case WM_NCMBUTTONDOWN: return true;
  default: return false;
  }
}

} // namespace

const TClassInfo& TApplication::ClassInfo() { return ClassInfoOf<TApplication, TComponent>("TApplication"); }

TApplication::TApplication(TComponent* AOwner)
    : TComponent(AOwner), FWindow([this](TMessage& M) { UtilityMessage(M); }) {}

TApplication::~TApplication() = default;

void TApplication::Initialize() {
  SetMessagePreprocessor([this](MSG& Msg) { return Preprocess(Msg); });
  SetIdleHandler([this] { Idle(); });
  FTerminated = false;
  FHintControl.reset();
  FMouseControl.reset();
  FHint.clear();
  if (FShowHint && !FHintWindow) FHintWindow = std::make_unique<THintWindow>(nullptr);
}

// ---- the loop ------------------------------------------------------------

void TApplication::Run() {
  if (FMainForm) FMainForm->Show();
  while (!FTerminated) HandleMessage();
}

namespace {

// One message off the queue: false when none was pending.
bool ProcessMessage(bool& Terminated, const std::function<bool(MSG&)>& Pre) {
  MSG Msg;
  if (!PeekMessage(Msg, nullptr, 0, 0, PM_REMOVE)) return false;
  if (Msg.message == WM_QUIT) {
    // Still returns true, since a message was taken; the caller's loop learns of the end from the
    // flag.
    Terminated = true;
    return true;
  }
  if (!Pre(Msg)) {
    TranslateMessage(Msg);
    DispatchMessage(Msg);
  }
  return true;
}

} // namespace

void TApplication::ProcessMessages() {
  auto Pre = [this](MSG& M) { return Preprocess(M); };
  while (ProcessMessage(FTerminated, Pre)) {}
}

void TApplication::HandleMessage() {
  auto Pre = [this](MSG& M) { return Preprocess(M); };
  if (ProcessMessage(FTerminated, Pre)) return;
  Idle();
  // Checked again because an idle hook or OnIdle may have called Terminate; waiting then would
  // hold Run until another message came.
  if (!FTerminated) WaitMessage();
}

void TApplication::Terminate() { FTerminated = true; }

bool TApplication::Preprocess(MSG& Msg) {
  // An open menu takes the input first; shortcuts go before the controls.
  if (IsMenuMessage(Msg)) return true;
  if (!IsMouseMessage(Msg.message)) return false;
  if (IsButtonPress(Msg.message)) CancelHint();
  TPoint P = Msg.pt;
  // A leave notice is no pointer move, so the position is read from the cursor instead of the
  // message.
  if (Msg.message == WM_MOUSELEAVE) GetCursorPos(P);
  UpdateMouseControl(P);
  return false;
}

void TApplication::Idle() {
  TPoint P;
  GetCursorPos(P);
  // Controls can move, appear or go without any mouse message, so the pointer's control is looked
  // up again here.
  UpdateMouseControl(P);
  RunIdleHooks();
  bool Done = true;
  if (FOnIdle) FOnIdle(this, Done);
}

// ---- the control under the pointer ---------------------------------------

TControl* TApplication::MouseControl() const { return Live(FMouseControl); }
TControl* TApplication::HintControl() const { return Live(FHintControl); }

void TApplication::UpdateMouseControl(TPoint P) {
  TControl* Target = FindDragTarget(P, true);
  TControl* Old = MouseControl();
  if (Target != Old) {
    TControl* Captured = GetCaptureControl();
    // Taken before CM_MOUSELEAVE is sent, because that handler may free Target. While a control
    // has the capture, only that control is told of leaving or entering.
    auto TargetAlive = Target ? Target->AliveToken() : std::weak_ptr<TControl*>();
    if (Old && (!Captured || Old == Captured)) Old->Perform(CM_MOUSELEAVE, 0, ControlToLParam(Old));
    if (Target && TargetAlive.expired()) Target = nullptr;
    FMouseControl = TargetAlive;
    if (Target && (!Captured || Target == Captured)) Target->Perform(CM_MOUSEENTER, 0, ControlToLParam(Target));
    // Leaving for the desktop sends no mouse move; the window says so instead.
    if (HWND Under = WindowFromPoint(P)) {
      TRACKMOUSEEVENT Track{TME_LEAVE, Under, 0};
      TrackMouseEvent(Track);
    }
    // Read back through the token, as the CM_MOUSEENTER handler may have freed the control.
    Target = MouseControl();
  }
  SetHint(GetLongHint(HintOf(Target)));
  UpdateHint(Target, P);
}

// ---- hints ---------------------------------------------------------------

void TApplication::SetHint(const std::string& Value) {
  if (FHint == Value) return;
  FHint = Value;
  if (FOnHint) FOnHint(this);
}

void TApplication::SetShowHint(bool Value) {
  if (FShowHint == Value) return;
  FShowHint = Value;
  if (Value) {
    FHintWindow = std::make_unique<THintWindow>(nullptr);
    return;
  }
  CancelHint();
  FHintWindow.reset();
}

void TApplication::UpdateHint(TControl* Target, TPoint P) {
  if (!FShowHint) return;
  TControl* Wanted = Target ? HintControlOf(Target) : nullptr;
  TControl* Current = HintControl();
  // Same control as before: the pause starts anew only if the hint is showing and the pointer has
  // left FHintCursorRect. After the hide timer, FHintControl is still set but nothing shows, so
  // the hint stays away.
  if (Wanted && Wanted == Current) {
    if (FHintWindow && FHintWindow->IsShowing() && !PtInRect(FHintCursorRect, P)) {
      CancelHint();
      FHintControl = Wanted->AliveToken();
      StartHintTimer(FHintPause);
    }
    return;
  }
  CancelHint();
  if (!Wanted) return;
  FHintControl = Wanted->AliveToken();
  StartHintTimer(FHintPause);
}

namespace {

// Whether Control's hint is the one C shows: its own, or an ancestor's
// that C takes for want of its own.
bool ShowsHintOf(const TControl* C, const TControl* Control) {
  // With a hintless label on a panel, a change to the panel's hint counts for the label; once the
  // label has its own hint, it does not.
  for (; C; C = C->GetParent()) {
    if (C == Control) return true;
    if (!C->GetHint().empty()) return false;
  }
  return false;
}

} // namespace

void TApplication::HintChanged(TControl* Control) {
  TControl* Mouse = MouseControl();
  if (!Mouse || !ShowsHintOf(Mouse, Control)) return;
  SetHint(GetLongHint(HintOf(Mouse)));
  TControl* Shown = HintControl();
  if (!Shown || !FHintWindow || !FHintWindow->IsShowing()) return;
  // Shown again where the pointer is now: a control may answer
  // CM_HINTSHOW otherwise for the new text, or leave nothing to show.
  StopHintTimers();
  FHintWindow->ReleaseHandle();
  ActivateHint();
}

void TApplication::StartHintTimer(int Pause) {
  // A pause of 0 or less becomes 1 millisecond, so the hint still comes by way of the timer.
  SetTimer(FWindow.Handle(), HintShowTimer, static_cast<UINT>(std::max(Pause, 1)), nullptr);
}

void TApplication::StopHintTimers() {
  if (!FWindow.HandleAllocated()) return;
  KillTimer(FWindow.Handle(), HintShowTimer);
  KillTimer(FWindow.Handle(), HintHideTimer);
}

void TApplication::CancelHint() {
  StopHintTimers();
  if (FHintWindow) FHintWindow->ReleaseHandle();
  FHintControl.reset();
}

void TApplication::ActivateHint() {
  TControl* C = HintControl();
  if (!C || !FShowHint) return;
  TPoint P;
  GetCursorPos(P);
  THintInfo Info;
  Info.HintControl = C;
  Info.CursorPos = C->ScreenToClient(P);
  Info.CursorRect = C->GetClientRect();
  Info.HintPos = {P.X, P.Y + HintBelowCursor};
  Info.HintMaxWidth = GetScreenSize().cx;
  Info.HintColor = FHintColor;
  Info.HideTimeout = FHintHidePause;
  Info.HintStr = GetShortHint(HintOf(C));
  // The CM_HINTSHOW handler may free C, which is used again below for its origin. A nonzero answer
  // or an emptied text means no hint.
  auto Alive = C->AliveToken();
  const LRESULT Cancel = C->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&Info));
  if (Alive.expired() || Cancel != 0 || Info.HintStr.empty()) return;
  if (!FHintWindow) FHintWindow = std::make_unique<THintWindow>(nullptr);
  FHintWindow->SetColor(Info.HintColor);
  TRect R = FHintWindow->CalcHintRect(Info.HintMaxWidth, Info.HintStr);
  // Keep the hint on the screen.
  const TSize S = GetScreenSize();
  int X = std::clamp(Info.HintPos.X, 0, std::max(0, S.cx - R.Width()));
  // A hint that would pass the bottom goes above the pointer: with a screen 600 high, the pointer
  // at 590 and a hint 18 high, 610 + 18 is too low, so Y is 590 - 18 = 572.
  int Y = Info.HintPos.Y + R.Height() > S.cy ? P.Y - R.Height() : Info.HintPos.Y;
  OffsetRect(R, X, std::max(0, Y));
  FHintWindow->ActivateHint(R, Info.HintStr);
  const TPoint Origin = C->ClientOrigin();
  FHintCursorRect = Info.CursorRect;
  // Moved from client to screen coordinates, since UpdateHint tests a screen point against it.
  OffsetRect(FHintCursorRect, Origin.X, Origin.Y);
  if (Info.HideTimeout > 0) SetTimer(FWindow.Handle(), HintHideTimer, static_cast<UINT>(Info.HideTimeout), nullptr);
}

void TApplication::UtilityMessage(TMessage& M) {
  if (M.Msg != WM_TIMER) return;
  // Timers repeat until killed; killing first makes each one fire once, and lets ActivateHint set
  // the hide timer afterwards.
  KillTimer(FWindow.Handle(), M.WParam);
  if (M.WParam == HintShowTimer) ActivateHint();
  // After its time the hint goes, and comes back only on another control.
  else if (M.WParam == HintHideTimer && FHintWindow)
    FHintWindow->ReleaseHandle();
}

// ---- errors and boxes ----------------------------------------------------

void TApplication::HandleException(const Exception& E) {
  if (FOnException)
    FOnException(this, E);
  else
    MessageBox(E.Message(), "Error", MB_OK | MB_ICONSTOP);
}

int TApplication::MessageBox(const std::string& Text, const std::string& Caption, UINT Flags) {
  TCustomForm* Active = Screen ? Screen->GetActiveForm() : nullptr;
  return platform::MessageBox(Active ? Active->Handle() : nullptr, Text, Caption, Flags);
}

void TApplication::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  // Forgets a main form that is being freed, so that Run does not call Show on it.
  if (Operation == opRemove && AComponent == FMainForm) FMainForm = nullptr;
}

} // namespace platform
