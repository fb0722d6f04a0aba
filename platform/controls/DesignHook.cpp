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

} // namespace

TDesignHook* FindDesignHook(const TControl* Control) {
  for (const TControl* C = Control; C; C = C->GetParent())
    if (const auto* Form = dynamic_cast<const TCustomForm*>(C)) return Form->Designer();
  return nullptr;
}

bool IsDesignInput(UINT Msg) {
  return IsMouseMessage(Msg) || (Msg >= WM_KEYFIRST && Msg <= WM_KEYLAST) || Msg == WM_CONTEXTMENU;
}

bool RouteDesignMessage(TWinControl& Control, TMessage& Message) {
  if (!Control.ComponentState().Contains(csDesigning)) return false;
  if (Message.Msg == WM_NCHITTEST) {
    // A group box is see-through for the mouse at run time; designed, it
    // is picked like any control.
    Control.WndProc(Message);
    if (Message.Result == HTTRANSPARENT) Message.Result = HTCLIENT;
    return true;
  }
  if (!IsDesignInput(Message.Msg)) return false;
  TControl* Sender = &Control;
  TMessage Routed = Message;
  if (IsMouseMessage(Message.Msg) && Message.Msg != WM_MOUSEWHEEL && Control.HandleAllocated() &&
      GetCapture() != Control.WindowHandle()) {
    const TPoint P = LParamToPoint(Message.LParam);
    if (TControl* Child = Control.ControlAtPos(P, true)) {
      Sender = Child;
      Routed.LParam = PointToLParam({P.X - Child->GetLeft(), P.Y - Child->GetTop()});
    }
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
