#pragma once
// TNonVisualBoxes: the boxes that stand for the components of the designed
// form that are no controls (a main menu, a timer): a 28 by 28 mark at the
// component's design position showing its class's palette icon (a bitmap
// resource named after the class in capitals) or, without one, its class
// name; a selected one is framed. A press on one selects it and moves it.

#include "apps/designer/design/DesignMarks.h"

#include <vector>

namespace platform {
class TComponent;
}

namespace designer {

class TDesignSurface;

class TNonVisualBoxes : public TMarkClient {
public:
  static constexpr int Size = 28;

  explicit TNonVisualBoxes(TDesignSurface& Surface) : FSurface(Surface) {}
  ~TNonVisualBoxes() override { Clear(); }
  TNonVisualBoxes(const TNonVisualBoxes&) = delete;
  TNonVisualBoxes& operator=(const TNonVisualBoxes&) = delete;

  // A box for each such component of the form, where it is now.
  void Update();
  void Clear();
  // Component is going: its box goes with it.
  void Forget(const platform::TComponent* Component);
  platform::HWND BoxOf(const platform::TComponent* Component) const;
  // Whether Component is shown as a box.
  static bool IsBoxed(const platform::TComponent& Component);

  void PaintMark(int Id, platform::HDC DC, const platform::TRect& Client) override;
  void MarkMouse(int Id, platform::UINT Msg, platform::WPARAM Keys, platform::TPoint Screen) override;

private:
  struct TBox {
    platform::TComponent* Component;
    platform::HWND Wnd;
  };
  TDesignSurface& FSurface;
  std::vector<TBox> FBoxes;
};

} // namespace designer
