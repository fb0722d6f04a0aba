/*
 * Turns rows of letters into coloured rectangles, one per run of equal letters, skipping runs
 * whose letter has no colour.
 */
#include "platform/graphics/PaintList.h"

namespace platform {
namespace {

const TArtColor* FindColor(std::span<const TArtColor> Colors, char Letter) {
  for (const TArtColor& C : Colors)
    if (C.Letter == Letter) return &C;
  return nullptr;
}

} // namespace

void AddPixelArt(TPaintList& Out, TPoint Origin, int Scale, std::span<const std::string_view> Rows,
                 std::span<const TArtColor> Colors) {
  for (std::size_t Y = 0; Y < Rows.size(); ++Y) {
    const std::string_view Row = Rows[Y];
    for (std::size_t X = 0; X < Row.size();) {
      std::size_t End = X + 1;
      while (End < Row.size() && Row[End] == Row[X]) ++End;
      if (const TArtColor* C = FindColor(Colors, Row[X])) {
        // With Origin.X 10 and Scale 2, the K run of "..KK" spans X 2 to End 4, giving left 14 and
        // width 4.
        const TRect R = Bounds(Origin.X + int(X) * Scale, Origin.Y + int(Y) * Scale, int(End - X) * Scale, Scale);
        Out.push_back({R, C->Color, C->Dither});
      }
      X = End;
    }
  }
}

} // namespace platform
