/*
 * Checks a board at rest against its rules and returns the first broken one as text.
 * RestingBoardFault checks the enemies first, passing each to EnemyFault with one shared set of
 * occupied cells. It then checks the player, the cannonballs and finally the whirlpools, so the
 * message always names the earliest fault in that order.
 */
#include "tools/sim/BoardInvariants.h"

#include <set>

#include "game/board/Board.h"

namespace Saltmere {

namespace {

// `cells` collects each enemy's cell index across calls, so a second enemy on a cell is caught
// when its insert fails.
std::string EnemyFault(const Board& b, const EnemyShip& e, std::set<int>& cells) {
  const std::string where = ShipKindName(e.kind) + std::string(" at ") + std::to_string(e.x) +
                            "," + std::to_string(e.y) + ": ";
  if (!OnBoard(e.x, e.y)) return where + "off the board";
  if (e.nextX != e.x || e.nextY != e.y) return where + "between cells at rest";
  if (!cells.insert(CellIndex(e.x, e.y)).second) return where + "two enemies on one cell";
  if (!b.Open(e.x, e.y)) return where + "on an island or wreck";
  if (e.x == b.mPlayerX && e.y == b.mPlayerY) return where + "on the player";
  // A plain pirate's straight line can end on a corner; no other kind goes there.
  if (e.kind != PIRATE && IsCorner(e.x, e.y)) return where + "on a corner";
  if (e.heading < 0 || e.heading > 15) return where + "heading out of range";
  return "";
}

// The tutorial lays out two whirlpools on the bottom corners, a bonus level none.
std::string WhirlpoolFault(const Board& b) {
  for (const Whirlpool& w : b.mWhirlpools)
    if (!IsCorner(w.x, w.y)) return "a whirlpool off the corners";
  // Whirlpools must be on corners even in bonus and tutorial levels; only the rules on count and
  // order are skipped there.
  if (b.mBonusLevel || b.mHost->TutorialMode()) return "";
  if (b.mWhirlpools.size() != 4) return "not four whirlpools";
  const int last = BOARD_CELLS - 1;
  // The expected order is (0,0), (0,last), (last,0), (last,last). This is x-major, the order in
  // which the script's board command pushes them.
  const int corners[4][2] = {{0, 0}, {0, last}, {last, 0}, {last, last}};
  for (int i = 0; i < 4; ++i)
    if (b.mWhirlpools[i].x != corners[i][0] || b.mWhirlpools[i].y != corners[i][1])
      return "a whirlpool off its corner";
  return "";
}

}  // namespace

std::string RestingBoardFault(const Board& b) {
  std::set<int> cells;
  for (const EnemyShip& e : b.mEnemies) {
    std::string fault = EnemyFault(b, e, cells);
    if (!fault.empty()) return fault;
  }
  // (-1, -1) is the absent player; any other closed cell under the player is a fault.
  if (!b.Open(b.mPlayerX, b.mPlayerY) && !(b.mPlayerX == -1 && b.mPlayerY == -1))
    return "the player on an island or wreck";
  if (!b.mCannonballs.empty()) return "a cannonball in flight at rest";
  return WhirlpoolFault(b);
}

}  // namespace Saltmere
