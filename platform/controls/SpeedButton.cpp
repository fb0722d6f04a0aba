/*
 * Runs the press of a windowless button and the latching of its group. FDragging marks a press in
 * progress, FDown holds the latch, and FState holds the look, which GetState corrects for a
 * disabled or latched button. The group has no object of its own: UpdateExclusive walks the
 * parent's controls, and each speed button with the same index adjusts itself in ButtonPressed.
 * The mouse methods call the inherited ones, which may run handlers, so they check that the button
 * still lives before going on.
 */
#include "platform/controls/SpeedButton.h"

#include "platform/controls/WinControl.h"
#include "platform/window/Messages.h"

#include <algorithm>

namespace platform {

const TClassInfo& TSpeedButton::ClassInfo() { return ClassInfoOf<TSpeedButton, TGraphicControl>("TSpeedButton"); }

TSpeedButton::TSpeedButton(TComponent* AOwner) : TGraphicControl(AOwner), FGlyph(std::make_unique<TBitmap>()) {
  // The button raises its clicks itself, on a release inside.
  SetControlStyle({csCaptureMouse, csDoubleClicks});
  SetBounds(0, 0, 23, 22);
  FGlyph->SetOnChange(TNotifyEvent(this, &TSpeedButton::GlyphChanged));
}

TSpeedButton::~TSpeedButton() = default;

// ---- properties ----------------------------------------------------------

void TSpeedButton::GlyphChanged(TObject*) { Invalidate(); }

void TSpeedButton::SetGlyph(TBitmap* Value) {
  FGlyph->Assign(Value);
  const int W = FGlyph->GetWidth(), H = FGlyph->GetHeight();
  // A 32 by 16 picture gives 2 and a 16 by 16 one goes back to 1; 80 by 16 would be 5, so
  // NumGlyphs stays as it was. The test of H also keeps the remainder from dividing by zero.
  if (H > 0 && W % H == 0 && W / H >= 1 && W / H <= 4) SetNumGlyphs(W / H);
}

void TSpeedButton::SetNumGlyphs(TNumGlyphs Value) {
  Value = std::clamp(Value, 1, 4);
  if (Value == FNumGlyphs) return;
  FNumGlyphs = Value;
  Invalidate();
}

void TSpeedButton::SetFlat(bool Value) {
  if (Value == FFlat) return;
  FFlat = Value;
  Invalidate();
}

void TSpeedButton::SetDown(bool Value) {
  // Without a group, a request to go down becomes a request to be up.
  if (FGroupIndex == 0) Value = false;
  if (Value == FDown) return;
  if (FDown && !FAllowAllUp) return; // the group keeps one button down
  // FDown must change before UpdateExclusive, because the other buttons read it from the sender.
  FDown = Value;
  SetState(Value ? bsExclusive : bsUp);
  if (Value) UpdateExclusive();
}

void TSpeedButton::SetGroupIndex(int Value) {
  if (Value == FGroupIndex) return;
  FGroupIndex = Value;
  // If this button is down, a down button already in the new group comes up; the group also takes
  // over this button's AllowAllUp.
  UpdateExclusive();
}

void TSpeedButton::SetAllowAllUp(bool Value) {
  if (Value == FAllowAllUp) return;
  FAllowAllUp = Value;
  UpdateExclusive();
}

void TSpeedButton::SetLayout(TButtonLayout Value) {
  if (Value == FLayout) return;
  FLayout = Value;
  Invalidate();
}

void TSpeedButton::SetMargin(int Value) {
  if (Value == FMargin || Value < -1) return;
  FMargin = Value;
  Invalidate();
}

void TSpeedButton::SetSpacing(int Value) {
  if (Value == FSpacing || Value < -1) return;
  FSpacing = Value;
  Invalidate();
}

TButtonState TSpeedButton::GetState() const {
  if (!GetEnabled()) return bsDisabled;
  if (FState == bsUp && FDown) return bsExclusive;
  return FState;
}

void TSpeedButton::SetState(TButtonState Value) {
  if (Value == FState) return;
  FState = Value;
  Invalidate();
}

// ---- the group -----------------------------------------------------------

void TSpeedButton::UpdateExclusive() {
  TWinControl* Parent = GetParent();
  if (FGroupIndex == 0 || !Parent) return;
  for (int I = 0; I < Parent->ControlCount(); ++I)
    if (auto* Other = dynamic_cast<TSpeedButton*>(Parent->Controls(I)); Other && Other != this)
      Other->ButtonPressed(this);
}

// Say A and B share group 1 and B is down: when A goes down, B lands here and comes up. FDown is
// cleared directly because SetDown would refuse while AllowAllUp is false. A sender that is not
// down only passes on its AllowAllUp.
void TSpeedButton::ButtonPressed(TSpeedButton* Sender) {
  if (Sender->FGroupIndex != FGroupIndex) return;
  if (Sender->FDown && FDown) {
    FDown = false;
    SetState(bsUp);
  }
  FAllowAllUp = Sender->FAllowAllUp;
}

// ---- the mouse -----------------------------------------------------------

void TSpeedButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  auto Alive = AliveToken();
  if (Button == mbLeft && GetEnabled()) {
    // A latched button keeps its look while it is pressed again.
    if (!FDown) SetState(bsDown);
    // Set before the inherited call, so a handler that disables the button can already cancel the
    // press.
    FDragging = true;
  }
  TGraphicControl::MouseDown(Button, Shift, X, Y);
  // The second press of a double click is a press like the first; only a
  // latched button reports the double click itself.
  if (!Alive.expired() && Button == mbLeft && Shift.Contains(ssDouble) && FDown) DblClick();
}

