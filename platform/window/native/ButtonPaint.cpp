// Drawing the button kinds. Painting reads the state and never changes it.
#include "platform/window/native/ButtonWindow.h"

#include "platform/graphics/Gdi.h"
#include "platform/window/Dispatch.h"
#include "platform/window/Messages.h"
#include "platform/window/Painting.h"
#include "platform/window/Window.h"
#include "platform/window/WindowData.h"
#include "platform/window/WindowPos.h"
#include "platform/window/native/ButtonConsts.h"
#include "platform/window/native/OwnerDraw.h"

#include <algorithm>

namespace platform {
namespace {

// In pixels: the side of the check or radio box, and the space between it and its label.
constexpr int CheckSize = 13;
constexpr int CheckGap = 4;

// Default applies when neither bit is set: push buttons pass DT_CENTER, check boxes DT_LEFT.
unsigned HorizontalFlags(DWORD Style, unsigned Default) {
  switch (Style & BS_CENTER) {
  case BS_LEFT: return DT_LEFT;
  case BS_RIGHT: return DT_RIGHT;
  case BS_CENTER: return DT_CENTER;
  default: return Default;
  }
}

// Neither bit and both bits give the same result, centred.
unsigned VerticalFlags(DWORD Style) {
  switch (Style & BS_VCENTER) {
  case BS_TOP: return DT_TOP;
  case BS_BOTTOM: return DT_BOTTOM;
  default: return DT_VCENTER;
  }
}

// Where a block of the given size goes inside R by the DT_* alignment.
TRect Place(const TRect& R, TSize Size, unsigned Flags) {
  // DT_LEFT and DT_TOP are zero and cannot be tested, so they are the starting values. A block 13
  // high centred in a height of 25 starts 6 down.
  int X = R.Left, Y = R.Top;
  if (Flags & DT_CENTER)
    X = R.Left + (R.Width() - Size.cx) / 2;
  else if (Flags & DT_RIGHT)
    X = R.Right - Size.cx;
  if (Flags & DT_VCENTER)
    Y = R.Top + (R.Height() - Size.cy) / 2;
  else if (Flags & DT_BOTTOM)
    Y = R.Bottom - Size.cy;
  return Bounds(X, Y, Size.cx, Size.cy);
}

} // namespace

void TButtonWindow::Paint() {
  PAINTSTRUCT Ps;
  HDC DC = BeginPaint(Handle(), Ps);
  if (DC) {
    TRect R;
    GetClientRect(Handle(), R);
    DC->SelectFont(Font());
    TColor Back = clBtnFace;
    // Set afresh for each paint, because DrawContent and DrawGroupBox take their text colour from
    // this field.
    FFore = clBtnText;
    ControlColors(DC, WM_CTLCOLORBTN, Back, FFore);
    SetBkMode(DC, TRANSPARENT);
    // A check or radio kind with BS_PUSHLIKE goes on to DrawPush, as does any kind without a
    // branch of its own.
    const DWORD K = Kind();
    if (K == BS_OWNERDRAW)
      DrawOwner(DC, R);
    else if (K == BS_GROUPBOX)
      DrawGroupBox(DC, R);
    else if (IsCheckKind() && !(Style() & BS_PUSHLIKE))
      DrawCheck(DC, R);
    else
      DrawPush(DC, R);
  }
  // Pairs with BeginPaint even when that gave no context.
  EndPaint(Handle(), Ps);
}

// Returns the area the image or text takes, which DrawCheck needs for its focus mark.
TRect TButtonWindow::DrawContent(HDC DC, const TRect& R, unsigned DefaultAlign) {
  const DWORD S = Style();
  const unsigned Align = HorizontalFlags(S, DefaultAlign) | VerticalFlags(S);
  // Without an image set, a bitmap or icon button falls back to its text.
  if ((S & (BS_BITMAP | BS_ICON)) && FImage) {
    BITMAP Info;
    GetObject(FImage, Info);
    const TRect Where = Place(R, {Info.bmWidth, Info.bmHeight}, Align);
    DC->DrawBitmap(Where.Left, Where.Top, FImage, Rect(0, 0, Info.bmWidth, Info.bmHeight), clNone);
    return Where;
  }
  const std::string Text = GetWindowText(Handle());
  const unsigned Lines = (S & BS_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE;
  TRect Extent = R;
  // Only measures. The vertical flags are left out because Place does that alignment afterwards.
  DrawText(DC, Text, Extent, (Lines | DT_CALCRECT | (Align & ~(DT_VCENTER | DT_BOTTOM))));
  // Cutting the size to R makes a text that is too large start at R's edge: 80 wide in 60 counts
  // as 60, so centring moves it by 0.
  const TRect Where = Place(R, {std::min(Extent.Width(), R.Width()), std::min(Extent.Height(), R.Height())}, Align);
  TRect Out = Where;
  // The drawing gets the full width so that the horizontal flag can align each line of a multiline
  // text; only the vertical place comes from Where.
  Out.Left = R.Left;
  Out.Right = R.Right;
  SetTextColor(DC, IsWindowEnabled(Handle()) ? FFore : clGrayText);
  DrawText(DC, Text, Out, Lines | (Align & (DT_LEFT | DT_CENTER | DT_RIGHT)));
  return Where;
}

// R is a copy, as the default button's outline takes a pixel from each side of it.
void TButtonWindow::DrawPush(HDC DC, TRect R) {
  if (Kind() == BS_DEFPUSHBUTTON) {
    // The default button wears a dark outline around its face.
    FrameRect(DC, R, clWindowFrame);
    InflateRect(R, -1, -1);
  }
  unsigned State = DFCS_BUTTONPUSH;
  // A push-like check or radio button stays down while checked; the indeterminate state does not
  // hold it down.
  if (LooksPushed() || (IsCheckKind() && FCheck == BST_CHECKED)) State |= DFCS_PUSHED;
  if (!IsWindowEnabled(Handle())) State |= DFCS_INACTIVE;
  DrawFrameControl(DC, R, DFC_BUTTON, State);
  TRect Inside = R;
  InflateRect(Inside, -4, -4);
  // The content moves with the pushed face, while the focus mark below stays put.
  if (State & DFCS_PUSHED) OffsetRect(Inside, 1, 1);
  DrawContent(DC, Inside, DT_CENTER);
  if (FFocused) {
    TRect Mark = R;
    InflateRect(Mark, -3, -3);
    DrawFocusRect(DC, Mark);
  }
}

void TButtonWindow::DrawCheck(HDC DC, const TRect& R) {
  const DWORD S = Style();
  const bool Right = S & BS_LEFTTEXT;
  // BS_LEFTTEXT puts the text on the left and so the box on the right. The box follows the same
  // vertical flags as the label, which keeps them level.
  TRect Box = Place(R, {CheckSize, CheckSize}, VerticalFlags(S) | (Right ? DT_RIGHT : DT_LEFT));
  unsigned State = IsRadioKind() ? DFCS_BUTTONRADIO : DFCS_BUTTONCHECK;
  // The indeterminate look replaces the shape chosen above, while the checked one adds to it.
  if (FCheck == BST_INDETERMINATE)
    State = DFCS_BUTTON3STATE | DFCS_CHECKED;
  else if (FCheck == BST_CHECKED)
    State |= DFCS_CHECKED;
  if (LooksPushed()) State |= DFCS_PUSHED;
  if (!IsWindowEnabled(Handle())) State |= DFCS_INACTIVE;
  DrawFrameControl(DC, Box, DFC_BUTTON, State);
  // In a width of 100 the box takes 0 to 13 and the label starts at 17; with BS_LEFTTEXT the box
  // takes 87 to 100 and the label ends at 83.
  TRect Text = R;
  if (Right)
    Text.Right = Box.Left - CheckGap;
  else
    Text.Left = Box.Right + CheckGap;
  TRect Took = DrawContent(DC, Text, DT_LEFT);
  // An empty label gets no focus mark. Otherwise the mark stands one pixel outside the text, cut
  // off at the client area.
  if (FFocused && !IsRectEmpty(Took)) {
    InflateRect(Took, 1, 1);
    IntersectRect(Took, Took, R);
    DrawFocusRect(DC, Took);
  }
}

void TButtonWindow::DrawGroupBox(HDC DC, const TRect& R) {
  const std::string Text = GetWindowText(Handle());
  TSize Size;
  // With no caption the height of "W" is used, so the top edge stays half a text line down.
  GetTextExtentPoint(DC, Text.empty() ? "W" : Text, Size);
  // The caption interrupts the top edge; the inside is left to what lies
  // below (a group box draws no background of its own).
  const TRect Caption = Bounds(R.Left + 8, R.Top, Text.empty() ? 0 : Size.cx + 4, Size.cy);
  // The caption's area is excluded only while the edge is drawn; without the restore, the caption
  // itself would be clipped away.
  const int Saved = SaveDC(DC);
  if (!Text.empty()) ExcludeClipRect(DC, Caption.Left, Caption.Top, Caption.Right, Caption.Bottom);
  TRect Frame = R;
  // The edge runs through the middle of the caption: 8 down for a text 16 high.
  Frame.Top += Size.cy / 2;
  DrawEdge(DC, Frame, EDGE_ETCHED, BF_RECT);
  RestoreDC(DC, Saved);
  if (Text.empty()) return;
  SetTextColor(DC, IsWindowEnabled(Handle()) ? FFore : clGrayText);
  // Half of the 4 extra pixels in Caption, leaving a gap of 2 on either side of the text.
  TextOut(DC, Caption.Left + 2, Caption.Top, Text);
}

void TButtonWindow::DrawOwner(HDC DC, const TRect& R) {
  HWND Parent = NotifyWindow();
  // With no window to ask, nothing is drawn.
  if (!Parent) return;
  DRAWITEMSTRUCT D;
  D.CtlType = ODT_BUTTON;
  D.CtlID = ControlId();
  D.itemAction = ODA_DRAWENTIRE;
  D.itemState = (LooksPushed() ? ODS_SELECTED : 0) | (FFocused ? ODS_FOCUS : 0) |
                (IsWindowEnabled(Handle()) ? 0 : ODS_DISABLED) | (FCheck == BST_CHECKED ? ODS_CHECKED : 0);
  D.hwndItem = Handle();
  D.hDC = DC;
  D.rcItem = R;
  // SendMessage returns only once the parent has handled the message, so D can live on the stack.
  // The parent must not keep the pointer or the context.
  SendMessage(Parent, WM_DRAWITEM, D.CtlID, reinterpret_cast<LPARAM>(&D));
}

} // namespace platform
