#pragma once
// TBand: a plain strip of the form (no bevel, no caption) that keeps a
// padding of its own on each side, so the controls aligned in it keep
// their distance from the edges and from the strips beside it while the
// window is resized. The padding is published, so a form file lays bands
// out as code does.

#include "platform/controls/CustomPanel.h"

#include <string>

namespace designer {

class TBand : public platform::TPanel {
public:
  static const platform::TClassInfo& ClassInfo();
  const platform::TClassInfo& ClassType() const override { return ClassInfo(); }

  // A bare band, as a form file's reader makes it.
  explicit TBand(platform::TComponent* AOwner);
  // Named Name, on Parent, aligned by Align, Extent pixels across it (the
  // height of a top or bottom band, the width of a left or right one).
  TBand(platform::TComponent* AOwner, platform::TWinControl* Parent, const std::string& Name, platform::TAlign Align,
        int Extent, const platform::TRect& Padding = {});

  int GetPaddingLeft() const { return FPadding.Left; }
  void SetPaddingLeft(int Value) { SetPadding(&platform::TRect::Left, Value); }
  int GetPaddingTop() const { return FPadding.Top; }
  void SetPaddingTop(int Value) { SetPadding(&platform::TRect::Top, Value); }
  int GetPaddingRight() const { return FPadding.Right; }
  void SetPaddingRight(int Value) { SetPadding(&platform::TRect::Right, Value); }
  int GetPaddingBottom() const { return FPadding.Bottom; }
  void SetPaddingBottom(int Value) { SetPadding(&platform::TRect::Bottom, Value); }

protected:
  void AdjustClientRect(platform::TRect& Rect) override;

private:
  void SetPadding(int platform::TRect::*Side, int Value);

  platform::TRect FPadding;
};

} // namespace designer

template <>
struct platform::Published<designer::TBand> {
  using T = designer::TBand;
  static constexpr auto Props = std::tuple{Prop<&T::GetBevelOuter, &T::SetBevelOuter>("BevelOuter", platform::bvNone),
                                           Prop<&T::GetPaddingLeft, &T::SetPaddingLeft>("PaddingLeft", 0),
                                           Prop<&T::GetPaddingTop, &T::SetPaddingTop>("PaddingTop", 0),
                                           Prop<&T::GetPaddingRight, &T::SetPaddingRight>("PaddingRight", 0),
                                           Prop<&T::GetPaddingBottom, &T::SetPaddingBottom>("PaddingBottom", 0)};
};
