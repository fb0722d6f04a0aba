#pragma once
// THintWindow: the small topmost pop-up that shows a control's hint, in
// the info colours, without taking activation or focus. And the two parts
// of a hint text: "short|long", the short part for the hint window and
// the long one for the application's Hint (a status bar, say).

#include "platform/controls/CustomControl.h"

#include <string>

namespace platform {

// The text before the first "|", or all of it.
std::string GetShortHint(const std::string& Hint);
// The text after the first "|", or all of it.
std::string GetLongHint(const std::string& Hint);

class THintWindow : public TCustomControl {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  explicit THintWindow(TComponent* AOwner);

  // The screen rectangle at (0, 0) that shows Hint in at most MaxWidth.
  virtual TRect CalcHintRect(int MaxWidth, const std::string& Hint);
  // Shows Hint in Rect (screen coordinates) above every other window.
  virtual void ActivateHint(const TRect& Rect, const std::string& Hint);
  void ReleaseHandle();
  bool IsShowing() const;

protected:
  void CreateParams(TCreateParams& Params) override;
  void Paint() override;
};

} // namespace platform
