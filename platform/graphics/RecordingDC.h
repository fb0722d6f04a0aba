#pragma once
// A device context that logs every call that changes the state or draws,
// with its arguments, and passes it on to another context. Tests read the
// log ("the check box was drawn in (0, 3, 16, 16) with state 0x0404") and,
// through the target, the pixels. Queries (metrics, clip box, pixels) are
// answered by the target and not logged.

#include "platform/graphics/DeviceContext.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class TBitmapImage;
class TCairoDC;

enum class TDrawOp : std::uint8_t {
  SetTextColor,
  SetBkColor,
  SetBkMode,
  SetROP2,
  SelectPen,
  SelectBrush,
  SelectFont,
  MoveTo,
  SetViewportOrg,
  SelectClipRgn,
  IntersectClipRect,
  ExcludeClipRect,
  SaveDC,
  RestoreDC,
  FillRect,
  FrameRect,
  InvertRect,
  DrawFocusRect,
  LineTo,
  Rectangle,
  SetPixel,
  ExtTextOut,
  DrawText,
  DrawFrameControl,
  DrawEdge,
  DrawBitmap,
  BitBlt,
  StretchBlt,
  SelectBitmap,
};

const char* DrawOpName(TDrawOp Op);

// One logged call. Which fields mean something depends on Op:
//   Rect   the rectangle argument (DrawText: as passed in; ExtTextOut:
//          when HasRect)
//   Point  X and Y of MoveTo, LineTo, SetPixel, ExtTextOut, DrawBitmap,
//          SetViewportOrg
//   Flags  mode, format, options, DrawFrameControl's type, DrawEdge's edge
//   State  DrawFrameControl's state, DrawEdge's flags, a style or width
//   Text   the text, or a font's name
//   Color  the colour drawn with: brush, pen, text colour, or the colour set
//   Source BitBlt's and StretchBlt's source rectangle (HasRect: a source
//          context was given); Rect is the destination, Flags the raster
//          operation. SelectBitmap: Point holds the bitmap's size.
struct TDrawCall {
  TDrawOp Op{};
  TRect Rect;
  TRect Source;
  bool HasRect = false;
  TPoint Point;
  unsigned Flags = 0;
  unsigned State = 0;
  std::string Text;
  TColor Color = clNone;

  std::string ToString() const;
};

class TRecordingDC : public TDeviceContext {
public:
  // Records and draws on Target, which must outlive the recorder.
  explicit TRecordingDC(TDeviceContext& Target);
  // Records and draws on a bitmap of its own, Size pixels large.
  explicit TRecordingDC(TSize Size = {640, 480});
  ~TRecordingDC() override;

  const std::vector<TDrawCall>& Calls() const { return FCalls; }
  std::vector<TDrawCall> CallsOf(TDrawOp Op) const;
  void Clear() { FCalls.clear(); }
  // The log, one call per line.
  std::string Log() const;
  TDeviceContext& Target() const { return *FTarget; }
  // The recorder's own bitmap, or nullptr when it draws on a given target.
  TBitmapImage* Image() const { return FImage.get(); }

  TColor SetTextColor(TColor Color) override;
  TColor GetTextColor() const override { return FTarget->GetTextColor(); }
  TColor SetBkColor(TColor Color) override;
  TColor GetBkColor() const override { return FTarget->GetBkColor(); }
  int SetBkMode(int Mode) override;
  int GetBkMode() const override { return FTarget->GetBkMode(); }
  int SetROP2(int Mode) override;
  int GetROP2() const override { return FTarget->GetROP2(); }
  void SelectPen(const TLogPen& Pen) override;
  const TLogPen& GetPen() const override { return FTarget->GetPen(); }
  void SelectBrush(const TLogBrush& Brush) override;
  const TLogBrush& GetBrush() const override { return FTarget->GetBrush(); }
  void SelectFont(const TLogFont& Font) override;
  const TLogFont& GetFont() const override { return FTarget->GetFont(); }
  TPoint MoveTo(std::int32_t X, std::int32_t Y) override;
  TPoint GetCurrentPosition() const override { return FTarget->GetCurrentPosition(); }
  TPoint SetViewportOrg(std::int32_t X, std::int32_t Y) override;
  TPoint GetViewportOrg() const override { return FTarget->GetViewportOrg(); }

  int SelectClipRgn(const TRegion* Region) override;
  int IntersectClipRect(const TRect& Rect) override;
  int ExcludeClipRect(const TRect& Rect) override;
  int GetClipBox(TRect& Rect) const override { return FTarget->GetClipBox(Rect); }
  int SaveDC() override;
  bool RestoreDC(int Saved) override;

  void FillRect(const TRect& Rect, const TLogBrush& Brush) override;
  void FrameRect(const TRect& Rect, const TLogBrush& Brush) override;
  void InvertRect(const TRect& Rect) override;
  void DrawFocusRect(const TRect& Rect) override;
  void LineTo(std::int32_t X, std::int32_t Y) override;
  void Rectangle(const TRect& Rect) override;
  void SetPixel(std::int32_t X, std::int32_t Y, TColor Color) override;
  TColor GetPixel(std::int32_t X, std::int32_t Y) const override { return FTarget->GetPixel(X, Y); }

  void ExtTextOut(std::int32_t X, std::int32_t Y, unsigned Options, const TRect* Rect, std::string_view Text) override;
  std::int32_t DrawText(std::string_view Text, TRect& Rect, unsigned Format) override;
  TSize GetTextExtentPoint(std::string_view Text) const override { return FTarget->GetTextExtentPoint(Text); }
  TTextMetric GetTextMetrics() const override { return FTarget->GetTextMetrics(); }

  bool DrawFrameControl(const TRect& Rect, unsigned Type, unsigned State) override;
  bool DrawEdge(TRect& Rect, unsigned Edge, unsigned Flags) override;
  void DrawBitmap(std::int32_t X, std::int32_t Y, HBITMAP Bitmap, const TRect& Source, TColor Transparent) override;
  bool BitBlt(std::int32_t X, std::int32_t Y, std::int32_t Width, std::int32_t Height, TDeviceContext* Source,
              std::int32_t XSrc, std::int32_t YSrc, std::uint32_t Rop) override;
  bool StretchBlt(std::int32_t X, std::int32_t Y, std::int32_t Width, std::int32_t Height, TDeviceContext* Source,
                  std::int32_t XSrc, std::int32_t YSrc, std::int32_t WidthSrc, std::int32_t HeightSrc,
                  std::uint32_t Rop) override;
  HBITMAP SelectBitmap(HBITMAP Bitmap) override;
  TCairoDC* PixelContext() override { return FTarget->PixelContext(); }

private:
  TDrawCall& Add(TDrawOp Op);

  std::unique_ptr<TBitmapImage> FImage;
  std::unique_ptr<TCairoDC> FOwnTarget;
  TDeviceContext* FTarget;
  std::vector<TDrawCall> FCalls;
};

} // namespace platform
