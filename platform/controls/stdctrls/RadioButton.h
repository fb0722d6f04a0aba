/*
 * Declares a radio button that owns its checked flag and pushes it to the native window, together
 * with the table of properties it publishes. A click arrives in Clicked and takes the same path
 * through SetChecked as an assignment from code, so the flag, the window's mark and the siblings
 * are handled in one place.
 */
#pragma once
// TRadioButton: a radio button whose check the wrapper keeps; checking it
// unchecks the other radio buttons with the same parent control. A click
// checks it (a checked one stays checked) and raises OnClick.

#include "platform/controls/stdctrls/ButtonControl.h"

namespace platform {

// The parent control alone forms the group, so two independent groups need two parents.
class TRadioButton : public TButtonControl {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  explicit TRadioButton(TComponent* AOwner);

  bool GetChecked() const { return FChecked; }
  // Setting the current value does nothing. True also unchecks the siblings and calls Click; false
  // clears just this button, so a group can be left with none checked.
  void SetChecked(bool Value);

protected:
  // Picks the style without automatic checking, so the mark changes by BM_SETCHECK and not by the
  // click itself.
  DWORD ButtonStyle() const override;
  // Repeats the stored state for each new window, since Checked may have been set before there was
  // one.
  void CreateWnd() override;
  void Clicked() override;

private:
  // Looks at direct children of the parent only, and does nothing while there is no parent.
  void UncheckSiblings();

  // Valid with or without a window; its starting value equals the default given for Checked below.
  bool FChecked = false;
};

template <>
struct Published<TRadioButton> {
  using T = TRadioButton;
  // Color, Ctl3D, Font and ShowHint name no default and have a StoredWhen test instead.
  static constexpr auto Props =
      std::tuple{Prop<&T::GetCaption, &T::SetCaption>("Caption"),
                 Prop<&T::GetChecked, &T::SetChecked>("Checked", false),
                 Prop<&T::GetColor, &T::SetColor>("Color").StoredWhen(&T::IsColorStored),
                 Prop<&T::GetCtl3D, &T::SetCtl3D>("Ctl3D").StoredWhen(&T::IsCtl3DStored),
                 Prop<&T::GetCursor, &T::SetCursor>("Cursor", crDefault),
                 Prop<&T::GetDragCursor, &T::SetDragCursor>("DragCursor", crDrag),
                 Prop<&T::GetDragMode, &T::SetDragMode>("DragMode", dmManual),
                 Prop<&T::GetEnabled, &T::SetEnabled>("Enabled", true),
                 Prop<&T::GetFont>("Font").StoredWhen(&T::IsFontStored),
                 Prop<&T::GetHelpContext, &T::SetHelpContext>("HelpContext", 0),
                 Prop<&T::GetHint, &T::SetHint>("Hint"),
                 Prop<&T::GetParentColor, &T::SetParentColor>("ParentColor", true),
                 Prop<&T::GetParentCtl3D, &T::SetParentCtl3D>("ParentCtl3D", true),
                 Prop<&T::GetParentFont, &T::SetParentFont>("ParentFont", true),
                 Prop<&T::GetParentShowHint, &T::SetParentShowHint>("ParentShowHint", true),
                 Prop<&T::GetPopupMenu, &T::SetPopupMenu>("PopupMenu"),
                 Prop<&T::GetShowHint, &T::SetShowHint>("ShowHint").StoredWhen(&T::IsShowHintStored),
                 Prop<&T::GetTabOrder, &T::SetTabOrder>("TabOrder", -1),
                 Prop<&T::GetTabStop, &T::SetTabStop>("TabStop", true),
                 Prop<&T::GetVisible, &T::SetVisible>("Visible", true),
                 Prop<&T::GetOnClick, &T::SetOnClick>("OnClick"),
                 Prop<&T::GetOnDblClick, &T::SetOnDblClick>("OnDblClick"),
                 Prop<&T::GetOnDragDrop, &T::SetOnDragDrop>("OnDragDrop"),
                 Prop<&T::GetOnDragOver, &T::SetOnDragOver>("OnDragOver"),
                 Prop<&T::GetOnEndDrag, &T::SetOnEndDrag>("OnEndDrag"),
                 Prop<&T::GetOnEnter, &T::SetOnEnter>("OnEnter"),
                 Prop<&T::GetOnExit, &T::SetOnExit>("OnExit"),
                 Prop<&T::GetOnKeyDown, &T::SetOnKeyDown>("OnKeyDown"),
                 Prop<&T::GetOnKeyPress, &T::SetOnKeyPress>("OnKeyPress"),
                 Prop<&T::GetOnKeyUp, &T::SetOnKeyUp>("OnKeyUp"),
                 Prop<&T::GetOnMouseDown, &T::SetOnMouseDown>("OnMouseDown"),
                 Prop<&T::GetOnMouseMove, &T::SetOnMouseMove>("OnMouseMove"),
                 Prop<&T::GetOnMouseUp, &T::SetOnMouseUp>("OnMouseUp"),
                 Prop<&T::GetOnStartDrag, &T::SetOnStartDrag>("OnStartDrag")};
};

} // namespace platform
