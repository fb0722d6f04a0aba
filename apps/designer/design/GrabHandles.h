#pragma once
// TGrabHandles: the eight handles round each selected control, marks over
// the designed form (DesignMarks.h). With one control selected they are
// solid and a press on one starts sizing it from that side or corner;
// round several they are grey and a press moves the selection.

#include "apps/designer/design/DesignMarks.h"

#include <array>
#include <vector>

namespace platform {
class TControl;
}

namespace designer {

class TDesignSurface;

// The handles in their order round a control: top-left, top, top-right,
// right, bottom-right, bottom, bottom-left, left.
enum TGrabHandle : int { ghTopLeft, ghTop, ghTopRight, ghRight, ghBottomRight, ghBottom, ghBottomLeft, ghLeft };

class TGrabHandles : public TMarkClient {
public:
  static constexpr int Size = 6;

  explicit TGrabHandles(TDesignSurface& Surface) : FSurface(Surface) {}
  ~TGrabHandles() override { Clear(); }
  TGrabHandles(const TGrabHandles&) = delete;
  TGrabHandles& operator=(const TGrabHandles&) = delete;

  // Puts the handles round the selected controls where they are now.
  void Update();
  void Clear();
  // The handle windows round Control, in handle order; empty for one
  // without handles.
  std::vector<platform::HWND> HandlesOf(const platform::TControl* Control) const;

  void PaintMark(int Id, platform::HDC DC, const platform::TRect& Client) override;
  void MarkMouse(int Id, platform::UINT Msg, platform::WPARAM Keys, platform::TPoint Screen) override;
  platform::TCursor MarkCursor(int Id) const override;

private:
  struct TRound {
    platform::TControl* Control;
    std::array<platform::HWND, 8> Wnd{};
  };
  bool Single() const { return FRounds.size() == 1; }

  TDesignSurface& FSurface;
  std::vector<TRound> FRounds;
};

} // namespace designer
