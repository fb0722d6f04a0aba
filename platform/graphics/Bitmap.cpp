/*
 * Holds a picture as one replaceable TBitmapImage and hands out a canvas that draws on it.
 * Loading, resizing and assigning build a new image first and swap it in through NewImage, which
 * detaches the canvas and then raises OnChange. An empty picture is a 0 by 0 image rather than a
 * null pointer, so the size methods need no null test.
 */
#include "platform/graphics/Bitmap.h"

#include "platform/core/Published.h"
#include "platform/graphics/BitmapResources.h"
#include "platform/graphics/CairoDC.h"
#include "platform/graphics/SurfacePNG.h"

namespace platform {

// The canvas of a bitmap: a Cairo context on the bitmap's pixels, made on
// first use and dropped whenever the bitmap takes other pixels.
class TBitmap::TBitmapCanvas : public TCanvas {
public:
  explicit TBitmapCanvas(TBitmap& Owner) : FOwner(Owner) {}
  ~TBitmapCanvas() override { FreeContext(); }

  // The handle is cleared first, so the canvas never refers to a destroyed context.
  void FreeContext() {
    SetHandle(nullptr);
    FContext.reset();
  }

protected:
  // Reads the owner's image at the time of the call, so drawing after a swap reaches the new
  // pixels.
  void CreateHandle() override {
    FContext = std::make_unique<TCairoDC>(FOwner.FImage->Surface());
    SetHandle(FContext.get());
  }

private:
  TBitmap& FOwner;
  std::unique_ptr<TCairoDC> FContext;
};

const TClassInfo& TBitmap::ClassInfo() { return ClassInfoOf<TBitmap, TPersistent>("TBitmap"); }

TBitmap::TBitmap() : FImage(std::make_unique<TBitmapImage>(0, 0)) {}

// FCanvas is declared after FImage and so destroyed before it, while the surface still exists.
TBitmap::~TBitmap() = default;

// A null source empties the pixels but keeps the transparency settings.
void TBitmap::Assign(const TPersistent* Source) {
  if (!Source) {
    NewImage(std::make_unique<TBitmapImage>(0, 0));
    return;
  }
  if (const auto* Other = dynamic_cast<const TBitmap*>(Source)) {
    if (Other == this) return;
    FTransparent = Other->FTransparent;
    FTransparentMode = Other->FTransparentMode;
    FTransparentColor = Other->FTransparentColor;
    NewImage(Other->FImage->Clone());
    return;
  }
  TPersistent::Assign(Source);
}

// The context must go before the old image, whose surface it draws on.
void TBitmap::NewImage(std::unique_ptr<TBitmapImage> Image) {
  if (FCanvas) FCanvas->FreeContext();
  FImage = std::move(Image);
  Changed();
}

void TBitmap::SetSize(std::int32_t Width, std::int32_t Height) {
  if (Width == GetWidth() && Height == GetHeight()) return;
  NewImage(FImage->Resized(Width, Height));
}

TCanvas* TBitmap::GetCanvas() {
  if (!FCanvas) {
    FCanvas = std::make_unique<TBitmapCanvas>(*this);
    FCanvas->SetOnChange(TNotifyEvent(this, &TBitmap::CanvasChanged));
  }
  return FCanvas.get();
}

void TBitmap::SetHandle(HBITMAP Value) {
  NewImage(Value ? std::unique_ptr<TBitmapImage>(Value) : std::make_unique<TBitmapImage>(0, 0));
}

// The canvas lets go first, since the caller may free the image at any time.
HBITMAP TBitmap::ReleaseHandle() {
  if (FCanvas) FCanvas->FreeContext();
  HBITMAP Result = FImage.release();
  FImage = std::make_unique<TBitmapImage>(0, 0);
  Changed();
  return Result;
}

void TBitmap::SetTransparent(bool Value) {
  if (Value == FTransparent) return;
  FTransparent = Value;
  Changed();
}

// Empty is tested first, so even a fixed colour reads as clNone then.
TColor TBitmap::GetTransparentColor() const {
  if (Empty()) return clNone;
  if (FTransparentMode == tmFixed) return FTransparentColor;
  // Drawing may still be pending in the canvas's context.
  cairo_surface_flush(FImage->Surface());
  return FImage->GetPixel(0, GetHeight() - 1);
}

// clDefault switches back to tmAuto; any other colour fixes it.
void TBitmap::SetTransparentColor(TColor Value) {
  FTransparentColor = Value;
  FTransparentMode = Value == clDefault ? tmAuto : tmFixed;
  Changed();
}

void TBitmap::SetTransparentMode(TTransparentMode Value) {
  if (Value == FTransparentMode) return;
  // Freezes the colour in force, and must run before the mode changes because GetTransparentColor
  // depends on it.
  if (Value == tmFixed) FTransparentColor = GetTransparentColor();
  FTransparentMode = Value;
  Changed();
}

// An unknown name throws before NewImage is entered, so the old picture stays.
void TBitmap::LoadFromResourceName(const std::string& Name) { NewImage(LoadBitmapResource(Name)); }

void TBitmap::LoadFromResourceID(int Id) { NewImage(LoadBitmapResource(Id)); }

void TBitmap::SaveToPNG(const std::string& Path) const { SaveSurfaceToPNG(FImage->Surface(), Path); }

void TBitmap::CanvasChanged(TObject*) { Changed(); }

void TBitmap::Changed() {
  if (FOnChange) FOnChange(this);
}

} // namespace platform
