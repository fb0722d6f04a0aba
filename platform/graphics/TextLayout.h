#pragma once
// The layout of DrawText: "&" prefixes, line breaks, word wrap, tab
// expansion, alignment and the end ellipsis, worked out on whole pixels
// from a measure of the font. It only computes where things go; the device
// context draws them. Rules kept from the classic call:
//   - "\r\n", "\n" and "\r" start new lines unless DT_SINGLELINE; a line
//     break at the end adds an empty last line; an empty text has no line;
//   - "&x" draws x underlined, "&&" draws "&", unless DT_NOPREFIX;
//   - DT_WORDBREAK breaks at blanks only: a word wider than the rectangle
//     stays whole and runs past it; blanks at a break are dropped;
//   - DT_VCENTER and DT_BOTTOM apply to DT_SINGLELINE text only;
//   - the height returned is that of the lines, or with DT_VCENTER or
//     DT_BOTTOM the distance from the rectangle's top to the last line's
//     bottom.

#include "platform/graphics/Types.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct TTextMeasure {
  std::function<std::int32_t(std::string_view)> Width;
  std::int32_t LineHeight = 0;
  std::int32_t AveCharWidth = 0;
};

struct TTextRun {
  std::string Text;
  std::int32_t X = 0; // from the line's left edge
};

struct TTextSpan {
  std::int32_t Left = 0; // from the line's left edge
  std::int32_t Right = 0;
};

struct TLaidLine {
  std::vector<TTextRun> Runs;
  std::vector<TTextSpan> Underlines; // the prefixed characters
  std::int32_t X = 0;                // absolute left edge
  std::int32_t Y = 0;                // absolute top edge
  std::int32_t Width = 0;
};

struct TTextLayout {
  std::vector<TLaidLine> Lines;
  // The text block: left and top of the rectangle, the widest line's width
  // and the lines' height (what DT_CALCRECT gives back).
  TRect Block;
  std::int32_t Height = 0;
};

TTextLayout LayoutText(std::string_view Text, const TRect& Rect, unsigned Format, const TTextMeasure& Measure);

} // namespace platform
