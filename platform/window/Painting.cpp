/*
 * Keeps for each window the client region still to be painted, plus flags for a due erase and a
 * due frame, and turns them into paint messages. The invalidate and validate calls all go through
 * RedrawWindow, which adds to or takes from that region and can carry the change down to child
 * windows. PaintTreeNow then sends the messages at once, or NextWindowToPaint finds a window that
 * is due. BeginPaint takes the region over, empties it and opens a context clipped to it, which
 * EndPaint must give back.
 */
#include "platform/window/Painting.h"

#include "platform/graphics/GdiConsts.h"

#include "platform/window/Dispatch.h"
#include "platform/window/Messages.h"
#include "platform/window/Styles.h"
#include "platform/window/WindowHost.h"
#include "platform/window/detail/Geometry.h"
#include "platform/window/detail/Internals.h"
#include "platform/window/detail/SystemInstance.h"

#include <algorithm>

namespace platform {
namespace detail {
namespace {

// How far a change goes down the tree. ByStyle lets an invalidation into the children unless the
// parent has WS_CLIPCHILDREN; RemoveInvalid goes down for All alone and treats ByStyle like None.
enum class TChildren { ByStyle, All, None };

bool HasFrame(const TWindowRecord& W) { return ClientRectInWindow(W) != Bounds(0, 0, W.Rect.Width(), W.Rect.Height()); }

TRect WholeClient(const TWindowRecord& W) {
  TSize S = ClientSize(W);
  return {0, 0, S.cx, S.cy};
}

// Area: client coordinates of W. Children covered get the part over them,
// their frame included.
void AddInvalid(TWindowRecord& W, const TRegion& Area, bool Erase, TChildren Children) {
  TRegion Own = Area;
  Own.Intersect(WholeClient(W));
  if (!Own.IsEmpty()) {
    W.Update.Union(Own);
    if (Erase) W.ErasePending = true;
    // Counts requests, not area, so PaintClientNow notices a new one even if it adds nothing to
    // the region.
    ++W.InvalidateCount;
  }
  if (Children == TChildren::None || (Children == TChildren::ByStyle && (W.Style & WS_CLIPCHILDREN))) return;
  for (const TWindowPtr& C : W.Children) {
    if (!C->Visible()) continue;
    TRegion Part = Own;
    Part.Intersect(C->Rect);
    if (Part.IsEmpty()) continue;
    // Two shifts, first to the child's window, then to its client area. With the child at Left 10
    // and its client area 2 further in, parent X 15 becomes 5 and then 3. The frame test needs the
    // first form, the recursion the second.
    Part.Offset(-C->Rect.Left, -C->Rect.Top);
    const TRect ChildClient = ClientRectInWindow(*C);
    TRegion OnFrame = Part;
    OnFrame.Subtract(ChildClient);
    if (!OnFrame.IsEmpty()) C->FramePending = true;
    Part.Offset(-ChildClient.Left, -ChildClient.Top);
    AddInvalid(*C, Part, Erase, Children);
  }
}

void RemoveInvalid(TWindowRecord& W, const TRegion& Area, TChildren Children) {
  for (const TRect& R : Area.Rects()) W.Update.Subtract(R);
  if (W.Update.IsEmpty()) W.ErasePending = false;
  if (Children != TChildren::All) return;
  for (const TWindowPtr& C : W.Children) {
    TRegion Part = Area;
    Part.Intersect(C->Rect);
    const TRect ChildClient = ClientRectInWindow(*C);
    Part.Offset(-C->Rect.Left - ChildClient.Left, -C->Rect.Top - ChildClient.Top);
    RemoveInvalid(*C, Part, Children);
  }
}

// Walks the children from last to first and tries a window before its own children. A hidden or
// dead window hides its whole subtree, but one that merely fails the filter is still searched
// below.
TWindowRecord* SearchPaint(TWindowRecord& Parent, HWND Filter) {
  for (auto It = Parent.Children.rbegin(); It != Parent.Children.rend(); ++It) {
    TWindowRecord& C = **It;
    if (!C.Visible() || !C.Alive) continue;
    if ((C.FramePending || !C.Update.IsEmpty()) && PassesFilter(C.Handle(), WM_PAINT, Filter, 0, 0)) return &C;
    if (TWindowRecord* Found = SearchPaint(C, Filter)) return Found;
  }
  return nullptr;
}

// WM_PAINT sent now; what the handler leaves unpainted without asking for
// more counts as painted, so that no window is asked forever.
void PaintClientNow(const TWindowPtr& W) {
  if (W->Update.IsEmpty()) return;
  const std::uint64_t Before = W->InvalidateCount;
  SendMessage(W->Handle(), WM_PAINT, 0, 0);
  // The handler may have destroyed the window or invalidated it again; in the second case the new
  // request must stay for a later round.
  if (W->Alive && W->InvalidateCount == Before) {
    W->Update.Clear();
    W->ErasePending = false;
  }
}

void PaintTreeNow(const TWindowPtr& W) {
  if (!W->Alive || !IsShowing(*W)) return;
  PaintFrameIfDue(*W);
  if (W->Alive) PaintClientNow(W);
  // A copy, because a paint handler may add or remove children, which would upset a walk over the
  // live list.
  std::vector<TWindowPtr> Children = W->Children;
  for (auto It = Children.rbegin(); It != Children.rend(); ++It) PaintTreeNow(*It);
}

TRegion AreaOf(const TWindowRecord& W, const TRect* Rect, const TRegion* Region) {
  if (Rect) return TRegion(*Rect);
  if (Region) return *Region;
  return TRegion(WholeClient(W));
}

HDC OpenDC(TWindowRecord& W, bool Client, const TRegion* Limit) {
  TSurfaceStore& Store = Sys().Surfaces;
  TWindowRecord* Root = TWindowTable::Root(W);
  // Without a root there is no surface to draw on, so the caller gets a context on the scratch
  // surface with an empty clip region.
  if (!Root) return Store.Open(W.Handle(), Store.Scratch(), TRegion(), {0, 0});
  TRegion Clip = VisibleRegion(W, Client, (W.Style & WS_CLIPCHILDREN) != 0);
  const TPoint Origin = Client ? ClientOriginInRoot(W) : WindowOriginInRoot(W);
  if (Limit) {
    // Limit is in the window's coordinates, while Clip is in the root's, so it is shifted by
    // Origin before the two are cut.
    TRegion L = *Limit;
    L.Offset(Origin.X, Origin.Y);
    Clip.Intersect(L);
  }
  if (GetWindowHost()) Store.AddDamage(Root->Id, Clip);
  return Store.Open(W.Handle(), Store.SurfaceOf(*Root), Clip, Origin);
}

} // namespace

void InvalidateWhole(TWindowRecord& W) {
  if (HasFrame(W)) W.FramePending = true;
  AddInvalid(W, TRegion(WholeClient(W)), true, TChildren::All);
}

void InvalidateFrame(TWindowRecord& W) {
  if (HasFrame(W)) W.FramePending = true;
}

void ExposeArea(TWindowRecord& Parent, const TRect& Area) {
  if (Parent.IsDesktop()) return;
  AddInvalid(Parent, TRegion(Area), true, TChildren::All);
}

TWindowRecord* NextWindowToPaint(HWND Filter) { return SearchPaint(Sys().Windows.Desktop(), Filter); }

void PaintFrameIfDue(TWindowRecord& W) {
  if (!W.FramePending) return;
  // Cleared before the send, so a frame request made inside the handler is kept and not wiped
  // afterwards.
  W.FramePending = false;
  SendMessage(W.Handle(), WM_NCPAINT, 1, 0);
}

} // namespace detail

bool InvalidateRect(HWND Wnd, const TRect* Rect, bool Erase) {
  return RedrawWindow(Wnd, Rect, nullptr, RDW_INVALIDATE | (Erase ? RDW_ERASE : 0));
}

bool InvalidateRgn(HWND Wnd, const TRegion* Region, bool Erase) {
  return RedrawWindow(Wnd, nullptr, Region, RDW_INVALIDATE | (Erase ? RDW_ERASE : 0));
}

bool ValidateRect(HWND Wnd, const TRect* Rect) {
  return RedrawWindow(Wnd, Rect, nullptr, RDW_VALIDATE | RDW_NOCHILDREN);
}

bool ValidateRgn(HWND Wnd, const TRegion* Region) {
  return RedrawWindow(Wnd, nullptr, Region, RDW_VALIDATE | RDW_NOCHILDREN);
}

bool GetUpdateRect(HWND Wnd, TRect* Rect, bool /*Erase*/) {
  detail::TWindowRecord* W = detail::Wnd(Wnd);
  if (!W) return false;
  if (Rect) *Rect = W->Update.Bounds();
  return !W->Update.IsEmpty();
}

int GetUpdateRgn(HWND Wnd, TRegion& Region, bool /*Erase*/) {
  detail::TWindowRecord* W = detail::Wnd(Wnd);
  if (!W) return RGN_ERROR;
  Region = W->Update;
  if (Region.IsEmpty()) return NULLREGION;
  return Region.Rects().size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

bool UpdateWindow(HWND Wnd) {
  detail::TWindowPtr W = detail::WndPtr(Wnd);
  if (!W) return false;
  if (W->IsDesktop()) {
    for (const detail::TWindowPtr& T : detail::Sys().Windows.TopLevels()) detail::PaintTreeNow(T);
  } else {
    detail::PaintTreeNow(W);
  }
  return true;
}

bool RedrawWindow(HWND Wnd, const TRect* Rect, const TRegion* Region, UINT Flags) {
  using detail::TChildren;
  if (!Wnd) {
    for (const detail::TWindowPtr& T : detail::Sys().Windows.TopLevels())
      if (T->Alive) RedrawWindow(T->Handle(), Rect, Region, Flags);
    return true;
  }
  detail::TWindowRecord* W = detail::Wnd(Wnd);
  if (!W) return false;
  // RDW_ALLCHILDREN wins if RDW_NOCHILDREN is set as well.
  const TChildren Children = (Flags & RDW_ALLCHILDREN)  ? TChildren::All
                             : (Flags & RDW_NOCHILDREN) ? TChildren::None
                                                        : TChildren::ByStyle;
  const TRegion Area = detail::AreaOf(*W, Rect, Region);
  if (Flags & RDW_INVALIDATE) detail::AddInvalid(*W, Area, (Flags & RDW_ERASE) != 0, Children);
  if (Flags & RDW_FRAME) detail::InvalidateFrame(*W);
  if (Flags & RDW_VALIDATE) detail::RemoveInvalid(*W, Area, Children);
  // Comes last, so painting sees the region after both the additions and the removals above.
  // RDW_ERASENOW alone also runs the full update.
  if (Flags & (RDW_UPDATENOW | RDW_ERASENOW)) UpdateWindow(Wnd);
  return true;
}

HDC BeginPaint(HWND Wnd, PAINTSTRUCT& Paint) {
  detail::TWindowPtr W = detail::WndPtr(Wnd);
  Paint = {};
  if (!W) return nullptr;
  TRegion Update = W->Update;
  Update.Intersect(detail::WholeClient(*W));
  const bool Erase = W->ErasePending;
  // Emptied after the copy but before WM_ERASEBKGND goes out, so whatever is invalidated during
  // erasing or painting counts for the next round.
  W->Update.Clear();
  W->ErasePending = false;
  Paint.hdc = detail::OpenDC(*W, true, &Update);
  Paint.rcPaint = Update.Bounds();
  // Without a pending erase no message is sent, and fErase stays false from the reset above.
  if (Erase) Paint.fErase = SendMessage(Wnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(Paint.hdc), 0) == 0;
  return Paint.hdc;
}

bool EndPaint(HWND Wnd, const PAINTSTRUCT& Paint) { return ReleaseDC(Wnd, Paint.hdc) != 0; }

HDC GetDC(HWND Wnd) {
  detail::TWindowRecord* W = Wnd ? detail::Wnd(Wnd) : &detail::Sys().Windows.Desktop();
  if (!W) return nullptr;
  return detail::OpenDC(*W, true, nullptr);
}

HDC GetWindowDC(HWND Wnd) {
  detail::TWindowRecord* W = Wnd ? detail::Wnd(Wnd) : &detail::Sys().Windows.Desktop();
  if (!W) return nullptr;
  return detail::OpenDC(*W, false, nullptr);
}

int ReleaseDC(HWND Wnd, HDC DC) {
  // A context may outlive its window: it is released all the same.
  (void)Wnd;
  if (!DC) return 0;
  return detail::Sys().Surfaces.Close(nullptr, DC) ? 1 : 0;
}

// The surface store gets the address of FCalls, so the destructor must sign off before the list
// goes away.
TDrawingRecorder::TDrawingRecorder(HWND Wnd) { FId = detail::Sys().Surfaces.AddRecorder(Wnd, &FCalls); }

TDrawingRecorder::~TDrawingRecorder() { detail::Sys().Surfaces.RemoveRecorder(FId); }

std::vector<TDrawCall> TDrawingRecorder::CallsOf(TDrawOp Op) const {
  std::vector<TDrawCall> Result;
  for (const TDrawCall& C : FCalls)
    if (C.Op == Op) Result.push_back(C);
  return Result;
}

} // namespace platform
