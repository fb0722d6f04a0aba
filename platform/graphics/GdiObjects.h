#pragma once
// The drawing tools as plain values: what a device context holds selected.
// TPen, TBrush and TFont are the persistent objects that programs and form
// files see; a canvas hands their values to its device context.

#include "platform/core/Set.h"
#include "platform/core/TypeInfoOf.h"
#include "platform/graphics/Colors.h"

#include <cstdint>
#include <string>

namespace platform {

enum TPenStyle : std::uint8_t { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };

enum TPenMode : std::uint8_t {
  pmBlack,
  pmWhite,
  pmNop,
  pmNot,
  pmCopy,
  pmNotCopy,
  pmMergePenNot,
  pmMaskPenNot,
  pmMergeNotPen,
  pmMaskNotPen,
  pmMerge,
  pmNotMerge,
  pmMask,
  pmNotMask,
  pmXor,
  pmNotXor,
};

enum TBrushStyle : std::uint8_t {
  bsSolid,
  bsClear,
  bsHorizontal,
  bsVertical,
  bsFDiagonal,
  bsBDiagonal,
  bsCross,
  bsDiagCross,
};

enum TFontStyle : std::uint8_t { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle, 4>;

enum TFontPitch : std::uint8_t { fpDefault, fpVariable, fpFixed };

// A byte of its own type, so that run-time type information shows
// character sets by name (DEFAULT_CHARSET) and not as numbers.
enum TFontCharset : std::uint8_t {};

constexpr TFontCharset ANSI_CHARSET = TFontCharset(0);
constexpr TFontCharset DEFAULT_CHARSET = TFontCharset(1);
constexpr TFontCharset SYMBOL_CHARSET = TFontCharset(2);
constexpr TFontCharset MAC_CHARSET = TFontCharset(77);
constexpr TFontCharset SHIFTJIS_CHARSET = TFontCharset(128);
constexpr TFontCharset HANGEUL_CHARSET = TFontCharset(129);
constexpr TFontCharset GB2312_CHARSET = TFontCharset(134);
constexpr TFontCharset CHINESEBIG5_CHARSET = TFontCharset(136);
constexpr TFontCharset GREEK_CHARSET = TFontCharset(161);
constexpr TFontCharset TURKISH_CHARSET = TFontCharset(162);
constexpr TFontCharset HEBREW_CHARSET = TFontCharset(177);
constexpr TFontCharset ARABIC_CHARSET = TFontCharset(178);
constexpr TFontCharset BALTIC_CHARSET = TFontCharset(186);
constexpr TFontCharset RUSSIAN_CHARSET = TFontCharset(204);
constexpr TFontCharset THAI_CHARSET = TFontCharset(222);
constexpr TFontCharset EASTEUROPE_CHARSET = TFontCharset(238);
constexpr TFontCharset OEM_CHARSET = TFontCharset(255);

bool CharsetToIdent(TFontCharset Charset, std::string& Ident);
bool IdentToCharset(std::string_view Ident, TFontCharset& Charset);

// The SetROP2 code of a pen mode.
int PenModeToROP2(TPenMode Mode);

struct TLogPen {
  TColor Color = clBlack;
  std::int32_t Width = 1;
  TPenStyle Style = psSolid;

  friend bool operator==(const TLogPen&, const TLogPen&) = default;
};

struct TLogBrush {
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;

  friend bool operator==(const TLogBrush&, const TLogBrush&) = default;
};

// Height < 0: the character height in pixels (the em size, as classic point
// sizes give); Height > 0: the cell height (ascent plus descent); 0: the
// default size.
struct TLogFont {
  std::string Name = "MS Sans Serif";
  std::int32_t Height = -11;
  TFontStyles Style;
  TFontCharset Charset = DEFAULT_CHARSET;
  TFontPitch Pitch = fpDefault;

  friend bool operator==(const TLogFont&, const TLogFont&) = default;
};

template <>
struct EnumInfo<TPenStyle> {
  static constexpr const char* Name = "TPenStyle";
  static constexpr const char* Values[] = {"psSolid",      "psDash",  "psDot",        "psDashDot",
                                           "psDashDotDot", "psClear", "psInsideFrame"};
};

template <>
struct EnumInfo<TPenMode> {
  static constexpr const char* Name = "TPenMode";
  static constexpr const char* Values[] = {
      "pmBlack",       "pmWhite",      "pmNop",   "pmNot",      "pmCopy", "pmNotCopy", "pmMergePenNot", "pmMaskPenNot",
      "pmMergeNotPen", "pmMaskNotPen", "pmMerge", "pmNotMerge", "pmMask", "pmNotMask", "pmXor",         "pmNotXor"};
};

template <>
struct EnumInfo<TBrushStyle> {
  static constexpr const char* Name = "TBrushStyle";
  static constexpr const char* Values[] = {"bsSolid",     "bsClear",     "bsHorizontal", "bsVertical",
                                           "bsFDiagonal", "bsBDiagonal", "bsCross",      "bsDiagCross"};
};

template <>
struct EnumInfo<TFontStyle> {
  static constexpr const char* Name = "TFontStyle";
  static constexpr const char* Values[] = {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};
  static constexpr const char* SetName = "TFontStyles";
};

template <>
struct EnumInfo<TFontPitch> {
  static constexpr const char* Name = "TFontPitch";
  static constexpr const char* Values[] = {"fpDefault", "fpVariable", "fpFixed"};
};

// An integer type named "TFontCharset" whose named values are the
// character set names.
template <>
struct TypeInfoTraits<TFontCharset> {
  static const TTypeInfo& Get();
};

} // namespace platform
