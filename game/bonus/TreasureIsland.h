#pragma once
#include <string>

#include "game/board/BoardModes.h"

namespace Saltmere {

class Board;
class GameResources;

// The Treasure Island bonus level played on a board: a 9 x 9 island of spots hiding one chest
// and pirate graves. The state lives in the board's fields (treasure grid, state, stamps, cells)
// so that the board's own code (level start, saved game) sees it; this class holds the rules.
class TreasureIsland : public BonusLevel {
 public:
  static constexpr int SPOTS = 9;
  static constexpr int SPOT_COUNT = SPOTS * SPOTS;

  // Treasure grid values: undug, and dug (0..8 is a dug empty spot's count of graves around it).
  enum Spot {
    EMPTY = -1,
    CHEST = -2,
    GRAVE = -3,
    DUG_CHEST = 99,
    DUG_GRAVE = 100,
  };
  enum State { DIGGING = 0, FOUND = 1, LOST = 2 };

  // Timings in board updates.
  static constexpr int CONTINUE_AFTER_FIND = 50;  // also when the chest's bonus is scored
  static constexpr int SPARKLE_EVERY = 10;
  static constexpr int LOST_MUSIC_AFTER = 150;
  static constexpr int CHEST_FADE_IN = 300;

  explicit TreasureIsland(Board& board);

  void Click(int x, int y) override;
  void Update() override;
  void Draw(Zestral::Graphics* g) override;

  // Places the graves and then the chest, never on the first spot dug, (fc, fr).
  void SetUp(int firstColumn, int firstRow);
  // Digs an undug spot (the first dig sets the island up); dug spots and others do nothing.
  void Dig(int column, int row);

  // The spot under widget position (x, y); false when the position hits none.
  static bool SpotAt(int x, int y, int& column, int& row);
  static int Index(int column, int row) { return SPOTS * column + row; }
  // The graves placed on a level: level / 10 + 13, capped so that a spot is always left for the
  // chest beside the first spot dug.
  static int GraveCount(int level);

  // The two lines drawn over the island for the board's present state.
  struct Lines {
    std::string first, second;
  };
  static Lines TextLines(const Board& board);

  // Where the images and fonts come from; until the board's host offers them, the one who makes
  // the board sets them here. Null draws nothing.
  GameResources* mResources = nullptr;

 private:
  void EndLevel();
  int GravesAround(int column, int row) const;

  Board& mBoard;
};

}  // namespace Saltmere
