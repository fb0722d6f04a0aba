#pragma once
// TButtonControl: the base of the wrappers of a native BUTTON. A click the
// window reports (BN_CLICKED, reflected as CN_COMMAND) becomes Click and
// so OnClick; the window's own mouse handling does the pressing, so the
// control-level click events are off.

#include "platform/controls/WinControl.h"

namespace platform {

// Abstract, since ButtonStyle has no body here: only descendants can be created.
class TButtonControl : public TWinControl {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  // Makes the control a tab stop, which is why the property lists below give TabStop the default
  // true.
  explicit TButtonControl(TComponent* AOwner);

  // Handles the reflected CN_COMMAND and CN_CTLCOLORBTN completely; other messages go on to
  // TWinControl.
  void Dispatch(TMessage& Message) override;

protected:
  // Adds the bits of ButtonStyle to the inherited style, so a descendant picks its kind by
  // overriding ButtonStyle and need not override this.
  void CreateParams(TCreateParams& Params) override;
  // The native kind and bits (BS_*) the descendant wants.
  virtual DWORD ButtonStyle() const = 0;
  // The hook for a click reported by the window. An override has to reach Click itself, or OnClick
  // is not called; TCustomCheckBox does so through SetState.
  virtual void Clicked() { Click(); }

private:
  // A field because its address is the answer to CN_CTLCOLORBTN: a local brush would be gone by
  // the time the answer is used.
  TLogBrush FColorBrush;
};

// TButton: a push button. Enter clicks the focused button, or else the
// Default one; Escape clicks the Cancel one. A click puts the button's
// ModalResult into its form, which ends a modal showing.
class TButton : public TButtonControl {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  explicit TButton(TComponent* AOwner);

  bool GetDefault() const { return FDefault; }
  // Restyles an existing window at once; without one the flag waits until CreateParams asks
  // ButtonStyle.
  void SetDefault(bool Value);
  bool GetCancel() const { return FCancel; }
  // Needs no message to the window: the flag is read when Escape arrives and has no effect on the
  // look.
  void SetCancel(bool Value) { FCancel = Value; }
  TModalResult GetModalResult() const { return FModalResult; }
  // With mrNone a click leaves the form's ModalResult as it is.
  void SetModalResult(TModalResult Value) { FModalResult = Value; }

  // Reached by a native click through Clicked and by Enter or Escape through Dispatch, so the form
  // gets the modal result either way.
  void Click() override;
  // Takes CM_DIALOGKEY only when AnswersKey agrees; otherwise the message goes on to the base
  // class.
  void Dispatch(TMessage& Message) override;

protected:
  DWORD ButtonStyle() const override;

private:
  // Tells whether Enter or Escape clicks this button now. It is false for any key while the button
  // cannot take the focus.
  bool AnswersKey(WPARAM Key);

  // Gives the button the default look and lets it take Enter while no other TButton is the form's
  // active control.
  bool FDefault = false;
  bool FCancel = false;
  TModalResult FModalResult = mrNone;
};

// The values 0, 1 and 2 are those of BST_UNCHECKED, BST_CHECKED and BST_INDETERMINATE, and the
// state goes into BM_SETCHECK unconverted, so the order must stay.
enum TCheckBoxState : std::uint8_t { cbUnchecked, cbChecked, cbGrayed };

// TCheckBox: a check box whose state the wrapper keeps (so it survives a
// new window) and the window shows; a click steps it, through the grey
// state when AllowGrayed.
class TCustomCheckBox : public TButtonControl {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  explicit TCustomCheckBox(TComponent* AOwner);

  TCheckBoxState GetState() const { return FState; }
  // A change also calls Click, so setting the state from code runs OnClick just as the user's
  // click does. Setting the current state again does nothing.
  void SetState(TCheckBoxState Value);
  // Grey counts as not checked.
  bool GetChecked() const { return FState == cbChecked; }
  // On a grey box SetChecked(false) still changes the state, from cbGrayed to cbUnchecked, and so
  // clicks, although GetChecked was false before.
  void SetChecked(bool Value) { SetState(Value ? cbChecked : cbUnchecked); }
  bool GetAllowGrayed() const { return FAllowGrayed; }
  // Switching this off leaves a grey box grey until its next step. SetState does not look at the
  // flag either, so code can set cbGrayed at any time.
  void SetAllowGrayed(bool Value) { FAllowGrayed = Value; }

protected:
  DWORD ButtonStyle() const override;
  // Sends FState to each newly created window.
  void CreateWnd() override;
  // Steps the state instead of calling Click directly; SetState makes the one Click that follows.
  void Clicked() override;

private:
  // The getters read this field and do not ask the window, so they answer without one too.
  TCheckBoxState FState = cbUnchecked;
  bool FAllowGrayed = false;
};

// Adds no behaviour of its own, only its class information and the full property list below.
class TCheckBox : public TCustomCheckBox {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }
  using TCustomCheckBox::TCustomCheckBox;
};

