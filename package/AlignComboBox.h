#pragma once
// Unit AlignComboBox: TAlignComboBox, a combo box that also publishes its inherited
// Align property, so that it can fill a side of its parent.

#include "platform/controls/stdctrls/CustomComboBox.h"

#include <vector>

namespace AlignComboBox {

class TAlignComboBox : public platform::TComboBox {
public:
  static const platform::TClassInfo& ClassInfo();
  const platform::TClassInfo& ClassType() const override { return ClassInfo(); }
  using TComboBox::TComboBox;
};

inline constexpr const char* PalettePage = "Zelmar";
std::vector<const platform::TClassInfo*> PaletteClasses();
// Registers the class for form files and puts it on the palette.
void Register();

} // namespace AlignComboBox

// The combo box's list, then Align.
template <>
struct platform::Published<AlignComboBox::TAlignComboBox> {
  using T = AlignComboBox::TAlignComboBox;
  static constexpr auto Props = std::tuple{Prop<&T::GetAlign, &T::SetAlign>("Align", alNone)};
};
