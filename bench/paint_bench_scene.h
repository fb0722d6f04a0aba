#pragma once
// The scene paint_bench paints: a 400 by 300 list of 20 rows, each with a
// check face, a line of text, a column separator and a dotted row line,
// the selected row in highlight colours. Painted once through TCanvas and
// once with the same work done in raw Cairo calls.

#include <cairo.h>

namespace bench {

constexpr int SceneWidth = 400;
constexpr int SceneHeight = 300;
constexpr int SceneRows = 20;
constexpr int RowHeight = SceneHeight / SceneRows;
constexpr int SelectedRow = 7;
constexpr int SeparatorX = 200;

// The row's text, the same for both painters.
const char* RowText(int Row);

class TScenePainter {
public:
  virtual ~TScenePainter() = default;
  virtual const char* Name() const = 0;
  virtual void Paint() = 0;
  virtual cairo_surface_t* Surface() const = 0;
};

} // namespace bench
