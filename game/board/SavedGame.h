#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/board/BoardTypes.h"
#include "game/board/MersenneTwister.h"

namespace Saltmere {

// The saved-game file's contents, field by field (all little-endian; "int" is 32-bit signed):
// version 1, generator length G and G bytes of state, recording text length R and R bytes,
// score, sunk this level, n and n enemies (x, y, heading, kind), player x, y, heading,
// four whirlpool bytes, 121 cells (wreck byte, terrain int) column-major, game start tick,
// game seconds, level, game flag, lives, sunk in game, treasures found, tutorial byte.
struct SavedEnemy {
  int x = 0, y = 0, heading = HEADING_EAST;
  int kind = PIRATE;  // a ShipKind once the parser has checked its range
};

struct SavedGame {
  static constexpr int VERSION = 1;
  static constexpr int GENERATOR_BYTES = MersenneTwister::WORDS * 4;

  bool generatorValid = true;  // false: the file held another length; the generator is re-seeded
  std::array<uint32_t, MersenneTwister::WORDS> generator{};
  std::string recordingText;
  int score = 0;
  int sunkLevel = 0;
  std::vector<SavedEnemy> enemies;
  int playerX = 5, playerY = 5, playerHeading = HEADING_EAST;
  std::array<uint8_t, 4> whirlpools{1, 1, 1, 1};
  std::array<uint8_t, CELL_COUNT> wreck{};
  std::array<int, CELL_COUNT> terrain{};
  int gameStartTick = 0;
  int gameSeconds = 0;
  int level = 1;
  int gameFlag = 1;
  int lives = 3;
  int sunkGame = 0;
  int treasuresFound = 0;
  bool tutorial = false;
};

enum class SaveParse { OK, OTHER_VERSION, CORRUPT };

// Reads and checks a whole file: every field in range and the position sound (no two enemies
// on a cell, none on an island or wreck or the player; the player on open sea or absent as
// (-1, -1); at least one life; level 1 or more; nothing after the last field). `why` names the
// first fault found.
[[nodiscard]] SaveParse ParseSavedGame(const std::vector<uint8_t>& bytes, SavedGame& out,
                                       std::string* why = nullptr);
std::vector<uint8_t> WriteSavedGame(const SavedGame& game);

}  // namespace Saltmere
