/*
 * Resolves system colours through a palette that can change at run time, and turns colours into
 * text and back. ColorToRGB and GetSysColor read the palette; SetSysColor and ResetSysColors
 * change it and advance a counter, which caches such as TFaceCache compare with the count they
 * last saw. Both text directions, the name list and the type information draw on one table,
 * ColorNames, so a colour added there reaches all of them.
 */
#include "platform/graphics/Colors.h"

#include "platform/core/Exceptions.h"
#include "platform/core/SysUtils.h"
#include "platform/core/TypeInfoOf.h"

#include <array>
#include <cstdint>

namespace platform {
namespace {

// The classic desktop scheme: silver faces, navy selection, white windows.
constexpr std::array<TColor, SystemColorCount> DefaultPalette = {
    clSilver,              // scroll bar
    clTeal,                // desktop
    clNavy,                // active caption
    clGray,                // inactive caption
    clSilver,              // menu
    clWhite,               // window
    clBlack,               // window frame
    clBlack,               // menu text
    clBlack,               // window text
    clWhite,               // caption text
    clSilver,              // active border
    clSilver,              // inactive border
    clGray,                // application work space
    clNavy,                // highlight
    clWhite,               // highlight text
    clSilver,              // button face
    clGray,                // button shadow
    clGray,                // grey text
    clBlack,               // button text
    clSilver,              // inactive caption text
    clWhite,               // button highlight
    clBlack,               // 3-D dark shadow
    clSilver,              // 3-D light
    clBlack,               // tool tip text
    RGB(0xFF, 0xFF, 0xE1), // tool tip background
};

// A static inside a function is ready at the first call, even one made while other files' statics
// are being built. Entries hold plain RGB values, never system colours, so one lookup resolves a
// system colour.
std::array<TColor, SystemColorCount>& Palette() {
  static std::array<TColor, SystemColorCount> Current = DefaultPalette;
  return Current;
}

// Counts calls, not differences: setting an entry to the value it already has advances it too.
std::uint64_t PaletteChanges = 0;

// Searched from the top, so order decides both the first match and the listing in GetColorValues.
// clLtGray and clDkGray are absent: they equal clSilver and clGray, whose names such values get.
constexpr TIdentMapEntry ColorNames[] = {
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clMoneyGreen, "clMoneyGreen"},
    {clSkyBlue, "clSkyBlue"},
    {clCream, "clCream"},
    {clMedGray, "clMedGray"},
    {clScrollBar, "clScrollBar"},
    {clBackground, "clBackground"},
    {clActiveCaption, "clActiveCaption"},
    {clInactiveCaption, "clInactiveCaption"},
    {clMenu, "clMenu"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clMenuText, "clMenuText"},
    {clWindowText, "clWindowText"},
    {clCaptionText, "clCaptionText"},
    {clActiveBorder, "clActiveBorder"},
    {clInactiveBorder, "clInactiveBorder"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clBtnFace, "clBtnFace"},
    {clBtnShadow, "clBtnShadow"},
    {clGrayText, "clGrayText"},
    {clBtnText, "clBtnText"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clBtnHighlight, "clBtnHighlight"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clInfoText, "clInfoText"},
    {clInfoBk, "clInfoBk"},
    {clNone, "clNone"},
    {clDefault, "clDefault"},
};

} // namespace

TColor GetSysColor(int Index) {
  if (Index < 0 || Index >= SystemColorCount) return clBlack;
  return Palette()[static_cast<std::size_t>(Index)];
}

void SetSysColor(int Index, TColor Rgb) {
  // An index outside the table changes nothing and leaves the counter alone.
  if (Index < 0 || Index >= SystemColorCount) return;
  // Resolved before it is stored: passing clBtnFace copies the face colour of this moment and does
  // not follow it later.
  Palette()[static_cast<std::size_t>(Index)] = ColorToRGB(Rgb);
  ++PaletteChanges;
}

void ResetSysColors() {
  Palette() = DefaultPalette;
  ++PaletteChanges;
}

std::uint64_t SysColorsChangeCount() { return PaletteChanges; }

// The low byte is the index: clBtnFace, 0x8000000F, gives 15, silver by default; 0x80000020 gives
// 32, past the 25 entries, hence black. clNone and clDefault are positive and come back unchanged.
TColor ColorToRGB(TColor Color) { return IsSystemColor(Color) ? GetSysColor(Color & 0xFF) : Color; }

bool ColorToIdent(TColor Color, std::string& Ident) {
  for (const TIdentMapEntry& Entry : ColorNames)
    if (Entry.Value == Color) {
      Ident = Entry.Name;
      return true;
    }
  return false;
}

// Case does not matter, and Color keeps its old value when no name matches.
bool IdentToColor(std::string_view Ident, TColor& Color) {
  for (const TIdentMapEntry& Entry : ColorNames)
    if (SameText(Ident, Entry.Name)) {
      Color = static_cast<TColor>(Entry.Value);
      return true;
    }
  return false;
}

std::string ColorToString(TColor Color) {
  std::string Ident;
  if (ColorToIdent(Color, Ident)) return Ident;
  std::string Text = "$";
  // RGB(1, 2, 3) is 0x00030201 and has no name, so it becomes "$00030201", with blue before green
  // before red.
  Text += IntToHex(static_cast<std::int32_t>(Color), 8);
  return Text;
}

TColor StringToColor(std::string_view Text) {
  TColor Color = clBlack;
  if (IdentToColor(Text, Color)) return Color;
  std::int32_t Value = 0;
  if (!TryStrToInt(Text, Value)) throw EConvertError("'" + std::string(Text) + "' is not a valid colour");
  // No range check follows: a negative number becomes a system colour.
  return static_cast<TColor>(Value);
}

void GetColorValues(const std::function<void(const std::string&)>& Proc) {
  for (const TIdentMapEntry& Entry : ColorNames) Proc(Entry.Name);
}

const TTypeInfo& TypeInfoTraits<TColor>::Get() {
  // Built once, on the first call. The range includes negative values because system colours have
  // the top bit set.
  static const TTypeInfo Info = [] {
    TTypeInfo I = TypeInfoDetail::MakeOrdinal(tkInteger, "TColor", otSLong, INT32_MIN, INT32_MAX);
    I.Idents = ColorNames;
    return I;
  }();
  return Info;
}

} // namespace platform
