/*
 * Supplies the picture for a class from the first source that has one: a bitmap resource, a
 * drawing in a fixed table, or a box with letters of the name. The first two are looked up by the
 * class name in capitals. Drawings go through TPen, whose helpers set the colours they need on a
 * shared canvas and leave the brush solid.
 */
#include "apps/designer/shell/PaletteIcons.h"

#include "platform/core/Exceptions.h"
#include "platform/core/SysUtils.h"
#include "platform/graphics/BitmapResources.h"
#include "platform/graphics/Colors.h"

#include <cctype>
#include <functional>
#include <map>

namespace designer {

using namespace platform;

namespace {

// The bottom-left pixel is the glyph's transparent colour: the background.
constexpr TColor Back = clSilver;

// Holds the canvas by reference, so it must not outlive the bitmap the canvas belongs to.
struct TPen {
  TCanvas& C;
  // R and B lie just outside the box: 1 to 23 covers pixels 1 to 22.
  void Box(int L, int T, int R, int B, TColor Fill, TColor Frame) {
    C.GetBrush()->SetColor(Fill);
    C.FillRect(Rect(L, T, R, B));
    C.GetBrush()->SetColor(Frame);
    C.FrameRect(Rect(L, T, R, B));
  }
  // As in GDI, the end point itself is not painted, so callers pass one pixel more.
  void Line(int X1, int Y1, int X2, int Y2, TColor Colour) {
    C.GetPen()->SetColor(Colour);
    C.MoveTo(X1, Y1);
    C.LineTo(X2, Y2);
  }
  // A raised face: light top and left, dark bottom and right.
  void Raised(int L, int T, int R, int B) {
    Box(L, T, R, B, clSilver, clGray);
    // The light lines stop short of the top right and bottom left corners, which the black lines
    // then take.
    Line(L, T, R - 1, T, clWhite);
    Line(L, T, L, B - 1, clWhite);
    Line(L, B - 1, R, B - 1, clBlack);
    Line(R - 1, T, R - 1, B, clBlack);
  }
  void Text(int X, int Y, const std::string& S, int Size, TColor Colour) {
    C.GetFont()->SetSize(Size);
    C.GetFont()->SetColor(Colour);
    C.GetBrush()->SetStyle(bsClear);
    C.TextOut(X, Y, S);
    C.GetBrush()->SetStyle(bsSolid);
  }
  // A filled circle of radius R round (X, Y), pixel by pixel.
  void Disc(int X, int Y, int R, TColor Colour) {
    // The extra R / 2 rounds the outline. For R = 5 the limit is 27, so offset (5, 1) with 26 is
    // painted and (5, 2) with 29 is not.
    for (int DY = -R; DY <= R; ++DY)
      for (int DX = -R; DX <= R; ++DX)
        if (DX * DX + DY * DY <= R * R + R / 2) C.SetPixels(X + DX, Y + DY, Colour);
  }
  // Rows are 3 pixels apart and every second one is 3 shorter: the memo's five lie at Y 6, 9, 12,
  // 15 and 18 and end at 19, 16, 19, 16 and 19.
  void TextLines(int L, int T, int R, int Count) {
    for (int I = 0; I < Count; ++I) Line(L, T + 3 * I, R - (I % 2) * 3, T + 3 * I, clBlack);
  }
};

using TDraw = std::function<void(TPen&)>;

const std::map<std::string, TDraw>& Drawings() {
  static const std::map<std::string, TDraw> Table = {
      {"TLABEL", [](TPen& P) { P.Text(5, 1, "A", 14, clNavy); }},
      {"TEDIT",
       [](TPen& P) {
         P.Box(1, 6, 23, 18, clWhite, clGray);
         P.Text(3, 6, "ab", 7, clBlack);
         P.Line(16, 8, 16, 16, clBlack);
       }},
      {"TMEMO",
       [](TPen& P) {
         P.Box(2, 2, 22, 22, clWhite, clGray);
         P.TextLines(5, 6, 19, 5);
       }},
      {"TBUTTON",
       [](TPen& P) {
         P.Raised(1, 5, 23, 19);
         P.Text(6, 7, "OK", 7, clBlack);
       }},
      {"TCHECKBOX",
       [](TPen& P) {
         P.Box(3, 7, 13, 17, clWhite, clBlack);
         P.Line(5, 12, 7, 14, clBlack);
         P.Line(7, 14, 11, 9, clBlack);
         P.Line(15, 12, 22, 12, clBlack);
       }},
      {"TRADIOBUTTON",
       [](TPen& P) {
         P.Disc(8, 12, 5, clBlack);
         // Covers all but the rim of the black disc, which leaves a ring; the small disc after it
         // is the mark.
         P.Disc(8, 12, 4, clWhite);
         P.Disc(8, 12, 2, clBlack);
         P.Line(16, 12, 22, 12, clBlack);
       }},
      {"TLISTBOX",
       [](TPen& P) {
         P.Box(2, 2, 22, 22, clWhite, clGray);
         P.Box(3, 9, 21, 13, clNavy, clNavy);
         P.TextLines(5, 5, 18, 1);
         P.TextLines(5, 16, 18, 2);
       }},
      {"TCOMBOBOX",
       [](TPen& P) {
         P.Box(1, 7, 23, 17, clWhite, clGray);
         P.Raised(15, 8, 22, 16);
         P.Line(17, 11, 21, 11, clBlack);
         P.Line(18, 12, 20, 12, clBlack);
         P.TextLines(3, 12, 12, 1);
       }},
      {"TPANEL",
       [](TPen& P) {
         P.Raised(1, 3, 23, 21);
         P.Line(4, 18, 20, 18, clWhite);
         P.Line(20, 6, 20, 18, clWhite);
         P.Line(4, 6, 20, 6, clGray);
         P.Line(4, 6, 4, 18, clGray);
       }},
      {"TSPEEDBUTTON",
       [](TPen& P) {
         P.Raised(3, 3, 21, 21);
         P.Box(8, 8, 16, 16, clGreen, clBlack);
       }},
      {"TMAINMENU",
       [](TPen& P) {
         P.Box(1, 3, 23, 9, clWhite, clGray);
         P.Box(4, 9, 16, 21, clWhite, clGray);
         P.TextLines(6, 12, 14, 3);
         P.Line(3, 6, 8, 6, clBlack);
         P.Line(11, 6, 16, 6, clBlack);
       }},
  };
  return Table;
}

// Two letters of the name after its T: the picture of a class nobody drew.
void DrawInitials(TPen& P, const std::string& Name) {
  P.Box(1, 1, 23, 23, clWhite, clGray);
  std::string Letters;
  // Starts behind the first character: TUniList gives "UL". Without a capital there, Tgrid falls
  // back to "g", and a name of one character leaves the box empty.
  for (std::size_t I = 1; I < Name.size() && Letters.size() < 2; ++I)
    if (std::isupper(static_cast<unsigned char>(Name[I]))) Letters += Name[I];
  if (Letters.empty() && Name.size() > 1) Letters = Name.substr(1, 1);
  P.Text(3, 5, Letters, 8, clNavy);
}

} // namespace

std::unique_ptr<TBitmap> PaletteIcon(const TClassInfo& Class) {
  auto Icon = std::make_unique<TBitmap>();
  const std::string Key = UpperCase(Class.Name());
  if (HasBitmapResource(Key)) {
    Icon->LoadFromResourceName(Key);
    return Icon;
  }
  Icon->SetSize(PaletteIconSize, PaletteIconSize);
  TCanvas& C = *Icon->GetCanvas();
  // The table's drawings and the initials box start at X 1 or further right, so the bottom-left
  // pixel keeps this colour.
  C.GetBrush()->SetColor(Back);
  C.FillRect(Rect(0, 0, PaletteIconSize, PaletteIconSize));
  TPen P{C};
  const auto& Table = Drawings();
  if (auto It = Table.find(Key); It != Table.end())
    It->second(P);
  else
    DrawInitials(P, Class.Name());
  return Icon;
}

} // namespace designer
