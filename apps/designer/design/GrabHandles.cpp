/*
 * Surrounds each selected control that is showing with eight small mark windows and turns presses
 * on them into sizing or moving. An update throws all marks away and builds them anew from the
 * surface's selection; painting, cursor and mouse calls then find their control through the mark's
 * number. Whether exactly one control has handles decides the colour, the cursor and what a press
 * does.
 */
#include "apps/designer/design/GrabHandles.h"

#include "apps/designer/design/DesignSurface.h"
#include "platform/graphics/Gdi.h"
#include "platform/window/Messages.h"
#include "platform/window/VirtualKeys.h"

namespace designer {

using namespace platform;

namespace {

// The middle of handle H on the edges of R.
TPoint HandlePoint(const TRect& R, int H) {
  // Right and Bottom lie just outside the rectangle, hence the minus one: for 10, 20, 50, 60,
  // handle 4 takes column 2 and row 2 and lands on 49, 59.
  const int X[] = {R.Left, (R.Left + R.Right) / 2, R.Right - 1};
  const int Y[] = {R.Top, (R.Top + R.Bottom) / 2, R.Bottom - 1};
  static constexpr int Column[] = {0, 1, 2, 2, 2, 1, 0, 0};
  static constexpr int Row[] = {0, 0, 0, 1, 2, 2, 2, 1};
  return {X[Column[H]], Y[Row[H]]};
}

} // namespace

void TGrabHandles::Clear() {
  for (TRound& R : FRounds)
    for (HWND& W : R.Wnd) DestroyMark(W);
  FRounds.clear();
}

void TGrabHandles::Update() {
  Clear();
  TForm& Form = FSurface.Form();
  if (!Form.HandleAllocated()) return;
  for (TComponent* C : FSurface.Selection()) {
    auto* Control = dynamic_cast<TControl*>(C);
    if (!Control || Control == &Form || !Control->Showing()) continue;
    // All rounds are listed before the first mark is created, so Single() already gives its final
    // answer if a mark asks for it.
    FRounds.push_back({Control, {}});
  }
  const HWND Parent = Form.Handle();
  for (std::size_t I = 0; I < FRounds.size(); ++I) {
    const TRect R = FSurface.FormRect(*FRounds[I].Control);
    for (int H = 0; H < 8; ++H) {
      const TPoint P = HandlePoint(R, H);
      const TRect Box = Bounds(P.X - Size / 2, P.Y - Size / 2, Size, Size);
      // The number packs round and handle: handle 5 of round 2 is 21, and 21 / 8 and 21 % 8 give
      // them back.
      FRounds[I].Wnd[static_cast<std::size_t>(H)] = CreateMark(Parent, Box, *this, static_cast<int>(I) * 8 + H);
    }
  }
}

std::vector<HWND> TGrabHandles::HandlesOf(const TControl* Control) const {
  for (const TRound& R : FRounds)
    if (R.Control == Control) return {R.Wnd.begin(), R.Wnd.end()};
  return {};
}

void TGrabHandles::PaintMark(int, HDC DC, const TRect& Client) { FillRect(DC, Client, Single() ? clBlack : clGray); }

void TGrabHandles::MarkMouse(int Id, UINT Msg, WPARAM Keys, TPoint Screen) {
  if (Msg != WM_LBUTTONDOWN) return;
  const auto Round = static_cast<std::size_t>(Id / 8);
  if (Round >= FRounds.size()) return;
  TControl* Control = FRounds[Round].Control;
  // The surface may take the handles away under us: copy what it needs.
  if (Single())
    FSurface.PressHandle(*Control, Id % 8, Screen);
  else
    FSurface.PressComponent(Control, Screen, (Keys & MK_SHIFT) != 0, false);
}

TCursor TGrabHandles::MarkCursor(int Id) const {
  if (!Single()) return crDefault;
  static constexpr TCursor Shapes[] = {crSizeNWSE, crSizeNS, crSizeNESW, crSizeWE,
                                       crSizeNWSE, crSizeNS, crSizeNESW, crSizeWE};
  return Shapes[Id % 8];
}

} // namespace designer
