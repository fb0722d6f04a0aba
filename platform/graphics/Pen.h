#pragma once
// TPen: colour, width, style and mixing mode of lines and outlines. The
// default is a solid black pen one pixel wide that copies its colour.

#include "platform/core/Published.h"
#include "platform/graphics/GdiObjects.h"
#include "platform/graphics/GraphicsObject.h"

namespace platform {

class TPen : public TGraphicsObject {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  TPen() = default;

  void Assign(const TPersistent* Source) override;

  TColor GetColor() const { return FLogPen.Color; }
  void SetColor(TColor Value);
  std::int32_t GetWidth() const { return FLogPen.Width; }
  // Widths below 1 draw as 1.
  void SetWidth(std::int32_t Value);
  TPenStyle GetStyle() const { return FLogPen.Style; }
  void SetStyle(TPenStyle Value);
  TPenMode GetMode() const { return FMode; }
  void SetMode(TPenMode Value);

  const TLogPen& LogPen() const { return FLogPen; }

private:
  TLogPen FLogPen;
  TPenMode FMode = pmCopy;
};

template <>
struct Published<TPen> {
  using T = TPen;
  static constexpr auto Props = std::tuple{
      Prop<&T::GetColor, &T::SetColor>("Color", clBlack),
      Prop<&T::GetMode, &T::SetMode>("Mode", pmCopy),
      Prop<&T::GetStyle, &T::SetStyle>("Style", psSolid),
      Prop<&T::GetWidth, &T::SetWidth>("Width", 1),
  };
};

} // namespace platform
