/*
 * Keeps colour and style in one logical record; the setters call Changed only when something
 * differs, while Assign calls it for another brush even with equal values.
 */
#include "platform/graphics/Brush.h"

namespace platform {

const TClassInfo& TBrush::ClassInfo() { return ClassInfoOf<TBrush, TGraphicsObject>("TBrush"); }

void TBrush::Assign(const TPersistent* Source) {
  if (const auto* Other = dynamic_cast<const TBrush*>(Source)) {
    if (Other == this) return;
    FLogBrush = Other->FLogBrush;
    Changed();
    return;
  }
  TGraphicsObject::Assign(Source);
}

void TBrush::SetColor(TColor Value) {
  // A clear brush goes on even with an equal colour, because it must turn solid.
  if (Value == FLogBrush.Color && FLogBrush.Style != bsClear) return;
  FLogBrush.Color = Value;
  if (FLogBrush.Style == bsClear) FLogBrush.Style = bsSolid;
  Changed();
}

void TBrush::SetStyle(TBrushStyle Value) {
  if (Value == FLogBrush.Style) return;
  FLogBrush.Style = Value;
  Changed();
}

} // namespace platform
