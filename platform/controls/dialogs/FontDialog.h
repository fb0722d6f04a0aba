#pragma once
// TFontDialog: choosing a font's family, style and size. Execute asks the
// host (DialogHost.h) or shows the real form (FontDialogForm.h) starting
// at Font; confirmed, Font takes the chosen name, size and style (its
// colour and the rest stay). MinFontSize and MaxFontSize, when not 0,
// bound the size the dialog takes.

#include "platform/controls/dialogs/CommonDialog.h"
#include "platform/graphics/Font.h"

#include <memory>

namespace platform {

class TFontDialog : public TCommonDialog {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  explicit TFontDialog(TComponent* AOwner);
  ~TFontDialog() override;

  bool Execute() override;

  TFont* GetFont() const { return FFont.get(); }
  void SetFont(const TFont* Value) { FFont->Assign(Value); }
  int GetMinFontSize() const { return FMinFontSize; }
  void SetMinFontSize(int Value) { FMinFontSize = Value; }
  int GetMaxFontSize() const { return FMaxFontSize; }
  void SetMaxFontSize(int Value) { FMaxFontSize = Value; }

  // Size bounded by MinFontSize and MaxFontSize.
  int FitSize(int Size) const;

private:
  std::unique_ptr<TFont> FFont;
  int FMinFontSize = 0;
  int FMaxFontSize = 0;
};

template <>
struct Published<TFontDialog> {
  using T = TFontDialog;
  static constexpr auto Props = std::tuple{Prop<&T::GetName, &T::SetName>("Name").NotStored(),
                                           Prop<&T::GetTag, &T::SetTag>("Tag", 0),
                                           Prop<&T::GetFont>("Font"),
                                           Prop<&T::GetMaxFontSize, &T::SetMaxFontSize>("MaxFontSize", 0),
                                           Prop<&T::GetMinFontSize, &T::SetMinFontSize>("MinFontSize", 0),
                                           Prop<&T::GetOnClose, &T::SetOnClose>("OnClose"),
                                           Prop<&T::GetOnShow, &T::SetOnShow>("OnShow")};
};

} // namespace platform
