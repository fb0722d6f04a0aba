#pragma once
// TPaintedButton: the owner-drawn kind of TUniButton with a face of the
// program's own: the native window asks its parent to draw it, the parent
// reflects the request here (CN_DRAWITEM), and this draws a push face
// with a coloured band whose colour follows the check state.

#include "buttons/UniButton.h"

namespace designer {

class TPaintedButton : public UniButton::TUniButton {
public:
  static const platform::TClassInfo& ClassInfo();
  const platform::TClassInfo& ClassType() const override { return ClassInfo(); }

  // Drawn as above once of the owner-drawn kind (ButtonStyle bsOwnerDraw,
  // as its form file says): the kind is a style bit of the window, so it is
  // set once the button has a parent.
  explicit TPaintedButton(platform::TComponent* AOwner);

  void Dispatch(platform::TMessage& Message) override;

private:
  void CNDrawItem(platform::TMessage& Message);
};

} // namespace designer
