#pragma once
// Painting. A window collects an invalid area (its update region) until
// the loop, UpdateWindow or RedrawWindow paints it: WM_NCPAINT when the
// frame is due, then WM_PAINT, whose BeginPaint sends WM_ERASEBKGND (when
// the invalidation asked for erasing) with the paint context. That context
// draws only inside the update region, the window's visible part and its
// ancestors' client areas, without children when the window has
// WS_CLIPCHILDREN and without the siblings above it with WS_CLIPSIBLINGS.
//
// Invalidating a window without WS_CLIPCHILDREN invalidates the children
// it covers too (they are painted after it, so they end up on top); with
// WS_CLIPCHILDREN the children are left alone.

#include "platform/graphics/DeviceContext.h"
#include "platform/graphics/RecordingDC.h"
#include "platform/graphics/Region.h"
#include "platform/window/WinTypes.h"

#include <vector>

namespace platform {

struct PAINTSTRUCT {
  HDC hdc = nullptr;
  bool fErase = false; // the background still needs erasing
  TRect rcPaint;       // the bounds of the area to paint, client coordinates
};

// Rect nullptr: the whole client area. Wnd 0: every window.
bool InvalidateRect(HWND Wnd, const TRect* Rect, bool Erase);
bool InvalidateRgn(HWND Wnd, const TRegion* Region, bool Erase);
bool ValidateRect(HWND Wnd, const TRect* Rect);
bool ValidateRgn(HWND Wnd, const TRegion* Region);
// The bounds of the update region; false when it is empty.
bool GetUpdateRect(HWND Wnd, TRect* Rect, bool Erase);
// NULLREGION, SIMPLEREGION or COMPLEXREGION; RGN_ERROR for a dead window.
int GetUpdateRgn(HWND Wnd, TRegion& Region, bool Erase);
// Paints now what is due in the window and in the windows inside it.
bool UpdateWindow(HWND Wnd);

inline constexpr UINT RDW_INVALIDATE = 0x0001;
inline constexpr UINT RDW_INTERNALPAINT = 0x0002;
inline constexpr UINT RDW_ERASE = 0x0004;
inline constexpr UINT RDW_VALIDATE = 0x0008;
inline constexpr UINT RDW_NOINTERNALPAINT = 0x0010;
inline constexpr UINT RDW_NOERASE = 0x0020;
inline constexpr UINT RDW_NOCHILDREN = 0x0040;
inline constexpr UINT RDW_ALLCHILDREN = 0x0080;
inline constexpr UINT RDW_UPDATENOW = 0x0100;
inline constexpr UINT RDW_ERASENOW = 0x0200;
inline constexpr UINT RDW_FRAME = 0x0400;
inline constexpr UINT RDW_NOFRAME = 0x0800;
// Invalidates or validates (Rect, else Region, else the whole window) and
// paints now with RDW_UPDATENOW or RDW_ERASENOW.
bool RedrawWindow(HWND Wnd, const TRect* Rect, const TRegion* Region, UINT Flags);

HDC BeginPaint(HWND Wnd, PAINTSTRUCT& Paint);
bool EndPaint(HWND Wnd, const PAINTSTRUCT& Paint);
// The client area, clipped to what is visible (and children with
// WS_CLIPCHILDREN). GetDC(0) gives a context for measuring whose drawing
// goes nowhere. Every context must be released.
HDC GetDC(HWND Wnd);
// The whole window, frame included.
HDC GetWindowDC(HWND Wnd);
int ReleaseDC(HWND Wnd, HDC DC);

// Logs every drawing call made on the contexts of one window (BeginPaint,
// GetDC, GetWindowDC, the frame) while it lives, in order.
class TDrawingRecorder {
public:
  explicit TDrawingRecorder(HWND Wnd);
  ~TDrawingRecorder();
  TDrawingRecorder(const TDrawingRecorder&) = delete;
  TDrawingRecorder& operator=(const TDrawingRecorder&) = delete;

  const std::vector<TDrawCall>& Calls() const { return FCalls; }
  std::vector<TDrawCall> CallsOf(TDrawOp Op) const;
  void Clear() { FCalls.clear(); }

private:
  int FId = 0;
  std::vector<TDrawCall> FCalls;
};

} // namespace platform
