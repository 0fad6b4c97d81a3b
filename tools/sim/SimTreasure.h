#pragma once
#include <string>

namespace Saltmere {

class Board;

// The bonus level's part of a dump: {"state", "grid" (the 81 spot values, column-major),
// "cell" (the chest's spot), "last_dug", "found" (treasures found in the game), "text" (the two
// lines drawn over the island)}.
std::string TreasureJson(const Board& board);

}  // namespace Saltmere
