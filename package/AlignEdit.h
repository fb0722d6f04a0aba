#pragma once
// Unit AlignEdit: TAlignEdit, an edit that also publishes its inherited
// Align property, so that it can fill a side of its parent.

#include "platform/controls/stdctrls/CustomEdit.h"

#include <vector>

namespace AlignEdit {

class TAlignEdit : public platform::TEdit {
public:
  static const platform::TClassInfo& ClassInfo();
  const platform::TClassInfo& ClassType() const override { return ClassInfo(); }
  using TEdit::TEdit;
};

inline constexpr const char* PalettePage = "Zelmar";
std::vector<const platform::TClassInfo*> PaletteClasses();
// Registers the class for form files and puts it on the palette.
void Register();

} // namespace AlignEdit

// The edit's list, then Align.
template <>
struct platform::Published<AlignEdit::TAlignEdit> {
  using T = AlignEdit::TAlignEdit;
  static constexpr auto Props = std::tuple{Prop<&T::GetAlign, &T::SetAlign>("Align", alNone)};
};
