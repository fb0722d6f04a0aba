#pragma once
// TBrush: colour and style of fills. The default is solid white; bsClear
// fills nothing and leaves text backgrounds transparent.

#include "platform/core/Published.h"
#include "platform/graphics/GdiObjects.h"
#include "platform/graphics/GraphicsObject.h"

namespace platform {

class TBrush : public TGraphicsObject {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  TBrush() = default;

  void Assign(const TPersistent* Source) override;

  TColor GetColor() const { return FLogBrush.Color; }
  // Setting a colour makes a clear brush solid, as it always did.
  void SetColor(TColor Value);
  TBrushStyle GetStyle() const { return FLogBrush.Style; }
  void SetStyle(TBrushStyle Value);

  const TLogBrush& LogBrush() const { return FLogBrush; }

private:
  TLogBrush FLogBrush;
};

template <>
struct Published<TBrush> {
  using T = TBrush;
  static constexpr auto Props = std::tuple{
      Prop<&T::GetColor, &T::SetColor>("Color", clWhite),
      Prop<&T::GetStyle, &T::SetStyle>("Style", bsSolid),
  };
};

} // namespace platform
