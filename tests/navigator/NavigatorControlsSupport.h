#pragma once
// The fixture of the navigator's control tests: presses on a button by its
// place on the screen, keys in the editor with modifiers held.
#include "NavigatorTestSupport.h"

#include "platform/window/Input.h"
#include "platform/window/VirtualKeys.h"

#include <vector>

namespace zelmar_test {

using namespace ZikJump;

struct TBox {
  int Left, Width;
  bool operator==(const TBox&) const = default;
};

inline TBox BoxOf(TControl* C) { return {C->GetLeft(), C->GetWidth()}; }

class NavigatorControlsTest : public TNavigatorTest {
protected:
  void PressButton(TNavigateBtn B) { InputMouseButton(VK_LBUTTON, true, ButtonCentre(B).X, ButtonCentre(B).Y); }
  void ReleaseButton(TNavigateBtn B) { InputMouseButton(VK_LBUTTON, false, ButtonCentre(B).X, ButtonCentre(B).Y); }
  TPoint ButtonCentre(TNavigateBtn B) {
    TControl* C = Nav->Button(B);
    return Form->ClientToScreen({C->GetLeft() + Nav->GetLeft() + C->GetWidth() / 2, Nav->GetTop() + 10});
  }
  // Presses a key in the editor with the modifiers held around it.
  void KeyWith(UINT VirtualKey, const std::vector<UINT>& Held = {}) {
    Nav->Editor()->SetFocus();
    for (UINT H : Held) InputKey(H, true);
    Key(VirtualKey);
    for (UINT H : Held) InputKey(H, false);
    Pump();
  }
};

} // namespace zelmar_test
