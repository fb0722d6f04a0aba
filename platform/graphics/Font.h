#pragma once
// TFont: the font of a control or canvas. Name, Height (or Size in points
// at PixelsPerInch), Style, Color, Charset and Pitch; every change raises
// OnChange. The default is the classic dialog font: "MS Sans Serif",
// 8 points (Height -11 at 96 pixels per inch), window-text colour.

#include "platform/core/Published.h"
#include "platform/graphics/FontName.h"
#include "platform/graphics/GdiObjects.h"
#include "platform/graphics/GraphicsObject.h"

#include <string>

namespace platform {

class TFont : public TGraphicsObject {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  TFont() = default;

  void Assign(const TPersistent* Source) override;

  const std::string& GetName() const { return FLogFont.Name; }
  // An empty name is ignored, as it always was.
  void SetName(const std::string& Value);
  // Name as the published property: of the type TFontName.
  TFontName GetFontName() const { return TFontName(FLogFont.Name); }
  void SetFontName(const TFontName& Value) { SetName(Value); }
  std::int32_t GetHeight() const { return FLogFont.Height; }
  void SetHeight(std::int32_t Value);
  // Points: Height = -MulDiv(Size, PixelsPerInch, 72).
  std::int32_t GetSize() const;
  void SetSize(std::int32_t Value);
  TFontStyles GetStyle() const { return FLogFont.Style; }
  void SetStyle(TFontStyles Value);
  TColor GetColor() const { return FColor; }
  void SetColor(TColor Value);
  TFontCharset GetCharset() const { return FLogFont.Charset; }
  void SetCharset(TFontCharset Value);
  TFontPitch GetPitch() const { return FLogFont.Pitch; }
  void SetPitch(TFontPitch Value);
  // Only converts between Size and Height; changing it changes no font.
  std::int32_t GetPixelsPerInch() const { return FPixelsPerInch; }
  void SetPixelsPerInch(std::int32_t Value) { FPixelsPerInch = Value > 0 ? Value : 96; }

  // What a device context selects (everything but the colour).
  const TLogFont& LogFont() const { return FLogFont; }

private:
  TLogFont FLogFont;
  TColor FColor = clWindowText;
  std::int32_t FPixelsPerInch = 96;
};

template <>
struct Published<TFont> {
  using T = TFont;
  static constexpr auto Props = std::tuple{
      Prop<&T::GetCharset, &T::SetCharset>("Charset"),
      Prop<&T::GetColor, &T::SetColor>("Color"),
      Prop<&T::GetHeight, &T::SetHeight>("Height"),
      Prop<&T::GetFontName, &T::SetFontName>("Name"),
      Prop<&T::GetPitch, &T::SetPitch>("Pitch", fpDefault),
      Prop<&T::GetSize, &T::SetSize>("Size").NotStored(),
      Prop<&T::GetStyle, &T::SetStyle>("Style"),
  };
};

} // namespace platform
