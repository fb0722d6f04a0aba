#pragma once
// TBand: a plain strip of the form (no bevel, no caption) that keeps a
// padding of its own on each side, so the controls aligned in it keep
// their distance from the edges and from the strips beside it while the
// window is resized.

#include "platform/controls/CustomPanel.h"

#include <string>

namespace designer {

class TBand : public platform::TPanel {
public:
  static const platform::TClassInfo& ClassInfo();
  const platform::TClassInfo& ClassType() const override { return ClassInfo(); }

  // Named Name, on Parent, aligned by Align, Extent pixels across it (the
  // height of a top or bottom band, the width of a left or right one).
  TBand(platform::TComponent* AOwner, platform::TWinControl* Parent, const std::string& Name, platform::TAlign Align,
        int Extent, const platform::TRect& Padding = {});

protected:
  void AdjustClientRect(platform::TRect& Rect) override;

private:
  platform::TRect FPadding;
};

} // namespace designer
