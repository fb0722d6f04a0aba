/*
 * Keeps one mark window for each boxed component of the form and passes presses on it to the
 * design surface. A mark's number is its index in the box list, which painting and mouse handling
 * use to get back to the component. An update rebuilds the list from the form's components, while
 * forgetting a single component empties its entry without shifting the others.
 */
#include "apps/designer/design/NonVisualBoxes.h"

#include "apps/designer/design/DesignSurface.h"
#include "platform/core/Exceptions.h"
#include "platform/core/SysUtils.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/BitmapResources.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/GdiConsts.h"
#include "platform/window/Messages.h"
#include "platform/window/VirtualKeys.h"

namespace designer {

using namespace platform;

bool TNonVisualBoxes::IsBoxed(const TComponent& Component) {
  return !dynamic_cast<const TControl*>(&Component) && Component.HasDesignPosition();
}

void TNonVisualBoxes::Clear() {
  for (TBox& B : FBoxes) DestroyMark(B.Wnd);
  FBoxes.clear();
}

void TNonVisualBoxes::Update() {
  Clear();
  TForm& Form = FSurface.Form();
  if (!Form.HandleAllocated()) return;
  // Components already being destroyed get no box, so the list does not pick up a pointer that is
  // about to die.
  for (int I = 0; I < Form.ComponentCount(); ++I)
    if (TComponent* C = Form.Components(I); IsBoxed(*C) && !C->ComponentState().Contains(csDestroying)) {
      FBoxes.push_back({C, nullptr});
      FSurface.Watch(C);
    }
  // Marks are created only once the list is complete, so each number handed out already refers to
  // a filled entry.
  for (std::size_t I = 0; I < FBoxes.size(); ++I) {
    const TComponent* C = FBoxes[I].Component;
    FBoxes[I].Wnd =
        CreateMark(Form.Handle(), Bounds(C->DesignLeft(), C->DesignTop(), Size, Size), *this, static_cast<int>(I));
  }
}

void TNonVisualBoxes::Forget(const TComponent* Component) {
  for (TBox& B : FBoxes)
    if (B.Component == Component) {
      DestroyMark(B.Wnd);
      // The entry stays, without a component, because erasing it would shift the later ones: after
      // box 1 of three is forgotten, mark 2 must still find index 2. Painting and presses skip
      // such an entry.
      B.Component = nullptr;
    }
}

HWND TNonVisualBoxes::BoxOf(const TComponent* Component) const {
  for (const TBox& B : FBoxes)
    if (B.Component == Component) return B.Wnd;
  return nullptr;
}

void TNonVisualBoxes::PaintMark(int Id, HDC DC, const TRect& Client) {
  if (Id < 0 || static_cast<std::size_t>(Id) >= FBoxes.size() || !FBoxes[static_cast<std::size_t>(Id)].Component)
    return;
  const TComponent* C = FBoxes[static_cast<std::size_t>(Id)].Component;
  FillRect(DC, Client, clBtnFace);
  TRect Frame = Client;
  DrawEdge(DC, Frame, EDGE_RAISED, BF_RECT);
  bool Drawn = false;
  if (HasBitmapResource(UpperCase(C->ClassName()))) {
    try {
      TBitmap Icon;
      Icon.LoadFromResourceName(UpperCase(C->ClassName()));
      TCanvas Canvas;
      Canvas.SetHandle(DC);
      Canvas.Draw((Client.Width() - Icon.GetWidth()) / 2, (Client.Height() - Icon.GetHeight()) / 2, &Icon);
      Canvas.SetHandle(nullptr);
      // Set last, so an Exception while loading or drawing the icon leaves it false and the name
      // is drawn below.
      Drawn = true;
    } catch (const Exception&) {
      // Drawn as a name instead.
    }
  }
  if (!Drawn) {
    TRect Text = Client;
    SetBkMode(DC, TRANSPARENT);
    // Skips the first letter of the class name and takes up to four more: TTimer shows as "Time".
    DrawText(DC, C->ClassName().substr(1, 4), Text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  if (FSurface.IsSelected(C)) {
    FrameRect(DC, Client, clHighlight);
    // A second frame one pixel further in, which thickens the selection border.
    FrameRect(DC, Rect(1, 1, Client.Right - 1, Client.Bottom - 1), clHighlight);
  }
}

void TNonVisualBoxes::MarkMouse(int Id, UINT Msg, WPARAM Keys, TPoint Screen) {
  if (Msg != WM_LBUTTONDOWN || Id < 0 || static_cast<std::size_t>(Id) >= FBoxes.size() ||
      !FBoxes[static_cast<std::size_t>(Id)].Component)
    return;
  FSurface.PressComponent(FBoxes[static_cast<std::size_t>(Id)].Component, Screen, (Keys & MK_SHIFT) != 0, false);
}

} // namespace designer
