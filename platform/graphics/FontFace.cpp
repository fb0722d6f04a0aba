/*
 * Finds, loads and measures fonts for text laid out in whole pixels. ForFont looks up a face by
 * its description; on a miss the constructor resolves the file, takes the metrics from its tables
 * and creates a Cairo font at the resulting em size. TextWidth then decodes UTF-8 with NextChar
 * and adds up glyph advances, which are cached on first use. Font files and faces stay loaded
 * until the process ends, so references from ForFont remain valid.
 */
#include "platform/graphics/FontFace.h"

#include "platform/core/Exceptions.h"
#include "platform/core/SysUtils.h"
#include "platform/graphics/FontMapper.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include <cairo-ft.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace platform {
namespace {

constexpr std::int32_t DefaultEmSize = 11; // 8 points at 96 pixels per inch
// Sizes a form file may hold but no screen can show are drawn at this.
constexpr std::int32_t LargestEmSize = 2000;

FT_Library Library() {
  static FT_Library Instance = [] {
    FT_Library L = nullptr;
    if (FT_Init_FreeType(&L) != 0) throw EInvalidGraphicOperation("The font engine (FreeType) cannot be started");
    return L;
  }();
  return Instance;
}

// One FreeType face and its Cairo face per font file and synthesis, shared
// by all sizes of that file.
struct TLoadedFile {
  FT_Face Face = nullptr;
  cairo_font_face_t* CairoFace = nullptr;
};

// The synthesis flags are part of the key because they are set on the Cairo face itself. A failed
// load stores nothing, so the next request tries again.
TLoadedFile LoadFile(const TFontFile& File) {
  using TKey = std::tuple<std::string, int, bool, bool>;
  static auto* Files = new std::map<TKey, TLoadedFile>; // lives as long as the process
  TKey Key{File.Path, File.Index, File.SynthesizeBold, File.SynthesizeItalic};
  auto It = Files->find(Key);
  if (It != Files->end()) return It->second;

  TLoadedFile Loaded;
  if (FT_New_Face(Library(), File.Path.c_str(), File.Index, &Loaded.Face) != 0)
    throw EInvalidGraphicOperation("The font file \"" + File.Path + "\" cannot be read");
  // The options of the scaled font (no antialiasing, full hinting) choose
  // the glyph loading; no further load flags.
  Loaded.CairoFace = cairo_ft_font_face_create_for_ft_face(Loaded.Face, 0);
  unsigned Synthesis = 0;
  if (File.SynthesizeBold) Synthesis |= CAIRO_FT_SYNTHESIZE_BOLD;
  if (File.SynthesizeItalic) Synthesis |= CAIRO_FT_SYNTHESIZE_OBLIQUE;
  if (Synthesis) cairo_ft_font_face_set_synthesize(Loaded.CairoFace, Synthesis);
  Files->emplace(Key, Loaded);
  return Loaded;
}

// Charset is left out, so fonts that differ in it alone share a face. The line breaks keep
// neighbouring numbers from running together.
std::string CacheKey(const TLogFont& Font) {
  return LowerCase(Font.Name) + '\n' + std::to_string(Font.Height) + '\n' + std::to_string(Font.Style.Raw()) + '\n' +
         std::to_string(int(Font.Pitch));
}

// Converts font units to pixels, rounding to nearest: 1854 units at em size 14 and 2048 units per
// em give 12.67, hence 13.
std::int32_t Scale(std::int64_t Units, std::int64_t EmSize, std::int64_t UnitsPerEm) {
  return static_cast<std::int32_t>(std::lround(double(Units) * EmSize / double(UnitsPerEm)));
}

} // namespace

