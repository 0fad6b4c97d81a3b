/*
 * Names for board states and ship kinds, plus the heading arithmetic for single steps, broadside
 * sides and turning.
 */
#include "game/board/BoardTypes.h"

namespace Saltmere {

const char* BoardStateName(int state) {
  static const char* const kNames[] = {
      "IDLE",           "TURNING",         "SAILING",         "WHIRL_SPIN",
      "WHIRL_REAPPEAR", "RESPAWN_WAIT",    "RESPAWN_BLINK",   "PLAYER_SHOTS",
      "ENEMY_SHOTS",    "ENEMIES_TURNING", "ENEMIES_SAILING", "LEVEL_DONE",
      "GAME_OVER"};
  // Values outside the table give "UNKNOWN" rather than reading past it.
  return state >= 0 && state <= GAME_OVER ? kNames[state] : "UNKNOWN";
}

const char* ShipKindName(int kind) {
  static const char* const kNames[] = {"pirate", "crimson", "monster", "buccaneer", "ghost"};
  return kind >= 0 && kind < SHIP_KIND_COUNT ? kNames[kind] : "unknown";
}

int HeadingOfStep(int dx, int dy) {
  // Indexed [dx + 1][dy + 1].
  static const int kHeadings[3][3] = {{14, 12, 10}, {0, 0, 8}, {2, 4, 6}};
  // Sign folds any step onto the 3 x 3 table. Example: (0, -1) reads kHeadings[1][0], which is 0.
  return kHeadings[Sign(dx) + 1][Sign(dy) + 1];
}

void SideDirections(int heading, Step& first, Step& second) {
  first = second = Step{};
  if (heading < 0 || heading % 2 != 0) return;
  // Headings that differ by 8 share the same pair of sides.
  switch (heading % 8) {
    case 0:
      first = {-1, 0};
      second = {1, 0};
      break;
    case 2:
      first = {-1, -1};
      second = {1, 1};
      break;
    case 4:
      first = {0, -1};
      second = {0, 1};
      break;
    case 6:
      first = {-1, 1};
      second = {1, -1};
      break;
  }
}

int RotateToward(int heading, int target) {
  constexpr int HALF_TURN = HEADING_COUNT / 2;
  int step;
  if (heading < target) {
    // A difference of exactly half a turn goes down when heading is below target, and up
    // otherwise.
    step = target - heading < HALF_TURN ? 1 : -1;
  } else {
    step = heading - target < HALF_TURN ? -1 : 1;
  }
  // Adding HEADING_COUNT keeps the result non-negative when 0 steps down.
  return (heading + step + HEADING_COUNT) % HEADING_COUNT;
}

void GunSmoke::Clear() {
  for (int& t : timers) t = -1;
}

void GunSmoke::Tick() {
  // Timers stop at -1, which means no smoke.
  for (int& t : timers)
    if (t >= 0) --t;
}

}  // namespace Saltmere
