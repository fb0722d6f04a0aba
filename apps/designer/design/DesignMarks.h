#pragma once
// Marks: the small windows a designer lays over the designed form (grab
// handles, the edges of the rubber band, the boxes of components that are
// no controls). They are no components, so no form file ever holds them;
// each passes its painting and its mouse to a client, and lies on top of
// its siblings when made.

#include "platform/graphics/DeviceContext.h"
#include "platform/window/Cursors.h"
#include "platform/window/WinTypes.h"

namespace designer {

class TMarkClient {
public:
  virtual ~TMarkClient() = default;
  virtual void PaintMark(int Id, platform::HDC DC, const platform::TRect& Client) = 0;
  // A mouse message at the mark, the point on the screen.
  virtual void MarkMouse(int Id, platform::UINT Msg, platform::WPARAM Keys, platform::TPoint Screen) {
    (void)Id;
    (void)Msg;
    (void)Keys;
    (void)Screen;
  }
  virtual platform::TCursor MarkCursor(int Id) const {
    (void)Id;
    return platform::crDefault;
  }
};

// A mark at R (Parent's client coordinates); Transparent: the mouse goes
// through it to what lies below.
platform::HWND CreateMark(platform::HWND Parent, const platform::TRect& R, TMarkClient& Client, int Id,
                          bool Transparent = false);
// Destroys the mark if it still exists (its parent may have taken it) and
// clears Wnd.
void DestroyMark(platform::HWND& Wnd);
// Whether Wnd is a mark.
bool IsMark(platform::HWND Wnd);

} // namespace designer
