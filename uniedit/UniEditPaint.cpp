// TUniEdit's painting in the button styles: the face of the check cell (or
// of the whole text area for a push-button look), the caption aligned by
// TextAlign, and the focus rectangle drawn by inversion.
#include "uniedit/UniEdit.h"

#include "platform/graphics/CanvasGuard.h"
#include "platform/graphics/Gdi.h"
#include "platform/window/Capture.h"
#include "platform/window/KeyState.h"
#include "platform/window/Painting.h"
#include "platform/window/WindowPos.h"

#include <array>
#include <string>

namespace UniEdit {

using namespace platform;

namespace {

// The face of the check cell by edit style; a button-like control is
// always a push-button face.
constexpr std::array<unsigned, 6> StyleFaces = {
    DFCS_BUTTONCHECK, // usEdit (not painted here)
    DFCS_BUTTONCHECK, // us3State
    DFCS_BUTTONCHECK, // usCheckBox
    DFCS_BUTTONRADIO, // usRadioButton
    DFCS_BUTTONPUSH,  // usPushButton
    DFCS_BUTTONCHECK, // usOwnerDraw
};

// Grayed shows as a pressed box without a mark; checked push faces latch.
constexpr std::array<unsigned, 3> StateFlags = {0, DFCS_CHECKED, DFCS_PUSHED};

constexpr std::array<unsigned, 3> HorizontalFormats = {DT_LEFT, DT_CENTER, DT_RIGHT};

int Offset(TAlignPart Part, int Room) {
  switch (Part) {
  case apStart: return 0;
  case apCentre: return Room / 2;
  case apEnd: return Room;
  }
  return 0;
}

} // namespace

bool TUniEdit::PressedInside() const {
  if (!HandleAllocated() || GetCapture() != WindowHandle()) return false;
  TPoint P;
  GetCursorPos(P);
  platform::ScreenToClient(WindowHandle(), P);
  return PtInRect(FEditRect, P);
}

std::uint32_t TUniEdit::FaceFlags() const {
  unsigned Flags = IsButtonLike() ? DFCS_BUTTONPUSH : StyleFaces[FEditStyle];
  Flags |= StateFlags[FCheckState];
  if (PressedInside()) Flags |= DFCS_PUSHED;
  if (!GetEnabled()) Flags |= DFCS_INACTIVE;
  return Flags;
}

void TUniEdit::PaintWindow(HDC DC) {
  if (!InButtonStyle()) {
    TMemo::PaintWindow(DC);
    return;
  }
  // The background is what erasing left: the control's colour.
  TCanvas Canvas;
  TCanvasDCGuard Guard(Canvas, DC);
  Canvas.SetFont(GetFont());
  HDC Handle = Canvas.GetHandle();
  SetBkMode(Handle, TRANSPARENT);

  TRect R = FEditRect;
  const TAlignPart VA = VerticalPart[FTextAlign];
  const TAlignPart HA = IsButtonLike() ? apCentre : HorizontalPart[FTextAlign];
  TRect Cell;
  CheckRect(Cell);
  DrawFrameControl(Handle, Cell, DFC_BUTTON, FaceFlags());

  R.Left += 4;
  R.Right -= 4;
  if (!IsButtonLike()) {
    if (FEditOptions.Contains(uoRightButton))
      R.Right -= FButtonWidth + 4;
    else
      R.Left += FButtonWidth + 4;
  }
  FTextRect = R;

  std::string S = GetLines()->Count() <= 1 || FEditOptions.Contains(uoMultiline) ? GetText() : GetLines()->Strings(0);
  while (!S.empty() && (S.back() == '\n' || S.back() == '\r')) S.pop_back();
  if (!S.empty()) {
    const unsigned Format = HorizontalFormats[HA];
    TRect T = R;
    DrawText(Handle, S, T, Format | DT_CALCRECT);
    // Nothing clips a caption taller than the rectangle: it reaches out.
    OffsetRect(T, Offset(HA, R.Width() - T.Width()), Offset(VA, R.Height() - T.Height()));
    DrawText(Handle, S, T, Format);
  }
  // The focus rectangle is inverted through the paint's context, so only
  // what this paint erased of it is drawn again and the rest stays as it
  // is. A repaint of the check cell alone leaves it out where the area
  // repainted lies apart from it (check and radio cells); a push face,
  // which fills the text area, has erased it and draws it again.
  TRect Repainted;
  TRect Met;
  if (Focused() && (!FInvalidatingCheck ||
                    (GetClipBox(Handle, Repainted) > NULLREGION && IntersectRect(Met, Repainted, FocusRect()))))
    platform::DrawFocusRect(Handle, FocusRect());
}

TRect TUniEdit::FocusRect() const {
  TRect R = FTextRect;
  R.Left -= 2;
  R.Right += 2;
  R.Top += 2;
  R.Bottom -= 2;
  return R;
}

void TUniEdit::DrawFocusRect() {
  if (!HandleAllocated()) return;
  // Outside painting (a change of focus): the window's own context, so the
  // rectangle is inverted whole.
  HDC DC = GetDC(WindowHandle());
  platform::DrawFocusRect(DC, FocusRect());
  ReleaseDC(WindowHandle(), DC);
}

} // namespace UniEdit
