/*
 * Turns a press, its moves and its release into a move, a resize or a rubber band on the designed
 * form. A Start method cancels what was running, notes the starting point and bounds and captures
 * the mouse; Move then recomputes everything from those starting values, and Release or Cancel
 * ends it. The components follow live during the drag, but only Release reports a change to the
 * surface, so a whole drag is one step. FMode tells which drag runs, and mmNone makes Move,
 * Release and Cancel do nothing.
 */
#include "apps/designer/design/DesignMouse.h"

#include "apps/designer/design/DesignSurface.h"
#include "apps/designer/design/GrabHandles.h"
#include "apps/designer/design/NonVisualBoxes.h"
#include "platform/graphics/Gdi.h"
#include "platform/window/Capture.h"

#include <algorithm>
#include <cstdlib>

namespace designer {

using namespace platform;

namespace {

// Nearest grid line, halves going up: 11 gives 8 and 12 gives 16. Division in C++ cuts toward
// zero, so negatives are rounded down by hand: -3 has Down -8, lies 5 above it and gives 0, while
// -5 gives -8.
int RoundToGrid(int V) {
  const int G = TDesignSurface::GridSize;
  const int Down = V >= 0 ? V / G * G : -((-V + G - 1) / G * G);
  return V - Down >= G / 2 ? Down + G : Down;
}

TRect BoundsOf(TComponent& C) {
  if (auto* Control = dynamic_cast<TControl*>(&C)) return Control->BoundsRect();
  return Bounds(C.DesignLeft(), C.DesignTop(), TNonVisualBoxes::Size, TNonVisualBoxes::Size);
}

// A component that is no control has only a position; the size in R is dropped.
void SetBoundsOf(TComponent& C, const TRect& R) {
  if (auto* Control = dynamic_cast<TControl*>(&C))
    Control->SetBoundsRect(R);
  else
    C.SetDesignPosition(R.Left, R.Top);
}

TRect Moved(TRect R, int DX, int DY) {
  OffsetRect(R, DX, DY);
  return R;
}

TRect Normal(TPoint A, TPoint B) {
  return Rect(std::min(A.X, B.X), std::min(A.Y, B.Y), std::max(A.X, B.X), std::max(A.Y, B.Y));
}

} // namespace

// The band's marks point to this object as their client, so they must not outlive it.
TDesignMouse::~TDesignMouse() { HideBand(); }

void TDesignMouse::Capture() {
  TForm& Form = FSurface.Form();
  if (Form.HandleAllocated()) SetCapture(Form.Handle());
}

void TDesignMouse::StartMove(TComponent& Pressed, TPoint Screen, bool Shift) {
  Cancel();
  FAdd = Shift;
  FItems.clear();
  FItems.push_back({&Pressed, BoundsOf(Pressed)});
  for (TComponent* C : FSurface.TopSelection())
    if (C != &Pressed) FItems.push_back({C, BoundsOf(*C)});
  FMode = mmMove;
  FStart = Screen;
  FMoved = false;
  Capture();
}

void TDesignMouse::StartSize(TControl& Control, int Handle, TPoint Screen) {
  Cancel();
  FItems = {{&Control, Control.BoundsRect()}};
  FHandle = Handle;
  FMode = mmSize;
  FStart = Screen;
  FMoved = false;
  Capture();
}

void TDesignMouse::StartBand(TWinControl& Container, TPoint Screen, bool Add) {
  Cancel();
  FContainer = &Container;
  FAdd = Add;
  FMode = mmBand;
  FStart = Screen;
  FMoved = false;
  const TPoint P = FSurface.Form().ScreenToClient(Screen);
  FBand = Rect(P.X, P.Y, P.X, P.Y);
  Capture();
}

void TDesignMouse::Move(TPoint Screen, bool Free) {
  if (FMode == mmNone) return;
  const int DX = Screen.X - FStart.X;
  const int DY = Screen.Y - FStart.Y;
  // Until the pointer leaves the starting point the press counts as a click. Once it has moved,
  // coming back to that point is followed too, which puts things back.
  if (!FMoved && DX == 0 && DY == 0) return;
  FMoved = true;
  switch (FMode) {
  case mmMove: {
    // Only the pressed component snaps; the others shift by the same amount. With its left at 20
    // and DX 5, 25 rounds to 24, so all shift by 4 and one at 33 lands on 37, off the grid.
    const TRect& First = FItems.front().Bounds;
    const int X = Free ? First.Left + DX : RoundToGrid(First.Left + DX);
    const int Y = Free ? First.Top + DY : RoundToGrid(First.Top + DY);
    PlaceItems(X - First.Left, Y - First.Top);
    break;
  }
  case mmSize: SizeItem(DX, DY, Free); break;
  case mmBand:
    FBand = Normal(FSurface.Form().ScreenToClient(FStart), FSurface.Form().ScreenToClient(Screen));
    ShowBand();
    break;
  default: break;
  }
}

void TDesignMouse::PlaceItems(int DX, int DY) {
  for (const TItem& I : FItems) SetBoundsOf(*I.Component, Moved(I.Bounds, DX, DY));
  FSurface.MarksMoved();
}

// Moves the sides the handle stands for and leaves the opposite ones fixed, at least a pixel away.
// With left 16, right 40 and DX 30, the left edge would snap to 48 but stops at 39.
void TDesignMouse::SizeItem(int DX, int DY, bool Free) {
  TRect R = FItems.front().Bounds;
  const auto Edge = [Free](int V) { return Free ? V : RoundToGrid(V); };
  const int H = FHandle;
  if (H == ghTopLeft || H == ghLeft || H == ghBottomLeft) R.Left = std::min(Edge(R.Left + DX), R.Right - 1);
  if (H == ghTopRight || H == ghRight || H == ghBottomRight) R.Right = std::max(Edge(R.Right + DX), R.Left + 1);
  if (H == ghTopLeft || H == ghTop || H == ghTopRight) R.Top = std::min(Edge(R.Top + DY), R.Bottom - 1);
  if (H == ghBottomLeft || H == ghBottom || H == ghBottomRight) R.Bottom = std::max(Edge(R.Bottom + DY), R.Top + 1);
  SetBoundsOf(*FItems.front().Component, R);
  FSurface.MarksMoved();
}

void TDesignMouse::Release(TPoint Screen, bool Free) {
  if (FMode == mmNone) return;
  Move(Screen, Free);
  const TMode Mode = FMode;
  const bool Moved = FMoved;
  // The drag is over before the surface is told, so a Cancel reached from its listeners finds
  // mmNone and does not undo the result.
  Finish();
  if (Mode == mmBand) {
    if (Moved)
      SelectInBand();
    else
      FSurface.Select(FSurface.DesignedComponent(FContainer));
    HideBand();
  } else if (Moved) {
    FSurface.Changed();
  } else if (Mode == mmMove && !FItems.empty()) {
    // A press on one of several selected that did not move picks it alone.
    if (FSurface.Selection().size() > 1 && !FAdd) FSurface.Select(FItems.front().Component);
  }
  FItems.clear();
}

void TDesignMouse::Cancel() {
  if (FMode == mmNone) return;
  if (FMoved && (FMode == mmMove || FMode == mmSize)) {
    // Needs the components alive: whoever is about to destroy them has to cancel first, as
    // DeleteSelection and Restore do.
    for (const TItem& I : FItems) SetBoundsOf(*I.Component, I.Bounds);
    FSurface.MarksMoved();
  }
  Finish();
  HideBand();
  FItems.clear();
}

void TDesignMouse::Finish() {
  FMode = mmNone;
  const TForm& Form = FSurface.Form();
  if (Form.HandleAllocated() && GetCapture() == Form.WindowHandle()) ReleaseCapture();
}

void TDesignMouse::SelectInBand() {
  TForm& Form = FSurface.Form();
  // Selection() gives the form when nothing is selected, so the form is taken out again below.
  std::vector<TComponent*> Picked = FAdd ? FSurface.Selection() : std::vector<TComponent*>{};
  if (FAdd) Picked.erase(std::remove(Picked.begin(), Picked.end(), &Form), Picked.end());
  for (int I = 0; I < FContainer->ControlCount(); ++I) {
    TControl* C = FContainer->Controls(I);
    if (C->Owner() != &Form || !C->GetVisible()) continue;
    TRect Common;
    if (IntersectRect(Common, FSurface.FormRect(*C), FBand) &&
        std::find(Picked.begin(), Picked.end(), C) == Picked.end())
      Picked.push_back(C);
  }
  // Boxes stand on the form whatever is selected, so only a band started on the form's ground
  // picks them.
  if (FContainer == &Form)
    for (int I = 0; I < Form.ComponentCount(); ++I) {
      TComponent* C = Form.Components(I);
      TRect Common;
      if (TNonVisualBoxes::IsBoxed(*C) && IntersectRect(Common, BoundsOf(*C), FBand) &&
          std::find(Picked.begin(), Picked.end(), C) == Picked.end())
        Picked.push_back(C);
    }
  FSurface.SetSelection(Picked);
}

void TDesignMouse::ShowBand() {
  HideBand();
  TForm& Form = FSurface.Form();
  if (!Form.HandleAllocated()) return;
  const TRect& B = FBand;
  // Four strips a pixel thick. The + 1 takes in the last row and column, so a band without width
  // or height still shows as a line.
  const TRect Edges[] = {Rect(B.Left, B.Top, B.Right + 1, B.Top + 1), Rect(B.Left, B.Bottom, B.Right + 1, B.Bottom + 1),
                         Rect(B.Left, B.Top, B.Left + 1, B.Bottom + 1),
                         Rect(B.Right, B.Top, B.Right + 1, B.Bottom + 1)};
  for (std::size_t I = 0; I < FEdges.size(); ++I)
    FEdges[I] = CreateMark(Form.Handle(), Edges[I], *this, static_cast<int>(I), true);
}

void TDesignMouse::HideBand() {
  for (HWND& W : FEdges) DestroyMark(W);
}

void TDesignMouse::PaintMark(int, HDC DC, const TRect& Client) { FillRect(DC, Client, clBlack); }

} // namespace designer
