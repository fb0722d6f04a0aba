// TDesignSurface: the input of the designed controls (mouse and keys) and
// the grid painted on the form.
#include "apps/designer/design/DesignSurface.h"

#include "apps/designer/design/DesignMouse.h"

#include "platform/controls/ControlTypes.h"
#include "platform/graphics/DeviceContext.h"
#include "platform/window/Focus.h"
#include "platform/window/KeyState.h"
#include "platform/window/Messages.h"
#include "platform/window/VirtualKeys.h"

#include <algorithm>

namespace designer {

using namespace platform;

namespace {

// The high bit tells that the key is down; the low bit is only the toggle state.
bool Held(int Key) { return (GetKeyState(Key) & 0x8000) != 0; }

} // namespace

// True marks a message as taken by the designer, false leaves it to the control. Key releases and
// characters are taken too, so that a designed edit does not react to typing.
bool TDesignSurface::IsDesignMsg(TControl* Sender, TMessage& Message) {
  // Mouse points arrive relative to Sender, while the gestures use screen coordinates, so a drag
  // reads the same whichever control reports it. Worked out on demand, since LParam of a key
  // message is no point.
  const auto Screen = [&] { return Sender->ClientToScreen(LParamToPoint(Message.LParam)); };
  switch (Message.Msg) {
  case WM_LBUTTONDOWN:
  case WM_LBUTTONDBLCLK: {
    // A gesture still active at a new press is finished at this point before another can start.
    if (FMouse->Active()) FMouse->Release(Screen(), Held(VK_MENU));
    const TPoint At = Screen();
    if (FDropClass) {
      TakeKeys();
      const TClassInfo* Class = FDropClass;
      // A chosen class is dropped once: it is cleared before the component is made, so the next
      // press selects again.
      FDropClass = nullptr;
      TWinControl& Parent = ContainerAt(FForm.ScreenToClient(At));
      DropComponent(*Class, Parent, Parent.ScreenToClient(At));
      return true;
    }
    PressComponent(DesignedComponent(Sender), At, (Message.WParam & MK_SHIFT) != 0, (Message.WParam & MK_CONTROL) != 0);
    return true;
  }
  case WM_MOUSEMOVE: FMouse->Move(Screen(), Held(VK_MENU)); return true;
  case WM_LBUTTONUP: FMouse->Release(Screen(), Held(VK_MENU)); return true;
  case WM_KEYDOWN:
  case WM_SYSKEYDOWN: return HandleKey(Message);
  case WM_KEYUP:
  case WM_CHAR: return true;
  default: return false;
  }
}

void TDesignSurface::TakeKeys() {
  if (FForm.HandleAllocated() && GetFocus() != FForm.WindowHandle()) SetFocus(FForm.WindowHandle());
}

void TDesignSurface::PressComponent(TComponent* Hit, TPoint Screen, bool Shift, bool Ctrl) {
  TakeKeys();
  if (!Hit) return;
  auto* Control = dynamic_cast<TControl*>(Hit);
  // The ground of the form, or of a container with Ctrl: a rubber band.
  if (Hit == &FForm || (Ctrl && IsDropContainer(Control))) {
    FMouse->StartBand(*static_cast<TWinControl*>(Control ? Control : &FForm), Screen, Shift);
    return;
  }
  // A plain press on a component already selected leaves the selection alone, so that several can
  // be dragged together.
  if (Shift)
    Select(Hit, true);
  else if (!IsSelected(Hit))
    Select(Hit);
  // Asked anew because Select may have changed the selection; a move starts only from a component
  // that is selected now.
  if (IsSelected(Hit)) FMouse->StartMove(*Hit, Screen, Shift);
}

void TDesignSurface::PressHandle(TControl& Control, int Handle, TPoint Screen) {
  TakeKeys();
  FMouse->StartSize(Control, Handle, Screen);
}

// The order sets who gets a key first: Escape ends an active gesture, else gives up a class
// waiting to be dropped; then the host is asked; then come the surface's own keys, where Escape
// selects the parent.
bool TDesignSurface::HandleKey(TMessage& Message) {
  const bool Ctrl = Held(VK_CONTROL);
  const bool Shift = Held(VK_SHIFT);
  const WORD Key = static_cast<WORD>(Message.WParam);
  if (Key == VK_ESCAPE && FMouse->Active()) {
    FMouse->Cancel();
    return true;
  }
  if (Key == VK_ESCAPE && FDropClass) {
    FDropClass = nullptr;
    Status("Nothing to drop");
    return true;
  }
  // Alt combinations are not taken, apart from the two uses of Escape above.
  if (Message.Msg == WM_SYSKEYDOWN) return false;
  TShiftState State;
  if (Ctrl) State.Include(ssCtrl);
  if (Shift) State.Include(ssShift);
  // Asked before the keys below, so the host can take over any of them, even an arrow or Ctrl+C.
  if (OnHostKey && OnHostKey(Key, State)) return true;
  int DX = 0, DY = 0;
  switch (Key) {
  case VK_LEFT: DX = -1; break;
  case VK_RIGHT: DX = 1; break;
  case VK_UP: DY = -1; break;
  case VK_DOWN: DY = 1; break;
  case VK_DELETE: DeleteSelection(); return true;
  case VK_TAB: SelectNeighbour(!Shift); return true;
  case VK_ESCAPE: SelectParent(); return true;
  default: break;
  }
  if (DX != 0 || DY != 0) {
    // Ctrl moves by one pixel and Shift sizes by one; with both held Ctrl wins. A plain arrow is
    // taken but changes nothing.
    if (Ctrl)
      NudgeSelection(DX, DY, 0, 0);
    else if (Shift)
      NudgeSelection(0, 0, DX, DY);
    return true;
  }
  if (!Ctrl) return false;
  // The virtual key code of a letter is its capital in ASCII, so these cases hold with or without
  // Shift.
  switch (Key) {
  case 'C': CopySelection(); return true;
  case 'X': CutSelection(); return true;
  case 'V': Paste(); return true;
  case 'Z': Undo(); return true;
  case 'Y': Redo(); return true;
  case 'A': SelectAll(); return true;
  default: return false;
  }
}

// The next (or previous) component of the first selected one's container,
// in creation order, going round; from the form, its first component.
void TDesignSurface::SelectNeighbour(bool Forward) {
  std::vector<TComponent*> Ring;
  TComponent* Current = FSelection.empty() ? nullptr : FSelection.front();
  auto* Control = dynamic_cast<TControl*>(Current);
  // With nothing selected, or a component that is not a control, the ring is that of the form
  // itself.
  const TWinControl* Container = Control ? Control->GetParent() : &FForm;
  for (int I = 0; I < FForm.ComponentCount(); ++I) {
    TComponent* C = FForm.Components(I);
    auto* CC = dynamic_cast<TControl*>(C);
    // Components that are not controls have no parent control and join the ring only when the
    // container is the form.
    if (CC ? CC->GetParent() == Container : Container == &FForm) Ring.push_back(C);
  }
  if (Ring.empty()) return;
  const auto It = std::find(Ring.begin(), Ring.end(), Current);
  if (It == Ring.end()) {
    Select(Forward ? Ring.front() : Ring.back());
    return;
  }
  const auto Index = static_cast<std::size_t>(It - Ring.begin());
  // The size is added before 1 is taken off, as the unsigned index would wrap below 0: going back
  // from 0 in a ring of 3 gives (0 + 3 - 1) % 3 = 2.
  const std::size_t Next = Forward ? (Index + 1) % Ring.size() : (Index + Ring.size() - 1) % Ring.size();
  Select(Ring[Next]);
}

void TDesignSurface::SelectParent() {
  if (FSelection.empty()) return;
  auto* Control = dynamic_cast<TControl*>(FSelection.front());
  // A component without a parent control goes straight to the form.
  Select(Control && Control->GetParent() ? DesignedComponent(Control->GetParent()) : &FForm);
}

void TDesignSurface::NudgeSelection(int DX, int DY, int DW, int DH) {
  bool Any = false;
  for (TComponent* C : TopSelection()) {
    auto* Control = dynamic_cast<TControl*>(C);
    if (!Control) continue;
    // Shrinking stops at one pixel, so a control cannot be nudged down to nothing.
    const int W = std::max(1, Control->GetWidth() + DW);
    const int H = std::max(1, Control->GetHeight() + DH);
    Control->SetBounds(Control->GetLeft() + DX, Control->GetTop() + DY, W, H);
    Any = true;
  }
  // Called once after the loop, so one key press counts as one change however many controls it
  // moved.
  if (Any) Changed();
}

void TDesignSurface::PaintGrid(TWinControl& Sender, TDeviceContext* DC) {
  // Containers on the form get no dots of their own.
  if (&Sender != &FForm) return;
  const TRect R = Sender.GetClientRect();
  const TColor Dot = clBlack;
  // The dots start at the client corner. With a grid of 8, a client area of 20 by 10 gets them at
  // 0, 8 and 16 across and at 0 and 8 down, six in all.
  for (int Y = 0; Y < R.Bottom; Y += GridSize)
    for (int X = 0; X < R.Right; X += GridSize) DC->SetPixel(X, Y, Dot);
}

} // namespace designer
