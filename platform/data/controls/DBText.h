/*
 * Declares a display control that keeps no text of its own: its one data member is a field link,
 * and both the data properties and the painted text are read through it. The link's change event
 * leads to a repaint, and Paint asks FieldText for the value at that moment. The Published table
 * then names the properties and events offered for this class.
 */
#pragma once
// TDBText: a label that shows one field of the current record; it takes no
// input. Empty while its set is closed or the field is missing.

#include "platform/controls/GraphicControl.h"
#include "platform/data/controls/FieldDataLink.h"

namespace platform {

class TDBText : public TGraphicControl {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  explicit TDBText(TComponent* AOwner);
  ~TDBText() override;

  TDataSource* GetDataSource() const { return FDataLink.DataSource(); }
  void SetDataSource(TDataSource* Value);
  const std::string& GetDataField() const { return FDataLink.FieldName(); }
  // The link looks the field up again and raises its change event, so a new name repaints the
  // control without further calls.
  void SetDataField(const std::string& Value) { FDataLink.SetFieldName(Value); }
  TField* Field() const { return FDataLink.Field(); }
  // What the label shows now.
  std::string FieldText() const;

protected:
  // Detaches the link when its data source is removed, so that it keeps no pointer to a destroyed
  // source.
  void Notification(TComponent* AComponent, TOperation Operation) override;
  void Paint() override;

private:
  void DataChange(TObject* Sender);

  // Held by value, so it lives exactly as long as the control; its event points back at the
  // control and is cleared in the destructor.
  TFieldDataLink FDataLink;
};

template <>
struct Published<TDBText> {
  using T = TDBText;
  static constexpr auto Props =
      std::tuple{Prop<&T::GetAlign, &T::SetAlign>("Align", alNone),
                 Prop<&T::GetColor, &T::SetColor>("Color").StoredWhen(&T::IsColorStored),
                 Prop<&T::GetDataField, &T::SetDataField>("DataField"),
                 Prop<&T::GetDataSource, &T::SetDataSource>("DataSource"),
                 Prop<&T::GetEnabled, &T::SetEnabled>("Enabled", true),
                 Prop<&T::GetFont>("Font").StoredWhen(&T::IsFontStored),
                 Prop<&T::GetParentColor, &T::SetParentColor>("ParentColor", true),
                 Prop<&T::GetParentFont, &T::SetParentFont>("ParentFont", true),
                 Prop<&T::GetParentShowHint, &T::SetParentShowHint>("ParentShowHint", true),
                 Prop<&T::GetShowHint, &T::SetShowHint>("ShowHint").StoredWhen(&T::IsShowHintStored),
                 Prop<&T::GetVisible, &T::SetVisible>("Visible", true),
                 Prop<&T::GetOnClick, &T::SetOnClick>("OnClick"),
                 Prop<&T::GetOnDblClick, &T::SetOnDblClick>("OnDblClick")};
};

} // namespace platform
