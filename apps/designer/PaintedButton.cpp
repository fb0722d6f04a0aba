/*
 * Takes the reflected draw request out of the message stream and paints the whole face from the
 * DRAWITEMSTRUCT it carries; other messages go on to TUniButton. Pressed and focused come from the
 * item state, while caption, enabled and check state are read from the button at each drawing.
 */
#include "apps/designer/PaintedButton.h"

#include "platform/controls/ControlMessages.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/GdiConsts.h"
#include "platform/window/Messages.h"
#include "platform/window/native/OwnerDraw.h"

namespace designer {

using namespace platform;

const TClassInfo& TPaintedButton::ClassInfo() {
  return ClassInfoOf<TPaintedButton, UniButton::TUniButton>("TPaintedButton");
}

TPaintedButton::TPaintedButton(TComponent* AOwner) : TUniButton(AOwner) {}

void TPaintedButton::Dispatch(TMessage& Message) {
  if (Message.Msg == CN_DRAWITEM) {
    CNDrawItem(Message);
    return;
  }
  TUniButton::Dispatch(Message);
}

void TPaintedButton::CNDrawItem(TMessage& Message) {
  const auto& D = *reinterpret_cast<const DRAWITEMSTRUCT*>(Message.LParam);
  const bool Pressed = (D.itemState & ODS_SELECTED) != 0;
  TRect R = D.rcItem;
  DrawFrameControl(D.hDC, R, DFC_BUTTON, DFCS_BUTTONPUSH | (Pressed ? unsigned{DFCS_PUSHED} : 0u));
  // The band: green while checked, blue otherwise; moved with the face
  // when pressed, as the text of a native button is.
  const int Shift = Pressed ? 1 : 0;
  // For an item of 100 by 30 at the origin the band is {4, 4, 10, 26}, and {5, 5, 11, 27} while
  // pressed.
  const TRect Band{R.Left + 4 + Shift, R.Top + 4 + Shift, R.Left + 10 + Shift, R.Bottom - 4 + Shift};
  FillRect(D.hDC, Band, GetCheckState() == UniButton::cbChecked ? clGreen : clNavy);
  // Starts two pixels right of the band, so the caption is centred in the space that is left.
  TRect Text{R.Left + 12 + Shift, R.Top + Shift, R.Right + Shift, R.Bottom + Shift};
  SetBkMode(D.hDC, TRANSPARENT);
  SetTextColor(D.hDC, GetEnabled() ? clBtnText : clGrayText);
  DrawText(D.hDC, GetCaption(), Text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  if (D.itemState & ODS_FOCUS) {
    TRect Focus = R;
    InflateRect(Focus, -3, -3);
    DrawFocusRect(D.hDC, Focus);
  }
  Message.Result = 1;
}

} // namespace designer
