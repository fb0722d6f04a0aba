#pragma once
// A font ready to draw with: the FreeType face of the resolved file, the
// Cairo scaled font at the pixel size asked for (no antialiasing, full
// hinting, whole-pixel metrics) and the metrics a classic text layout
// needs. Faces are built once per distinct font and kept for the life of
// the process, so selecting a font into a device context costs a lookup.

#include "platform/graphics/GdiObjects.h"

#include <cairo.h>

#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_map>

typedef struct FT_FaceRec_* FT_Face;

namespace platform {

class TFontFace {
public:
  struct TGlyph {
    unsigned long Index = 0;
    std::int32_t Advance = 0;
  };

  // The shared face of Font; the first use of a font loads it (and raises
  // EInvalidGraphicOperation when its family is not installed).
  static const TFontFace& ForFont(const TLogFont& Font);

  TFontFace(const TFontFace&) = delete;
  TFontFace& operator=(const TFontFace&) = delete;

  cairo_scaled_font_t* ScaledFont() const { return FScaledFont; }
  const TLogFont& LogFont() const { return FLogFont; }
  // The em size in pixels.
  std::int32_t EmSize() const { return FEmSize; }
  std::int32_t Ascent() const { return FAscent; }
  std::int32_t Descent() const { return FDescent; }
  // Ascent plus descent: one line of text.
  std::int32_t Height() const { return FAscent + FDescent; }
  std::int32_t InternalLeading() const { return Height() - FEmSize; }
  std::int32_t AveCharWidth() const { return FAveCharWidth; }
  // Rows below the baseline of the underline's top, and its thickness.
  std::int32_t UnderlineOffset() const { return FUnderlineOffset; }
  std::int32_t LineThickness() const { return FLineThickness; }
  // Rows above the baseline of the strike-out line's top.
  std::int32_t StrikeOutOffset() const { return FStrikeOutOffset; }

  // Control characters have no glyph and no width.
  const TGlyph& Glyph(char32_t Code) const;
  std::int32_t TextWidth(std::string_view Text) const;

private:
  explicit TFontFace(const TLogFont& Font);
  ~TFontFace() = default; // faces live as long as the process
  void LoadMetrics();
  TGlyph LoadGlyph(char32_t Code) const;

  TLogFont FLogFont;
  FT_Face FFace = nullptr;
  cairo_scaled_font_t* FScaledFont = nullptr;
  std::int32_t FEmSize = 0;
  std::int32_t FAscent = 0;
  std::int32_t FDescent = 0;
  std::int32_t FAveCharWidth = 0;
  std::int32_t FUnderlineOffset = 1;
  std::int32_t FLineThickness = 1;
  std::int32_t FStrikeOutOffset = 0;
  mutable std::array<TGlyph, 128> FAscii{};
  mutable std::array<bool, 128> FAsciiLoaded{};
  mutable std::unordered_map<char32_t, TGlyph> FOthers;
};

// Decodes one character of UTF-8 text at Pos and moves Pos past it. A byte
// that does not start a valid sequence stands for itself (Latin-1), so
// 8-bit text from older files still shows.
char32_t NextChar(std::string_view Text, std::size_t& Pos);

} // namespace platform
