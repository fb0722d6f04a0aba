#pragma once
// TDesignMouse: one press on the designed form from the button going down
// to its release, while the form's window holds the mouse.
//
//   moving     a press on a selected component: the top of the selection
//              follows the pointer; the pressed one's corner snaps to the
//              grid unless Alt is down, the others keep their distance
//   sizing     a press on a grab handle: that side or corner follows, on
//              the grid unless Alt is down
//   band       a press on the ground of the form (or with Ctrl on that of
//              a container): a rubber band; at the release the controls of
//              that container it touches are selected (with Shift added)
//
// Escape cancels: everything goes back to where it was. A press that does
// not move changes nothing; one that moved is one step of the history.

#include "apps/designer/design/DesignMarks.h"

#include <array>
#include <vector>

namespace platform {
class TComponent;
class TControl;
class TWinControl;
} // namespace platform

namespace designer {

class TDesignSurface;

class TDesignMouse : public TMarkClient {
public:
  explicit TDesignMouse(TDesignSurface& Surface) : FSurface(Surface) {}
  ~TDesignMouse() override;
  TDesignMouse(const TDesignMouse&) = delete;
  TDesignMouse& operator=(const TDesignMouse&) = delete;

  bool Active() const { return FMode != mmNone; }
  // Shift: the press added to the selection (the release keeps it whole).
  void StartMove(platform::TComponent& Pressed, platform::TPoint Screen, bool Shift);
  void StartSize(platform::TControl& Control, int Handle, platform::TPoint Screen);
  void StartBand(platform::TWinControl& Container, platform::TPoint Screen, bool Add);
  void Move(platform::TPoint Screen, bool Free);
  void Release(platform::TPoint Screen, bool Free);
  void Cancel();
  // The band's rectangle in the form's client coordinates while one is drawn.
  platform::TRect BandRect() const { return FBand; }

  void PaintMark(int Id, platform::HDC DC, const platform::TRect& Client) override;

private:
  enum TMode { mmNone, mmMove, mmSize, mmBand };
  struct TItem {
    platform::TComponent* Component;
    platform::TRect Bounds; // in its parent, or its design position
  };
  void Capture();
  void Finish();
  void PlaceItems(int DX, int DY);
  void SizeItem(int DX, int DY, bool Free);
  void ShowBand();
  void HideBand();
  void SelectInBand();

  TDesignSurface& FSurface;
  TMode FMode = mmNone;
  platform::TPoint FStart{0, 0};
  bool FMoved = false;
  std::vector<TItem> FItems; // the pressed one first
  int FHandle = 0;
  platform::TWinControl* FContainer = nullptr;
  bool FAdd = false;
  platform::TRect FBand{0, 0, 0, 0};
  std::array<platform::HWND, 4> FEdges{};
};

} // namespace designer
