/*
 * Derives a level's ships and islands from the level and difficulty, then bounds the totals:
 * ComposeLevel takes RawComposition's unbounded result and shrinks it.
 */
#include "game/board/LevelComposition.h"

#include <algorithm>

namespace Saltmere {

namespace {

// Difficulty 1 below level 10 (u < 0): a fixed ramp.
LevelComposition EarlyComposition(int level) {
  LevelComposition c;
  int l = std::clamp(level, 1, 9);
  // Level 4 gives 4 pirates and (4 - 2) * 3 = 6 islands; level 7 gives 3 pirates, one crimson and
  // (3 - 2) * 4 = 4 islands.
  c.pirates = (l == 1 || l == 2 || l == 7) ? 3 : (l == 3 || l == 4 || l == 8) ? 4 : 5;
  c.crimson = l >= 7 ? 1 : 0;
  c.islands = (c.pirates - 2) * (l % 2 == 0 ? 3 : 4);
  return c;
}

}  // namespace

LevelComposition RawComposition(int level, int difficulty) {
  const int u = level + 10 * (difficulty - 2);
  if (u < 0) return EarlyComposition(level);
  // Level 16 on difficulty 2 gives u 16, q 1, r 6: five pirates, two crimson, one monster and
  // three islands.
  const int q = u / 10, r = u % 10;
  LevelComposition c;
  c.pirates = q + 4 + (r == 2 ? 1 : 0) + (r == 3 ? 2 : 0) + (r == 8 ? 4 : 0);
  c.crimson = (r == 4 || r == 6) ? q + 1 : 0;
  if (u > 30) c.crimson += q - 2;
  c.buccaneers = r == 7 ? q + 1 : 0;
  c.ghosts = r == 9 ? q + 1 : 0;
  c.monsters = (r == 5 || r == 6) ? 1 : 0;
  c.islands = c.pirates - 2;
  return c;
}

LevelComposition ComposeLevel(int level, int difficulty) {
  LevelComposition c = RawComposition(level, difficulty);
  c.islands = std::min(c.islands, MAX_LEVEL_ISLANDS);
  const int room = MAX_LEVEL_OBJECTS - c.islands;
  const int ships = c.Ships();
  if (ships <= room) return c;
  for (int* count : {&c.pirates, &c.crimson, &c.buccaneers, &c.ghosts, &c.monsters}) {
    // Integer scaling: with 80 ships and room 40, 50 pirates become 25, and a single monster (1 *
    // 40 / 80 = 0) is raised back to 1, so the total can still exceed room.
    if (*count > 0) *count = std::max(1, *count * room / ships);
  }
  return c;
}

}  // namespace Saltmere
