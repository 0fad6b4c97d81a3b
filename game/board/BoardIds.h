#pragma once
#include <cstdint>

// The numbers the rules share with the screens, the recording and the saved game: headings,
// cannonball owners, undo reasons and the recording's event codes. Ids shared with the
// application (sounds, music, warnings, cursors) are in GameIds.h.
namespace Saltmere {

// Headings run 0..15 clockwise in steps of 22.5 degrees; the four points of the compass by name.
enum Heading { HEADING_NORTH = 0, HEADING_EAST = 4, HEADING_SOUTH = 8, HEADING_WEST = 12 };
constexpr int HEADING_COUNT = 16;

// Whose broadside a cannonball came from.
enum Gunner { GUNNER_PLAYER = 0, GUNNER_BUCCANEER = 1 };

// Why the undo stack was emptied; the screens show it after "Cannot Undo:".
enum UndoReason {
  UNDO_LEVEL_START = 0,
  UNDO_WHIRLPOOL = 1,
  UNDO_LIFE_LOST = 2,
  UNDO_WHIRLPOOLS_CHANGED = 3,
  UNDO_REASON_COUNT
};

// The game recording: the header's first byte, then one byte per event. The game's end writes
// RECORD_GAME_END followed by the level, the score and the ships sunk in the game.
constexpr uint8_t RECORDING_VERSION = 1;
enum RecordedEvent : uint8_t {
  RECORD_GAME_END = 0,
  RECORD_COLLISION = 1,  // one per ship sunk by meeting another ship or ramming the player
  RECORD_WRECKED = 3,    // sailed onto an island or a wreck
  RECORD_SHOT_PIRATE = 4,
  RECORD_SHOT_CRIMSON = 5,
  RECORD_SHOT_BUCCANEER = 6,
  RECORD_SHOT_GHOST = 7,
  RECORD_TREASURE_FOUND = 8,
};

}  // namespace Saltmere
