/*
 * Stores a font description and calls Changed when a setter really alters it. Size is not stored
 * but computed from Height and the resolution, so SetSize goes through SetHeight.
 */
#include "platform/graphics/Font.h"

#include "platform/core/SysUtils.h"

namespace platform {

const TClassInfo& TFont::ClassInfo() { return ClassInfoOf<TFont, TGraphicsObject>("TFont"); }

// Copies the fields directly, so a whole assignment raises one change, even when both fonts were
// equal. A source that is not a font goes to the base class.
void TFont::Assign(const TPersistent* Source) {
  if (const auto* Other = dynamic_cast<const TFont*>(Source)) {
    if (Other == this) return;
    FLogFont = Other->FLogFont;
    FColor = Other->FColor;
    // The size in points is what a font means to its user; a font taken
    // from a device of another resolution keeps its points.
    if (Other->FPixelsPerInch != FPixelsPerInch && FLogFont.Height < 0)
      FLogFont.Height = -MulDiv(Other->GetSize(), FPixelsPerInch, 72);
    Changed();
    return;
  }
  TGraphicsObject::Assign(Source);
}

void TFont::SetName(const std::string& Value) {
  if (Value.empty() || Value == FLogFont.Name) return;
  FLogFont.Name = Value;
  Changed();
}

void TFont::SetHeight(std::int32_t Value) {
  if (Value == FLogFont.Height) return;
  FLogFont.Height = Value;
  Changed();
}

// Height -11 at 96 pixels per inch gives 8.25, rounded to 8; SetSize(8) gives 10.67, hence -11
// again. A positive Height yields a negative size.
std::int32_t TFont::GetSize() const { return -MulDiv(FLogFont.Height, 72, FPixelsPerInch); }

void TFont::SetSize(std::int32_t Value) { SetHeight(-MulDiv(Value, FPixelsPerInch, 72)); }

void TFont::SetStyle(TFontStyles Value) {
  if (Value == FLogFont.Style) return;
  FLogFont.Style = Value;
  Changed();
}

void TFont::SetColor(TColor Value) {
  if (Value == FColor) return;
  FColor = Value;
  Changed();
}

void TFont::SetCharset(TFontCharset Value) {
  if (Value == FLogFont.Charset) return;
  FLogFont.Charset = Value;
  Changed();
}

void TFont::SetPitch(TFontPitch Value) {
  if (Value == FLogFont.Pitch) return;
  FLogFont.Pitch = Value;
  Changed();
}

} // namespace platform
