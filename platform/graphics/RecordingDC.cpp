/*
 * Logs drawing and state calls as TDrawCall entries and passes them on to a target context, so
 * that both the calls and the resulting pixels can be examined. The overrides here share one
 * pattern: Add appends an entry, the method fills the fields its operation needs, and FTarget does
 * the work and supplies any return value. Recording comes before forwarding, so whatever is read
 * from the target or from an in-out rectangle is its value before the call. Drawing state lives in
 * the target, not in the recorder. ToString turns one entry into text, and Log joins those lines.
 */
#include "platform/graphics/RecordingDC.h"

#include "platform/graphics/BitmapImage.h"
#include "platform/graphics/CairoDC.h"

#include <cstdio>

namespace platform {
namespace {

// Prints edges, not a size: (0,3,16,16) is 16 wide and 13 high.
std::string RectText(const TRect& R) {
  return "(" + std::to_string(R.Left) + "," + std::to_string(R.Top) + "," + std::to_string(R.Right) + "," +
         std::to_string(R.Bottom) + ")";
}

std::string PointText(TPoint P) { return std::to_string(P.X) + "," + std::to_string(P.Y); }

// Pads to at least four digits, so 5 reads 0x0005; a larger value gets more digits and is not cut.
std::string Hex(unsigned Value) {
  char Buffer[16];
  std::snprintf(Buffer, sizeof Buffer, "0x%04X", Value);
  return Buffer;
}

// Raster operations read as their six-digit codes (0x00CC0020 as 0xCC0020).
std::string RopText(unsigned Value) {
  char Buffer[16];
  std::snprintf(Buffer, sizeof Buffer, "0x%06X", Value);
  return Buffer;
}

// The quotes keep an empty text or blanks at its ends visible in a log line.
std::string Quoted(const std::string& S) { return "\"" + S + "\""; }

} // namespace

// Indexes the table by the enumerator's value, so the names must stand in the order in which
// TDrawOp declares them. A value inserted in only one of the two places shifts the names after it.
const char* DrawOpName(TDrawOp Op) {
  static constexpr const char* Names[] = {
      "SetTextColor", "SetBkColor", "SetBkMode",      "SetROP2",       "SelectPen",         "SelectBrush",
      "SelectFont",   "MoveTo",     "SetViewportOrg", "SelectClipRgn", "IntersectClipRect", "ExcludeClipRect",
      "SaveDC",       "RestoreDC",  "FillRect",       "FrameRect",     "InvertRect",        "DrawFocusRect",
      "LineTo",       "Rectangle",  "SetPixel",       "ExtTextOut",    "DrawText",          "DrawFrameControl",
      "DrawEdge",     "DrawBitmap", "BitBlt",         "StretchBlt",    "SelectBitmap",
  };
  return Names[static_cast<std::size_t>(Op)];
}

// Prints the fields that identify the operation, in a fixed order per case. Some recorded fields
// stay out of the text: LineTo's start point and raster mode can only be read from the entry
// itself.
std::string TDrawCall::ToString() const {
  std::string S = DrawOpName(Op);
  const std::string C = " " + ColorToString(Color);
  switch (Op) {
  case TDrawOp::SetTextColor:
  case TDrawOp::SetBkColor: return S + C;
  case TDrawOp::SetBkMode:
  case TDrawOp::SetROP2:
  // The argument was signed but is stored unsigned; casting it back makes RestoreDC(-1) read as -1
  // and not as 4294967295.
  case TDrawOp::RestoreDC: return S + " " + std::to_string(int(Flags));
  case TDrawOp::SelectPen: return S + C + " width " + std::to_string(Flags) + " style " + std::to_string(State);
  case TDrawOp::SelectBrush: return S + C + " style " + std::to_string(State);
  case TDrawOp::SelectFont:
    // A font height can be negative, so it is cast back to signed as well.
    return S + " " + Quoted(Text) + " height " + std::to_string(int(Flags)) + " style " + Hex(State);
  case TDrawOp::MoveTo:
  case TDrawOp::SetViewportOrg: return S + " " + PointText(Point);
  // "none" stands for a null region. An empty region still sets HasRect and prints its bounds,
  // (0,0,0,0).
  case TDrawOp::SelectClipRgn: return S + (HasRect ? " " + RectText(Rect) : std::string(" none"));
  case TDrawOp::SaveDC: return S;
  case TDrawOp::LineTo:
  case TDrawOp::SetPixel: return S + " " + PointText(Point) + C;
  case TDrawOp::ExtTextOut:
    return S + " " + PointText(Point) + " " + Hex(Flags) + (HasRect ? " " + RectText(Rect) : "") + " " + Quoted(Text) +
           C;
  case TDrawOp::DrawText: return S + " " + Quoted(Text) + " " + RectText(Rect) + " " + Hex(Flags) + C;
  case TDrawOp::DrawFrameControl: return S + " " + RectText(Rect) + " " + std::to_string(Flags) + " " + Hex(State);
  case TDrawOp::DrawEdge: return S + " " + RectText(Rect) + " " + Hex(Flags) + " " + Hex(State);
  case TDrawOp::DrawBitmap: return S + " " + PointText(Point) + " " + RectText(Rect) + C;
  case TDrawOp::BitBlt:
  case TDrawOp::StretchBlt:
    // Without a source context the source rectangle is left out. A 16 by 16 copy from the origin
    // to (8,8) reads BitBlt (8,8,24,24) from (0,0,16,16) rop 0xCC0020 when Flags is 0x00CC0020.
    return S + " " + RectText(Rect) + (HasRect ? " from " + RectText(Source) : std::string()) + " rop " +
           RopText(Flags);
  case TDrawOp::SelectBitmap: return S + " " + PointText(Point);
  // The remaining operations take a rectangle. Those that record no colour, such as InvertRect,
  // still hold the default clNone and print none.
  default: return S + " " + RectText(Rect) + (Color == clNone ? std::string() : C);
  }
}

// Borrows the target: FImage and FOwnTarget stay empty, so Image() returns null and the destructor
// leaves the target alone.
TRecordingDC::TRecordingDC(TDeviceContext& Target) : FTarget(&Target) {}

// Relies on the member order in the class: the image is built first, then the context on its
// surface, then the pointer to that context. Destruction runs backwards, so the context goes
// before the image it draws on.
TRecordingDC::TRecordingDC(TSize Size)
    : FImage(std::make_unique<TBitmapImage>(Size.cx, Size.cy)),
      FOwnTarget(std::make_unique<TCairoDC>(FImage->Surface())), FTarget(FOwnTarget.get()) {}

// Defined here because unique_ptr needs the complete TBitmapImage and TCairoDC to delete them, and
// the header only declares those classes.
TRecordingDC::~TRecordingDC() = default;

// Returns copies in call order, so the result outlives Clear and further recording.
std::vector<TDrawCall> TRecordingDC::CallsOf(TDrawOp Op) const {
  std::vector<TDrawCall> Result;
  for (const TDrawCall& C : FCalls)
    if (C.Op == Op) Result.push_back(C);
  return Result;
}

std::string TRecordingDC::Log() const {
  std::string Result;
  for (const TDrawCall& C : FCalls) Result += C.ToString() + "\n";
  return Result;
}

// The returned reference holds only until the next Add or Clear, because a growing vector may move
// its entries. Callers fill the entry at once and do not keep it.
TDrawCall& TRecordingDC::Add(TDrawOp Op) {
  FCalls.push_back({});
  FCalls.back().Op = Op;
  return FCalls.back();
}

TColor TRecordingDC::SetTextColor(TColor Color) {
  Add(TDrawOp::SetTextColor).Color = Color;
  return FTarget->SetTextColor(Color);
}

TColor TRecordingDC::SetBkColor(TColor Color) {
  Add(TDrawOp::SetBkColor).Color = Color;
  return FTarget->SetBkColor(Color);
}

int TRecordingDC::SetBkMode(int Mode) {
  Add(TDrawOp::SetBkMode).Flags = unsigned(Mode);
  return FTarget->SetBkMode(Mode);
}

int TRecordingDC::SetROP2(int Mode) {
  Add(TDrawOp::SetROP2).Flags = unsigned(Mode);
  return FTarget->SetROP2(Mode);
}

// The width goes to Flags and the style to State, which is where ToString looks for them.
void TRecordingDC::SelectPen(const TLogPen& Pen) {
  TDrawCall& C = Add(TDrawOp::SelectPen);
  C.Color = Pen.Color;
  C.Flags = unsigned(Pen.Width);
  C.State = Pen.Style;
  FTarget->SelectPen(Pen);
}

void TRecordingDC::SelectBrush(const TLogBrush& Brush) {
  TDrawCall& C = Add(TDrawOp::SelectBrush);
  C.Color = Brush.Color;
  C.State = Brush.Style;
  FTarget->SelectBrush(Brush);
}

void TRecordingDC::SelectFont(const TLogFont& Font) {
  TDrawCall& C = Add(TDrawOp::SelectFont);
  C.Text = Font.Name;
  C.Flags = unsigned(Font.Height);
  C.State = Font.Style.Raw();
  FTarget->SelectFont(Font);
}

TPoint TRecordingDC::MoveTo(std::int32_t X, std::int32_t Y) {
  Add(TDrawOp::MoveTo).Point = {X, Y};
  return FTarget->MoveTo(X, Y);
}

TPoint TRecordingDC::SetViewportOrg(std::int32_t X, std::int32_t Y) {
  Add(TDrawOp::SetViewportOrg).Point = {X, Y};
  return FTarget->SetViewportOrg(X, Y);
}

// Only the bounds are logged, so an L-shaped region and its enclosing rectangle give equal
// entries; the target still receives the region itself.
int TRecordingDC::SelectClipRgn(const TRegion* Region) {
  TDrawCall& C = Add(TDrawOp::SelectClipRgn);
  C.HasRect = Region != nullptr;
  if (Region) C.Rect = Region->Bounds();
  return FTarget->SelectClipRgn(Region);
}

int TRecordingDC::IntersectClipRect(const TRect& Rect) {
  Add(TDrawOp::IntersectClipRect).Rect = Rect;
  return FTarget->IntersectClipRect(Rect);
}

int TRecordingDC::ExcludeClipRect(const TRect& Rect) {
  Add(TDrawOp::ExcludeClipRect).Rect = Rect;
  return FTarget->ExcludeClipRect(Rect);
}

int TRecordingDC::SaveDC() {
  Add(TDrawOp::SaveDC);
  return FTarget->SaveDC();
}

// The entry is added whatever the target returns, so the log tells what was asked for and not
// whether it succeeded.
bool TRecordingDC::RestoreDC(int Saved) {
  Add(TDrawOp::RestoreDC).Flags = unsigned(Saved);
  return FTarget->RestoreDC(Saved);
}

// The logged colour is that of the brush passed in, not of the brush selected in the target.
void TRecordingDC::FillRect(const TRect& Rect, const TLogBrush& Brush) {
  TDrawCall& C = Add(TDrawOp::FillRect);
  C.Rect = Rect;
  C.Color = Brush.Color;
  C.State = Brush.Style;
  FTarget->FillRect(Rect, Brush);
}

void TRecordingDC::FrameRect(const TRect& Rect, const TLogBrush& Brush) {
  TDrawCall& C = Add(TDrawOp::FrameRect);
  C.Rect = Rect;
  C.Color = Brush.Color;
  C.State = Brush.Style;
  FTarget->FrameRect(Rect, Brush);
}

void TRecordingDC::InvertRect(const TRect& Rect) {
  Add(TDrawOp::InvertRect).Rect = Rect;
  FTarget->InvertRect(Rect);
}

void TRecordingDC::DrawFocusRect(const TRect& Rect) {
  Add(TDrawOp::DrawFocusRect).Rect = Rect;
  FTarget->DrawFocusRect(Rect);
}

void TRecordingDC::LineTo(std::int32_t X, std::int32_t Y) {
  TDrawCall& C = Add(TDrawOp::LineTo);
  C.Point = {X, Y};
  // The start point must be read before the target's LineTo moves the position. The two points are
  // stored in drawing order and not normalised: a line from (10,5) to (2,5) gives (10,5,2,5).
  C.Rect = {FTarget->GetCurrentPosition().X, FTarget->GetCurrentPosition().Y, X, Y};
  C.Color = FTarget->GetPen().Color;
  C.Flags = unsigned(FTarget->GetROP2());
  C.State = FTarget->GetPen().Style;
  FTarget->LineTo(X, Y);
}

// Pen colour and raster mode are not arguments, so they are asked of the target; the selected
// brush is not part of the entry.
void TRecordingDC::Rectangle(const TRect& Rect) {
  TDrawCall& C = Add(TDrawOp::Rectangle);
  C.Rect = Rect;
  C.Color = FTarget->GetPen().Color;
  C.Flags = unsigned(FTarget->GetROP2());
  FTarget->Rectangle(Rect);
}

void TRecordingDC::SetPixel(std::int32_t X, std::int32_t Y, TColor Color) {
  TDrawCall& C = Add(TDrawOp::SetPixel);
  C.Point = {X, Y};
  C.Color = Color;
  FTarget->SetPixel(X, Y, Color);
}

void TRecordingDC::ExtTextOut(std::int32_t X, std::int32_t Y, unsigned Options, const TRect* Rect,
                              std::string_view Text) {
  TDrawCall& C = Add(TDrawOp::ExtTextOut);
  C.Point = {X, Y};
  C.Flags = Options;
  C.HasRect = Rect != nullptr;
  if (Rect) C.Rect = *Rect;
  // The entry needs its own copy of the characters, since the view may refer to a buffer that is
  // gone when the log is read.
  C.Text = Text;
  C.Color = FTarget->GetTextColor();
  FTarget->ExtTextOut(X, Y, Options, Rect, Text);
}

std::int32_t TRecordingDC::DrawText(std::string_view Text, TRect& Rect, unsigned Format) {
  TDrawCall& C = Add(TDrawOp::DrawText);
  // Copied before forwarding, because with DT_CALCRECT the call writes its result into the
  // caller's Rect.
  C.Rect = Rect;
  C.Flags = Format;
  C.Text = Text;
  C.Color = FTarget->GetTextColor();
  return FTarget->DrawText(Text, Rect, Format);
}

bool TRecordingDC::DrawFrameControl(const TRect& Rect, unsigned Type, unsigned State) {
  TDrawCall& C = Add(TDrawOp::DrawFrameControl);
  C.Rect = Rect;
  C.Flags = Type;
  C.State = State;
  return FTarget->DrawFrameControl(Rect, Type, State);
}

// The names cross over here: Edge is stored in Flags, and the Flags argument in State. Rect is
// in-out, so it too is copied before the target sees it.
bool TRecordingDC::DrawEdge(TRect& Rect, unsigned Edge, unsigned Flags) {
  TDrawCall& C = Add(TDrawOp::DrawEdge);
  C.Rect = Rect;
  C.Flags = Edge;
  C.State = Flags;
  return FTarget->DrawEdge(Rect, Edge, Flags);
}

// Logs the position, the part taken and the transparent colour; the entry does not tell which
// bitmap was drawn.
void TRecordingDC::DrawBitmap(std::int32_t X, std::int32_t Y, HBITMAP Bitmap, const TRect& Source, TColor Transparent) {
  TDrawCall& C = Add(TDrawOp::DrawBitmap);
  C.Point = {X, Y};
  C.Rect = Source;
  C.Color = Transparent;
  FTarget->DrawBitmap(X, Y, Bitmap, Source, Transparent);
}

bool TRecordingDC::BitBlt(std::int32_t X, std::int32_t Y, std::int32_t Width, std::int32_t Height,
                          TDeviceContext* Source, std::int32_t XSrc, std::int32_t YSrc, std::uint32_t Rop) {
  TDrawCall& C = Add(TDrawOp::BitBlt);
  C.Rect = Bounds(X, Y, Width, Height);
  C.HasRect = Source != nullptr;
  // BitBlt does not scale, so both rectangles have the same width and height. The source one is
  // filled in even without a source; HasRect tells whether it counts.
  C.Source = Bounds(XSrc, YSrc, Width, Height);
  C.Flags = Rop;
  return FTarget->BitBlt(X, Y, Width, Height, Source, XSrc, YSrc, Rop);
}

bool TRecordingDC::StretchBlt(std::int32_t X, std::int32_t Y, std::int32_t Width, std::int32_t Height,
                              TDeviceContext* Source, std::int32_t XSrc, std::int32_t YSrc, std::int32_t WidthSrc,
                              std::int32_t HeightSrc, std::uint32_t Rop) {
  TDrawCall& C = Add(TDrawOp::StretchBlt);
  C.Rect = Bounds(X, Y, Width, Height);
  C.HasRect = Source != nullptr;
  // The source has a size of its own here: (0,0,32,32) from (0,0,16,16) doubles the picture.
  C.Source = Bounds(XSrc, YSrc, WidthSrc, HeightSrc);
  C.Flags = Rop;
  return FTarget->StretchBlt(X, Y, Width, Height, Source, XSrc, YSrc, WidthSrc, HeightSrc, Rop);
}

HBITMAP TRecordingDC::SelectBitmap(HBITMAP Bitmap) {
  TDrawCall& C = Add(TDrawOp::SelectBitmap);
  // A null bitmap has no size to read, so Point then keeps its default.
  if (Bitmap) C.Point = {Bitmap->Width(), Bitmap->Height()};
  return FTarget->SelectBitmap(Bitmap);
}

} // namespace platform
