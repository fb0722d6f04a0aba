/*
 * Turns a tree of menu items into rectangles and draws it, for the bar and for drop-downs alike.
 * The layout functions return one rectangle per sub-item, at the sub-item's own index, and the
 * painters work from those same layouts; MenuItemAt looks a point up in such a list, so drawing
 * and hit-testing agree. Text is measured on the screen's context with the font the painters
 * select later. An empty rectangle stands for a hidden item, and the painters skip it.
 */
#include "platform/controls/menus/MenuPaint.h"

#include "platform/graphics/Colors.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/GdiConsts.h"
#include "platform/window/Painting.h"
#include "platform/window/SystemMetrics.h"

#include <algorithm>

namespace platform {
namespace {

using namespace MenuMetrics;

TLogFont MenuFont(bool Bold) {
  TLogFont Font;
  if (Bold) Font.Style = {fsBold};
  return Font;
}

// Measures on the screen's context, which every menu shares.
class TMeasure {
public:
  TMeasure() : FDC(GetDC(nullptr)) {}
  ~TMeasure() { ReleaseDC(nullptr, FDC); }
  TMeasure(const TMeasure&) = delete;
  TMeasure& operator=(const TMeasure&) = delete;

  int Width(const std::string& Text, bool Bold, bool Prefix) {
    // Without a context or text the width is 0, so an item without a shortcut adds nothing to the
    // shortcut column.
    if (!FDC || Text.empty()) return 0;
    FDC->SelectFont(MenuFont(Bold));
    TRect R = Rect(0, 0, 0, 0);
    // DT_CALCRECT draws nothing and sizes R to the text. Captions are measured with "&" taken as a
    // prefix mark; shortcut texts pass DT_NOPREFIX, as they do when drawn.
    DrawText(FDC, Text, R, DT_CALCRECT | DT_SINGLELINE | (Prefix ? 0u : unsigned(DT_NOPREFIX)));
    return R.Width();
  }

private:
  HDC FDC;
};

void Text(HDC DC, const std::string& S, TRect R, unsigned Format, TColor Color) {
  SetTextColor(DC, Color);
  DrawText(DC, S, R, Format | DT_SINGLELINE | DT_VCENTER);
}

// Disabled text: a highlight copy one pixel down-right under the shadow.
void EmbossedText(HDC DC, const std::string& S, const TRect& R, unsigned Format) {
  TRect Light = R;
  OffsetRect(Light, 1, 1);
  Text(DC, S, Light, Format, clBtnHighlight);
  Text(DC, S, R, Format, clBtnShadow);
}

void PaintTick(HDC DC, const TRect& Cell, TColor Color) {
  const int X = Cell.Left + (Cell.Width() - 7) / 2;
  const int Y = Cell.Top + (Cell.Height() - 7) / 2;
  DC->SelectPen({Color, 1, psSolid});
  // A 7-by-7 tick, three pixels thick.
  for (int I = 0; I < 3; ++I) {
    // LineTo leaves out its end point, so each stroke ends at X + 6, Y + I; the three passes
    // together cover rows Y to Y + 6.
    MoveToEx(DC, X, Y + 2 + I, nullptr);
    LineTo(DC, X + 2, Y + 4 + I);
    LineTo(DC, X + 7, Y - 1 + I);
  }
}

void PaintDot(HDC DC, const TRect& Cell, TColor Color) {
  const int X = Cell.Left + (Cell.Width() - 6) / 2;
  const int Y = Cell.Top + (Cell.Height() - 6) / 2;
  // Two overlapping rectangles, 4 by 6 and 6 by 4, make a 6-by-6 square without its corner pixels.
  FillRect(DC, Rect(X + 1, Y, X + 5, Y + 6), Color);
  FillRect(DC, Rect(X, Y + 1, X + 6, Y + 5), Color);
}

void PaintArrow(HDC DC, const TRect& Cell, TColor Color) {
  const int X = Cell.Left + (Cell.Width() - 4) / 2;
  const int Y = Cell.Top + Cell.Height() / 2;
  for (int I = 0; I < 4; ++I) FillRect(DC, Rect(X + I, Y - 3 + I, X + I + 1, Y + 4 - I), Color);
}

void PaintLine(HDC DC, const TRect& R, const TMenuItem& Item, bool Highlighted) {
  if (Item.IsLine()) {
    // The rectangle is two pixels high around the middle: in a line of SeparatorHeight 8 it covers
    // offsets 3 and 4.
    TRect Etch = Rect(R.Left + 1, R.Top + R.Height() / 2 - 1, R.Right - 1, R.Top + R.Height() / 2 + 1);
    DrawEdge(DC, Etch, EDGE_ETCHED, BF_TOP);
    return;
  }
  const bool Lit = Highlighted;
  FillRect(DC, R, Lit ? clHighlight : clMenu);
  // A disabled item under the highlight is plain gray text; the embossed look is kept for the menu
  // background.
  const TColor Ink = !Item.GetEnabled() ? clGrayText : Lit ? clHighlightText : clMenuText;
  const TRect Check = Rect(R.Left, R.Top, R.Left + CheckColumn, R.Bottom);
  if (Item.GetChecked()) (Item.GetRadioItem() ? PaintDot : PaintTick)(DC, Check, Ink);
  DC->SelectFont(MenuFont(Item.GetDefault()));
  SetBkMode(DC, TRANSPARENT);
  // Caption and shortcut share this rectangle, one left- and one right-aligned; DropDownSize makes
  // it wide enough for both with the gap between them.
  TRect Caption = Rect(Check.Right, R.Top, R.Right - ArrowColumn, R.Bottom);
  const std::string ShortCutText = ShortCutToText(Item.GetShortCut());
  const bool Embossed = !Item.GetEnabled() && !Lit;
  auto Draw = [&](const std::string& S, const TRect& Where, unsigned Format) {
    if (Embossed)
      EmbossedText(DC, S, Where, Format);
    else
      Text(DC, S, Where, Format, Ink);
  };
  Draw(Item.GetCaption(), Caption, DT_LEFT);
  if (!ShortCutText.empty()) Draw(ShortCutText, Caption, DT_RIGHT | DT_NOPREFIX);
  if (Item.HasVisibleItems())
    PaintArrow(DC, Rect(R.Right - ArrowColumn, R.Top, R.Right, R.Bottom), Embossed ? clBtnShadow : Ink);
}

} // namespace

std::vector<TRect> MenuBarLayout(const TMenuItem& Root, const TRect& Band) {
  // Entries start as empty rectangles and stay so for hidden items, which keeps the indexes equal
  // to those of Root.
  std::vector<TRect> Result(static_cast<std::size_t>(Root.Count()));
  TMeasure M;
  const int RowHeight = GetSystemMetrics(SM_CYMENU);
  int X = Band.Left, Y = Band.Top;
  for (int I = 0; I < Root.Count(); ++I) {
    const TMenuItem& Item = *Root.Items(I);
    if (!Item.GetVisible()) continue;
    const int W = M.Width(Item.GetCaption(), Item.GetDefault(), true) + 2 * BarItemPadding;
    // An item that does not fit starts the next row (one wider than the
    // band has a row of its own, cut at the right).
    if (X + W > Band.Right && X > Band.Left) {
      X = Band.Left;
      Y += RowHeight;
    }
    Result[static_cast<std::size_t>(I)] = Rect(X, Y, std::min(X + W, Band.Right), Y + RowHeight);
    // X advances by the full width even when the rectangle was cut, so the item after an overwide
    // one wraps. In a band from 0 to 100, widths 60 and 50 give 110 > 100, and the second item
    // starts at 0 on the next row.
    X += W;
  }
  return Result;
}

int MenuBarRows(const TMenuItem& Root, int Width) {
  // The layout does not read the band's bottom, so a height of 0 will do. The lowest bottom edge
  // divided by the row height is the row count, 0 with nothing visible.
  const std::vector<TRect> Layout = MenuBarLayout(Root, Rect(0, 0, Width, 0));
  int Bottom = 0;
  for (const TRect& R : Layout)
    if (!IsRectEmpty(R)) Bottom = std::max(Bottom, R.Bottom);
  return Bottom / GetSystemMetrics(SM_CYMENU);
}

void PaintMenuBar(HDC DC, const TRect& Band, const TMenuItem& Root, int Highlight) {
  FillRect(DC, Band, clMenu);
  const std::vector<TRect> Layout = MenuBarLayout(Root, Band);
  SetBkMode(DC, TRANSPARENT);
  for (int I = 0; I < Root.Count(); ++I) {
    const TRect& R = Layout[static_cast<std::size_t>(I)];
    if (IsRectEmpty(R)) continue;
    const TMenuItem& Item = *Root.Items(I);
    const bool Lit = I == Highlight;
    if (Lit) FillRect(DC, R, clHighlight);
    DC->SelectFont(MenuFont(Item.GetDefault()));
    const unsigned Format = DT_CENTER;
    if (!Item.GetEnabled() && !Lit)
      EmbossedText(DC, Item.GetCaption(), R, Format);
    else
      Text(DC, Item.GetCaption(), R, Format, !Item.GetEnabled() ? clGrayText : Lit ? clHighlightText : clMenuText);
  }
}

std::vector<TRect> DropDownLayout(const TMenuItem& Parent) {
  const TSize Size = DropDownSize(Parent);
  std::vector<TRect> Result(static_cast<std::size_t>(Parent.Count()));
  int Y = Frame;
  for (int I = 0; I < Parent.Count(); ++I) {
    const TMenuItem& Item = *Parent.Items(I);
    if (!Item.GetVisible()) continue;
    const int H = Item.IsLine() ? SeparatorHeight : LineHeight;
    Result[static_cast<std::size_t>(I)] = Rect(Frame, Y, Size.cx - Frame, Y + H);
    Y += H;
  }
  return Result;
}

TSize DropDownSize(const TMenuItem& Parent) {
  TMeasure M;
  // The widest caption and the widest shortcut may come from different lines, since each has a
  // column of its own.
  int Captions = 0, ShortCuts = 0, Height = 0;
  for (int I = 0; I < Parent.Count(); ++I) {
    const TMenuItem& Item = *Parent.Items(I);
    if (!Item.GetVisible()) continue;
    if (Item.IsLine()) {
      Height += SeparatorHeight;
      continue;
    }
    Height += LineHeight;
    Captions = std::max(Captions, M.Width(Item.GetCaption(), Item.GetDefault(), true));
    ShortCuts = std::max(ShortCuts, M.Width(ShortCutToText(Item.GetShortCut()), Item.GetDefault(), false));
  }
  const int Gap = ShortCuts > 0 ? ShortCutGap : 0;
  // With captions up to 60 and shortcuts up to 40 wide: 6 + 18 + 60 + 16 + 40 + 16 = 156 wide;
  // three plain lines and a separator: 6 + 54 + 8 = 68 high.
  return {2 * Frame + CheckColumn + Captions + Gap + ShortCuts + ArrowColumn, 2 * Frame + Height};
}

void PaintDropDown(HDC DC, const TRect& Client, const TMenuItem& Parent, int Highlight) {
  FillRect(DC, Client, clMenu);
  TRect Edge = Client;
  DrawEdge(DC, Edge, EDGE_RAISED, BF_RECT);
  const std::vector<TRect> Layout = DropDownLayout(Parent);
  for (int I = 0; I < Parent.Count(); ++I) {
    const TRect& R = Layout[static_cast<std::size_t>(I)];
    if (!IsRectEmpty(R)) PaintLine(DC, R, *Parent.Items(I), I == Highlight);
  }
}

int MenuItemAt(const std::vector<TRect>& Layout, TPoint P) {
  for (std::size_t I = 0; I < Layout.size(); ++I)
    if (PtInRect(Layout[I], P)) return static_cast<int>(I);
  return -1;
}

} // namespace platform
