// TBitmap, the Windows bitmap file format: what form files hold as a
// bitmap's binary data. Written as 24 bits a pixel, bottom row first; read
// back from 24 or 32 bits a pixel, either row order, with every size and
// offset checked against the data before a pixel is touched.

#include "platform/graphics/Bitmap.h"

#include "platform/core/Exceptions.h"

#include <cstdint>

namespace platform {
namespace {

// Together the two headers take 54 bytes, which is where SaveToBMP starts the pixels.
constexpr std::size_t FileHeaderSize = 14;
constexpr std::size_t InfoHeaderSize = 40;

// Low byte first, as the format demands: 0x1234 is written as 34 12.
void Put16(std::string& Out, std::uint32_t V) {
  Out += char(V & 0xFF);
  Out += char((V >> 8) & 0xFF);
}
void Put32(std::string& Out, std::uint32_t V) {
  Put16(Out, V & 0xFFFF);
  Put16(Out, V >> 16);
}
// The casts matter where char is signed: a byte of 0xFF would otherwise widen to 0xFFFFFFFF and
// swamp the other byte. The caller makes sure that At + 1 is inside the data.
std::uint32_t Get16(std::string_view In, std::size_t At) {
  return std::uint32_t(static_cast<unsigned char>(In[At])) | std::uint32_t(static_cast<unsigned char>(In[At + 1])) << 8;
}
std::uint32_t Get32(std::string_view In, std::size_t At) { return Get16(In, At) | Get16(In, At + 2) << 16; }

[[noreturn]] void Bad(const std::string& Why) { throw EInvalidGraphic("Invalid bitmap data: " + Why); }

} // namespace

std::string TBitmap::SaveToBMP() const {
  const std::uint32_t W = std::uint32_t(GetWidth()), H = std::uint32_t(GetHeight());
  // Rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes, (15 + 3) & ~3 gives 16, so
  // one zero byte follows.
  const std::uint32_t RowSize = (W * 3 + 3) & ~3u;
  const std::uint32_t Offset = FileHeaderSize + InfoHeaderSize;
  std::string Out;
  Out.reserve(Offset + RowSize * H);
  Out += "BM";
  Put32(Out, Offset + RowSize * H);
  Put32(Out, 0);
  Put32(Out, Offset);
  Put32(Out, InfoHeaderSize);
  Put32(Out, W);
  Put32(Out, H);
  Put16(Out, 1);  // planes
  Put16(Out, 24); // bits a pixel
  Put32(Out, 0);  // uncompressed
  Put32(Out, RowSize * H);
  Put32(Out, 2835); // 72 dots an inch
  Put32(Out, 2835);
  Put32(Out, 0);
  Put32(Out, 0);
  // The positive height in the header promises the bottom row first.
  for (std::int32_t Y = GetHeight() - 1; Y >= 0; --Y) {
    for (std::int32_t X = 0; X < GetWidth(); ++X) {
      const TColor C = FImage->GetPixel(X, Y);
      // The format stores blue, green, red.
      Out += char(GetBValue(C));
      Out += char(GetGValue(C));
      Out += char(GetRValue(C));
    }
    Out.append(RowSize - W * 3, '\0');
  }
  return Out;
}

void TBitmap::LoadFromBMP(std::string_view Data) {
  if (Data.empty()) {
    NewImage(std::make_unique<TBitmapImage>(0, 0));
    return;
  }
  // With at least 54 bytes present, all the fixed header reads below stay in bounds and the
  // subtraction in the next check cannot wrap.
  if (Data.size() < FileHeaderSize + InfoHeaderSize || Data.substr(0, 2) != "BM") Bad("not a bitmap file");
  const std::uint32_t Offset = Get32(Data, 10);
  const std::uint32_t HeaderSize = Get32(Data, 14);
  if (HeaderSize < InfoHeaderSize || HeaderSize > Data.size() - FileHeaderSize) Bad("unknown header");
  const auto W = static_cast<std::int32_t>(Get32(Data, 18));
  // Read as signed, since a negative height marks rows stored top first.
  const auto RawH = static_cast<std::int32_t>(Get32(Data, 22));
  const std::uint32_t Bits = Get16(Data, 28);
  const std::uint32_t Compression = Get32(Data, 30);
  if (Get16(Data, 26) != 1 || (Bits != 24 && Bits != 32) || Compression != 0)
    Bad("only uncompressed files of 24 or 32 bits a pixel are read");
  const bool TopDown = RawH < 0;
  // Widened before negating, because the lowest 32-bit value has no positive counterpart in 32
  // bits.
  const std::int64_t H = TopDown ? -std::int64_t(RawH) : RawH;
  if (W <= 0 || H <= 0 || W > MaxSide || H > MaxSide) Bad("size out of range");
  const std::uint64_t RowSize = (std::uint64_t(W) * (Bits / 8) + 3) & ~std::uint64_t(3);
  // Offset is compared with the size before it is subtracted, so the remainder cannot wrap. A 2 by
  // 2 picture of 24 bits has rows of 8 bytes and needs 16 bytes from Offset on.
  if (Offset < FileHeaderSize + HeaderSize || Offset > Data.size() || RowSize * std::uint64_t(H) > Data.size() - Offset)
    Bad("pixels cut short");
  // Filled apart from the current picture, which is replaced only once every pixel is read.
  auto Image = std::make_unique<TBitmapImage>(W, std::int32_t(H));
  for (std::int32_t Row = 0; Row < std::int32_t(H); ++Row) {
    const std::size_t Start = Offset + std::size_t(RowSize) * std::size_t(Row);
    // In a bottom-up file of height 3, row 0 goes to Y 2 and row 2 to Y 0.
    const std::int32_t Y = TopDown ? Row : std::int32_t(H) - 1 - Row;
    for (std::int32_t X = 0; X < W; ++X) {
      // At 32 bits the step is 4 bytes, and the fourth byte of each pixel is ignored.
      const std::size_t P = Start + std::size_t(X) * (Bits / 8);
      Image->SetPixel(X, Y,
                      RGB(static_cast<unsigned char>(Data[P + 2]), static_cast<unsigned char>(Data[P + 1]),
                          static_cast<unsigned char>(Data[P])));
    }
  }
  NewImage(std::move(Image));
}

} // namespace platform
