/*
 * Shows the designed form on a scrolling desk without touching the form's own Left and Top. The
 * form is a child of an inner sheet, and scrolling moves the sheet. Setting a form, resizing and
 * scrolling all end in Relayout, which alone sets the bars, limits the scroll position and places
 * the sheet. Callers may therefore store a position that is out of range, provided they call it
 * afterwards.
 */
#include "apps/designer/shell/Desk.h"

#include "platform/graphics/Colors.h"
#include "platform/window/Focus.h"
#include "platform/window/Messages.h"
#include "platform/window/ScrollBars.h"
#include "platform/window/Styles.h"
#include "platform/window/WindowPos.h"

#include <algorithm>

namespace designer {

using namespace platform;

namespace {

// The inner sheet the form lies on: it paints the desk's colour in the
// strip of it that shows round the form.
class TSheet : public TCustomControl {
public:
  using TCustomControl::TCustomControl;

protected:
  void Paint() override {
    GetCanvas()->GetBrush()->SetColor(clAppWorkSpace);
    GetCanvas()->FillRect(GetClientRect());
  }
};

constexpr int LineStep = 16;

} // namespace

const TClassInfo& TDesk::ClassInfo() { return ClassInfoOf<TDesk, TCustomControl>("TDesk"); }

TDesk::TDesk(TComponent* AOwner) : TCustomControl(AOwner) {
  // Tab reaches the desk, which hands the keys on to the designed form.
  SetTabStop(true);
  FSheet = new TSheet(this);
  FSheet->SetName("Sheet");
  FSheet->SetParent(this);
}

void TDesk::CreateParams(TCreateParams& Params) {
  TCustomControl::CreateParams(Params);
  // The window needs both bar styles from its creation, as Relayout sets ranges on both.
  Params.Style |= WS_HSCROLL | WS_VSCROLL;
}

void TDesk::SetForm(TForm* Form) {
  if (FForm == Form) return;
  // The form is taken off only if it still lies on the sheet; one that has since been given
  // another parent keeps it.
  if (FForm && FForm->GetParent() == FSheet) FForm->SetParent(nullptr);
  FForm = Form;
  FScrollX = FScrollY = 0;
  if (FForm) {
    FForm->SetParent(FSheet);
    FForm->SetVisible(true);
  }
  Relayout();
}

void TDesk::ScrollTo(int X, int Y) {
  FScrollX = X;
  FScrollY = Y;
  Relayout();
}

void TDesk::Relayout() {
  // Changing a bar can resize the client area and so call Resize, which comes back here; the flag
  // stops that inner call while the outer one finishes.
  if (FLaying) return;
  FLaying = true;
  const int W = FForm ? FForm->GetWidth() + 2 * Margin : 0;
  const int H = FForm ? FForm->GetHeight() + 2 * Margin : 0;
  if (HandleAllocated()) {
    // Twice: a bar that comes or goes changes the client area the other sees.
    for (int Pass = 0; Pass < 2; ++Pass) {
      const TRect Client = GetClientRect();
      SCROLLINFO Info;
      Info.fMask = SIF_RANGE | SIF_PAGE;
      Info.nMin = 0;
      // The range includes its end, hence the -1: a form 400 wide gives W = 416 and a range of 0
      // to 415. A page of 416 or more covers it, and the bar goes away.
      Info.nMax = W - 1;
      Info.nPage = static_cast<UINT>(std::max(0, Client.Width()));
      SetScrollInfo(Handle(), SB_HORZ, Info, true);
      Info.nMax = H - 1;
      Info.nPage = static_cast<UINT>(std::max(0, Client.Height()));
      SetScrollInfo(Handle(), SB_VERT, Info, true);
    }
    const TRect Client = GetClientRect();
    // The furthest position shows the right edge with its margin: W = 416 in a client width of 300
    // allows 0 to 116. If everything fits, the position is 0.
    FScrollX = std::clamp(FScrollX, 0, std::max(0, W - Client.Width()));
    FScrollY = std::clamp(FScrollY, 0, std::max(0, H - Client.Height()));
    SetScrollPos(Handle(), SB_HORZ, FScrollX, true);
    SetScrollPos(Handle(), SB_VERT, FScrollY, true);
  }
  if (FForm) {
    // The form's own place is in the sheet, so the sheet goes the other way.
    const int Left = std::max(0, FForm->GetLeft()), Top = std::max(0, FForm->GetTop());
    // With Left = 100 and no scrolling the sheet starts at 8 - 100 = -92, so the form, 100 into
    // it, appears at 8. The sheet is just large enough to reach the form's far corner.
    FSheet->SetBounds(Margin - FScrollX - Left, Margin - FScrollY - Top, Left + FForm->GetWidth(),
                      Top + FForm->GetHeight());
  } else {
    FSheet->SetBounds(0, 0, 0, 0);
  }
  FLaying = false;
}

void TDesk::Resize() {
  TCustomControl::Resize();
  Relayout();
}

void TDesk::Scroll(int Bar, WORD Code) {
  int& Pos = Bar == SB_HORZ ? FScrollX : FScrollY;
  const TRect Client = GetClientRect();
  const int Page = Bar == SB_HORZ ? Client.Width() : Client.Height();
  switch (Code) {
  case SB_LINEUP: Pos -= LineStep; break;
  case SB_LINEDOWN: Pos += LineStep; break;
  case SB_PAGEUP: Pos -= Page; break;
  case SB_PAGEDOWN: Pos += Page; break;
  case SB_TOP: Pos = 0; break;
  // Simply a position far past the end, which Relayout brings back to the last valid one.
  case SB_BOTTOM: Pos = 1 << 20; break;
  case SB_THUMBTRACK:
  case SB_THUMBPOSITION: {
    SCROLLINFO Info;
    // The tracking position is asked for since the scroll message itself carries only 16 bits of
    // it.
    Info.fMask = SIF_TRACKPOS;
    if (GetScrollInfo(Handle(), Bar, Info)) Pos = Info.nTrackPos;
    break;
  }
  default: return;
  }
  Relayout();
}

void TDesk::Dispatch(TMessage& M) {
  // Focus is passed on only to a form whose window exists and is visible; otherwise the desk
  // handles the message as usual.
  if (M.Msg == WM_SETFOCUS && FForm && FForm->HandleAllocated() && IsWindowVisible(FForm->Handle())) {
    platform::SetFocus(FForm->Handle());
    return;
  }
  if (M.Msg == WM_HSCROLL || M.Msg == WM_VSCROLL) {
    Scroll(M.Msg == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(static_cast<std::uintptr_t>(M.WParam)));
    return;
  }
  TCustomControl::Dispatch(M);
}

void TDesk::Paint() {
  GetCanvas()->GetBrush()->SetColor(clAppWorkSpace);
  GetCanvas()->FillRect(GetClientRect());
}

} // namespace designer
