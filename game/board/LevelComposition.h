#pragma once

namespace Saltmere {

// What a normal level holds: ships of each kind and islands.
struct LevelComposition {
  int pirates = 0;
  int crimson = 0;
  int buccaneers = 0;
  int ghosts = 0;
  int monsters = 0;
  int islands = 0;
  int Ships() const { return pirates + crimson + buccaneers + ghosts + monsters; }
  bool operator==(const LevelComposition&) const = default;
};

// The composition grows without end with the level; these bounds keep every placement well
// inside the 92 cells outside the start block and the corners, so that drawing cells stays quick.
// Ships may exceed their share by one per kind present (at most 74 objects in all).
constexpr int MAX_LEVEL_ISLANDS = 30;
constexpr int MAX_LEVEL_OBJECTS = 70;

// The composition as the level and difficulty give it, without bounds.
LevelComposition RawComposition(int level, int difficulty);
// The composition bounded: islands at most MAX_LEVEL_ISLANDS; when the ships do not fit in what
// is left of MAX_LEVEL_OBJECTS, every kind is scaled down in proportion, a kind present keeping
// at least one ship, so the level keeps its character.
LevelComposition ComposeLevel(int level, int difficulty);

}  // namespace Saltmere
