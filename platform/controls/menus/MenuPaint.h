#pragma once
// Where the lines of a menu lie and how they look, computed from the items
// alone: the bar's item rectangles inside its band, a drop-down's size and
// line rectangles, and the painting of both with one item highlighted.
// Nothing here keeps state; the tracker and the form call it.
//
// Drop-down line, from the left: the check column (a tick for Checked, a
// dot for a checked RadioItem), the caption with its accelerator
// underlined, the shortcut text right-aligned, the arrow of a sub-menu. A
// separator is a thin etched line. Disabled items are drawn embossed; the
// Default item in bold.

#include "platform/controls/menus/MenuItem.h"
#include "platform/graphics/DeviceContext.h"
#include "platform/graphics/Types.h"

#include <vector>

namespace platform {

namespace MenuMetrics {
inline constexpr int BarItemPadding = 6; // either side of a bar caption
inline constexpr int Frame = 3;          // a drop-down's raised frame and margin
inline constexpr int LineHeight = 18;
inline constexpr int SeparatorHeight = 8;
inline constexpr int CheckColumn = 18;
inline constexpr int ShortCutGap = 16;
inline constexpr int ArrowColumn = 16;
} // namespace MenuMetrics

// One rectangle per sub-item of Root, in Band's coordinates, in rows of
// SM_CYMENU from the band's top (an item that does not fit on a row starts
// the next); empty for a hidden item.
std::vector<TRect> MenuBarLayout(const TMenuItem& Root, const TRect& Band);
// The rows the visible sub-items of Root take in a band Width wide.
int MenuBarRows(const TMenuItem& Root, int Width);
void PaintMenuBar(HDC DC, const TRect& Band, const TMenuItem& Root, int Highlight);

// The outer size of the drop-down listing Parent's sub-items.
TSize DropDownSize(const TMenuItem& Parent);
// One rectangle per sub-item in the drop-down's client coordinates; empty
// for a hidden item.
std::vector<TRect> DropDownLayout(const TMenuItem& Parent);
void PaintDropDown(HDC DC, const TRect& Client, const TMenuItem& Parent, int Highlight);

// The index of the rectangle holding the point, or -1.
int MenuItemAt(const std::vector<TRect>& Layout, TPoint P);

} // namespace platform
