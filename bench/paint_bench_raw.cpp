// The scene in raw Cairo calls: the same rectangles, glyphs and lines,
// written the way a careful Cairo program would: one fill per colour,
// solid lines stroked on pixel centres, the dotted line as one fill with a
// repeating two-pixel tile made once, each check face drawn once into a
// small surface and copied from it, text with cairo_show_text.

#include "bench/paint_bench_raw.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <cairo-ft.h>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace bench {
namespace {

struct TRgb {
  double R, G, B;
};

constexpr TRgb Silver{0.75294, 0.75294, 0.75294}, Gray{0.50196, 0.50196, 0.50196}, White{1, 1, 1}, Black{0, 0, 0},
    Navy{0, 0, 0.50196};

void Source(cairo_t* Cr, TRgb C) { cairo_set_source_rgb(Cr, C.R, C.G, C.B); }

void Box(cairo_t* Cr, double X, double Y, double W, double H) { cairo_rectangle(Cr, X, Y, W, H); }

// The check mark, as runs of each of its seven rows: (x, width) from the
// mark's left edge.
constexpr int MarkRuns[][2][2] = {
    {{6, 1}, {0, 0}}, {{5, 2}, {0, 0}}, {{0, 1}, {4, 3}}, {{0, 2}, {3, 3}},
    {{0, 5}, {0, 0}}, {{1, 3}, {0, 0}}, {{2, 1}, {0, 0}},
};

void CheckFace(cairo_t* Cr, int X, int Y, bool Checked, bool Pushed) {
  Source(Cr, Gray);
  Box(Cr, X, Y, 12, 1);
  Box(Cr, X, Y + 1, 1, 11);
  cairo_fill(Cr);
  Source(Cr, White);
  Box(Cr, X, Y + 12, 13, 1);
  Box(Cr, X + 12, Y, 1, 12);
  if (!Pushed) Box(Cr, X + 2, Y + 2, 9, 9);
  cairo_fill(Cr);
  Source(Cr, Black);
  Box(Cr, X + 1, Y + 1, 10, 1);
  Box(Cr, X + 1, Y + 2, 1, 9);
  cairo_fill(Cr);
  Source(Cr, Silver);
  Box(Cr, X + 1, Y + 11, 11, 1);
  Box(Cr, X + 11, Y + 1, 1, 10);
  if (Pushed) Box(Cr, X + 2, Y + 2, 9, 9);
  cairo_fill(Cr);
  if (!Checked) return;
  Source(Cr, Black);
  for (int Row = 0; Row < 7; ++Row)
    for (const auto& Run : MarkRuns[Row])
      if (Run[1] > 0) Box(Cr, X + 3 + Run[0], Y + 3 + Row, Run[1], 1);
  cairo_fill(Cr);
}

cairo_scaled_font_t* DialogFont(int& Ascent) {
  // The same font directory the canvas uses, without the machine's rules.
  FcConfig* Config = FcConfigCreate();
  FcConfigParseAndLoadFromMemory(
      Config,
      reinterpret_cast<const FcChar8*>(
          "<?xml version=\"1.0\"?><fontconfig><cachedir>/var/cache/fontconfig</cachedir></fontconfig>"),
      FcFalse);
  FcConfigAppFontAddDir(Config, reinterpret_cast<const FcChar8*>("/usr/share/fonts/truetype/dejavu"));
  FcPattern* Want = FcNameParse(reinterpret_cast<const FcChar8*>("DejaVu Sans:weight=regular:slant=roman"));
  FcConfigSubstitute(Config, Want, FcMatchPattern);
  FcDefaultSubstitute(Want);
  FcResult Result;
  FcPattern* Match = FcFontMatch(Config, Want, &Result);
  FcChar8* File = nullptr;
  if (!Match || FcPatternGetString(Match, FC_FILE, 0, &File) != FcResultMatch)
    throw std::runtime_error("DejaVu Sans is not installed");
  FT_Library Library;
  FT_Init_FreeType(&Library);
  FT_Face Face;
  if (FT_New_Face(Library, reinterpret_cast<const char*>(File), 0, &Face) != 0)
    throw std::runtime_error("cannot load DejaVu Sans");
  FcPatternDestroy(Match);
  FcPatternDestroy(Want);
  FcConfigDestroy(Config);
  cairo_font_face_t* CairoFace = cairo_ft_font_face_create_for_ft_face(Face, 0);
  cairo_font_options_t* Options = cairo_font_options_create();
  cairo_font_options_set_antialias(Options, CAIRO_ANTIALIAS_NONE);
  cairo_font_options_set_hint_style(Options, CAIRO_HINT_STYLE_FULL);
  cairo_font_options_set_hint_metrics(Options, CAIRO_HINT_METRICS_ON);
  cairo_matrix_t Size, Identity;
  cairo_matrix_init_scale(&Size, 11, 11);
  cairo_matrix_init_identity(&Identity);
  cairo_scaled_font_t* Font = cairo_scaled_font_create(CairoFace, &Size, &Identity, Options);
  cairo_font_options_destroy(Options);
  Ascent = 10; // the dialog font's ascent at 11 pixels, as the canvas measures it
  return Font;
}

} // namespace

