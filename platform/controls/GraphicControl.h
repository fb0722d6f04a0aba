#pragma once
// TGraphicControl: a control without a window of its own. Its parent paints
// it during the parent's WM_PAINT, on the parent's context moved to the
// control's corner and clipped to it, and routes to it the mouse messages
// at its place (or all of them while it holds the capture).

#include "platform/controls/Control.h"
#include "platform/graphics/Canvas.h"

#include <memory>

namespace platform {

class TGraphicControl : public TControl {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  explicit TGraphicControl(TComponent* AOwner);
  ~TGraphicControl() override;

  // Valid while Paint runs.
  TCanvas* GetCanvas() const { return FCanvas.get(); }

  void Dispatch(TMessage& Message) override;

protected:
  virtual void Paint() {}

private:
  void WMPaint(TMessage& Message);

  std::unique_ptr<TCanvas> FCanvas;
};

} // namespace platform
