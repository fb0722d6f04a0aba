/*
 * Translates character set codes to their identifiers and back, and pen modes to mixing codes.
 * Both character set lookups scan one table, which the type information also takes as its list of
 * names, so an entry added there reaches all three.
 */
#include "platform/graphics/GdiObjects.h"

#include "platform/core/SysUtils.h"
#include "platform/graphics/GdiConsts.h"

namespace platform {
namespace {

constexpr TIdentMapEntry CharsetNames[] = {
    {ANSI_CHARSET, "ANSI_CHARSET"},         {DEFAULT_CHARSET, "DEFAULT_CHARSET"},
    {SYMBOL_CHARSET, "SYMBOL_CHARSET"},     {MAC_CHARSET, "MAC_CHARSET"},
    {SHIFTJIS_CHARSET, "SHIFTJIS_CHARSET"}, {HANGEUL_CHARSET, "HANGEUL_CHARSET"},
    {GB2312_CHARSET, "GB2312_CHARSET"},     {CHINESEBIG5_CHARSET, "CHINESEBIG5_CHARSET"},
    {GREEK_CHARSET, "GREEK_CHARSET"},       {TURKISH_CHARSET, "TURKISH_CHARSET"},
    {HEBREW_CHARSET, "HEBREW_CHARSET"},     {ARABIC_CHARSET, "ARABIC_CHARSET"},
    {BALTIC_CHARSET, "BALTIC_CHARSET"},     {RUSSIAN_CHARSET, "RUSSIAN_CHARSET"},
    {THAI_CHARSET, "THAI_CHARSET"},         {EASTEUROPE_CHARSET, "EASTEUROPE_CHARSET"},
    {OEM_CHARSET, "OEM_CHARSET"},
};

// Indexed by TPenMode, so the order must follow that enum and not the R2_ numbers: pmCopy is 4,
// and entry 4 holds R2_COPYPEN, whose value is 13.
constexpr int PenModeCodes[] = {
    R2_BLACK,       R2_WHITE,      R2_NOP,         R2_NOT,        R2_COPYPEN,  R2_NOTCOPYPEN,
    R2_MERGEPENNOT, R2_MASKPENNOT, R2_MERGENOTPEN, R2_MASKNOTPEN, R2_MERGEPEN, R2_NOTMERGEPEN,
    R2_MASKPEN,     R2_NOTMASKPEN, R2_XORPEN,      R2_NOTXORPEN,
};

} // namespace

bool CharsetToIdent(TFontCharset Charset, std::string& Ident) {
  for (const TIdentMapEntry& Entry : CharsetNames)
    if (Entry.Value == Charset) {
      Ident = Entry.Name;
      return true;
    }
  // A code without an entry, such as 3, leaves Ident as it was.
  return false;
}

bool IdentToCharset(std::string_view Ident, TFontCharset& Charset) {
  for (const TIdentMapEntry& Entry : CharsetNames)
    if (SameText(Ident, Entry.Name)) {
      Charset = static_cast<TFontCharset>(Entry.Value);
      return true;
    }
  return false;
}

// A value past the table, possible through a cast, mixes as a plain copy.
int PenModeToROP2(TPenMode Mode) { return Mode < std::size(PenModeCodes) ? PenModeCodes[Mode] : R2_COPYPEN; }

const TTypeInfo& TypeInfoTraits<TFontCharset>::Get() {
  // Built once, on the first call, so the returned reference stays valid.
  static const TTypeInfo Info = [] {
    TTypeInfo I = TypeInfoDetail::MakeOrdinal(tkInteger, "TFontCharset", otUByte, 0, 255);
    I.Idents = CharsetNames;
    return I;
  }();
  return Info;
}

} // namespace platform