// Pos must be inside Text. The bytes E2 82 AC give 2, then 0x82, then 0x20AC, and Pos moves by 3.
char32_t NextChar(std::string_view Text, std::size_t& Pos) {
  const auto Byte = [&](std::size_t I) { return static_cast<unsigned char>(Text[I]); };
  const unsigned char Lead = Byte(Pos);
  // C0, C1 and F5 upwards cannot start a valid sequence and count as single bytes.
  const int Extra = Lead >= 0xC2 && Lead < 0xE0   ? 1
                    : Lead >= 0xE0 && Lead < 0xF0 ? 2
                    : Lead >= 0xF0 && Lead < 0xF5 ? 3
                                                  : 0;
  if (Extra > 0) {
    char32_t Code = Lead & (0x3F >> Extra);
    bool Valid = true;
    for (int I = 1; Valid && I <= Extra; ++I) {
      Valid = Pos + I < Text.size() && (Byte(Pos + I) & 0xC0) == 0x80;
      if (Valid) Code = (Code << 6) | (Byte(Pos + I) & 0x3F);
    }
    // The least code for each length rejects overlong forms, such as E0 80 80 for zero; surrogates
    // and codes past 0x10FFFF are rejected too.
    const char32_t Least = Extra == 1 ? 0x80 : Extra == 2 ? 0x800 : 0x10000;
    if (Valid && Code >= Least && Code <= 0x10FFFF && !(Code >= 0xD800 && Code <= 0xDFFF)) {
      Pos += Extra + 1;
      return Code;
    }
  }
  // A malformed byte stands for the character of its own value, so a lone E9 reads as U+00E9. Pos
  // still advances, which lets loops over bad text end.
  ++Pos;
  return Lead;
}

const TFontFace& TFontFace::ForFont(const TLogFont& Font) {
  static auto* Faces = new std::map<std::string, TFontFace*>; // lives as long as the process
  std::string Key = CacheKey(Font);
  auto It = Faces->find(Key);
  if (It != Faces->end()) return *It->second;
  TFontFace* Face = new TFontFace(Font);
  Faces->emplace(std::move(Key), Face);
  return *Face;
}

TFontFace::TFontFace(const TLogFont& Font) : FLogFont(Font) {
  const bool Bold = Font.Style.Contains(fsBold);
  const bool Italic = Font.Style.Contains(fsItalic);
  // A fixed-pitch request whose family does not map to the monospaced one is resolved as Courier
  // New, whatever its name.
  const std::string Name =
      Font.Pitch == fpFixed && MapFontFamily(Font.Name) != "DejaVu Sans Mono" ? std::string("Courier New") : Font.Name;
  const TLoadedFile File = LoadFile(ResolveFontFile(Name, Bold, Italic));
  FFace = File.Face;
  // Must come before the font matrix, which needs FEmSize.
  LoadMetrics();

  cairo_font_options_t* Options = cairo_font_options_create();
  cairo_font_options_set_antialias(Options, CAIRO_ANTIALIAS_NONE);
  cairo_font_options_set_hint_style(Options, CAIRO_HINT_STYLE_FULL);
  cairo_font_options_set_hint_metrics(Options, CAIRO_HINT_METRICS_ON);
  cairo_matrix_t FontMatrix, Identity;
  cairo_matrix_init_scale(&FontMatrix, FEmSize, FEmSize);
  cairo_matrix_init_identity(&Identity);
  FScaledFont = cairo_scaled_font_create(File.CairoFace, &FontMatrix, &Identity, Options);
  cairo_font_options_destroy(Options);
  if (cairo_scaled_font_status(FScaledFont) != CAIRO_STATUS_SUCCESS)
    throw EInvalidGraphicOperation("The font \"" + Font.Name + "\" cannot be scaled");
  // Covers a font without an OS/2 table or with an average that rounds to 0. It has to wait for
  // FScaledFont, which Glyph measures with.
  if (FAveCharWidth <= 0) FAveCharWidth = Glyph(U'x').Advance;
}

