#pragma once
#include "game/board/BoardTypes.h"

namespace Saltmere {

// The cell under a pixel of the board widget. The division rounds down, so pixels left of or
// above the board (the 12-pixel strip over the first row included) give a negative column or
// row, which is off the board, rather than column or row 0.
struct CellAt {
  int x, y;
  CellAt(int pixelX, int pixelY)
      : x(FloorDiv(pixelX, CELL_PIXELS)), y(FloorDiv(pixelY - BOARD_TOP, CELL_PIXELS)) {}

 private:
  static int FloorDiv(int v, int d) { return v >= 0 ? v / d : -((-v + d - 1) / d); }
};

}  // namespace Saltmere
