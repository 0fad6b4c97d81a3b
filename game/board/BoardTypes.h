#pragma once
#include <string>
#include <vector>

#include "game/board/AnimDef.h"
#include "game/board/BoardIds.h"

// The records of a game in progress: ships, whirlpools, cannonballs, effects, rising scores.
// Every 11 x 11 grid is column-major: cell (x, y) is at index 11 * x + y.
namespace Saltmere {

constexpr int BOARD_CELLS = 11;
constexpr int CELL_COUNT = BOARD_CELLS * BOARD_CELLS;
constexpr int CELL_PIXELS = 42;
constexpr int BOARD_TOP = 12;  // the board draws one cell row 12 pixels down

enum ShipKind {
  PIRATE = 0,
  CRIMSON_PIRATE = 1,
  SEA_MONSTER = 2,
  BUCCANEER = 3,
  FLYING_DUTCHMAN = 4
};
constexpr int SHIP_KIND_COUNT = 5;

enum BoardState {
  IDLE = 0,
  TURNING = 1,
  SAILING = 2,
  WHIRL_SPIN = 3,
  WHIRL_REAPPEAR = 4,
  RESPAWN_WAIT = 5,
  RESPAWN_BLINK = 6,
  PLAYER_SHOTS = 7,
  ENEMY_SHOTS = 8,
  ENEMIES_TURNING = 9,
  ENEMIES_SAILING = 10,
  LEVEL_DONE = 11,
  GAME_OVER = 12,
};
const char* BoardStateName(int state);
const char* ShipKindName(int kind);  // "pirate", "crimson", "monster", "buccaneer", "ghost"

inline int CellIndex(int x, int y) { return BOARD_CELLS * x + y; }
inline bool OnBoard(int x, int y) { return x >= 0 && x < BOARD_CELLS && y >= 0 && y < BOARD_CELLS; }
inline bool IsCorner(int x, int y) {
  return (x == 0 || x == BOARD_CELLS - 1) && (y == 0 || y == BOARD_CELLS - 1);
}
inline int Sign(int v) { return (v > 0) - (v < 0); }

struct Step {
  int dx = 0, dy = 0;
  bool operator==(const Step&) const = default;
};
// Heading 0..15 of a one-cell step; (0, 0) gives 0.
int HeadingOfStep(int dx, int dy);
// The two broadside directions of a heading, first side first; both (0, 0) for odd headings.
void SideDirections(int heading, Step& first, Step& second);
// One rotation step from `heading` toward `target` (ships turn by 22.5 degrees per step).
int RotateToward(int heading, int target);

// Gun smoke timers indexed by side direction as [dx + 1][dy + 1], column-major; -1 is no smoke.
struct GunSmoke {
  int timers[9] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
  int& At(int dx, int dy) { return timers[3 * (dx + 1) + (dy + 1)]; }
  void Clear();
  void Tick();  // every fourth update: each running timer loses one
};

struct EnemyShip {
  ShipKind kind = PIRATE;
  int x = 0, y = 0;
  int heading = HEADING_EAST, targetHeading = HEADING_EAST;
  int nextX = 0, nextY = 0;
  int progress = 0;
  int bobPhase = 0;
  GunSmoke smoke;
  int id = 0;  // stable identity while the list changes under a loop; not part of the record
};

struct Whirlpool {
  int x = 0, y = 0;
  int spinFrame = 0;
  int fade = 0;
  bool active = true;
};

struct Cannonball {
  Gunner owner = GUNNER_PLAYER;
  int x = 0, y = 0;
  int dx = 0, dy = 0;
  int cellsLeft = 0;
  int progress = 0;
  int height = 0;
  bool silent = false;  // hit the sea monster: no splash
  bool vanish = false;  // hit the player: removed at once
};

// What the rules need of an animation definition: frame timing, alignment and looping.
// A centred effect (an explosion, a splash) holds up play until it ends.
inline bool BlocksPlay(const AnimDef& anim) { return anim.hAnchor == 0 && anim.vAnchor == 0; }

struct Effect {
  std::string name;
  const AnimDef* anim = nullptr;
  int x = 0, y = 0;
  int frame = 0;
  int frameTimer = 0;
  bool wake = false;
};

struct FloatingScore {
  int x = 0, y = 0;
  int points = 0;
  int life = 320;
};

}  // namespace Saltmere