void TSpeedButton::MouseMove(TShiftState Shift, int X, int Y) {
  auto Alive = AliveToken();
  TGraphicControl::MouseMove(Shift, X, Y);
  if (Alive.expired() || !FDragging) return;
  const bool Inside = PtInRect(GetClientRect(), {X, Y});
  // A latched button keeps its look wherever the pointer goes; only an unlatched one follows it in
  // and out.
  SetState(FDown ? bsExclusive : Inside ? bsDown : bsUp);
}

void TSpeedButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  auto Alive = AliveToken();
  TGraphicControl::MouseUp(Button, Shift, X, Y);
  // FDragging is read after the inherited call: if a handler cancelled the press meanwhile, there
  // is no toggle and no click.
  if (Alive.expired() || Button != mbLeft || !FDragging) return;
  FDragging = false;
  const bool DoClick = PtInRect(GetClientRect(), {X, Y});
  if (FGroupIndex != 0 && DoClick) SetDown(!FDown); // may be refused: the last button of a group stays down
  SetState(FDown ? bsExclusive : bsUp);
  // Click comes last, with the latch and look settled, since its handler may free the button.
  if (DoClick) Click();
}

void TSpeedButton::CancelPress() {
  if (!FDragging) return;
  // Cleared before the capture is released, so a cancel message arriving during the release finds
  // no press to end.
  FDragging = false;
  SetMouseCapture(false);
  SetState(FDown ? bsExclusive : bsUp);
}

void TSpeedButton::Dispatch(TMessage& M) {
  switch (M.Msg) {
  case CM_CANCELMODE:
  case WM_CANCELMODE: CancelPress(); return;
  case CM_MOUSEENTER:
  case CM_MOUSELEAVE:
    // Acts only on a real change, so a repeated enter or leave causes no repaint.
    if ((M.Msg == CM_MOUSEENTER) != FMouseInControl) {
      FMouseInControl = M.Msg == CM_MOUSEENTER;
      if (FFlat && GetEnabled()) Invalidate();
    }
    break;
  case CM_ENABLEDCHANGED:
  case CM_VISIBLECHANGED:
    // A button disabled or hidden in mid-press must not click on the later release.
    if (!GetEnabled() || !GetVisible()) CancelPress();
    break;
  case CM_TEXTCHANGED: Invalidate(); return;
  default: break;
  }
  TGraphicControl::Dispatch(M);
}

} // namespace platform
