#pragma once
#include "game/board/BoardTypes.h"
#include "platform/Rand.h"

namespace Saltmere {

// Draws x = rand() % 11, then y = rand() % 11, until `accept` takes the cell. Checks first that
// some cell is acceptable, so the drawing always ends; false (and no draw) when none is.
template <class Accept>
bool PickRandomCell(Accept accept, int& x, int& y) {
  bool any = false;
  for (int cx = 0; cx < BOARD_CELLS && !any; ++cx)
    for (int cy = 0; cy < BOARD_CELLS && !any; ++cy) any = accept(cx, cy);
  if (!any) return false;
  do {
    x = Platform::rand() % BOARD_CELLS;
    y = Platform::rand() % BOARD_CELLS;
  } while (!accept(x, y));
  return true;
}

}  // namespace Saltmere
