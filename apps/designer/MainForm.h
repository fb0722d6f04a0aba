#pragma once
// The main form of zelmar-designer: the program's own window, holding the
// example form (the form being designed) and, below it, a line of help.

#include "apps/designer/ExampleForm.h"
#include "apps/designer/Label.h"
#include "platform/controls/Form.h"

namespace designer {

class TMainForm : public platform::TForm {
public:
  static const platform::TClassInfo& ClassInfo();
  const platform::TClassInfo& ClassType() const override { return ClassInfo(); }

  static constexpr int Margin = 8;

  explicit TMainForm(platform::TComponent* AOwner);

  TExampleForm* Example() const { return FExample; }

private:
  void SetClientSize(int Width, int Height);

  TExampleForm* FExample = nullptr;
  TLabel* FHelp = nullptr;
};

} // namespace designer
