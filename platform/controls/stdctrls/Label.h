#pragma once
// TLabel: one line of static text on its parent's background, for
// captions beside other controls and for results shown in a line.

#include "platform/controls/GraphicControl.h"
#include "platform/core/Published.h"

namespace platform {

class TLabel : public TGraphicControl {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  explicit TLabel(TComponent* AOwner);

  // How wide the caption is drawn in the label's font, in pixels.
  int TextWidth() const;

  // DT_LEFT, DT_CENTER or DT_RIGHT.
  unsigned GetAlignment() const { return FAlignment; }
  void SetAlignment(unsigned Value);

protected:
  void Paint() override;
  void RealSetText(const std::string& Value) override;

private:
  unsigned FAlignment = 0;
};

// The whole list a label publishes, inherited properties included, in its
// stream order.
template <>
struct Published<TLabel> {
  using T = TLabel;
  static constexpr auto Props =
      std::tuple{Prop<&T::GetAlign, &T::SetAlign>("Align", alNone),
                 Prop<&T::GetCaption, &T::SetCaption>("Caption"),
                 Prop<&T::GetColor, &T::SetColor>("Color").StoredWhen(&T::IsColorStored),
                 Prop<&T::GetEnabled, &T::SetEnabled>("Enabled", true),
                 Prop<&T::GetFont>("Font").StoredWhen(&T::IsFontStored),
                 Prop<&T::GetParentColor, &T::SetParentColor>("ParentColor", true),
                 Prop<&T::GetParentFont, &T::SetParentFont>("ParentFont", true),
                 Prop<&T::GetParentShowHint, &T::SetParentShowHint>("ParentShowHint", true),
                 Prop<&T::GetPopupMenu, &T::SetPopupMenu>("PopupMenu"),
                 Prop<&T::GetShowHint, &T::SetShowHint>("ShowHint").StoredWhen(&T::IsShowHintStored),
                 Prop<&T::GetVisible, &T::SetVisible>("Visible", true),
                 Prop<&T::GetOnClick, &T::SetOnClick>("OnClick"),
                 Prop<&T::GetOnDblClick, &T::SetOnDblClick>("OnDblClick"),
                 Prop<&T::GetOnMouseDown, &T::SetOnMouseDown>("OnMouseDown"),
                 Prop<&T::GetOnMouseMove, &T::SetOnMouseMove>("OnMouseMove"),
                 Prop<&T::GetOnMouseUp, &T::SetOnMouseUp>("OnMouseUp")};
};

} // namespace platform
