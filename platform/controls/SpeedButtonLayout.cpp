/*
 * Resolves the layout along a single axis so that the four directions share the same arithmetic.
 * The sizes are first turned into main and cross measures, the -1 settings then become pixels, and
 * the offsets are turned back into x and y inside Client.
 */
#include "platform/controls/SpeedButtonLayout.h"

#include "platform/controls/SpeedButton.h"

namespace platform {

TButtonPlaces CalcButtonLayout(const TRect& Client, TSize GlyphSize, TSize TextSize, TButtonLayout Layout, int Margin,
                               int Spacing) {
  const bool Across = Layout == blGlyphLeft || Layout == blGlyphRight;
  // Sizes along the layout direction (Main) and across it (Cross).
  const int Room = Across ? Client.Width() : Client.Height();
  const int CrossRoom = Across ? Client.Height() : Client.Width();
  const int GlyphMain = Across ? GlyphSize.cx : GlyphSize.cy;
  const int TextMain = Across ? TextSize.cx : TextSize.cy;
  // Comes before the -1 tests, so a lone glyph or caption with Margin -1 is centred rather than
  // placed a third of the way in.
  if (GlyphMain == 0 || TextMain == 0) Spacing = 0;
  if (Margin == -1) {
    if (Spacing == -1) {
      // Room 100, glyph 16 and caption 30 give 54 / 3 = 18 for margin and gap alike.
      Margin = (Room - GlyphMain - TextMain) / 3;
      Spacing = Margin;
    } else {
      // The 1 rounds an odd remainder up: Room 75 with a block of 50 gives 26 / 2 = 13.
      Margin = (Room - (GlyphMain + Spacing + TextMain) + 1) / 2;
    }
  } else if (Spacing == -1) {
    Spacing = (Room - (Margin + GlyphMain) - TextMain) / 2;
  }
  // Offsets from the edge the glyph is nearest to.
  const bool FromEnd = Layout == blGlyphRight || Layout == blGlyphBottom;
  const int GlyphAt = FromEnd ? Room - Margin - GlyphMain : Margin;
  const int TextAt = FromEnd ? GlyphAt - Spacing - TextMain : GlyphAt + GlyphMain + Spacing;
  const int GlyphCross = (CrossRoom - (Across ? GlyphSize.cy : GlyphSize.cx) + 1) / 2;
  const int TextCross = (CrossRoom - (Across ? TextSize.cy : TextSize.cx) + 1) / 2;
  TButtonPlaces P;
  if (Across) {
    P.Glyph = {Client.Left + GlyphAt, Client.Top + GlyphCross};
    P.Text = Bounds(Client.Left + TextAt, Client.Top + TextCross, TextSize.cx, TextSize.cy);
  } else {
    P.Glyph = {Client.Left + GlyphCross, Client.Top + GlyphAt};
    P.Text = Bounds(Client.Left + TextCross, Client.Top + TextAt, TextSize.cx, TextSize.cy);
  }
  return P;
}

} // namespace platform
