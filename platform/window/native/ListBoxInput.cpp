// The list box's selection, mouse, keys and focus.
//
// Mouse: a press takes the focus and the capture and selects the item
// under the pointer; dragging selects the item under the pointer, and
// above or below the list scrolls it by an item per move; the release
// lets go. Each change made by the user sends LBN_SELCHANGE (LBS_NOTIFY);
// changes by messages send nothing.
#include "platform/window/native/ListBoxWindow.h"

#include "platform/window/Capture.h"
#include "platform/window/Focus.h"
#include "platform/window/Messages.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/native/ListBoxConsts.h"
#include "platform/window/native/OwnerDraw.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace platform {

void TListBoxWindow::Select(int Index, bool ByUser) {
  if (Index >= 0) MoveCaret(Index);
  if (Index != FCurSel) {
    const int Old = FCurSel;
    FCurSel = Index;
    RedrawItem(Old, ODA_SELECT);
    RedrawItem(FCurSel, ODA_SELECT);
  }
  EnsureVisible(FCurSel);
  if (ByUser && Notifies()) Notify(LBN_SELCHANGE);
}

void TListBoxWindow::MoveCaret(int Index) {
  if (Index == FCaret) return;
  const bool Shown = FFocused;
  // The focus mark goes off the old item before it comes on the new one.
  if (Shown) {
    FFocused = false;
    RedrawItem(FCaret, ODA_FOCUS);
    FFocused = true;
  }
  FCaret = Index;
  if (Shown) RedrawItem(FCaret, ODA_FOCUS);
}

int TListBoxWindow::ItemAtTracking(TPoint At) {
  if (At.Y < 0) {
    SetTop(FTop - 1);
    return FTop;
  }
  if (At.Y >= ClientHeight()) {
    SetTop(FTop + 1);
    return LastVisible();
  }
  return LOWORD(static_cast<std::uintptr_t>(ItemFromPoint(PointToLParam(At))));
}

void TListBoxWindow::MouseDown(TPoint At) {
  // Asks its own flag, not GetFocus: a drop-down list that has been told it
  // has the focus leaves the focus with its owner.
  if (!FFocused) SetFocus(Handle());
  SetCapture(Handle());
  FTracking = true;
  if (FItems.Count() == 0) return;
  const LRESULT Hit = ItemFromPoint(PointToLParam(At));
  if (HIWORD(static_cast<std::uintptr_t>(Hit))) return;
  const int Index = LOWORD(static_cast<std::uintptr_t>(Hit));
  if (Index != FCurSel) Select(Index, true);
}

void TListBoxWindow::MouseMove(TPoint At) {
  if (!FTracking || FItems.Count() == 0) return;
  const int Index = ItemAtTracking(At);
  if (Index != FCurSel && FItems.Valid(Index)) Select(Index, true);
}

void TListBoxWindow::MouseUp() {
  if (!FTracking) return;
  FTracking = false;
  if (GetCapture() == Handle()) ReleaseCapture();
}

LRESULT TListBoxWindow::KeyDown(WPARAM Key) {
  const int N = FItems.Count();
  if (N == 0) return 0;
  const int From = FCurSel >= 0 ? FCurSel : FCaret;
  const int Page = std::max(1, LastVisible() - FTop);
  int To = From;
  switch (Key) {
  case VK_UP: To = From - 1; break;
  case VK_DOWN: To = FCurSel < 0 ? FCaret : From + 1; break;
  case VK_PRIOR: To = From - Page; break;
  case VK_NEXT: To = From + Page; break;
  case VK_HOME: To = 0; break;
  case VK_END: To = N - 1; break;
  default: return 0;
  }
  To = std::clamp(To, 0, N - 1);
  if (To != FCurSel) Select(To, true);
  return 0;
}

LRESULT TListBoxWindow::Char(WPARAM Ch) {
  // A typed character selects the next item that begins with it.
  if (!HasStrings() || Ch < 0x20 || Ch > 0xFF) return 0;
  const std::string Prefix(1, static_cast<char>(Ch));
  const int Found = FItems.FindPrefix(FCurSel >= 0 ? FCurSel : -1, Prefix);
  if (Found >= 0 && Found != FCurSel) Select(Found, true);
  return 0;
}

void TListBoxWindow::FocusChanged(bool Focused) {
  // Taken from the message, not from GetFocus: a drop-down list is told it
  // has the focus while its owner keeps it.
  if (FFocused == Focused) return;
  FFocused = Focused;
  RedrawItem(FItems.Count() ? FCaret : -1, ODA_FOCUS);
  if (!Focused) MouseUp();
  if (Notifies()) Notify(Focused ? LBN_SETFOCUS : LBN_KILLFOCUS);
}

} // namespace platform