void TFontFace::LoadMetrics() {
  // A face that reports no units per em would otherwise cause a division by zero in Scale.
  const long UnitsPerEm = FFace->units_per_EM > 0 ? FFace->units_per_EM : 2048;
  const auto* Os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(FFace, FT_SFNT_OS2));
  // The Windows ascent and descent where the font has them: they are what
  // classic text layout measured lines with.
  const long AscentUnits = Os2 && Os2->usWinAscent ? long(Os2->usWinAscent) : long(FFace->ascender);
  // FreeType's descender is negative below the baseline, while FDescent is a positive distance.
  const long DescentUnits = Os2 && Os2->usWinDescent ? long(Os2->usWinDescent) : -long(FFace->descender);
  // Widened to 64 bits so that negating the lowest 32-bit value cannot overflow.
  const std::int64_t Height = FLogFont.Height;
  // Negative is the em size, positive the full cell, zero the default. A cell of 16 with ascent
  // 1854, descent 434 and 2048 units per em gives 32768 / 2288, an em size of 14; ascent 13 and
  // descent 3 then add up to 16 again.
  if (Height < 0)
    FEmSize = static_cast<std::int32_t>(std::min<std::int64_t>(-Height, LargestEmSize));
  else if (Height > 0)
    FEmSize = Scale(std::min<std::int64_t>(Height, 2 * LargestEmSize), UnitsPerEm, AscentUnits + DescentUnits);
  else
    FEmSize = DefaultEmSize;
  FEmSize = std::clamp<std::int32_t>(FEmSize, 1, LargestEmSize);
  FAscent = Scale(AscentUnits, FEmSize, UnitsPerEm);
  FDescent = Scale(DescentUnits, FEmSize, UnitsPerEm);
  FAveCharWidth = Os2 ? Scale(Os2->xAvgCharWidth, FEmSize, UnitsPerEm) : 0;
  FLineThickness = std::max<std::int32_t>(1, Scale(FFace->underline_thickness, FEmSize, UnitsPerEm));
  FUnderlineOffset = std::max<std::int32_t>(1, Scale(-FFace->underline_position, FEmSize, UnitsPerEm));
  // Keeps the underline within the descent: descent 3 and thickness 1 allow an offset of at most
  // 2. With no room to spare the limit is skipped, as it would bring the offset to 0 or less.
  if (FDescent > FLineThickness) FUnderlineOffset = std::min(FUnderlineOffset, FDescent - FLineThickness);
  FStrikeOutOffset = Os2 && Os2->yStrikeoutPosition > 0 ? Scale(Os2->yStrikeoutPosition, FEmSize, UnitsPerEm)
                                                        : Scale(3 * UnitsPerEm / 10, FEmSize, UnitsPerEm);
}

TFontFace::TGlyph TFontFace::LoadGlyph(char32_t Code) const {
  // Control characters, line breaks and tabs included, get the default glyph and are not looked up
  // in the font.
  if (Code < 0x20 || Code == 0x7F) return {};
  TGlyph Result;
  // Index 0, the font's missing-character glyph, comes back for a character it lacks, and is
  // measured like any other.
  Result.Index = FT_Get_Char_Index(FFace, Code);
  cairo_glyph_t G{Result.Index, 0, 0};
  cairo_text_extents_t Extents;
  cairo_scaled_font_glyph_extents(FScaledFont, &G, 1, &Extents);
  Result.Advance = static_cast<std::int32_t>(std::lround(Extents.x_advance));
  return Result;
}

const TFontFace::TGlyph& TFontFace::Glyph(char32_t Code) const {
  if (Code < FAscii.size()) {
    // A separate flag marks what is loaded, since an empty glyph is a valid result.
    if (!FAsciiLoaded[Code]) {
      FAscii[Code] = LoadGlyph(Code);
      FAsciiLoaded[Code] = true;
    }
    return FAscii[Code];
  }
  auto It = FOthers.find(Code);
  if (It == FOthers.end()) It = FOthers.emplace(Code, LoadGlyph(Code)).first;
  return It->second;
}

std::int32_t TFontFace::TextWidth(std::string_view Text) const {
  std::int32_t Width = 0;
  // NextChar moves Pos, so the loop has no step of its own. Advances are whole pixels and no
  // kerning is applied.
  for (std::size_t Pos = 0; Pos < Text.size();) Width += Glyph(NextChar(Text, Pos)).Advance;
  return Width;
}

} // namespace platform
