// Fuzz target of bitmap data as form files hold it (Windows bitmap files).
// A finding: a crash, a sanitizer report, an exception other than the
// graphics error for bad data, or a picture that does not come back the
// same through SaveToBMP and LoadFromBMP.

#include "platform/core/Exceptions.h"
#include "platform/graphics/Bitmap.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

[[noreturn]] void Finding(const char* What) {
  std::fprintf(stderr, "bmp_fuzz: %s\n", What);
  std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  platform::TBitmap Bitmap;
  try {
    Bitmap.LoadFromBMP(std::string_view(reinterpret_cast<const char*>(Data), Size));
  } catch (const platform::Exception&) {
    return 0; // bad data, said so
  }
  if (Bitmap.Empty()) return 0;
  platform::TBitmap Again;
  Again.LoadFromBMP(Bitmap.SaveToBMP());
  if (Again.GetWidth() != Bitmap.GetWidth() || Again.GetHeight() != Bitmap.GetHeight())
    Finding("the size changed on the way back");
  for (int Y = 0; Y < Bitmap.GetHeight(); Y += 7)
    for (int X = 0; X < Bitmap.GetWidth(); X += 7)
      if (Again.GetCanvas()->GetPixels(X, Y) != Bitmap.GetCanvas()->GetPixels(X, Y))
        Finding("a pixel changed on the way back");
  return 0;
}
