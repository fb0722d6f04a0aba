// The host's read-only view of the window system (WindowHost.h): copies of
// what the stores hold, so a host never reaches into detail/.
#include "platform/window/WindowHost.h"

#include "platform/window/Caret.h"
#include "platform/window/Screen.h"
#include "platform/window/detail/Geometry.h"
#include "platform/window/detail/SystemInstance.h"

namespace platform {
namespace {

using detail::Sys;
using detail::TWindowRecord;

THostWindow Describe(TWindowRecord& W) {
  THostWindow View;
  View.Wnd = W.Handle();
  View.Style = W.Style;
  View.ExStyle = W.ExStyle;
  View.Rect = W.Rect;
  View.Text = W.Text;
  TWindowRecord* Owner = detail::Wnd(W.Owner);
  TWindowRecord* OwnerRoot = Owner ? detail::TWindowTable::Root(*Owner) : nullptr;
  View.OwnerRoot = OwnerRoot ? OwnerRoot->Handle() : nullptr;
  View.PlacedBySystem = W.PlacedBySystem;
  View.SurfaceSize = detail::TSurfaceStore::SurfaceSize(W, GetScreenSize());
  return View;
}

} // namespace

std::vector<THostWindow> HostTopLevels() {
  std::vector<THostWindow> Views;
  for (const detail::TWindowPtr& W : Sys().Windows.TopLevels())
    if (W->Alive) Views.push_back(Describe(*W));
  return Views;
}

std::optional<THostWindow> HostTopLevel(HWND Wnd) {
  TWindowRecord* W = detail::Wnd(Wnd);
  if (!W || !W->Alive || !W->IsTopLevel()) return std::nullopt;
  return Describe(*W);
}

TRegion TakeWindowDamage(HWND Root) {
  TWindowRecord* W = detail::Wnd(Root);
  return W ? Sys().Surfaces.TakeDamage(W->Id) : TRegion();
}

TBitmapImage* WindowPixels(HWND Root) {
  TWindowRecord* W = detail::Wnd(Root);
  return W ? Sys().Surfaces.Find(*W) : nullptr;
}

THostCaret HostCaretArea() {
  THostCaret Spot;
  const TCaretInfo Info = GetCaretInfo();
  TWindowRecord* Owner = detail::Wnd(Info.Owner);
  if (!Info.Visible || !Owner || !detail::IsShowing(*Owner)) return Spot;
  TWindowRecord* Root = detail::TWindowTable::Root(*Owner);
  TRect R = Info.Rect;
  const TPoint O = detail::ClientOriginInRoot(*Owner);
  OffsetRect(R, O.X, O.Y);
  Spot.Root = Root ? Root->Handle() : nullptr;
  Spot.Area = TRegion(R);
  Spot.Area.Intersect(detail::VisibleRegion(*Owner, true, false));
  return Spot;
}

bool IsCursorHidden() { return Sys().Cursor.ShowCount < 0; }

} // namespace platform
