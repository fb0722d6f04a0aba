#pragma once
// TBitmap: a picture in memory with a canvas to draw on it, loadable from
// the program's bitmap resources. Transparent drawing leaves out one
// colour: by default (tmAuto) the colour of the bottom-left pixel, the
// classic convention for button glyphs; a TransparentColor set by the
// program fixes it (tmFixed). BitmapFile.cpp reads and writes the pixels
// as a Windows bitmap file, which is how form files store them.

#include "platform/core/Delegate.h"
#include "platform/core/Persistent.h"
#include "platform/graphics/BitmapImage.h"
#include "platform/graphics/Canvas.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

enum TTransparentMode : std::uint8_t { tmAuto, tmFixed };

template <>
struct EnumInfo<TTransparentMode> {
  static constexpr const char* Name = "TTransparentMode";
  static constexpr const char* Values[] = {"tmAuto", "tmFixed"};
};

class TBitmap : public TPersistent {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  TBitmap();
  ~TBitmap() override;

  // From another TBitmap: its pixels and transparency (nullptr: empty).
  void Assign(const TPersistent* Source) override;

  std::int32_t GetWidth() const { return FImage->Width(); }
  void SetWidth(std::int32_t Value) { SetSize(Value, GetHeight()); }
  std::int32_t GetHeight() const { return FImage->Height(); }
  void SetHeight(std::int32_t Value) { SetSize(GetWidth(), Value); }
  // Keeps the pixels at the top left; new ones are white.
  void SetSize(std::int32_t Width, std::int32_t Height);
  bool Empty() const { return GetWidth() == 0 || GetHeight() == 0; }

  TCanvas* GetCanvas();
  // The bitmap object; it stays the bitmap's own.
  HBITMAP GetHandle() const { return FImage.get(); }
  // Takes over Value (nullptr: an empty bitmap).
  void SetHandle(HBITMAP Value);
  // Gives the bitmap object to the caller, who frees it (DeleteObject);
  // the bitmap is empty afterwards.
  HBITMAP ReleaseHandle();

  bool GetTransparent() const { return FTransparent; }
  void SetTransparent(bool Value);
  // The bottom-left pixel's colour in tmAuto mode; clNone when empty.
  TColor GetTransparentColor() const;
  void SetTransparentColor(TColor Value);
  TTransparentMode GetTransparentMode() const { return FTransparentMode; }
  void SetTransparentMode(TTransparentMode Value);

  // Raise EResNotFound, naming the resource, when there is no such one.
  void LoadFromResourceName(const std::string& Name);
  void LoadFromResourceID(int Id);
  // Raises EInvalidGraphicOperation when the file cannot be written.
  void SaveToPNG(const std::string& Path) const;
  // The pixels as a Windows bitmap file (24 bits a pixel), and back: a
  // file of 24 or 32 bits a pixel, uncompressed, at most MaxSide pixels a
  // side; anything else, cut short or inconsistent, raises EInvalidGraphic
  // and leaves the bitmap as it was. Empty data is an empty bitmap.
  static constexpr std::int32_t MaxSide = 8192;
  std::string SaveToBMP() const;
  void LoadFromBMP(std::string_view Data);

  // Form files keep the pixels as binary data ("Glyph.Data = {...}").
  const char* BinaryPropertyName() const override { return "Data"; }
  std::string SaveBinary() const override { return Empty() ? std::string() : SaveToBMP(); }
  void LoadBinary(std::string_view Bytes) override { LoadFromBMP(Bytes); }

  // Raised after every change of the picture, drawing on the canvas included.
  const TNotifyEvent& GetOnChange() const { return FOnChange; }
  void SetOnChange(const TNotifyEvent& Value) { FOnChange = Value; }

private:
  class TBitmapCanvas;

  void NewImage(std::unique_ptr<TBitmapImage> Image);
  void CanvasChanged(TObject* Sender);
  void Changed();

  std::unique_ptr<TBitmapImage> FImage;
  std::unique_ptr<TBitmapCanvas> FCanvas;
  bool FTransparent = false;
  TTransparentMode FTransparentMode = tmAuto;
  TColor FTransparentColor = clDefault;
  TNotifyEvent FOnChange;
};

} // namespace platform
