#pragma once
// TLabel: one line of static text on its parent's background, for the
// captions beside the example controls and for the results they show.

#include "platform/controls/GraphicControl.h"

namespace designer {

class TLabel : public platform::TGraphicControl {
public:
  static const platform::TClassInfo& ClassInfo();
  const platform::TClassInfo& ClassType() const override { return ClassInfo(); }

  explicit TLabel(platform::TComponent* AOwner);

  // DT_LEFT, DT_CENTER or DT_RIGHT.
  unsigned GetAlignment() const { return FAlignment; }
  void SetAlignment(unsigned Value);

protected:
  void Paint() override;
  void RealSetText(const std::string& Value) override;

private:
  unsigned FAlignment = 0;
};

} // namespace designer
