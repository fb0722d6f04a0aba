#pragma once
// TTimer: raises OnTimer every Interval milliseconds while Enabled, from
// the message loop (on the virtual clock in tests). A timer without an
// OnTimer, or with Interval 0, is not set at all.

#include "platform/controls/UtilityWindow.h"
#include "platform/core/Component.h"
#include "platform/core/Delegate.h"

#include <cstdint>

namespace platform {

class TTimer : public TComponent {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  explicit TTimer(TComponent* AOwner);
  ~TTimer() override;

  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool Value);
  std::uint32_t GetInterval() const { return FInterval; }
  void SetInterval(std::uint32_t Value);
  const TNotifyEvent& GetOnTimer() const { return FOnTimer; }
  void SetOnTimer(const TNotifyEvent& Value);

protected:
  virtual void Timer();
  void Loaded() override;

private:
  void UpdateTimer();
  void WndProc(TMessage& Message);

  bool FEnabled = true;
  std::uint32_t FInterval = 1000;
  TNotifyEvent FOnTimer;
  TUtilityWindow FWindow;
};

template <>
struct Published<TTimer> {
  using T = TTimer;
  static constexpr auto Props = std::tuple{Prop<&T::GetEnabled, &T::SetEnabled>("Enabled", true),
                                           Prop<&T::GetInterval, &T::SetInterval>("Interval", 1000u),
                                           Prop<&T::GetOnTimer, &T::SetOnTimer>("OnTimer")};
};

} // namespace platform
