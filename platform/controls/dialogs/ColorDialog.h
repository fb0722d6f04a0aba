#pragma once
// TColorDialog: choosing a colour. Execute asks the host (DialogHost.h) or
// shows the real form (ColorDialogForm.h) starting at Color; confirmed,
// Color is the chosen colour.

#include "platform/controls/dialogs/CommonDialog.h"
#include "platform/graphics/Colors.h"

namespace platform {

class TColorDialog : public TCommonDialog {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  explicit TColorDialog(TComponent* AOwner) : TCommonDialog(AOwner) {}

  bool Execute() override;

  TColor GetColor() const { return FColor; }
  void SetColor(TColor Value) { FColor = Value; }

private:
  TColor FColor = clBlack;
};

template <>
struct Published<TColorDialog> {
  using T = TColorDialog;
  static constexpr auto Props =
      std::tuple{Prop<&T::GetName, &T::SetName>("Name").NotStored(), Prop<&T::GetTag, &T::SetTag>("Tag", 0),
                 Prop<&T::GetColor, &T::SetColor>("Color", clBlack), Prop<&T::GetOnClose, &T::SetOnClose>("OnClose"),
                 Prop<&T::GetOnShow, &T::SetOnShow>("OnShow")};
};

} // namespace platform
