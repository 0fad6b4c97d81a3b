/*
 * Writes the bonus level's part of a dump as one JSON object, read straight from the board's
 * treasure fields, with the island's two text lines added last.
 */
#include "tools/sim/SimTreasure.h"

#include <sstream>

#include "game/board/Board.h"
#include "game/bonus/TreasureIsland.h"

namespace Saltmere {

std::string TreasureJson(const Board& b) {
  static const char* const kStates[] = {"digging", "found", "lost"};
  const int state = b.mTreasureState;
  std::ostringstream o;
  // A state outside 0 to 2 prints "?" instead of reading past the table.
  o << "{\"state\":\"" << (state >= 0 && state <= 2 ? kStates[state] : "?") << "\",\"grid\":[";
  // Puts a comma before every value but the first.
  for (size_t i = 0; i < b.mTreasureGrid.size(); ++i) o << (i ? "," : "") << b.mTreasureGrid[i];
  o << "],\"cell\":[" << b.mTreasureX << "," << b.mTreasureY << "],\"last_dug\":[" << b.mLastDugX
    << "," << b.mLastDugY << "],\"found\":" << b.mTreasuresFound;
  const TreasureIsland::Lines lines = TreasureIsland::TextLines(b);
  o << ",\"text\":[\"" << lines.first << "\",\"" << lines.second << "\"]}";
  return o.str();
}

}  // namespace Saltmere
