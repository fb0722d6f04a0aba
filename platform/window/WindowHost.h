#pragma once
// The link between the window system and a host that shows it on a real
// display (platform/x11). Without a host the system runs headless: windows
// live only in their bitmaps and the composed screen. A host is told what
// it must mirror and feeds its events back through the input entry points
// (Input.h), the same ones the tests use.
//
// The message loop's wait polls the host's connection together with the
// watched descriptors and the next timer (MessageLoop.h). Before blocking it
// lets the host deliver what it has already read, since a display library
// may hold events in its own buffer while the socket is empty.
//
// What a host reads of the window system it reads through the view below,
// which copies and never changes anything but the damage it takes: the
// stores behind it (detail/) stay the window layer's own.

#include "platform/graphics/BitmapImage.h"
#include "platform/graphics/Region.h"
#include "platform/window/Styles.h"
#include "platform/window/WinTypes.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

class TWindowHost {
public:
  virtual ~TWindowHost() = default;

  // The descriptor of the connection to poll; -1 for none.
  virtual int ConnectionFd() = 0;
  // Delivers the events already read and sends what is buffered; true when
  // it delivered any, so the loop looks again instead of waiting.
  virtual bool DeliverPending() = 0;
  // The connection is readable (or broken): read and deliver.
  virtual void ReadConnection() = 0;
};

// nullptr detaches. The host survives ResetWindowSystem; the caller keeps
// it alive while attached.
void SetWindowHost(TWindowHost* Host);
TWindowHost* GetWindowHost();

// A live top-level window as a host mirrors it.
struct THostWindow {
  HWND Wnd = nullptr;
  DWORD Style = 0;
  DWORD ExStyle = 0;
  TRect Rect; // screen coordinates
  std::string Text;
  // The top-level window of its owner (0: none): owned windows stay above it.
  HWND OwnerRoot = nullptr;
  // The place was left to the system (IsWindowPlacedBySystem).
  bool PlacedBySystem = false;
  // The size of its bitmap: its own, clipped to what could ever be seen.
  TSize SurfaceSize;

  bool Visible() const { return (Style & WS_VISIBLE) != 0; }
};

// The live top-level windows, the top of the stacking order first.
std::vector<THostWindow> HostTopLevels();
// One of them; nothing for a dead window or one that is not top-level.
std::optional<THostWindow> HostTopLevel(HWND Wnd);
// The part of a top-level window's bitmap painted since it was last taken
// (window coordinates); taking it empties it.
TRegion TakeWindowDamage(HWND Root);
// The bitmap of a top-level window; nullptr before its first paint.
TBitmapImage* WindowPixels(HWND Root);

// Where the caret is to be inverted: the top-level window it lies in and
// the part of it shown there (window coordinates of that root, clipped to
// what of its owner is visible). Empty while it is hidden or off.
struct THostCaret {
  HWND Root = nullptr;
  TRegion Area;
  friend bool operator==(const THostCaret&, const THostCaret&) = default;
};
THostCaret HostCaretArea();

// ShowCursor(false) has hidden the cursor.
bool IsCursorHidden();

} // namespace platform
