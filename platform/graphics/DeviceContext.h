#pragma once
// The device context: the one interface every drawing goes through. It
// holds the selected pen, brush and font, the text and background colours,
// the mixing mode, the current position, the origin and the clip region,
// and it carries out the classic drawing calls. Coordinates are logical:
// the device pixel is the logical one plus the viewport origin.
//
// Backends: TCairoDC draws with Cairo on a surface (an image in memory, a
// window later); TRecordingDC logs each call with its arguments and passes
// it on to another context, so tests can read both what was drawn and how.
//
// The rules are those the classic controls were written against: whole
// pixels, no antialiasing, rectangles exclude their right and bottom edges,
// a line excludes its end point.

#include "platform/graphics/Colors.h"
#include "platform/graphics/GdiObjects.h"
#include "platform/graphics/Region.h"
#include "platform/graphics/Types.h"

#include <string_view>

namespace platform {

class TBitmapImage;
class TCairoDC;
class TDeviceContext;

using HDC = TDeviceContext*;
using HBITMAP = TBitmapImage*;

struct TTextMetric {
  std::int32_t tmHeight = 0;
  std::int32_t tmAscent = 0;
  std::int32_t tmDescent = 0;
  std::int32_t tmInternalLeading = 0;
  std::int32_t tmExternalLeading = 0;
  std::int32_t tmAveCharWidth = 0;
};

class TDeviceContext {
public:
  TDeviceContext() = default;
  TDeviceContext(const TDeviceContext&) = delete;
  TDeviceContext& operator=(const TDeviceContext&) = delete;
  virtual ~TDeviceContext();

  // State. Each setter returns the previous value.
  virtual TColor SetTextColor(TColor Color) = 0;
  virtual TColor GetTextColor() const = 0;
  virtual TColor SetBkColor(TColor Color) = 0;
  virtual TColor GetBkColor() const = 0;
  // TRANSPARENT or OPAQUE: whether text cells, hatch gaps and the gaps of
  // styled lines are filled with the background colour.
  virtual int SetBkMode(int Mode) = 0;
  virtual int GetBkMode() const = 0;
  // The R2_* mixing mode of lines and of Rectangle.
  virtual int SetROP2(int Mode) = 0;
  virtual int GetROP2() const = 0;
  virtual void SelectPen(const TLogPen& Pen) = 0;
  virtual const TLogPen& GetPen() const = 0;
  virtual void SelectBrush(const TLogBrush& Brush) = 0;
  virtual const TLogBrush& GetBrush() const = 0;
  // Loads the font on first use; a family that is not installed raises
  // EInvalidGraphicOperation.
  virtual void SelectFont(const TLogFont& Font) = 0;
  virtual const TLogFont& GetFont() const = 0;
  virtual TPoint MoveTo(std::int32_t X, std::int32_t Y) = 0;
  virtual TPoint GetCurrentPosition() const = 0;
  virtual TPoint SetViewportOrg(std::int32_t X, std::int32_t Y) = 0;
  virtual TPoint GetViewportOrg() const = 0;

  // Clipping, in logical coordinates; each returns the kind of the clip
  // region that results (NULLREGION, SIMPLEREGION, COMPLEXREGION).
  // SelectClipRgn(nullptr) removes the clip region.
  virtual int SelectClipRgn(const TRegion* Region) = 0;
  virtual int IntersectClipRect(const TRect& Rect) = 0;
  virtual int ExcludeClipRect(const TRect& Rect) = 0;
  // The bounds of what can be drawn now: clip region and device together.
  virtual int GetClipBox(TRect& Rect) const = 0;

  // Saves the whole state; RestoreDC(n) returns to the state saved as n
  // (a negative n counts back from the latest).
  virtual int SaveDC() = 0;
  virtual bool RestoreDC(int Saved) = 0;

