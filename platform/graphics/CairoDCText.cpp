// Text of TCairoDC: ExtTextOut, DrawText and measuring.

#include "platform/graphics/CairoDC.h"
#include "platform/graphics/FontFace.h"
#include "platform/graphics/GdiConsts.h"
#include "platform/graphics/TextLayout.h"

namespace platform {

const TFontFace& TCairoDC::Face() const {
  // Looked up on first use and remembered in FState. While the pointer is set, a changed
  // FState.Font has no effect here, so whoever changes the font has to clear it.
  if (!FState.Face) FState.Face = &TFontFace::ForFont(FState.Font);
  return *FState.Face;
}

TSize TCairoDC::GetTextExtentPoint(std::string_view Text) const {
  const TFontFace& F = Face();
  return {F.TextWidth(Text), F.Height()};
}

TTextMetric TCairoDC::GetTextMetrics() const {
  const TFontFace& F = Face();
  TTextMetric M;
  M.tmHeight = F.Height();
  M.tmAscent = F.Ascent();
  M.tmDescent = F.Descent();
  M.tmInternalLeading = F.InternalLeading();
  M.tmAveCharWidth = F.AveCharWidth();
  return M;
}

// Glyphs of Text with the cell's top-left corner at (X, Y), in the text
// colour, then the font's underline and strike-out over Width pixels; under
// the clip that is set now.
void TCairoDC::ShowText(std::int32_t X, std::int32_t Y, std::string_view Text, std::int32_t Width) {
  const TFontFace& F = Face();
  // Stays in logical coordinates for the FillNow calls below; the glyphs go straight to Cairo and
  // get the origin added by hand.
  const int Baseline = Y + F.Ascent();
  FGlyphs.clear();
  std::int32_t Pen = X + FState.Origin.X;
  for (std::size_t Pos = 0; Pos < Text.size();) {
    // NextChar moves Pos past the character it reads, which is what ends the loop.
    const TFontFace::TGlyph& G = F.Glyph(NextChar(Text, Pos));
    // Characters with neither a glyph nor an advance are left out.
    if (G.Advance > 0 || G.Index != 0) FGlyphs.push_back({G.Index, double(Pen), double(Baseline + FState.Origin.Y)});
    Pen += G.Advance;
  }
  if (!FGlyphs.empty()) {
    // The font is set only when it differs from the last one, so FCairoFont must follow any other
    // change of the context's font.
    if (FCairoFont != F.ScaledFont()) {
      cairo_set_scaled_font(FCr, F.ScaledFont());
      FCairoFont = F.ScaledFont();
    }
    SetSourceColor(FState.TextColor);
    cairo_show_glyphs(FCr, FGlyphs.data(), static_cast<int>(FGlyphs.size()));
  }
  const TFontStyles Style = FState.Font.Style;
  // The lines span the Width passed in, not the sum of the advances, and are drawn even if no
  // glyph was.
  if (Style.Contains(fsUnderline))
    FillNow(Bounds(X, Baseline + F.UnderlineOffset(), Width, F.LineThickness()), FState.TextColor);
  if (Style.Contains(fsStrikeOut))
    FillNow(Bounds(X, Baseline - F.StrikeOutOffset(), Width, F.LineThickness()), FState.TextColor);
}

void TCairoDC::ExtTextOut(std::int32_t X, std::int32_t Y, unsigned Options, const TRect* Rect, std::string_view Text) {
  // Comes before the test for empty text: an empty string still fills the rectangle.
  if (Rect && (Options & ETO_OPAQUE)) FillRects({Rect, 1}, FState.BkColor);
  if (Text.empty()) return;
  const bool Clipped = Rect && (Options & ETO_CLIPPED);
  const std::int32_t Width = Face().TextWidth(Text);
  // FillNow and ShowText draw under whatever clip is set, so it has to be in place before either
  // of them.
  if (Clipped)
    ClipTemporarily(*Rect);
  else
    ApplyClip();
  // The cell is filled under the same clip as the text.
  if (FState.BkMode == OPAQUE) FillNow(Bounds(X, Y, Width, Face().Height()), FState.BkColor);
  ShowText(X, Y, Text, Width);
}

std::int32_t TCairoDC::DrawText(std::string_view Text, TRect& Rect, unsigned Format) {
  const TFontFace& F = Face();
  TTextMeasure Measure;
  Measure.Width = [&F](std::string_view S) { return F.TextWidth(S); };
  Measure.LineHeight = F.Height();
  Measure.AveCharWidth = F.AveCharWidth();
  const TTextLayout Layout = LayoutText(Text, Rect, Format, Measure);
  // Measuring only: the left and top edges stay, nothing is painted, and the height is returned as
  // it would be after drawing.
  if (Format & DT_CALCRECT) {
    Rect.Right = Layout.Block.Right;
    Rect.Bottom = Layout.Block.Bottom;
    return Layout.Height;
  }
  const bool Clipped = !(Format & DT_NOCLIP);
  for (const TLaidLine& Line : Layout.Lines) {
    if (Clipped)
      ClipTemporarily(Rect);
    else
      ApplyClip();
    // The background covers just the width of this line, not the whole of Rect.
    if (FState.BkMode == OPAQUE) FillNow(Bounds(Line.X, Line.Y, Line.Width, F.Height()), FState.BkColor);
    // A run's X counts from the start of its line, and its own width is passed on so that
    // underline and strike-out end with the run.
    for (const TTextRun& Run : Line.Runs) ShowText(Line.X + Run.X, Line.Y, Run.Text, F.TextWidth(Run.Text));
    if (Format & DT_HIDEPREFIX) continue;
    // Marks single characters, at the height of the font's own underline; the spans are relative
    // to Line.X and use the text colour.
    const int UnderlineTop = Line.Y + F.Ascent() + F.UnderlineOffset();
    for (const TTextSpan& Span : Line.Underlines)
      FillNow({Line.X + Span.Left, UnderlineTop, Line.X + Span.Right, UnderlineTop + F.LineThickness()},
              FState.TextColor);
  }
  return Layout.Height;
}

} // namespace platform
