#include "platform/controls/DesignHook.h"

#include "platform/controls/Form.h"
#include "platform/window/Capture.h"
#include "platform/window/Dispatch.h"
#include "platform/window/Messages.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowData.h"

namespace platform {

namespace {

const char* const QuietProcProp = "ZelmarDesignQuiet";

bool IsMouseMessage(UINT Msg) { return Msg >= WM_MOUSEFIRST && Msg <= WM_MOUSELAST; }

bool IsSystemKey(UINT Msg) { return Msg == WM_SYSKEYDOWN || Msg == WM_SYSKEYUP || Msg == WM_SYSCHAR; }

LRESULT QuietProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
  auto Previous = reinterpret_cast<WNDPROC>(GetProp(Wnd, QuietProcProp));
  if (Msg == WM_NCHITTEST) return HTTRANSPARENT;
  if (IsDesignInput(Msg)) return 0;
  return Previous ? CallWindowProc(Previous, Wnd, Msg, WParam, LParam) : DefWindowProc(Wnd, Msg, WParam, LParam);
}

// What a press at P (client coordinates of Control, made the target's)
// designs: a graphic child there, or a disabled child window, which the
// window layer passes over, and what lies in it.
TControl* DesignTargetAt(TWinControl& Control, TPoint& P) {
  TControl* Target = &Control;
  TWinControl* Within = &Control;
  bool InDisabled = false;
  while (Within) {
    TControl* Child = Within->ControlAtPos(P, true, true);
    auto* Windowed = dynamic_cast<TWinControl*>(Child);
    if (!Child || (Windowed && !InDisabled && Windowed->GetEnabled())) break;
    P = {P.X - Child->GetLeft(), P.Y - Child->GetTop()};
    Target = Child;
    Within = Windowed;
    InDisabled = true;
  }
  return Target;
}

} // namespace

TDesignHook* FindDesignHook(const TControl* Control) {
  for (const TControl* C = Control; C; C = C->GetParent())
    if (const auto* Form = dynamic_cast<const TCustomForm*>(C)) return Form->Designer();
  return nullptr;
}

bool IsDesignInput(UINT Msg) {
  // The wheel goes to the focus, which only the designed form itself can
  // hold: it passes on to what holds the form (a scrolled desk).
  return (IsMouseMessage(Msg) && Msg != WM_MOUSEWHEEL) || (Msg >= WM_KEYFIRST && Msg <= WM_KEYLAST) ||
         Msg == WM_CONTEXTMENU;
}

bool RouteDesignMessage(TWinControl& Control, TMessage& Message) {
  if (!Control.ComponentState().Contains(csDesigning)) return false;
  if (Message.Msg == WM_NCHITTEST) {
    Control.WndProc(Message);
    // The designed form keeps its frame. A control in it is picked
    // wherever it is hit, its scroll bars and border too, and a group
    // box, see-through for the mouse at run time, like any other.
    const TWinControl* Parent = Control.GetParent();
    const bool Root = !Parent || !Parent->ComponentState().Contains(csDesigning);
    if (Message.Result == HTTRANSPARENT || (!Root && Message.Result != HTNOWHERE && Message.Result != HTERROR))
      Message.Result = HTCLIENT;
    return true;
  }
  if (!IsDesignInput(Message.Msg)) return false;
  TControl* Sender = &Control;
  TMessage Routed = Message;
  if (IsMouseMessage(Message.Msg) && Control.HandleAllocated() && GetCapture() != Control.WindowHandle()) {
    TPoint P = LParamToPoint(Message.LParam);
    Sender = DesignTargetAt(Control, P);
    Routed.LParam = PointToLParam(P);
  }
  TDesignHook* Hook = FindDesignHook(Sender);
  const bool Taken = Hook && Hook->IsDesignMsg(Sender, Routed);
  Message.Result = Routed.Result;
  // What the designer leaves of the system keys (Alt+F4) keeps its plain
  // meaning; the control's own handlers never see it.
  if (!Taken && IsSystemKey(Message.Msg) && Control.HandleAllocated())
    Message.Result = DefWindowProc(Control.WindowHandle(), Message.Msg, Message.WParam, Message.LParam);
  return true;
}

void QuietNativeChildren(TWinControl& Control) {
  if (!Control.HandleAllocated()) return;
  const HWND Parent = Control.WindowHandle();
  EnumChildWindows(Parent, [Parent](HWND Wnd) {
    if (GetParent(Wnd) == Parent && !FindControl(Wnd) && !GetProp(Wnd, QuietProcProp)) {
      const LONG_PTR Previous = SetWindowLongPtr(Wnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&QuietProc));
      SetProp(Wnd, QuietProcProp, reinterpret_cast<void*>(Previous));
    }
    return true;
  });
}

} // namespace platform
