#include "platform/controls/DragDrop.h"

#include "platform/controls/Control.h"
#include "platform/controls/WinControl.h"
#include "platform/window/Capture.h"
#include "platform/window/Cursors.h"
#include "platform/window/KeyState.h"
#include "platform/window/Messages.h"
#include "platform/window/SystemMetrics.h"
#include "platform/window/VirtualKeys.h"

#include <cstdlib>
#include <memory>

namespace platform::DragDrop {
namespace {

enum class TPhase { Idle, Armed, Dragging };

// Apart from the rest, and set before any code runs: every message of
// every control asks it first.
TPhase GPhase = TPhase::Idle;

struct TOperation {
  unsigned Session = 0; // tells a handler's new drag from the one that called it
  std::weak_ptr<TControl*> Source;
  TObject* DragObject = nullptr; // what the targets see as Source
  TPoint StartPos;
  int Threshold = 0;
  std::weak_ptr<TControl*> Target;
  bool Accepted = false;
  // Null when the source has no allocated window; a capture change then never ends the drag.
  HWND CaptureWnd = nullptr;
  HCURSOR SavedCursor = nullptr;
  // Set while Start moves the capture itself, so that the WM_CAPTURECHANGED this causes is not
  // taken for a cancel.
  bool TakingCapture = false;
  HWND ArmedCapture = nullptr; // the capture taken to arm a drag without a press
};

// Handlers reach this same object, so a reference kept across a handler call may afterwards
// describe another drag.
TOperation& Op() {
  static TOperation Instance;
  return Instance;
}

// Null for an empty token and for a freed control alike. The pointer is good only until the next
// handler runs; after that the token has to be asked again.
TControl* Live(const std::weak_ptr<TControl*>& Token) {
  auto P = Token.lock();
  return P ? *P : nullptr;
}

TPoint CursorPos() {
  TPoint P;
  GetCursorPos(P);
  return P;
}

bool Current(unsigned Session) { return GPhase == TPhase::Dragging && Op().Session == Session; }

void Reset() {
  TOperation& O = Op();
  GPhase = TPhase::Idle;
  O.Source.reset();
  O.Target.reset();
  O.DragObject = nullptr;
  O.Accepted = false;
  O.CaptureWnd = nullptr;
  O.ArmedCapture = nullptr;
}

// An armed drag that ends gives back the capture it took.
void Disarm() {
  // Read before Reset clears it. The release comes after Reset, so messages it causes find no
  // operation running.
  const HWND Taken = Op().ArmedCapture;
  Reset();
  if (Taken && GetCapture() == Taken) ReleaseCapture();
}

void ShowCursor() {
  TControl* Source = Live(Op().Source);
  if (!Source) return;
  SetCursor(LoadCursor(Op().Accepted ? Source->GetDragCursor() : crNoDrop));
}

// Asks Target whether it takes the drop at screen point Pos.
bool AskTarget(TControl& Target, TPoint Pos, TDragState State) {
  bool Accept = false;
  const TPoint P = Target.ScreenToClient(Pos);
  Target.DragOver(Op().DragObject, P.X, P.Y, State, Accept);
  return Accept;
}

// Tells the old target that the pointer left before the new one hears that it entered. Each
// handler call is followed by a session check, because the handler may have ended this drag.
void MoveTo(TPoint Pos) {
  TOperation& O = Op();
  const unsigned Session = O.Session;
  TControl* NewTarget = FindDragTarget(Pos, false);
  TControl* OldTarget = Live(O.Target);
  if (OldTarget != NewTarget) {
    // Cleared before the leave handler runs: if that handler ends the drag, End finds no target
    // and sends no second leave.
    O.Accepted = false;
    O.Target.reset();
    if (OldTarget) {
      AskTarget(*OldTarget, Pos, dsDragLeave);
      if (!Current(Session)) return;
    }
    if (NewTarget) {
      // Taken before the call, since the target's own handler may free it.
      auto Token = NewTarget->AliveToken();
      const bool Accept = AskTarget(*NewTarget, Pos, dsDragEnter);
      if (!Current(Session)) return;
      if (!Token.expired()) {
        O.Target = Token;
        O.Accepted = Accept;
      }
    }
  } else if (NewTarget) {
    auto Token = NewTarget->AliveToken();
    const bool Accept = AskTarget(*NewTarget, Pos, dsDragMove);
    if (!Current(Session)) return;
    O.Accepted = Accept && !Token.expired();
    if (Token.expired()) O.Target.reset();
  }
  ShowCursor();
}

// A graphic control has no window of its own, so its parent's window stands for it. Null when that
// window is not allocated yet.
HWND WindowOf(TControl& Control) {
  auto* Windowed = dynamic_cast<TWinControl*>(&Control);
  if (!Windowed) Windowed = Control.GetParent();
  return Windowed && Windowed->HandleAllocated() ? Windowed->WindowHandle() : nullptr;
}

void Start() {
  TOperation& O = Op();
  TControl* Source = Live(O.Source);
  if (!Source) {
    Reset();
    return;
  }
  GPhase = TPhase::Dragging;
  O.SavedCursor = GetCursor();
  const unsigned Session = O.Session;
  // A press that became a drag is no click.
  TControlState State = Source->GetControlState();
  State.Exclude(csClicked);
  Source->SetControlState(State);
  TObject* Object = nullptr;
  auto Token = Source->AliveToken();
  Source->DoStartDrag(Object);
  if (Token.expired()) {
    if (Op().Session == Session) Reset();
    return;
  }
  if (!Current(Session)) return;
  O.DragObject = Object ? Object : Source;
  // Taking the capture anew tells a native window that tracked the press
  // (a pushed button, a selecting list) to let go of it; a graphic source
  // keeps its part in the drag, so it is not told that it lost the mouse.
  O.TakingCapture = true;
  SetCaptureControl(nullptr);
  SetCaptureControl(Source);
  O.TakingCapture = false;
  O.CaptureWnd = WindowOf(*Source);
  MoveTo(CursorPos());
}

bool PastThreshold(TPoint P) {
  const TOperation& O = Op();
  // Either axis is enough, and the distance must be exceeded: with a threshold of 5, a move of 5
  // stays armed and a move of 6 starts the drag.
  return std::abs(P.X - O.StartPos.X) > O.Threshold || std::abs(P.Y - O.StartPos.Y) > O.Threshold;
}

} // namespace

void Begin(TControl& Source, bool Immediate, int Threshold) {
  TOperation& O = Op();
  if (GPhase != TPhase::Idle) return;
  Reset();
  ++O.Session;
  GPhase = TPhase::Armed;
  O.Source = Source.AliveToken();
  O.StartPos = CursorPos();
  O.Threshold = Threshold >= 0 ? Threshold : GetSystemMetrics(SM_CXDRAG);
  // Armed without a press: the source needs the moves wherever they are.
  if (!GetCapture()) {
    SetCaptureControl(&Source);
    O.ArmedCapture = GetCapture();
  }
  if (Immediate) Start();
}

void End(bool Drop) {
  TOperation& O = Op();
  if (GPhase == TPhase::Armed) Disarm();
  if (GPhase != TPhase::Dragging) return;
  const TPoint Pos = CursorPos();
  const auto SourceToken = O.Source;
  const auto TargetToken = O.Target;
  const bool Accepted = O.Accepted;
  TObject* Object = O.DragObject;
  const HWND CaptureWnd = O.CaptureWnd;
  const HCURSOR Saved = O.SavedCursor;
  Reset();
  SetCursor(Saved);
  if (CaptureWnd && GetCapture() == CaptureWnd) SetCaptureControl(nullptr);

  TControl* Target = Live(TargetToken);
  TPoint At{0, 0};
  if (Target) {
    const TPoint P = Target->ScreenToClient(Pos);
    if (Drop && Accepted) {
      At = P;
      Target->DragDrop(Object, P.X, P.Y);
    } else {
      bool Ignored = false;
      Target->DragOver(Object, P.X, P.Y, dsDragLeave, Ignored);
      Target = nullptr;
    }
  }
  TControl* Source = Live(SourceToken);
  if (!Source) return;
  // A target freed by its own drop handler is no longer there to name.
  if (Target && TargetToken.expired()) Target = nullptr;
  Source->DoEndDrag(Target, Target ? At.X : 0, Target ? At.Y : 0);
}

TControl* Source() { return GPhase == TPhase::Idle ? nullptr : Live(Op().Source); }

bool Dragging() { return GPhase == TPhase::Dragging; }

bool InterceptDragMessage(TControl& Control, TMessage& Message) {
  if (GPhase == TPhase::Idle) return false;
  TOperation& O = Op();
  TControl* Source = Live(O.Source);
  if (!Source) {
    Reset();
    return false;
  }
  const bool Armed = GPhase == TPhase::Armed;
  const bool AtSource = &Control == Source;
  switch (Message.Msg) {
  case WM_MOUSEMOVE:
    if (!AtSource) return false;
    if (Armed) {
      if (!PastThreshold(CursorPos())) return false;
      Start();
      return true;
    }
    MoveTo(CursorPos());
    return true;
  case WM_LBUTTONUP:
    if (!AtSource) return false;
    if (Armed) {
      Disarm(); // released where it was pressed: a click
      return false;
    }
    MoveTo(CursorPos());
    End(true);
    return true;
  case WM_RBUTTONDOWN:
  case WM_RBUTTONDBLCLK:
  case WM_MBUTTONDOWN:
  case WM_MBUTTONDBLCLK:
    if (Armed || !AtSource) return false;
    End(false);
    return true;
  case WM_KEYDOWN:
  case WM_SYSKEYDOWN:
    if (Armed || Message.WParam != VK_ESCAPE) return false;
    End(false);
    return true;
  case WM_CANCELMODE:
  case CM_CANCELMODE: End(false); return false;
  case WM_CAPTURECHANGED:
    if (Armed || O.TakingCapture || !O.CaptureWnd) return false;
    if (auto* Windowed = dynamic_cast<TWinControl*>(&Control);
        Windowed && Windowed->WindowHandle() == O.CaptureWnd && LParamToHandle(Message.LParam) != O.CaptureWnd)
      End(false);
    return false;
  case WM_SETCURSOR:
    if (Armed) return false;
    ShowCursor();
    Message.Result = 1;
    return true;
  default: return false;
  }
}

void ControlDestroyed(TControl& Control) {
  TOperation& O = Op();
  if (GPhase == TPhase::Idle || Live(O.Source) != &Control) return;
  const bool WasDragging = GPhase == TPhase::Dragging;
  const HCURSOR Saved = O.SavedCursor;
  Reset();
  if (WasDragging) SetCursor(Saved);
}

} // namespace platform::DragDrop
