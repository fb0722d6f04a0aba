#pragma once
// The device context that draws: Cairo on a surface (an image in memory;
// a window surface works the same, given its size). Everything is drawn on
// whole pixels without antialiasing; fills are pixel-aligned rectangles,
// lines are rasterised here (see PenStroke.h), inversions and the other
// mixing modes work on the pixels directly, and text uses the cached font
// faces (FontFace.h), so the rules of the classic calls hold exactly.
//
// The implementation is split by concern: CairoDC.cpp (state, clipping,
// fills, pixels), CairoDCShapes.cpp (lines, rectangles, edges, bitmaps),
// CairoDCFaces.cpp (frame controls, through the shared face pictures),
// CairoDCBlt.cpp (copies between contexts by raster operation),
// CairoDCText.cpp (text).

#include "platform/graphics/DeviceContext.h"
#include "platform/graphics/PaintList.h"
#include "platform/graphics/PenStroke.h"

#include <cairo.h>

#include <functional>
#include <span>
#include <vector>

namespace platform {

class TFontFace;
struct TFacePicture;

class TCairoDC : public TDeviceContext {
public:
  // Draws on an image surface, as large as the surface.
  explicit TCairoDC(cairo_surface_t* Surface);
  // Draws on any surface of the given size in pixels.
  TCairoDC(cairo_surface_t* Surface, TSize Size);
  ~TCairoDC() override;

  cairo_surface_t* Surface() const { return FSurface; }
  TSize Size() const { return FSize; }
  // The part of the surface this context may touch, in device pixels (for
  // a window: its visible area); nullptr gives back the whole surface. It
  // bounds every clip region and is not part of the saved state.
  void SetDeviceClip(const TRegion* Region);

  TColor SetTextColor(TColor Color) override;
  TColor GetTextColor() const override { return FState.TextColor; }
  TColor SetBkColor(TColor Color) override;
  TColor GetBkColor() const override { return FState.BkColor; }
  int SetBkMode(int Mode) override;
  int GetBkMode() const override { return FState.BkMode; }
  int SetROP2(int Mode) override;
  int GetROP2() const override { return FState.Rop2; }
  void SelectPen(const TLogPen& Pen) override { FState.Pen = Pen; }
  const TLogPen& GetPen() const override { return FState.Pen; }
  void SelectBrush(const TLogBrush& Brush) override { FState.Brush = Brush; }
  const TLogBrush& GetBrush() const override { return FState.Brush; }
  void SelectFont(const TLogFont& Font) override;
  const TLogFont& GetFont() const override { return FState.Font; }
  TPoint MoveTo(std::int32_t X, std::int32_t Y) override;
  TPoint GetCurrentPosition() const override { return FState.Position; }
  TPoint SetViewportOrg(std::int32_t X, std::int32_t Y) override;
  TPoint GetViewportOrg() const override { return FState.Origin; }

  int SelectClipRgn(const TRegion* Region) override;
  int IntersectClipRect(const TRect& Rect) override;
  int ExcludeClipRect(const TRect& Rect) override;
  int GetClipBox(TRect& Rect) const override;
  int SaveDC() override;
  bool RestoreDC(int Saved) override;

  void FillRect(const TRect& Rect, const TLogBrush& Brush) override;
  void FrameRect(const TRect& Rect, const TLogBrush& Brush) override;
  void InvertRect(const TRect& Rect) override;
  void DrawFocusRect(const TRect& Rect) override;
  void LineTo(std::int32_t X, std::int32_t Y) override;
  void Rectangle(const TRect& Rect) override;
  void SetPixel(std::int32_t X, std::int32_t Y, TColor Color) override;
  TColor GetPixel(std::int32_t X, std::int32_t Y) const override;

  void ExtTextOut(std::int32_t X, std::int32_t Y, unsigned Options, const TRect* Rect, std::string_view Text) override;
  std::int32_t DrawText(std::string_view Text, TRect& Rect, unsigned Format) override;
  TSize GetTextExtentPoint(std::string_view Text) const override;
  TTextMetric GetTextMetrics() const override;

  bool DrawFrameControl(const TRect& Rect, unsigned Type, unsigned State) override;
  bool DrawEdge(TRect& Rect, unsigned Edge, unsigned Flags) override;
  void DrawBitmap(std::int32_t X, std::int32_t Y, HBITMAP Bitmap, const TRect& Source, TColor Transparent) override;
  bool BitBlt(std::int32_t X, std::int32_t Y, std::int32_t Width, std::int32_t Height, TDeviceContext* Source,
              std::int32_t XSrc, std::int32_t YSrc, std::uint32_t Rop) override;
  bool StretchBlt(std::int32_t X, std::int32_t Y, std::int32_t Width, std::int32_t Height, TDeviceContext* Source,
                  std::int32_t XSrc, std::int32_t YSrc, std::int32_t WidthSrc, std::int32_t HeightSrc,
                  std::uint32_t Rop) override;
  HBITMAP SelectBitmap(HBITMAP) override { return nullptr; }
  TCairoDC* PixelContext() override { return this; }

