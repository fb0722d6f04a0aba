#pragma once
// TCanvas: drawing with a font, a pen and a brush on a device context. The
// tools are selected into the context when a call needs them and again
// after they change (each tool's OnChange), so a canvas over a context
// that someone else also draws on (SetBkMode on the handle, say) keeps
// those settings until its own tools change.
//
// A canvas draws on the context given with SetHandle, which it does not
// own; descendants create their own (a bitmap's canvas) in CreateHandle.

#include "platform/core/Delegate.h"
#include "platform/core/Persistent.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/DeviceContext.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Pen.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace platform {

class TBitmap;

// The raster operation of CopyRect, Draw and StretchDraw (GdiConsts.h).
using TCopyMode = std::int32_t;
inline constexpr TCopyMode cmBlackness = 0x00000042;
inline constexpr TCopyMode cmDstInvert = 0x00550009;
inline constexpr TCopyMode cmMergeCopy = 0x00C000CA;
inline constexpr TCopyMode cmMergePaint = 0x00BB0226;
inline constexpr TCopyMode cmNotSrcCopy = 0x00330008;
inline constexpr TCopyMode cmNotSrcErase = 0x001100A6;
inline constexpr TCopyMode cmPatCopy = 0x00F00021;
inline constexpr TCopyMode cmPatInvert = 0x005A0049;
inline constexpr TCopyMode cmPatPaint = 0x00FB0A09;
inline constexpr TCopyMode cmSrcAnd = 0x008800C6;
inline constexpr TCopyMode cmSrcCopy = 0x00CC0020;
inline constexpr TCopyMode cmSrcErase = 0x00440328;
inline constexpr TCopyMode cmSrcInvert = 0x00660046;
inline constexpr TCopyMode cmSrcPaint = 0x00EE0086;
inline constexpr TCopyMode cmWhiteness = 0x00FF0062;

class TCanvas : public TPersistent {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  TCanvas();
  ~TCanvas() override;

  // The context with font, pen and brush selected; a canvas without one
  // asks CreateHandle, which raises EInvalidGraphicOperation by default.
  HDC GetHandle();
  // Attaches a context (nullptr detaches); the canvas does not own it.
  void SetHandle(HDC Value);
  bool HandleAllocated() const { return FHandle != nullptr; }

  TFont* GetFont() const { return FFont.get(); }
  void SetFont(const TFont* Value) { FFont->Assign(Value); }
  TPen* GetPen() const { return FPen.get(); }
  void SetPen(const TPen* Value) { FPen->Assign(Value); }
  TBrush* GetBrush() const { return FBrush.get(); }
  void SetBrush(const TBrush* Value) { FBrush->Assign(Value); }
  TPoint GetPenPos();
  void SetPenPos(TPoint Value) { MoveTo(Value.X, Value.Y); }
  // What can be drawn now, in the canvas's coordinates.
  TRect GetClipRect();
  TColor GetPixels(std::int32_t X, std::int32_t Y);
  void SetPixels(std::int32_t X, std::int32_t Y, TColor Color);

  void FillRect(const TRect& Rect);
  void FrameRect(const TRect& Rect);
  void Rectangle(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2);
  void Rectangle(const TRect& Rect) { Rectangle(Rect.Left, Rect.Top, Rect.Right, Rect.Bottom); }
  void MoveTo(std::int32_t X, std::int32_t Y);
  void LineTo(std::int32_t X, std::int32_t Y);
  // Lines through the points; the pen position is left as it was.
  void Polyline(std::span<const TPoint> Points);
  // Text at (X, Y) on the brush colour (none with a clear brush); the pen
  // position moves to the text's end.
  void TextOut(std::int32_t X, std::int32_t Y, const std::string& Text);
  // Text at (X, Y) clipped to Rect, which is first filled with the brush
  // unless the brush is clear.
  void TextRect(const TRect& Rect, std::int32_t X, std::int32_t Y, const std::string& Text);
  TSize TextExtent(const std::string& Text);
  std::int32_t TextWidth(const std::string& Text) { return TextExtent(Text).cx; }
  std::int32_t TextHeight(const std::string& Text) { return TextExtent(Text).cy; }
  // The bitmap with its top-left corner at (X, Y), leaving out its
  // transparent colour when it is Transparent, else combined by CopyMode.
  void Draw(std::int32_t X, std::int32_t Y, TBitmap* Bitmap);
  // The bitmap scaled into Rect (nearest pixel), the same way.
  void StretchDraw(const TRect& Rect, TBitmap* Bitmap);
  // Source of Canvas scaled into Dest here, combined by CopyMode.
  void CopyRect(const TRect& Dest, TCanvas* Canvas, const TRect& Source);
  // Source of Bitmap scaled into Dest, its pixels of the colour Color
  // replaced by this canvas's brush.
  void BrushCopy(const TRect& Dest, TBitmap* Bitmap, const TRect& Source, TColor Color);
  TCopyMode GetCopyMode() const { return FCopyMode; }
  void SetCopyMode(TCopyMode Value) { FCopyMode = Value; }
  void DrawFocusRect(const TRect& Rect);

  // Forgets what is selected, so the next call selects everything again.
  void Refresh();

  // Raised after every drawing call.
  const TNotifyEvent& GetOnChange() const { return FOnChange; }
  void SetOnChange(const TNotifyEvent& Value) { FOnChange = Value; }

protected:
  virtual void CreateHandle();
  void Changed();

private:
  enum : unsigned { HandleValid = 1, FontValid = 2, PenValid = 4, BrushValid = 8, AllValid = 15 };

  HDC Require(unsigned State);
  void FontChanged(TObject* Sender);
  void PenChanged(TObject* Sender);
  void BrushChanged(TObject* Sender);

  HDC FHandle = nullptr;
  unsigned FState = 0;
  std::unique_ptr<TFont> FFont;
  std::unique_ptr<TPen> FPen;
  std::unique_ptr<TBrush> FBrush;
  TCopyMode FCopyMode = cmSrcCopy;
  TNotifyEvent FOnChange;
};

} // namespace platform
