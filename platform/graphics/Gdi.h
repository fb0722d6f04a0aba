#pragma once
// The classic drawing calls as free functions on a device context, so code
// written for them reads the same: DrawText(DC, Text, R, DT_CENTER). A null
// context draws nothing and reports failure (0 or false).

#include "platform/graphics/DeviceContext.h"
#include "platform/graphics/GdiConsts.h"

#include <cstdint>
#include <string_view>

namespace platform {

std::int32_t DrawText(HDC DC, std::string_view Text, TRect& Rect, unsigned Format);
bool DrawFrameControl(HDC DC, const TRect& Rect, unsigned Type, unsigned State);
bool DrawEdge(HDC DC, TRect& Rect, unsigned Edge, unsigned Flags);
bool DrawFocusRect(HDC DC, const TRect& Rect);
bool ExtTextOut(HDC DC, std::int32_t X, std::int32_t Y, unsigned Options, const TRect* Rect, std::string_view Text);
bool TextOut(HDC DC, std::int32_t X, std::int32_t Y, std::string_view Text);
bool FillRect(HDC DC, const TRect& Rect, const TLogBrush& Brush);
bool FillRect(HDC DC, const TRect& Rect, TColor Color);
bool FrameRect(HDC DC, const TRect& Rect, const TLogBrush& Brush);
bool FrameRect(HDC DC, const TRect& Rect, TColor Color);
bool InvertRect(HDC DC, const TRect& Rect);
bool MoveToEx(HDC DC, std::int32_t X, std::int32_t Y, TPoint* Previous);
bool LineTo(HDC DC, std::int32_t X, std::int32_t Y);
bool Rectangle(HDC DC, std::int32_t Left, std::int32_t Top, std::int32_t Right, std::int32_t Bottom);
TColor SetPixel(HDC DC, std::int32_t X, std::int32_t Y, TColor Color);
// clNone outside the clip region or without a context.
TColor GetPixel(HDC DC, std::int32_t X, std::int32_t Y);

int SetBkMode(HDC DC, int Mode);
int GetBkMode(HDC DC);
TColor SetBkColor(HDC DC, TColor Color);
TColor SetTextColor(HDC DC, TColor Color);
int SetROP2(HDC DC, int Mode);
bool SetViewportOrgEx(HDC DC, std::int32_t X, std::int32_t Y, TPoint* Previous);
int SaveDC(HDC DC);
bool RestoreDC(HDC DC, int Saved);

// Clipping, logical coordinates. SelectClipRect(DC, nullptr) removes it.
int SelectClipRect(HDC DC, const TRect* Rect);
int SelectClipRgn(HDC DC, const TRegion* Region);
int IntersectClipRect(HDC DC, std::int32_t Left, std::int32_t Top, std::int32_t Right, std::int32_t Bottom);
int ExcludeClipRect(HDC DC, std::int32_t Left, std::int32_t Top, std::int32_t Right, std::int32_t Bottom);
int GetClipBox(HDC DC, TRect& Rect);

bool GetTextExtentPoint(HDC DC, std::string_view Text, TSize& Size);
bool GetTextMetrics(HDC DC, TTextMetric& Metric);

// Bitmaps. LoadBitmap with Instance 0 gives the system's bitmaps, with any
// other the program's registered resources; the caller owns the result
// (DeleteObject) and gets nullptr when there is no such bitmap.
// OBM_CHECKBOXES is 52 by 39 pixels: 13-pixel cells drawn by
// DrawFrameControl, four columns (normal, checked, pushed, pushed and
// checked) of three rows (check boxes, radio buttons, three-state boxes).
struct BITMAP {
  std::int32_t bmType = 0;
  std::int32_t bmWidth = 0;
  std::int32_t bmHeight = 0;
  std::int32_t bmWidthBytes = 0;
  std::uint16_t bmPlanes = 1;
  std::uint16_t bmBitsPixel = 32;
};

// A bitmap of the given size, white (the caller frees it, DeleteObject);
// nullptr for a negative size or one there is no memory for.
// The context only names what it is compatible with: every bitmap here has
// the one pixel format.
HBITMAP CreateCompatibleBitmap(HDC DC, std::int32_t Width, std::int32_t Height);
// A memory context (MemoryDC.h), freed with DeleteDC; DC may be null.
HDC CreateCompatibleDC(HDC DC);
// Frees a context made by CreateCompatibleDC; false for any other.
bool DeleteDC(HDC DC);
// Selects a bitmap into a memory context; the previous one, or nullptr
// when that cannot be done.
HBITMAP SelectObject(HDC DC, HBITMAP Bitmap);
bool BitBlt(HDC Dest, std::int32_t X, std::int32_t Y, std::int32_t Width, std::int32_t Height, HDC Source,
            std::int32_t XSrc, std::int32_t YSrc, std::uint32_t Rop);
bool StretchBlt(HDC Dest, std::int32_t X, std::int32_t Y, std::int32_t Width, std::int32_t Height, HDC Source,
                std::int32_t XSrc, std::int32_t YSrc, std::int32_t WidthSrc, std::int32_t HeightSrc, std::uint32_t Rop);
// The brush and the destination only (PATCOPY, DSTINVERT, BLACKNESS...).
bool PatBlt(HDC DC, std::int32_t X, std::int32_t Y, std::int32_t Width, std::int32_t Height, std::uint32_t Rop);

HBITMAP LoadBitmap(std::uintptr_t Instance, int Id);
HBITMAP LoadBitmap(std::uintptr_t Instance, std::string_view Name);
bool GetObject(HBITMAP Bitmap, BITMAP& Info);
// False, freeing nothing, for a bitmap still selected into a context.
bool DeleteObject(HBITMAP Bitmap);

} // namespace platform