  // Fills the painters' rectangles (logical coordinates), one Cairo fill
  // per colour run.
  void Paint(const TPaintList& List);

protected:
  // Draws on another surface from now on, keeping the state (a memory
  // context taking another bitmap).
  void Retarget(cairo_surface_t* Surface, TSize Size);

private:
  struct TState {
    TColor TextColor = clBlack;
    TColor BkColor = clWhite;
    int BkMode = 2; // OPAQUE
    int Rop2 = 13;  // R2_COPYPEN
    TLogPen Pen;
    TLogBrush Brush;
    TLogFont Font;
    mutable const TFontFace* Face = nullptr; // Font, loaded on first use
    TPoint Position;
    TPoint Origin;
    bool HasClip = false;
    TRegion Clip; // device pixels
  };

  // State and clipping (CairoDC.cpp).
  void UpdateClip();
  void ApplyClip();
  void ClipTemporarily(const TRect& Rect);
  int ClipKind() const;
  TRect ToDevice(TRect R) const;
  // Filling (CairoDC.cpp).
  void SetSourceColor(TColor Color);
  void FillRects(std::span<const TRect> Rects, TColor Color);
  bool FillPixels(std::span<const TRect> Rects, TColor Color);
  void FillNow(const TRect& Rect, TColor Color);
  void FillDither(const TRect& Rect, TColor First, TColor Second);
  void FillWithTile(const TRect& Rect, cairo_pattern_t* Pattern);
  static cairo_pattern_t* TilePattern(int Width, int Height, const std::function<TColor(int, int)>& Color);
  void FillBrush(const TRect& Rect, const TLogBrush& Brush);
  void FillHatch(const TRect& Rect, const TLogBrush& Brush);
  void MixRects(std::span<const TRect> Rects, TColor Color, int Rop);
  void PaintWithRop(std::span<const TRect> Rects, TColor Color);
  // Frame-control pictures (CairoDCFaces.cpp); Face is the logical
  // rectangle the picture was drawn for.
  void PaintFace(const TFacePicture& Picture, const TRect& Face);
  void CopyFace(const TFacePicture& Picture, const TRect& Dest);
  void CompositeFace(const TFacePicture& Picture, const TRect& Dest);
  // Lines (CairoDCShapes.cpp).
  void PaintStrokes();
  bool FillStyledLine(TPoint From, TPoint To);
  // Copies (CairoDCBlt.cpp).
  std::uint32_t PatternPixel(int X, int Y) const;
  // StretchBlt in two steps: the rectangles mapped to device pixels and
  // clipped (false when the coordinates are out of range), then the
  // pixels mixed by the raster operation over the parts found.
  struct TBltMap;
  bool MapBlt(TBltMap& Map, const TCairoDC* From, TPoint At, TSize Size, TPoint AtSrc, TSize SizeSrc) const;
  void MixBlt(std::uint8_t Code, TCairoDC* From, const TBltMap& Map);
  void CopySurface(cairo_surface_t* Source, const std::vector<TRect>& Parts, const TRect& OnDest,
                   const cairo_matrix_t& ToSource);
  // Text (CairoDCText.cpp).
  const TFontFace& Face() const;
  void ShowText(std::int32_t X, std::int32_t Y, std::string_view Text, std::int32_t Width);

  // The colour set as Cairo's source, or NoSource after another source.
  static constexpr TColor NoSource = TColor(-1);

  cairo_surface_t* FSurface;
  TSize FSize;
  cairo_t* FCr;
  TState FState;
  std::vector<TState> FSaved;
  bool FHasDeviceClip = false;
  TRegion FDeviceClip;
  TRegion FClip; // what may be drawn now, device pixels
  bool FClipApplied = false;
  TColor FSourceColor = NoSource;
  cairo_scaled_font_t* FCairoFont = nullptr;
  // The tile of the last styled line, kept while pen and background stay.
  struct TLineTile {
    cairo_pattern_t* Pattern = nullptr;
    const int* Steps = nullptr;
    TColor Pen{}, Back{};
    bool Opaque = false, Horizontal = false;
  } FLineTile;
  // Scratch space reused from call to call.
  TPaintList FPaint;
  TPenStrokes FStrokes;
  std::vector<cairo_glyph_t> FGlyphs;
};

} // namespace platform
