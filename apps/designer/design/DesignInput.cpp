// TDesignSurface: the input of the designed controls (mouse and keys) and
// the grid painted on the form.
#include "apps/designer/design/DesignSurface.h"

#include "platform/controls/ControlTypes.h"
#include "platform/graphics/DeviceContext.h"
#include "platform/window/Focus.h"
#include "platform/window/KeyState.h"
#include "platform/window/Messages.h"
#include "platform/window/VirtualKeys.h"

namespace designer {

using namespace platform;

namespace {

bool Held(int Key) { return (GetKeyState(Key) & 0x8000) != 0; }

} // namespace

bool TDesignSurface::IsDesignMsg(TControl* Sender, TMessage& Message) {
  switch (Message.Msg) {
  case WM_LBUTTONDOWN:
  case WM_LBUTTONDBLCLK: {
    if (FForm.HandleAllocated() && GetFocus() != FForm.WindowHandle()) SetFocus(FForm.WindowHandle());
    const TPoint Screen = Sender->ClientToScreen(LParamToPoint(Message.LParam));
    const TPoint P = FForm.ScreenToClient(Screen);
    if (FDropClass) {
      const TClassInfo* Class = FDropClass;
      FDropClass = nullptr;
      TWinControl& Parent = ContainerAt(P);
      DropComponent(*Class, Parent, Parent.ScreenToClient(Screen));
      return true;
    }
    TComponent* Hit = DesignedComponent(Sender);
    const bool Shift = (Message.WParam & MK_SHIFT) != 0;
    if (Shift)
      Select(Hit, true);
    else if (!IsSelected(Hit))
      Select(Hit);
    return true;
  }
  case WM_KEYDOWN: return HandleKey(Message);
  case WM_KEYUP:
  case WM_CHAR: return true;
  default: return false;
  }
}

bool TDesignSurface::HandleKey(TMessage& Message) {
  const bool Ctrl = Held(VK_CONTROL);
  const bool Shift = Held(VK_SHIFT);
  const WORD Key = static_cast<WORD>(Message.WParam);
  int DX = 0, DY = 0;
  switch (Key) {
  case VK_LEFT: DX = -1; break;
  case VK_RIGHT: DX = 1; break;
  case VK_UP: DY = -1; break;
  case VK_DOWN: DY = 1; break;
  case VK_DELETE: DeleteSelection(); return true;
  default: break;
  }
  if (DX != 0 || DY != 0) {
    if (Ctrl)
      NudgeSelection(DX, DY, 0, 0);
    else if (Shift)
      NudgeSelection(0, 0, DX, DY);
    return true;
  }
  if (!Ctrl) return false;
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

void TDesignSurface::NudgeSelection(int DX, int DY, int DW, int DH) {
  bool Any = false;
  for (TComponent* C : TopSelection()) {
    auto* Control = dynamic_cast<TControl*>(C);
    if (!Control) continue;
    const int W = std::max(1, Control->GetWidth() + DW);
    const int H = std::max(1, Control->GetHeight() + DH);
    Control->SetBounds(Control->GetLeft() + DX, Control->GetTop() + DY, W, H);
    Any = true;
  }
  if (Any) Changed();
}

void TDesignSurface::PaintGrid(TWinControl& Sender, TDeviceContext* DC) {
  if (&Sender != &FForm) return;
  const TRect R = Sender.GetClientRect();
  const TColor Dot = clBlack;
  for (int Y = 0; Y < R.Bottom; Y += GridSize)
    for (int X = 0; X < R.Right; X += GridSize) DC->SetPixel(X, Y, Dot);
}

} // namespace designer
