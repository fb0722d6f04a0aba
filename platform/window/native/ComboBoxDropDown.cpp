// Dropping and closing the combo box's list, its input and its drawing.
#include "platform/window/native/ComboBoxWindow.h"

#include "platform/graphics/Gdi.h"
#include "platform/window/Capture.h"
#include "platform/window/Dispatch.h"
#include "platform/window/Focus.h"
#include "platform/window/KeyState.h"
#include "platform/window/Messages.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/SystemMetrics.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/Window.h"
#include "platform/window/WindowPos.h"
#include "platform/window/native/ComboBoxConsts.h"
#include "platform/window/native/ListBoxConsts.h"

#include <algorithm>

namespace platform {
namespace {

// Items the dropped list shows before it scrolls.
constexpr int DroppedItems = 8;

} // namespace

// A strip as wide as a scroll bar at the right of the inside. The max keeps it within a narrow
// box: with a width of 17, an inside of 2 to 98 gives a left of 81, while 2 to 12 keeps 2.
TRect TComboBoxWindow::ButtonRect() const {
  TRect R = Inside();
  R.Left = std::max(R.Left, R.Right - GetSystemMetrics(SM_CXVSCROLL));
  return R;
}

TRect TComboBoxWindow::Inside() const {
  TRect R;
  GetClientRect(Handle(), R);
  // Inside the sunken edge the box draws around itself.
  InflateRect(R, -2, -2);
  return R;
}

void TComboBoxWindow::DropDown() {
  if (!FList || FDropped || IsSimple()) return;
  // Sent before anything is read from the list, so a parent may fill the list in its handler and
  // still have the height and the saved selection come out right.
  Notify(CBN_DROPDOWN);
  FSelBeforeDrop = Selection();
  TRect Window;
  GetWindowRect(Handle(), Window);
  const int Count = std::max(1, static_cast<int>(ListMessage(LB_GETCOUNT)));
  const int ItemHeight = std::max(1, static_cast<int>(ListMessage(LB_GETITEMHEIGHT)));
  // Twenty items of height 13 give 8 * 13 + 2 = 106, the 2 being the list's border above and
  // below. An empty list still gets the height of one item.
  const int Height = std::min(Count, DroppedItems) * ItemHeight + 2;
  SetWindowPos(FList, HWND_TOPMOST, Window.Left, Window.Bottom, Window.Width(), Height,
               SWP_NOACTIVATE | SWP_SHOWWINDOW);
  // The list is told it has the focus so that it marks its current item.
  SendMessage(FList, WM_SETFOCUS, 0, 0);
  FDropped = true;
  // The capture brings presses and moves over the list, or anywhere else, to the combo box, which
  // works out the item itself.
  SetCapture(Handle());
  Redraw();
}

void TComboBoxWindow::CloseUp(bool Accept) {
  if (!FDropped) return;
  // Cleared before the capture is released: the WM_CAPTURECHANGED that follows would otherwise
  // enter CloseUp(false) again and undo an accepted choice.
  FDropped = false;
  FButtonDown = false;
  if (GetCapture() == Handle()) ReleaseCapture();
  SendMessage(FList, WM_KILLFOCUS, 0, 0);
  ShowWindow(FList, SW_HIDE);
  // Read before the old selection is put back. An FSelBeforeDrop of -1 leaves the list with
  // nothing selected.
  const int Chosen = Selection();
  if (!Accept) ListMessage(LB_SETCURSEL, static_cast<WPARAM>(static_cast<std::intptr_t>(FSelBeforeDrop)));
  if (Accept && Chosen >= 0) SelectionToEdit();
  Notify(CBN_CLOSEUP);
  // Opening at item 2 and accepting item 5 sends CBN_SELCHANGE after CBN_CLOSEUP; accepting item 2
  // again sends CBN_CLOSEUP alone.
  if (Accept && Chosen != FSelBeforeDrop) Notify(CBN_SELCHANGE);
  Redraw();
}

void TComboBoxWindow::SelectByUser(int Index) {
  const int Count = static_cast<int>(ListMessage(LB_GETCOUNT));
  if (Count <= 0) return;
  // Steps past either end stop at the end: index 9 among 5 items becomes 4. At the end already,
  // the key then changes nothing and sends no notice.
  Index = std::clamp(Index, 0, Count - 1);
  if (Index == Selection()) return;
  ListMessage(LB_SETCURSEL, static_cast<WPARAM>(Index));
  SelectionToEdit();
  Redraw();
  // While dropped the choice is made on closing.
  if (!FDropped) Notify(CBN_SELCHANGE);
}

// Takes a point in the combo box's client area and returns the item under it, or -1. The point
// goes through screen coordinates because the dropped list is not inside the combo box.
int TComboBoxWindow::ListItemAt(TPoint At) const {
  if (!FList) return -1;
  ClientToScreen(Handle(), At);
  ScreenToClient(FList, At);
  TRect Client;
  GetClientRect(FList, Client);
  if (!PtInRect(Client, At)) return -1;
  const auto Hit = static_cast<std::uintptr_t>(ListMessage(LB_ITEMFROMPOINT, 0, PointToLParam(At)));
  // A nonzero high word means that the point is not on an item; the low word is then just the
  // nearest one.
  return HIWORD(Hit) ? -1 : LOWORD(Hit);
}

void TComboBoxWindow::MouseDown(TPoint At) {
  // A press outside the list while it is down gives the selection back.
  if (FDropped) {
    if (ListItemAt(At) < 0) CloseUp(false);
    return;
  }
  if (IsSimple()) return;
  if (GetFocus() != Handle() && (!FEdit || GetFocus() != FEdit)) SetFocus(Handle());
  // Remembers that this press opened the list, so that its own release over the field leaves the
  // list open.
  FButtonDown = true;
  DropDown();
}

void TComboBoxWindow::MouseMove(TPoint At) {
  if (!FDropped) return;
  const int Item = ListItemAt(At);
  // The mark follows the mouse without a notice or a change to the edit; CloseUp does both if the
  // choice is accepted.
  if (Item >= 0 && Item != Selection()) ListMessage(LB_SETCURSEL, static_cast<WPARAM>(Item));
}

void TComboBoxWindow::MouseUp(TPoint At) {
  const bool FromButton = FButtonDown;
  FButtonDown = false;
  if (!FDropped) return;
  if (ListItemAt(At) >= 0) {
    // The release may come at a point no move reported, so the item there is selected before it is
    // accepted.
    MouseMove(At);
    CloseUp(true);
  } else if (!FromButton) {
    TRect Client;
    GetClientRect(Handle(), Client);
    if (!PtInRect(Client, At)) CloseUp(false);
  }
  Redraw();
}

LRESULT TComboBoxWindow::KeyDown(WPARAM Key) {
  const bool Alt = GetKeyState(VK_MENU) < 0;
  const int Count = static_cast<int>(ListMessage(LB_GETCOUNT));
  switch (Key) {
  case VK_F4:
    if (IsSimple()) return 0;
    FDropped ? CloseUp(true) : DropDown();
    return 0;
  case VK_DOWN:
  case VK_UP:
    if (Alt) {
      FDropped ? CloseUp(true) : DropDown();
      return 0;
    }
    // With nothing selected, either arrow picks the first item.
    SelectByUser(Selection() < 0 ? 0 : Selection() + (Key == VK_DOWN ? 1 : -1));
    return 0;
  // A page is one item less than the list shows, so one item stays in view: from item 10, page up
  // goes to 3 and page down to 17.
  case VK_PRIOR: SelectByUser(Selection() - DroppedItems + 1); return 0;
  case VK_NEXT: SelectByUser(Selection() + DroppedItems - 1); return 0;
  case VK_HOME: SelectByUser(0); return 0;
  // An empty list gives -1 here, but SelectByUser returns before using it.
  case VK_END: SelectByUser(Count - 1); return 0;
  case VK_RETURN: CloseUp(true); return 0;
  case VK_ESCAPE: CloseUp(false); return 0;
  default: return 0;
  }
}

void TComboBoxWindow::Paint() {
  PAINTSTRUCT Ps;
  HDC DC = BeginPaint(Handle(), Ps);
  if (DC) {
    TRect Client;
    GetClientRect(Handle(), Client);
    if (IsSimple()) {
      // The edit draws itself inside the edge; the list is a window of its own.
      TRect Edge = Bounds(0, 0, Client.Width(), LineHeight() + 8);
      DrawEdge(DC, Edge, EDGE_SUNKEN, BF_RECT);
      EndPaint(Handle(), Ps);
      return;
    }
    DrawEdge(DC, Client, EDGE_SUNKEN, BF_RECT);
    const TRect Button = ButtonRect();
    TRect Field = Inside();
    Field.Right = Button.Left;
    TColor Back = clWindow, Fore = clWindowText;
    ControlColors(DC, WM_CTLCOLORLISTBOX, Back, Fore);
    // The field shows the highlight only when it has the focus, the list is closed and there is no
    // edit; otherwise the list or the edit shows the mark.
    const bool Marked = FFocused && !FDropped && !FEdit;
    TRect Text = Field;
    InflateRect(Text, -1, -1);
    FillRect(DC, Field, Back);
    if (Marked) FillRect(DC, Text, clHighlight);
    DC->SelectFont(Font());
    SetBkMode(DC, TRANSPARENT);
    SetTextColor(DC, !IsWindowEnabled(Handle()) ? clGrayText : (Marked ? clHighlightText : Fore));
    // From here on Inside is this rectangle, not the method called above.
    TRect Inside = Text;
    Inside.Left += 2;
    if (!FEdit) DrawText(DC, SelectedText(), Inside, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if (Marked && !FEdit) DrawFocusRect(DC, Text);
    unsigned State = DFCS_SCROLLCOMBOBOX;
    if (FDropped && FButtonDown) State |= DFCS_PUSHED;
    if (!IsWindowEnabled(Handle())) State |= DFCS_INACTIVE;
    DrawFrameControl(DC, Button, DFC_SCROLL, State);
  }
  EndPaint(Handle(), Ps);
}

} // namespace platform
