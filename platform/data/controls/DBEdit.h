#pragma once
// TDBEdit: an edit that shows and changes one field of the current record.
// Typing (a character, Backspace, Delete, a paste) first asks the set to
// edit: with the source's AutoEdit the set enters edit state, otherwise
// the edit stays read-only and beeps. Leaving the edit writes its text into
// the field of the record being edited; text the field refuses goes to the
// application's exception handling and the focus stays. The record is
// posted by Enter, by the navigator's Post or by a move to another record;
// a refused post leaves the record in edit. Escape shows the field's value
// again, dropping what was typed into it.

#include "platform/controls/stdctrls/CustomEdit.h"
#include "platform/data/controls/FieldDataLink.h"

namespace platform {

class TDBEdit : public TCustomEdit {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  explicit TDBEdit(TComponent* AOwner);
  ~TDBEdit() override;

  TDataSource* GetDataSource() const { return FDataLink.DataSource(); }
  void SetDataSource(TDataSource* Value);
  const std::string& GetDataField() const { return FDataLink.FieldName(); }
  void SetDataField(const std::string& Value) { FDataLink.SetFieldName(Value); }
  TField* Field() const { return FDataLink.Field(); }
  // The link's read-only switch: True never edits the record.
  bool GetReadOnly() const { return FDataLink.ReadOnly(); }
  void SetReadOnly(bool Value);

  void Dispatch(TMessage& Message) override;

protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;
  void KeyDown(WORD& Key, TShiftState Shift) override;
  void KeyPress(char& Key) override;
  void Change() override;

private:
  void DataChange(TObject* Sender);
  void EditingChange(TObject* Sender);
  void UpdateData(TObject* Sender);
  void FocusRequest(TObject* Sender);
  void PostRecord();
  void GuardedPost();
  // Writes the typed text into the field; false (focus kept) when refused.
  bool WriteField();

  TFieldDataLink FDataLink;
  bool FShowing = false; // the text is being set from the field
};

template <>
struct Published<TDBEdit> {
  using T = TDBEdit;
  static constexpr auto Props =
      std::tuple{// The text is the field's: never stored in the form.
                 Prop<&T::GetCaption, &T::SetCaption>("Caption").NotStored(),
                 Prop<&T::GetColor, &T::SetColor>("Color", clWindow).StoredWhen(&T::IsColorStored),
                 Prop<&T::GetCtl3D, &T::SetCtl3D>("Ctl3D").StoredWhen(&T::IsCtl3DStored),
                 Prop<&T::GetCursor, &T::SetCursor>("Cursor", crDefault),
                 Prop<&T::GetDataField, &T::SetDataField>("DataField"),
                 Prop<&T::GetDataSource, &T::SetDataSource>("DataSource"),
                 Prop<&T::GetEnabled, &T::SetEnabled>("Enabled", true),
                 Prop<&T::GetFont>("Font").StoredWhen(&T::IsFontStored),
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
                 Prop<&T::GetVisible, &T::SetVisible>("Visible", true),
                 Prop<&T::GetOnChange, &T::SetOnChange>("OnChange"),
                 Prop<&T::GetOnClick, &T::SetOnClick>("OnClick"),
                 Prop<&T::GetOnDblClick, &T::SetOnDblClick>("OnDblClick"),
                 Prop<&T::GetOnEnter, &T::SetOnEnter>("OnEnter"),
                 Prop<&T::GetOnExit, &T::SetOnExit>("OnExit"),
                 Prop<&T::GetOnKeyDown, &T::SetOnKeyDown>("OnKeyDown"),
                 Prop<&T::GetOnKeyPress, &T::SetOnKeyPress>("OnKeyPress"),
                 Prop<&T::GetOnKeyUp, &T::SetOnKeyUp>("OnKeyUp"),
                 Prop<&T::GetOnMouseDown, &T::SetOnMouseDown>("OnMouseDown"),
                 Prop<&T::GetOnMouseMove, &T::SetOnMouseMove>("OnMouseMove"),
                 Prop<&T::GetOnMouseUp, &T::SetOnMouseUp>("OnMouseUp")};
};

} // namespace platform
