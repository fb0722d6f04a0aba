#pragma once
// Pictures of frame-control faces already drawn, so that a list of check
// boxes repaints each cell with one copy instead of a fill per colour run.
//
// A face is a pure function of its type, state flags, size and the system
// palette; the only trace of its position is the phase of the dithered
// faces, whose checkerboard is anchored at the logical origin. The key holds
// the first four and that phase; a change of the palette empties the cache.
// Memory is bounded: large faces are not kept, and the least recently used
// pictures go once the budget is spent. Free of Cairo.

#include "platform/graphics/Types.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

struct TFaceKey {
  unsigned Type = 0;
  unsigned State = 0;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::int32_t Phase = 0; // (left + top) mod 2 of the face's rectangle

  bool operator==(const TFaceKey&) const = default;
};

// Premultiplied 32-bit pixels (Cairo's ARGB32), row after row; 0 where the
// face leaves what is under it. Offset places the picture from the face
// rectangle's top-left corner: small radio buttons reach past their cell.
struct TFacePicture {
  TPoint Offset;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::vector<std::uint32_t> Pixels;
  bool Opaque = false; // no pixel of 0 alpha: rows can be copied whole
};

class TFaceCache {
public:
  // Faces of more pixels than this are drawn each time (a push face as
  // large as a whole list item still fits).
  static constexpr std::size_t MaxFacePixels = 64 * 1024;
  static constexpr std::size_t BudgetPixels = 1024 * 1024;

  // The one the device contexts share.
  static TFaceCache& Shared();
  // Whether a face of Key's size is worth a picture.
  static bool Keeps(const TFaceKey& Key) {
    return Key.Width > 0 && Key.Height > 0 && std::size_t(Key.Width) * std::size_t(Key.Height) <= MaxFacePixels;
  }

  // The picture of Key, or nullptr; valid until the next Add or Clear.
  const TFacePicture* Find(const TFaceKey& Key);
  // Keeps Picture for Key, which Find has just missed, and gives it back;
  // the least recently used pictures go while the budget is exceeded.
  const TFacePicture& Add(const TFaceKey& Key, TFacePicture Picture);
  void Clear();

  std::size_t Count() const { return FEntries.size(); }
  std::size_t PixelCount() const { return FPixels; }

private:
  struct TEntry {
    TFaceKey Key;
    TFacePicture Picture;
  };
  void DropIfPaletteChanged();

  std::vector<TEntry> FEntries; // most recently used first
  std::size_t FPixels = 0;
  std::uint64_t FPalette = 0; // the palette change count the pictures show
};

} // namespace platform
