#include "buttons/UniButton.h"

#include "platform/core/ClassRegistry.h"
#include "platform/window/Dispatch.h"
#include "platform/window/Messages.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/WindowData.h"
#include "platform/window/native/ButtonConsts.h"

namespace UniButton {

using namespace platform;

namespace {
// The part of the window style the properties decide.
constexpr DWORD OwnStyleMask = 0x3FFF;
} // namespace

const TClassInfo& TUniButton::ClassInfo() { return ClassInfoOf<TUniButton, TWinControl>("TUniButton"); }

TUniButton::TUniButton(TComponent* AOwner) : TWinControl(AOwner) {
  // Neither mouse capture nor click events: the native window presses, and
  // OnClick comes from Toggle alone.
  SetControlStyle({csSetCaption, csOpaque, csDoubleClicks});
  SetWidth(80);
  SetHeight(24);
}

void TUniButton::CreateParams(TCreateParams& Params) {
  TWinControl::CreateParams(Params);
  CreateSubClass(Params, "BUTTON");
  Params.Style |= GetCtrlStyle();
}

void TUniButton::CreateWnd() {
  TWinControl::CreateWnd();
  UpdateState();
}

std::uint16_t TUniButton::GetCtrlStyle() const {
  // OR only, so boDefault also changes the other kinds' codes (a check
  // box's 2 becomes 3, a radio button's 4 becomes 5).
  std::uint16_t Style = ButtonStyles[FButtonStyle] | TextAlignStyles[FTextAlign];
  for (std::size_t O = boDefault; O <= boIcon; ++O)
    if (FButtonOptions.Contains(static_cast<TButtonOption>(O))) Style |= ButtonOptionStyles[O];
  return Style;
}

void TUniButton::StyleChanged() {
  const DWORD Wanted = GetCtrlStyle();
  HWND Wnd = Handle();
  const auto Old = static_cast<DWORD>(GetWindowLong(Wnd, GWL_STYLE));
  if (((Old ^ Wanted) & OwnStyleMask) == 0) return;
  SetWindowLong(Wnd, GWL_STYLE, static_cast<LONG>((Old & ~OwnStyleMask) | Wanted));
  // A change of kind may make the window read the state differently.
  UpdateState();
  InvalidateRect(Wnd, nullptr, true);
}

void TUniButton::SetStyle(TButtonStyle Value) {
  FButtonStyle = Value;
  StyleChanged();
}

void TUniButton::SetButtonOptions(TButtonOptions Value) {
  FButtonOptions = Value;
  StyleChanged();
}

void TUniButton::SetTextAlign(TButtonTextAlign Value) {
  FTextAlign = Value;
  StyleChanged();
}

TCheckBoxState TUniButton::GetCheckState() const {
  // Reading the state may have to make the window; the state is still the
  // control's own, so a reader of a const button may ask.
  return const_cast<TUniButton*>(this)->ReadCheckState();
}

TCheckBoxState TUniButton::ReadCheckState() {
  FCheckState =
      static_cast<TCheckBoxState>(LOBYTE(static_cast<std::uintptr_t>(SendMessage(Handle(), BM_GETCHECK, 0, 0))));
  return FCheckState;
}

void TUniButton::SetCheckState(TCheckBoxState Value) {
  FCheckState = Value;
  UpdateState();
}

void TUniButton::UpdateState() { SendMessage(Handle(), BM_SETCHECK, FCheckState, 0); }

void TUniButton::Dispatch(TMessage& Message) {
  if (Message.Msg == CN_COMMAND) {
    CNCommand(Message);
    return;
  }
  TWinControl::Dispatch(Message);
}

void TUniButton::CNCommand(TMessage& Message) {
  if (HIWORD(Message.WParam) == BN_CLICKED && FButtonOptions.Contains(boAutoCheck)) Toggle();
}

void TUniButton::Toggle() {
  const int N = GetCheckState();
  const int Cycle = FButtonStyle == bs3State ? 3 : 2;
  SetCheckState(static_cast<TCheckBoxState>((N + 1) % Cycle));
  Click();
}

HBITMAP TUniButton::GetImage() {
  if (!HandleAllocated()) return nullptr;
  return reinterpret_cast<HBITMAP>(Perform(BM_GETIMAGE, IMAGE_BITMAP, 0));
}

void TUniButton::SetImage(HBITMAP Image, bool IsIcon) {
  FButtonOptions -= TButtonOptions{boBitmap, boIcon};
  if (Image) FButtonOptions.Include(IsIcon ? boIcon : boBitmap);
  // The window must know the image kind before the image arrives.
  StyleChanged();
  Perform(BM_SETIMAGE, FButtonOptions.Contains(boIcon) ? IMAGE_ICON : IMAGE_BITMAP, reinterpret_cast<LPARAM>(Image));
}

std::vector<const TClassInfo*> PaletteClasses() { return {&TUniButton::ClassInfo()}; }

// The palette comes with the design layer; until then the classes are
// registered for form files and PaletteClasses names them.
void Register() { RegisterClasses(PaletteClasses()); }

} // namespace UniButton
