/*
 * Declares an edit control in two layers: TCustomEdit has all the behaviour, and TEdit adds its
 * own class info and its list of published properties. The settings' getters answer from fields,
 * while the selection, clipboard and undo calls talk to the window. Messages enter through
 * Dispatch, which turns a change of text into the virtual Change. CreateParams and CreateWnd apply
 * the fields to a new window, and DestroyWnd saves what the next CreateWnd needs.
 */
#pragma once
// TCustomEdit and TEdit: the wrapper of a native EDIT. The text, the
// selection, the modified flag and the undo live in the window; the
// wrapper keeps its settings (ReadOnly, MaxLength, HideSelection) and puts
// them into every window it makes. EN_CHANGE, reflected, becomes Change and
// so OnChange.

#include "platform/controls/WinControl.h"

namespace platform {

// A descendant can alter the styles in CreateParams, carry more state in CreateWnd and DestroyWnd,
// and react to new text in Change. Its overrides need the inherited calls: without them the text
// limit and the modified flag are lost with the old window.
class TCustomEdit : public TWinControl {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  explicit TCustomEdit(TComponent* AOwner);

  bool GetReadOnly() const { return FReadOnly; }
  // Changes the existing window in place; no recreation is needed.
  void SetReadOnly(bool Value);
  int GetMaxLength() const { return FMaxLength; }
  // A negative value counts as 0. The limit holds for what the user enters; it does not shorten
  // text that is already there.
  void SetMaxLength(int Value);
  bool GetHideSelection() const { return FHideSelection; }
  // Makes an existing window again, so a handle fetched earlier is no longer valid afterwards.
  void SetHideSelection(bool Value);
  // Comes from the window while there is one, otherwise from the value saved by DestroyWnd or
  // given to SetModified.
  bool GetModified();
  void SetModified(bool Value);
  int GetSelStart();
  void SetSelStart(int Value);
  int GetSelLength();
  // Counts from the current start, so call it after SetSelStart, which empties the selection.
  // SetSelStart(3) and then SetSelLength(4) sends the range 3 to 7, whose end is exclusive, and
  // selects four characters.
  void SetSelLength(int Value);
  std::string GetSelText();
  // Inserts at the caret when nothing is selected. The edit answers with EN_CHANGE, so OnChange is
  // raised as it is for typing.
  void SetSelText(const std::string& Value);

  void SelectAll();
  void Clear();
  void ClearSelection();
  void CopyToClipboard();
  void CutToClipboard();
  void PasteFromClipboard();
  void Undo();
  bool CanUndo();

  const TNotifyEvent& GetOnChange() const { return FOnChange; }
  void SetOnChange(const TNotifyEvent& Value) { FOnChange = Value; }

  void Dispatch(TMessage& Message) override;

protected:
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;
  void DestroyWnd() override;
  // Called by Dispatch for EN_CHANGE; an override that leaves out the inherited call silences
  // OnChange.
  virtual void Change();

private:
  bool FReadOnly = false;
  int FMaxLength = 0;
  bool FHideSelection = true;
  // Holds the flag between two windows, and before the first one whatever SetModified was given.
  // While a window exists its own flag is the one that counts.
  bool FSavedModified = false;
  TNotifyEvent FOnChange;
  // A field and not a local, because Windows paints with the answered brush after Dispatch has
  // returned.
  TLogBrush FColorBrush;
};

class TEdit : public TCustomEdit {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }
  using TCustomEdit::TCustomEdit;
};

template <>
struct Published<TCustomEdit> {
  using T = TCustomEdit;
  // The defaults of HideSelection, MaxLength and ReadOnly repeat the initialisers of their fields,
  // so a change to one needs the other.
  static constexpr auto Declared =
      std::tuple{Prop<&T::GetHideSelection, &T::SetHideSelection>("HideSelection", true),
                 Prop<&T::GetMaxLength, &T::SetMaxLength>("MaxLength", 0),
                 Prop<&T::GetReadOnly, &T::SetReadOnly>("ReadOnly", false), Prop<&T::GetText, &T::SetText>("Text"),
                 Prop<&T::GetOnChange, &T::SetOnChange>("OnChange")};
};

template <>
struct Published<TEdit> {
  using T = TEdit;
  // Color, Ctl3D, Font and ShowHint carry a StoredWhen test, and Font has a getter only.
  static constexpr auto Props =
      std::tuple{Prop<&T::GetColor, &T::SetColor>("Color", clWindow).StoredWhen(&T::IsColorStored),
                 Prop<&T::GetCtl3D, &T::SetCtl3D>("Ctl3D").StoredWhen(&T::IsCtl3DStored),
                 Prop<&T::GetCursor, &T::SetCursor>("Cursor", crDefault),
                 Prop<&T::GetDragCursor, &T::SetDragCursor>("DragCursor", crDrag),
                 Prop<&T::GetDragMode, &T::SetDragMode>("DragMode", dmManual),
                 Prop<&T::GetEnabled, &T::SetEnabled>("Enabled", true),
                 Prop<&T::GetFont>("Font").StoredWhen(&T::IsFontStored),
                 Prop<&T::GetHelpContext, &T::SetHelpContext>("HelpContext", 0),
                 Prop<&T::GetHint, &T::SetHint>("Hint"),
                 Prop<&T::GetHideSelection, &T::SetHideSelection>("HideSelection", true),
                 Prop<&T::GetMaxLength, &T::SetMaxLength>("MaxLength", 0),
                 Prop<&T::GetParentColor, &T::SetParentColor>("ParentColor", false),
                 Prop<&T::GetParentCtl3D, &T::SetParentCtl3D>("ParentCtl3D", true),
                 Prop<&T::GetParentFont, &T::SetParentFont>("ParentFont", true),
                 Prop<&T::GetParentShowHint, &T::SetParentShowHint>("ParentShowHint", true),
                 Prop<&T::GetPopupMenu, &T::SetPopupMenu>("PopupMenu"),
                 Prop<&T::GetReadOnly, &T::SetReadOnly>("ReadOnly", false),
                 Prop<&T::GetShowHint, &T::SetShowHint>("ShowHint").StoredWhen(&T::IsShowHintStored),
                 Prop<&T::GetTabOrder, &T::SetTabOrder>("TabOrder", -1),
                 Prop<&T::GetTabStop, &T::SetTabStop>("TabStop", true),
                 Prop<&T::GetText, &T::SetText>("Text"),
                 Prop<&T::GetVisible, &T::SetVisible>("Visible", true),
                 Prop<&T::GetOnChange, &T::SetOnChange>("OnChange"),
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
