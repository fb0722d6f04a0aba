#pragma once
// TCustomPanel and TPanel: a container with bevels — the outer bevel, a
// border of the panel's colour, the inner bevel — and its caption centred
// inside.

#include "platform/controls/CustomControl.h"
#include "platform/controls/Form.h"

namespace platform {

enum TBevelCut : std::uint8_t { bvNone, bvLowered, bvRaised, bvSpace };

class TCustomPanel : public TCustomControl {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  explicit TCustomPanel(TComponent* AOwner);

  TBevelCut GetBevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TBevelCut Value);
  TBevelCut GetBevelInner() const { return FBevelInner; }
  void SetBevelInner(TBevelCut Value);
  int GetBevelWidth() const { return FBevelWidth; }
  void SetBevelWidth(int Value);
  int GetBorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int Value);
  TBorderStyle GetBorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle Value);

  void Dispatch(TMessage& Message) override;

protected:
  void CreateParams(TCreateParams& Params) override;
  void AdjustClientRect(TRect& Rect) override;
  void Paint() override;

private:
  int FrameWidth() const;

  TBevelCut FBevelOuter = bvRaised;
  TBevelCut FBevelInner = bvNone;
  int FBevelWidth = 1;
  int FBorderWidth = 0;
  TBorderStyle FBorderStyle = bsNone;
};

class TPanel : public TCustomPanel {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }
  using TCustomPanel::TCustomPanel;
};

template <>
struct EnumInfo<TBevelCut> {
  static constexpr const char* Name = "TBevelCut";
  static constexpr const char* Values[] = {"bvNone", "bvLowered", "bvRaised", "bvSpace"};
};

template <>
struct Published<TCustomPanel> {
  using T = TCustomPanel;
  static constexpr auto Props = std::tuple{Prop<&T::GetBevelOuter, &T::SetBevelOuter>("BevelOuter", bvRaised),
                                           Prop<&T::GetBevelInner, &T::SetBevelInner>("BevelInner", bvNone),
                                           Prop<&T::GetBevelWidth, &T::SetBevelWidth>("BevelWidth", 1),
                                           Prop<&T::GetBorderWidth, &T::SetBorderWidth>("BorderWidth", 0),
                                           Prop<&T::GetBorderStyle, &T::SetBorderStyle>("BorderStyle", bsNone)};
};

} // namespace platform
