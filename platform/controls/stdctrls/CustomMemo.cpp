#include "platform/controls/stdctrls/CustomMemo.h"

#include "platform/window/Messages.h"
#include "platform/window/Styles.h"
#include "platform/window/native/EditConsts.h"

namespace platform {

const TClassInfo& TCustomMemo::ClassInfo() { return ClassInfoOf<TCustomMemo, TCustomEdit>("TCustomMemo"); }
const TClassInfo& TMemo::ClassInfo() { return ClassInfoOf<TMemo, TCustomMemo>("TMemo"); }

TCustomMemo::TCustomMemo(TComponent* AOwner) : TCustomEdit(AOwner), FLines(std::make_unique<TMemoStrings>(this)) {
  SetBounds(0, 0, 185, 89);
}

TCustomMemo::~TCustomMemo() = default;

void TCustomMemo::CreateParams(TCreateParams& Params) {
  TCustomEdit::CreateParams(Params);
  // Both tables are indexed by enum value and must keep the order of TAlignment and TScrollStyle:
  // ssVertical is 2 and picks WS_VSCROLL.
  static constexpr DWORD Aligns[] = {ES_LEFT, ES_RIGHT, ES_CENTER};
  static constexpr DWORD Bars[] = {0, WS_HSCROLL, WS_VSCROLL, WS_HSCROLL | WS_VSCROLL};
  // Cleared first because this style turns wrapping off in a multi-line edit; a horizontal bar
  // brings it back below, so ssBoth overrides FWordWrap.
  Params.Style &= ~ES_AUTOHSCROLL;
  Params.Style |= ES_MULTILINE | ES_AUTOVSCROLL | Aligns[FAlignment] | Bars[FScrollBars];
  if (FWantReturns) Params.Style |= ES_WANTRETURN;
  // Without word wrap lines run on and scroll sideways.
  if (!FWordWrap || (FScrollBars == ssHorizontal || FScrollBars == ssBoth)) Params.Style |= ES_AUTOHSCROLL;
}

void TCustomMemo::Remake() {
  // Without a window the new value simply waits for CreateParams.
  if (HandleAllocated()) RecreateWnd();
}

void TCustomMemo::SetAlignment(TAlignment Value) {
  if (Value == FAlignment) return;
  FAlignment = Value;
  Remake();
}

void TCustomMemo::SetWordWrap(bool Value) {
  if (Value == FWordWrap) return;
  FWordWrap = Value;
  Remake();
}

void TCustomMemo::SetScrollBars(TScrollStyle Value) {
  if (Value == FScrollBars) return;
  FScrollBars = Value;
  Remake();
}

void TCustomMemo::SetWantReturns(bool Value) {
  if (Value == FWantReturns) return;
  FWantReturns = Value;
  Remake();
}

void TCustomMemo::Dispatch(TMessage& M) {
  // Tab moves the focus on unless the memo wants it.
  if (M.Msg == WM_GETDLGCODE) {
    TCustomEdit::Dispatch(M);
    if (FWantTabs)
      M.Result |= DLGC_WANTTAB;
    else
      M.Result &= ~DLGC_WANTTAB;
    if (!FWantReturns) M.Result &= ~DLGC_WANTALLKEYS;
    return;
  }
  if (M.Msg == WM_CHAR && M.WParam == '\t' && !FWantTabs) return;
  TCustomEdit::Dispatch(M);
}

} // namespace platform