template <>
struct EnumInfo<TCheckBoxState> {
  static constexpr const char* Name = "TCheckBoxState";
  // The names stand in the order of the enum's values: index 2 is cbGrayed, for example. A new
  // state has to be added in both places.
  static constexpr const char* Values[] = {"cbUnchecked", "cbChecked", "cbGrayed"};
};

template <>
struct Published<TButton> {
  using T = TButton;
  static constexpr auto Props =
      std::tuple{Prop<&T::GetCancel, &T::SetCancel>("Cancel", false),
                 Prop<&T::GetCaption, &T::SetCaption>("Caption"),
                 Prop<&T::GetCursor, &T::SetCursor>("Cursor", crDefault),
                 Prop<&T::GetDefault, &T::SetDefault>("Default", false),
                 Prop<&T::GetDragCursor, &T::SetDragCursor>("DragCursor", crDrag),
                 Prop<&T::GetDragMode, &T::SetDragMode>("DragMode", dmManual),
                 Prop<&T::GetEnabled, &T::SetEnabled>("Enabled", true),
                 Prop<&T::GetFont>("Font").StoredWhen(&T::IsFontStored),
                 Prop<&T::GetHelpContext, &T::SetHelpContext>("HelpContext", 0),
                 Prop<&T::GetHint, &T::SetHint>("Hint"),
                 Prop<&T::GetModalResult, &T::SetModalResult>("ModalResult", mrNone),
                 Prop<&T::GetParentFont, &T::SetParentFont>("ParentFont", true),
                 Prop<&T::GetParentShowHint, &T::SetParentShowHint>("ParentShowHint", true),
                 Prop<&T::GetPopupMenu, &T::SetPopupMenu>("PopupMenu"),
                 Prop<&T::GetShowHint, &T::SetShowHint>("ShowHint").StoredWhen(&T::IsShowHintStored),
                 Prop<&T::GetTabOrder, &T::SetTabOrder>("TabOrder", -1),
                 Prop<&T::GetTabStop, &T::SetTabStop>("TabStop", true),
                 Prop<&T::GetVisible, &T::SetVisible>("Visible", true),
                 Prop<&T::GetOnClick, &T::SetOnClick>("OnClick"),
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

template <>
struct Published<TCustomCheckBox> {
  using T = TCustomCheckBox;
  // Holds only the properties this class adds. TCheckBox lists the same three again, so a change
  // here belongs there too.
  static constexpr auto Declared = std::tuple{Prop<&T::GetAllowGrayed, &T::SetAllowGrayed>("AllowGrayed", false),
                                              Prop<&T::GetChecked, &T::SetChecked>("Checked").NotStored(),
                                              Prop<&T::GetState, &T::SetState>("State", cbUnchecked)};
};

// Checked is State seen as a Boolean: State alone is stored.
template <>
struct Published<TCheckBox> {
  using T = TCheckBox;
  // Setting State or Checked through this list runs SetState, and so Click whenever the value
  // differs from the current one.
  static constexpr auto Props =
      std::tuple{Prop<&T::GetAllowGrayed, &T::SetAllowGrayed>("AllowGrayed", false),
                 Prop<&T::GetCaption, &T::SetCaption>("Caption"),
                 Prop<&T::GetChecked, &T::SetChecked>("Checked").NotStored(),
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
                 Prop<&T::GetState, &T::SetState>("State", cbUnchecked),
                 Prop<&T::GetTabOrder, &T::SetTabOrder>("TabOrder", -1),
                 Prop<&T::GetTabStop, &T::SetTabStop>("TabStop", true),
                 Prop<&T::GetVisible, &T::SetVisible>("Visible", true),
                 Prop<&T::GetOnClick, &T::SetOnClick>("OnClick"),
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
