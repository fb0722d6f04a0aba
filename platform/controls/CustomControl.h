#pragma once
// TCustomControl: a windowed control that paints itself: WM_PAINT gives
// its canvas the paint context and calls Paint, then the graphic children
// are painted over it.

#include "platform/controls/WinControl.h"
#include "platform/graphics/Canvas.h"

#include <memory>

namespace platform {

class TCustomControl : public TWinControl {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  explicit TCustomControl(TComponent* AOwner);
  ~TCustomControl() override;

  // Valid while Paint runs.
  TCanvas* GetCanvas() const { return FCanvas.get(); }

protected:
  virtual void Paint() {}
  void PaintWindow(HDC DC) override;

private:
  std::unique_ptr<TCanvas> FCanvas;
};

} // namespace platform
