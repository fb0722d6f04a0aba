/*
 * Holds the pen's values and raises Changed after they are stored; a setter given the value
 * already held stays silent.
 */
#include "platform/graphics/Pen.h"

namespace platform {

const TClassInfo& TPen::ClassInfo() { return ClassInfoOf<TPen, TGraphicsObject>("TPen"); }

void TPen::Assign(const TPersistent* Source) {
  if (const auto* Other = dynamic_cast<const TPen*>(Source)) {
    if (Other == this) return;
    FLogPen = Other->FLogPen;
    FMode = Other->FMode;
    // Raised once, after both fields are copied, so a handler never sees a half-assigned pen.
    Changed();
    return;
  }
  TGraphicsObject::Assign(Source);
}

void TPen::SetColor(TColor Value) {
  if (Value == FLogPen.Color) return;
  FLogPen.Color = Value;
  Changed();
}

void TPen::SetWidth(std::int32_t Value) {
  // Clamped before the comparison, so setting 0 on a pen of width 1 raises nothing.
  if (Value < 1) Value = 1;
  if (Value == FLogPen.Width) return;
  FLogPen.Width = Value;
  Changed();
}

void TPen::SetStyle(TPenStyle Value) {
  if (Value == FLogPen.Style) return;
  FLogPen.Style = Value;
  Changed();
}

void TPen::SetMode(TPenMode Value) {
  if (Value == FMode) return;
  FMode = Value;
  Changed();
}

} // namespace platform
