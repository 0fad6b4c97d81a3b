#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/board/Board.h"
#include "game/board/LevelEnd.h"
#include "game/tutorial/BoardFactory.h"
#include "platform/Rand.h"
#include "tools/sim/SimHost.h"

namespace Saltmere {

// A board emptied to a scene: no islands, wrecks or enemies, four active whirlpools, the
// player on (5, 5) heading east, level 1, nothing recorded of the set-up.
class BoardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.calendarTime = 0x01020304;
    Platform::srand(7);
    MakeBoard();
  }

  void MakeBoard(bool load = false) {
    board.reset();
    host.SetBoard(nullptr);
    board = Saltmere::MakeBoard(&host, load);
    host.SetBoard(board.get());
  }

  void EmptyScene() {
    Board& b = *board;
    b.mEnemies.clear();
    b.mEnemies.reserve(CELL_COUNT);  // so references from Enemy() stay valid while a scene is built
    b.mTerrain.fill(0);
    b.mWreck.fill(0);
    b.mWhirlpools.clear();
    for (int x : {0, 10})
      for (int y : {0, 10}) b.mWhirlpools.push_back(Whirlpool{x, y, 0, 0, true});
    Player(5, 5, 4);
    b.mState = IDLE;
    b.mScore = 0;
    b.mLives = 3;
    b.mLevel = 1;
    b.mFirstMovesHint = false;
    b.ClearUndo(UNDO_LEVEL_START);
    host.TakeEvents();
  }

  void Player(int x, int y, int heading = 4) {
    board->mPlayerX = board->mPlayerNextX = x;
    board->mPlayerY = board->mPlayerNextY = y;
    board->mPlayerHeading = board->mPlayerTargetHeading = heading;
  }
  void Island(int x, int y) { board->mTerrain[CellIndex(x, y)] = 1; }
  void Wreck(int x, int y) { board->mWreck[CellIndex(x, y)] = 1; }
  bool HasWreck(int x, int y) const { return board->mWreck[CellIndex(x, y)] != 0; }
  EnemyShip& Enemy(ShipKind kind, int x, int y, int heading = 4) {
    return board->AddEnemy(kind, x, y, heading);
  }

  // The mouse click a player makes on a cell.
  void ClickCell(int x, int y) {
    const int middle = CELL_PIXELS / 2;
    board->MouseDown(CELL_PIXELS * x + middle, CELL_PIXELS * y + BOARD_TOP + middle, 1);
  }
  void Move(int dx, int dy) { ClickCell(board->mPlayerX + dx, board->mPlayerY + dy); }
  void Fire() { ClickCell(board->mPlayerX, board->mPlayerY); }

  // Runs updates until the player may act, the level is complete or the game is over.
  int Settle(int limit = 100000) {
    for (int i = 0; i < limit; ++i) {
      if (board->PlayerMayAct() || host.LevelCompleteShown() || host.GameOverShown()) return i;
      board->Update();
    }
    ADD_FAILURE() << "the turn did not end";
    return limit;
  }

  std::vector<uint8_t> RecordedEvents(uint64_t headerBits = 42) {
    Zestral::Buffer r = board->mRecording;
    r.SeekRead(headerBits);
    std::vector<uint8_t> out;
    while (!r.AtEnd()) out.push_back(r.ReadByte());
    return out;
  }

  SimHost host{SimHost::Anims::BUILT_IN};
  std::unique_ptr<Board> board;
};

}  // namespace Saltmere
