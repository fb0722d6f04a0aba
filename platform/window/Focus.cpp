/*
 * Moves activation and focus between windows, with both handles in the shared focus state.
 * SetFocus first activates the target's top-level window, and activation may in turn place or
 * clear the focus through SetFocus. Since handlers run at each message and can move either one or
 * destroy windows, the state is checked again after sending.
 */
#include "platform/window/Focus.h"

#include "platform/window/Dispatch.h"
#include "platform/window/Messages.h"
#include "platform/window/Styles.h"
#include "platform/window/detail/Internals.h"
#include "platform/window/detail/SystemInstance.h"

namespace platform {
namespace detail {
namespace {

bool CanActivate(const TWindowRecord& W) {
  return W.Alive && W.IsTopLevel() && !(W.Style & WS_CHILD) && !(W.ExStyle & WS_EX_NOACTIVATE);
}

bool FocusWithin(const TWindowRecord& W) {
  TWindowRecord* F = Wnd(Sys().Focus.Focus);
  return F && TWindowTable::IsWithin(F, &W);
}

void Deactivate(HWND Old, HWND New) {
  if (!Wnd(Old)) return;
  SendMessage(Old, WM_NCACTIVATE, 0, 0);
  SendMessage(Old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), HandleToLParam(New));
}

} // namespace

bool IsActivatable(const TWindowRecord& W) { return CanActivate(W); }

HWND ActivateWindow(HWND New, WORD State) {
  TFocusState& F = Sys().Focus;
  const HWND Old = F.Active;
  if (Old == New) return Old;
  // Holding the record keeps W->Alive readable below even if a handler destroys the window.
  TWindowPtr W = WndPtr(New);
  if (New && (!W || !CanActivate(*W))) return nullptr;
  // Set before any message, so handlers see the new state and a nested activation shows up as a
  // changed F.Active.
  F.Active = New;
  Deactivate(Old, New);
  // A handler that activated another window meanwhile has the last word.
  if (F.Active != New) return Old;
  if (!W) {
    // Nothing is being activated, so a focus still inside the old window is dropped.
    if (TWindowRecord* O = Wnd(Old); O && FocusWithin(*O)) SetFocus(nullptr);
    return Old;
  }
  Sys().Windows.Restack(W);
  InvalidateFrame(*W);
  SendMessage(New, WM_NCACTIVATE, 1, 0);
  SendMessage(New, WM_ACTIVATE, MAKEWPARAM(State, 0), HandleToLParam(Old));
  // Keys must not go on reaching a window that is no longer active.
  if (W->Alive && F.Active == New && !F.FocusTarget && !FocusWithin(*W)) SetFocus(nullptr);
  return Old;
}

void ActivateNextTopLevel(const TWindowRecord& Leaving) {
  auto Usable = [&](const TWindowRecord* C) {
    // Leaving is excluded by name because it may still look visible and enabled at this point.
    return C && C != &Leaving && CanActivate(*C) && C->Visible() && C->Enabled();
  };
  TWindowRecord* Next = Wnd(Leaving.Owner);
  if (!Usable(Next)) {
    Next = nullptr;
    for (const TWindowPtr& T : Sys().Windows.Desktop().Children)
      if (Usable(T.get())) {
        Next = T.get();
        break;
      }
  }
  // With no usable window left, this deactivates the old one and leaves none active.
  ActivateWindow(Next ? Next->Handle() : nullptr, WA_ACTIVE);
}

void WindowHidden(TWindowRecord& W) {
  TWindowRecord* Active = Wnd(Sys().Focus.Active);
  if (Active && TWindowTable::IsWithin(Active, &W)) ActivateNextTopLevel(*Active);
}

} // namespace detail

HWND SetFocus(HWND Wnd) {
  detail::TFocusState& F = detail::Sys().Focus;
  detail::TWindowRecord* W = detail::Wnd(Wnd);
  if (Wnd && (!W || W->IsDesktop())) return nullptr;
  if (Wnd == F.Focus) return Wnd;
  if (W) {
    detail::TWindowRecord* Root = detail::TWindowTable::Root(*W);
    if (Root && detail::IsActivatable(*Root) && F.Active != Root->Handle()) {
      // Tells the WM_ACTIVATE handling and ActivateWindow that the focus is on its way, so neither
      // places nor clears it meanwhile.
      F.FocusTarget = Wnd;
      detail::ActivateWindow(Root->Handle(), WA_ACTIVE);
      F.FocusTarget = nullptr;
      if (!detail::Wnd(Wnd)) return nullptr;
    }
  }
  // Read only now, because activation handlers may have moved the focus, perhaps already to Wnd.
  const HWND Old = F.Focus;
  if (Old == Wnd) return Old;
  F.Focus = nullptr;
  if (detail::Wnd(Old)) SendMessage(Old, WM_KILLFOCUS, HandleToWParam(Wnd), 0);
  // The losing window's handler may have placed the focus itself.
  if (F.Focus) return Old;
  // Wnd may have died during WM_KILLFOCUS; the focus then stays empty.
  if (!detail::Wnd(Wnd)) return Old;
  // Set before WM_SETFOCUS, so GetFocus in that handler already names Wnd.
  F.Focus = Wnd;
  if (Wnd) SendMessage(Wnd, WM_SETFOCUS, HandleToWParam(Old), 0);
  return Old;
}

HWND GetFocus() {
  detail::TFocusState& F = detail::Sys().Focus;
  if (F.Focus && !detail::Wnd(F.Focus)) F.Focus = nullptr;
  return F.Focus;
}

HWND SetActiveWindow(HWND Wnd) { return detail::ActivateWindow(Wnd, WA_ACTIVE); }

HWND GetActiveWindow() {
  detail::TFocusState& F = detail::Sys().Focus;
  if (F.Active && !detail::Wnd(F.Active)) F.Active = nullptr;
  return F.Active;
}

HWND GetForegroundWindow() { return GetActiveWindow(); }

bool SetForegroundWindow(HWND Wnd) {
  detail::TWindowRecord* W = detail::Wnd(Wnd);
  if (!W || !detail::IsActivatable(*W)) return false;
  // A handler may activate another window during this call, so true does not promise that Wnd is
  // still active.
  detail::ActivateWindow(Wnd, WA_ACTIVE);
  return true;
}

} // namespace platform
