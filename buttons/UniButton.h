#pragma once
// TUniButton: one native BUTTON window of any kind (three-state, check
// box, radio button, push button, owner-drawn, group box), with option
// flags, nine-way text alignment and an image.
//
// The native window draws and holds the check state; the component only
// ever uses the non-automatic kinds, so the window never changes its own
// state. A click comes back as CN_COMMAND and, with boAutoCheck, Toggle
// steps the state and raises OnClick. The state is read and written with
// BM_GETCHECK/BM_SETCHECK sent to the handle, so they pass through WndProc
// and a descendant may answer them itself (TStartButton does). The copy in
// FCheckState gives a recreated window its state back.

#include "buttons/UniButtonTypes.h"
#include "platform/controls/WinControl.h"
#include "platform/graphics/DeviceContext.h"

#include <cstdint>
#include <vector>

namespace UniButton {

using platform::HBITMAP;
using platform::TMessage;

class TUniButton : public platform::TWinControl {
public:
  static const platform::TClassInfo& ClassInfo();
  const platform::TClassInfo& ClassType() const override { return ClassInfo(); }

  explicit TUniButton(platform::TComponent* AOwner);

  // ---- check state: asks the window, so the window is made if need be
  // (and EInvalidOperation comes without a parent window).
  TCheckBoxState GetCheckState() const;
  void SetCheckState(TCheckBoxState Value);
  // A grayed button reads as checked.
  bool GetChecked() const { return GetCheckState() != cbUnchecked; }
  void SetChecked(bool Value) { SetCheckState(Value ? cbChecked : cbUnchecked); }

  // ---- style
  TButtonStyle GetButtonStyle() const { return FButtonStyle; }
  void SetStyle(TButtonStyle Value);
  TButtonOptions GetButtonOptions() const { return FButtonOptions; }
  void SetButtonOptions(TButtonOptions Value);
  TButtonTextAlign GetTextAlign() const { return FTextAlign; }
  void SetTextAlign(TButtonTextAlign Value);
  // Brings an existing window's style into line with the properties.
  void StyleChanged();

  // ---- image; the component never owns (or frees) it.
  HBITMAP GetImage();
  void SetImage(HBITMAP Image, bool IsIcon);

  // ---- virtual operations, in slot order
  virtual std::uint16_t GetCtrlStyle() const;
  virtual void Toggle();

  void Dispatch(TMessage& Message) override;

protected:
  void CreateParams(platform::TCreateParams& Params) override;
  void CreateWnd() override;
  void CNCommand(TMessage& Message);
  void UpdateState();

private:
  TCheckBoxState ReadCheckState();

  TCheckBoxState FCheckState = cbUnchecked;
  TButtonStyle FButtonStyle = bsPushButton;
  TButtonOptions FButtonOptions{boAutoCheck, boMultiline};
  TButtonTextAlign FTextAlign = taDefault;
};

// The palette page of the unit's classes and the classes themselves; unit
// Uni's registration puts them on the palette, after TUniEdit.
inline constexpr const char* PalettePage = "Zelmar";
std::vector<const platform::TClassInfo*> PaletteClasses();
// Registers the unit's classes for form files; nothing on the palette.
void Register();

} // namespace UniButton

// Exactly these, in this order: no colour, 3-D look, key, focus or end-drag
// events, and CheckState comes before the captions (TStartButton relies on it).
template <>
struct platform::Published<UniButton::TUniButton> {
  using T = UniButton::TUniButton;
  static constexpr auto Props =
      std::tuple{Prop<&T::GetHint, &T::SetHint>("Hint"),
                 Prop<&T::GetHelpContext, &T::SetHelpContext>("HelpContext", 0),
                 Prop<&T::GetChecked, &T::SetChecked>("Checked").NotStored(),
                 Prop<&T::GetCheckState, &T::SetCheckState>("CheckState", UniButton::cbUnchecked),
                 Prop<&T::GetButtonStyle, &T::SetStyle>("ButtonStyle", UniButton::bsPushButton),
                 Prop<&T::GetButtonOptions, &T::SetButtonOptions>(
                     "ButtonOptions", UniButton::TButtonOptions{UniButton::boAutoCheck, UniButton::boMultiline}),
                 Prop<&T::GetTextAlign, &T::SetTextAlign>("TextAlign", UniButton::taDefault),
                 Prop<&T::GetAlign, &T::SetAlign>("Align", alNone),
                 Prop<&T::GetCaption, &T::SetCaption>("Caption"),
                 Prop<&T::GetEnabled, &T::SetEnabled>("Enabled", true),
                 Prop<&T::GetFont>("Font").StoredWhen(&T::IsFontStored),
                 Prop<&T::GetShowHint, &T::SetShowHint>("ShowHint").StoredWhen(&T::IsShowHintStored),
                 Prop<&T::GetDragCursor, &T::SetDragCursor>("DragCursor", crDrag),
                 Prop<&T::GetDragMode, &T::SetDragMode>("DragMode", dmManual),
                 Prop<&T::GetParentShowHint, &T::SetParentShowHint>("ParentShowHint", true),
                 Prop<&T::GetParentFont, &T::SetParentFont>("ParentFont", true),
                 Prop<&T::GetPopupMenu, &T::SetPopupMenu>("PopupMenu"),
                 Prop<&T::GetTabOrder, &T::SetTabOrder>("TabOrder", -1),
                 Prop<&T::GetTabStop, &T::SetTabStop>("TabStop", false),
                 Prop<&T::GetVisible, &T::SetVisible>("Visible", true),
                 Prop<&T::GetOnClick, &T::SetOnClick>("OnClick"),
                 Prop<&T::GetOnMouseMove, &T::SetOnMouseMove>("OnMouseMove"),
                 Prop<&T::GetOnMouseDown, &T::SetOnMouseDown>("OnMouseDown"),
                 Prop<&T::GetOnMouseUp, &T::SetOnMouseUp>("OnMouseUp"),
                 Prop<&T::GetOnStartDrag, &T::SetOnStartDrag>("OnStartDrag"),
                 Prop<&T::GetOnDragOver, &T::SetOnDragOver>("OnDragOver"),
                 Prop<&T::GetOnDragDrop, &T::SetOnDragDrop>("OnDragDrop"),
                 Prop<&T::GetOnDblClick, &T::SetOnDblClick>("OnDblClick")};
};
