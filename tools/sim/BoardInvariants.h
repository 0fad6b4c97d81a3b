#pragma once
#include <string>

namespace Saltmere {

class Board;

// The first broken rule of a board at rest (the player may act), or "" when it is sound: every
// enemy on open sea, on its own cell, not on the player and not between cells, no corner but
// for a plain pirate, headings in range; the player on open sea or absent (-1, -1); whirlpools
// only on corners, and outside the bonus level and the tutorial one on each, in order; no
// cannonball in flight.
std::string RestingBoardFault(const Board& board);

}  // namespace Saltmere