  // Filling with a brush; the mixing mode does not apply.
  virtual void FillRect(const TRect& Rect, const TLogBrush& Brush) = 0;
  // A one-pixel border just inside Rect.
  virtual void FrameRect(const TRect& Rect, const TLogBrush& Brush) = 0;
  virtual void InvertRect(const TRect& Rect) = 0;
  // Every other pixel of the border just inside Rect, inverted, so a
  // second call with the same rectangle restores what was there.
  virtual void DrawFocusRect(const TRect& Rect) = 0;
  // A line with the pen from the current position up to, not including,
  // (X, Y), which becomes the current position.
  virtual void LineTo(std::int32_t X, std::int32_t Y) = 0;
  // Outline with the pen inside Rect, interior with the brush.
  virtual void Rectangle(const TRect& Rect) = 0;
  virtual void SetPixel(std::int32_t X, std::int32_t Y, TColor Color) = 0;
  virtual TColor GetPixel(std::int32_t X, std::int32_t Y) const = 0;

  // Text whose cell's top-left corner is (X, Y). ETO_OPAQUE fills Rect with
  // the background colour, ETO_CLIPPED clips the text to Rect.
  virtual void ExtTextOut(std::int32_t X, std::int32_t Y, unsigned Options, const TRect* Rect,
                          std::string_view Text) = 0;
  // Formatted text (DT_* flags); returns the height of the text drawn.
  // With DT_CALCRECT nothing is drawn and Rect takes the size of the text
  // block, its left and top edges kept.
  virtual std::int32_t DrawText(std::string_view Text, TRect& Rect, unsigned Format) = 0;
  virtual TSize GetTextExtentPoint(std::string_view Text) const = 0;
  virtual TTextMetric GetTextMetrics() const = 0;

  // Check boxes, radio buttons and push faces (DFC_BUTTON with DFCS_*).
  virtual bool DrawFrameControl(const TRect& Rect, unsigned Type, unsigned State) = 0;
  // 3-D borders (BDR_*/EDGE_* and BF_*); BF_ADJUST shrinks Rect past them.
  virtual bool DrawEdge(TRect& Rect, unsigned Edge, unsigned Flags) = 0;
  // The part Source of Bitmap with its top-left corner at (X, Y); pixels
  // of the colour Transparent are left out (clNone: none are).
  virtual void DrawBitmap(std::int32_t X, std::int32_t Y, HBITMAP Bitmap, const TRect& Source, TColor Transparent) = 0;

  // Copies between contexts: the Width by Height pixels of Source at
  // (XSrc, YSrc) are combined with the pixels here at (X, Y) and the
  // selected brush by the raster operation Rop (GdiConsts.h; any of the
  // 256 ternary codes). The destination's clip region applies; source
  // pixels outside the source's surface leave their destination alone.
  // Source may be null, or the context itself (overlapping parts copy as
  // if through a buffer), when Rop does not read it. False when Rop needs a
  // source that cannot be read.
  virtual bool BitBlt(std::int32_t X, std::int32_t Y, std::int32_t Width, std::int32_t Height, TDeviceContext* Source,
                      std::int32_t XSrc, std::int32_t YSrc, std::uint32_t Rop) = 0;
  // The same, scaling the source rectangle to the destination's by taking
  // the nearest pixel; a width or height of opposite sign mirrors.
  virtual bool StretchBlt(std::int32_t X, std::int32_t Y, std::int32_t Width, std::int32_t Height,
                          TDeviceContext* Source, std::int32_t XSrc, std::int32_t YSrc, std::int32_t WidthSrc,
                          std::int32_t HeightSrc, std::uint32_t Rop) = 0;
  // A memory context (CreateCompatibleDC) draws on the bitmap selected into
  // it; this selects Bitmap and returns the one selected before. Other
  // contexts, and a bitmap selected into another context, give nullptr.
  virtual HBITMAP SelectBitmap(HBITMAP Bitmap) = 0;
  // The Cairo context that holds this context's pixels (a recorder's
  // target), for copies that read them; nullptr when there is none.
  virtual TCairoDC* PixelContext() = 0;
};

} // namespace platform
