// The edit's layout, scrolling, caret place and drawing.
#include "platform/window/native/EditWindow.h"

#include "platform/graphics/Gdi.h"
#include "platform/window/Caret.h"
#include "platform/window/Messages.h"
#include "platform/window/Painting.h"
#include "platform/window/ScrollBars.h"
#include "platform/window/Styles.h"
#include "platform/window/WindowPos.h"
#include "platform/window/native/EditConsts.h"

#include <algorithm>
#include <cstdlib>

namespace platform {
namespace {

// A context for measuring in the window's font, released on leaving.
class TMeasure {
public:
  // A null window gives a screen context, so text can be measured outside painting. Font is
  // selected at once because the widths depend on it.
  explicit TMeasure(const TLogFont& Font) : FDC(GetDC(nullptr)) { FDC->SelectFont(Font); }
  ~TMeasure() { ReleaseDC(nullptr, FDC); }
  // A copy would release the same context a second time.
  TMeasure(const TMeasure&) = delete;
  TMeasure& operator=(const TMeasure&) = delete;
  HDC DC() const { return FDC; }

private:
  HDC FDC;
};

// Count bytes of the text from Start on: in place, or copied into Scratch
// when they straddle the text's gap (a line's worth, never the text).
std::string_view Bytes(const TEditText& Text, int Start, int Count, std::string& Scratch) {
  return Text.Parts().Range(Start, Count, Scratch);
}

std::string_view LineText(const TEditText& Text, const TEditLayout::TLine& L, std::string& Scratch) {
  return Bytes(Text, L.Start, L.Length, Scratch);
}

} // namespace

// Measuring and drawing both take their text from here, so the caret and the highlight line up
// with the marks of a password edit.
std::string TEditWindow::Shown(std::string_view Text) const {
  if (!(Style() & ES_PASSWORD)) return std::string(Text);
  // One mark per character, whatever its bytes.
  std::string Marks;
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped: a two-byte letter gives one
  // mark.
  for (char C : Text)
    if ((static_cast<unsigned char>(C) & 0xC0) != 0x80) Marks += '*';
  return Marks;
}

// Finds the nearest character boundary by the width of the marks, not of the real letters, taking
// the whole text as one line. With marks 8 pixels wide, X = 19 is 3 away from 16 and 5 from 24, so
// the result is the position after two characters. On a tie the earlier position stays.
int TEditWindow::HiddenPosAt(HDC DC, int X) const {
  std::string Scratch;
  const std::string_view T = Bytes(FText, 0, FText.Length(), Scratch);
  int Best = 0, BestDistance = std::abs(X);
  for (int P = 0; P < FText.Length();) {
    P = FText.Next(P);
    const std::string Marks = Shown(T.substr(0, static_cast<std::size_t>(P)));
    const int D = std::abs(TEditLayout::Width(DC, Marks) - X);
    if (D < BestDistance) {
      Best = P;
      BestDistance = D;
    }
  }
  return Best;
}

TRect TEditWindow::FormattingRect() const {
  if (FHasRect) return FRect;
  TRect R;
  GetClientRect(Handle(), R);
  return R;
}

TRect TEditWindow::TextRect() const {
  TRect R = FormattingRect();
  // The classic small margin keeps the first letter off the border and
  // leaves the caret room before it, in a rectangle of the owner's too
  // (one left of an edit's buttons).
  InflateRect(R, -EditTextMargin, 0);
  if (Multiline()) R.Top += 1;
  return R;
}

void TEditWindow::Relayout() {
  TMeasure M(Font());
  // The pending change is taken and dropped: the build below covers the whole text, and applying
  // the change later would shift lines that are already right.
  FText.TakeChange();
  FLayout.Build(M.DC(), FText.Parts(), Multiline(), Wraps(), TextRect().Width());
}

void TEditWindow::RelayoutChange() {
  // Update edits the existing lines in place, so they must still describe the text as it was just
  // before this change. Replacing 2 bytes by 5, for example, moves the start of each later line by
  // 3.
  const TEditText::TChange C = FText.TakeChange();
  if (C.Whole) {
    Relayout();
    return;
  }
  TMeasure M(Font());
  FLayout.Update(M.DC(), FText.Parts(), C.Start, C.Removed, C.Inserted, Multiline(), Wraps(), TextRect().Width());
}

int TEditWindow::LineX(int LineIndex) const {
  const TRect R = TextRect();
  const DWORD Align = Style() & (ES_CENTER | ES_RIGHT);
  // Left-aligned lines need no measuring, and they alone are moved by the horizontal scroll.
  if (Align == ES_LEFT) return R.Left - FScrollX;
  TMeasure M(Font());
  std::string Scratch;
  const int W = TEditLayout::Width(M.DC(), Shown(LineText(FText, FLayout.Line(LineIndex), Scratch)));
  const int Room = R.Width() - W;
  // In a width of 100, a line of 40 leaves 60: it starts 59 in when right-aligned, 30 in when
  // centred. A line wider than the rectangle starts at its left edge.
  return R.Left + std::max(0, Align == ES_RIGHT ? Room - 1 : Room / 2);
}

// The result is in client coordinates and may lie outside the text rectangle, since lines scrolled
// out of view get a place too. A position at a wrap belongs to the later line.
TPoint TEditWindow::PosToPoint(int Pos) const {
  const int Line = FLayout.LineOf(Pos);
  const TEditLayout::TLine L = FLayout.Line(Line);
  TMeasure M(Font());
  std::string Scratch;
  const int Into = TEditLayout::Width(M.DC(), Shown(Bytes(FText, L.Start, Pos - L.Start, Scratch)));
  // Vertical: a single-line edit centres its line in the rectangle.
  const TRect R = TextRect();
  const int Y =
      Multiline() ? R.Top + (Line - FTopLine) * FLineHeight : R.Top + std::max(0, (R.Height() - FLineHeight) / 2);
  return {LineX(Line) + Into, Y};
}

int TEditWindow::PointToPos(TPoint At) const {
  const TRect R = TextRect();
  int Line = 0;
  if (Multiline()) Line = std::clamp(FTopLine + (At.Y - R.Top) / std::max(1, FLineHeight), 0, FLayout.Count() - 1);
  // Division rounds toward zero, so a point 5 pixels above the rectangle would still give the top
  // line. Any point above it picks the line just before the top one instead.
  if (Multiline() && At.Y < R.Top) Line = std::max(0, FTopLine - 1);
  TMeasure M(Font());
  if (Style() & ES_PASSWORD) return HiddenPosAt(M.DC(), At.X - LineX(Line));
  return FLayout.PosAt(M.DC(), FText.Parts(), Line, At.X - LineX(Line));
}

void TEditWindow::ScrollToCaret() {
  const TRect R = TextRect();
  if (Multiline()) {
    const int Line = FLayout.LineOf(FText.Caret());
    const int Rows = std::max(1, R.Height() / std::max(1, FLineHeight));
    if (Line < FTopLine)
      FTopLine = Line;
    else if (Line >= FTopLine + Rows)
      FTopLine = Line - Rows + 1;
    FTopLine = std::clamp(FTopLine, 0, std::max(0, FLayout.Count() - 1));
  }
  // Wrapped, centred and right-aligned text does not scroll sideways; LineX ignores FScrollX for
  // the aligned ones.
  if (!Wraps() && !(Style() & (ES_CENTER | ES_RIGHT))) {
    TMeasure M(Font());
    const TEditLayout::TLine L = FLayout.Line(FLayout.LineOf(FText.Caret()));
    std::string Scratch;
    // X is counted from the line's start without scrolling, so it compares directly with FScrollX.
    // In a width of 100, unscrolled, X = 120 sets the scroll to 45 and the caret shows at 75.
    const int X = TEditLayout::Width(M.DC(), Shown(Bytes(FText, L.Start, FText.Caret() - L.Start, Scratch)));
    // Jump by a quarter of the width, so typing does not scroll at every letter.
    if (X < FScrollX)
      FScrollX = std::max(0, X - R.Width() / 4);
    else if (X > FScrollX + R.Width() - 1)
      FScrollX = X - R.Width() + R.Width() / 4;
  }
  // Both calls read the scroll positions, so they come after these are settled.
  UpdateScrollBar();
  PlaceCaret();
}

void TEditWindow::UpdateScrollBar() {
  if (!FWantsVScroll) return;
  SCROLLINFO Info;
  // An edit's bar stays, disabled while there is nothing to scroll.
  Info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
  Info.nMin = 0;
  // The range includes its end: 50 lines with a page of 10 give a maximum of 49 and a last
  // reachable position of 40, the same limit Scroll clamps to.
  Info.nMax = std::max(0, FLayout.Count() - 1);
  Info.nPage = static_cast<UINT>(std::max(1, TextRect().Height() / std::max(1, FLineHeight)));
  Info.nPos = FTopLine;
  SetScrollInfo(Handle(), SB_VERT, Info, true);
}

void TEditWindow::Scroll(WORD Code, int ThumbPos) {
  if (!Multiline()) return;
  const int Rows = std::max(1, TextRect().Height() / std::max(1, FLineHeight));
  int Top = FTopLine;
  switch (Code) {
  case SB_LINEUP: --Top; break;
  case SB_LINEDOWN: ++Top; break;
  case SB_PAGEUP: Top -= Rows; break;
  case SB_PAGEDOWN: Top += Rows; break;
  case SB_THUMBTRACK:
  case SB_THUMBPOSITION: Top = ThumbPos; break;
  case SB_TOP: Top = 0; break;
  // One past the last line on purpose; the clamp below brings it back to the last full page.
  case SB_BOTTOM: Top = FLayout.Count(); break;
  default: return;
  }
  // The caret stays where it is in the text, even when scrolled out of view.
  Top = std::clamp(Top, 0, std::max(0, FLayout.Count() - Rows));
  if (Top == FTopLine) return;
  FTopLine = Top;
  UpdateScrollBar();
  PlaceCaret();
  InvalidateRect(Handle(), nullptr, true);
}

void TEditWindow::PlaceCaret() {
  // The caret is shared between windows, so it is moved only while this edit owns it.
  if (!FFocused || GetCaretInfo().Owner != Handle()) return;
  const TPoint P = PosToPoint(FText.Caret());
  // The caret stands in the column before the character, not over its
  // first stroke.
  SetCaretPos(P.X - 1, P.Y);
}

// Uses the same message and default colours as PaintInto, so the background and the text agree.
LRESULT TEditWindow::EraseBackground(HDC DC) {
  return EraseWithControlColors(DC, WM_CTLCOLOREDIT, clWindow, clWindowText);
}

// A given context is drawn into directly. Otherwise BeginPaint and EndPaint must pair up, even
// when no context comes back, or the window would stay marked for painting.
void TEditWindow::Paint(HDC Given) {
  if (Given) {
    PaintInto(Given);
    return;
  }
  PAINTSTRUCT Ps;
  HDC DC = BeginPaint(Handle(), Ps);
  if (DC) PaintInto(DC);
  EndPaint(Handle(), Ps);
}

void TEditWindow::PaintInto(HDC DC) {
  DC->SelectFont(Font());
  TColor Back = clWindow;
  FFore = clWindowText;
  ControlColors(DC, WM_CTLCOLOREDIT, Back, FFore);
  const TRect R = TextRect();
  // The clip keeps partly visible lines and scrolled text off the margins; restoring it leaves the
  // context's earlier clip in force for whoever uses it next.
  const int Saved = SaveDC(DC);
  IntersectClipRect(DC, R.Left, R.Top, R.Right, R.Bottom);
  const bool ShowSelection = FText.HasSelection() && (FFocused || (Style() & ES_NOHIDESEL));
  for (int I = Multiline() ? FTopLine : 0; I < FLayout.Count(); ++I) {
    // Lines go downward, so the first one starting below the rectangle ends the loop, and a long
    // text costs only the lines on view.
    const int Y = PosToPoint(FLayout.Line(I).Start).Y;
    if (Y >= R.Bottom) break;
    DrawLine(DC, I, Y, ShowSelection);
  }
  RestoreDC(DC, Saved);
}

// Draws the whole line in the normal colour, then fills and redraws the selected part over it. The
// widths rely on the font PaintInto has selected into DC.
void TEditWindow::DrawLine(HDC DC, int LineIndex, int Y, bool ShowSelection) {
  const TEditLayout::TLine L = FLayout.Line(LineIndex);
  std::string Scratch;
  const std::string_view Line = LineText(FText, L, Scratch);
  const int X = LineX(LineIndex);
  SetBkMode(DC, TRANSPARENT);
  SetTextColor(DC, IsWindowEnabled(Handle()) ? FFore : clGrayText);
  TextOut(DC, X, Y, Shown(Line));
  if (!ShowSelection) return;
  // The part of the selection within this line: a selection from 5 to 20 on a line of 6 bytes at
  // 10 gives 10 to 16. Line breaks lie outside the line's length, so they get no highlight.
  const int From = std::max(FText.SelStart(), L.Start), To = std::min(FText.SelEnd(), L.Start + L.Length);
  if (From >= To) return;
  const int X0 = X + TEditLayout::Width(DC, Shown(Line.substr(0, static_cast<std::size_t>(From - L.Start))));
  const std::string_view Part =
      Line.substr(static_cast<std::size_t>(From - L.Start), static_cast<std::size_t>(To - From));
  const std::string PartShown = Shown(Part);
  const int X1 = X0 + TEditLayout::Width(DC, PartShown);
  FillRect(DC, Rect(X0, Y, X1, Y + FLineHeight), clHighlight);
  SetTextColor(DC, clHighlightText);
  TextOut(DC, X0, Y, PartShown);
}

} // namespace platform