TRawPainter::TRawPainter()
    : FSurface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, SceneWidth, SceneHeight)), FCr(cairo_create(FSurface)),
      FFont(DialogFont(FAscent)) {
  cairo_set_antialias(FCr, CAIRO_ANTIALIAS_NONE);
  cairo_set_line_width(FCr, 1);
  cairo_set_scaled_font(FCr, FFont);
  // Dots in the shadow colour, gaps in the face colour.
  cairo_surface_t* Tile = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 2, 1);
  cairo_surface_flush(Tile);
  auto* Pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(Tile));
  Pixels[0] = 0x808080;
  Pixels[1] = 0xC0C0C0;
  cairo_surface_mark_dirty(Tile);
  FDots = cairo_pattern_create_for_surface(Tile);
  cairo_surface_destroy(Tile);
  cairo_pattern_set_extend(FDots, CAIRO_EXTEND_REPEAT);
  cairo_pattern_set_filter(FDots, CAIRO_FILTER_NEAREST);
  for (int Checked = 0; Checked < 2; ++Checked)
    for (int Pushed = 0; Pushed < 2; ++Pushed) {
      cairo_surface_t* Face = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 13, 13);
      cairo_t* FaceCr = cairo_create(Face);
      cairo_set_antialias(FaceCr, CAIRO_ANTIALIAS_NONE);
      CheckFace(FaceCr, 0, 0, Checked != 0, Pushed != 0);
      cairo_destroy(FaceCr);
      FFaces[Checked][Pushed] = Face;
    }
}

TRawPainter::~TRawPainter() {
  for (auto& Row : FFaces)
    for (cairo_surface_t* Face : Row) cairo_surface_destroy(Face);
  cairo_pattern_destroy(FDots);
  cairo_destroy(FCr);
  cairo_surface_destroy(FSurface);
}

void TRawPainter::Paint() {
  cairo_t* Cr = FCr;
  Source(Cr, Silver);
  Box(Cr, 0, 0, SceneWidth, SceneHeight);
  cairo_fill(Cr);
  for (int Row = 0; Row < SceneRows; ++Row) {
    const int Top = Row * RowHeight;
    const bool Selected = Row == SelectedRow;
    cairo_set_source_surface(Cr, FFaces[Row % 3 == 1][Row % 5 == 4], 2, Top + 1);
    Box(Cr, 2, Top + 1, 13, 13);
    cairo_fill(Cr);
    if (Selected) {
      Source(Cr, Navy);
      Box(Cr, 18, Top, SceneWidth - 18, RowHeight);
      cairo_fill(Cr);
    }
    // The text cell is filled first, as text on a solid brush is.
    cairo_text_extents_t Extents;
    cairo_scaled_font_text_extents(FFont, RowText(Row), &Extents);
    Source(Cr, Selected ? Navy : Silver);
    Box(Cr, 20, Top + 1, Extents.x_advance, 13);
    cairo_fill(Cr);
    Source(Cr, Selected ? White : Black);
    cairo_move_to(Cr, 20, Top + 1 + FAscent);
    cairo_show_text(Cr, RowText(Row));
    Source(Cr, Gray);
    cairo_move_to(Cr, SeparatorX + 0.5, Top);
    cairo_line_to(Cr, SeparatorX + 0.5, Top + RowHeight);
    cairo_stroke(Cr);
    cairo_set_source(Cr, FDots);
    Box(Cr, 0, Top + RowHeight - 1, SceneWidth, 1);
    cairo_fill(Cr);
  }
  cairo_surface_flush(FSurface);
}

} // namespace bench
