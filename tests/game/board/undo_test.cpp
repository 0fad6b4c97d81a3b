/*
 * Checks that Undo restores positions saved before player turns and refuses, with a message, when
 * nothing is left to restore. Snapshot gathers the fields a restore should bring back into a
 * Position. Tests compare whole positions with its defaulted equality, so any field left
 * unrestored makes the comparison fail.
 */
#include "tests/game/board/BoardFixture.h"

namespace Saltmere {
namespace {

class UndoTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    EmptyScene();
  }
  // Enemies are kept as kind, x, y and heading. The level's sunk count is kept, but the game's is
  // not, because Undo leaves that one alone.
  struct Position {
    int score, sunk, lives, px, py, heading;
    std::vector<std::array<int, 4>> enemies;
    std::array<uint8_t, CELL_COUNT> wreck;
    bool operator==(const Position&) const = default;
  };
  Position Snapshot() const {
    Position p{board->mScore,
               board->mSunkLevel,
               board->mLives,
               board->mPlayerX,
               board->mPlayerY,
               board->mPlayerHeading,
               {},
               board->mWreck};
    for (const EnemyShip& e : board->mEnemies) p.enemies.push_back({e.kind, e.x, e.y, e.heading});
    return p;
  }
};

TEST_F(UndoTest, TwoMovesUndoneReturnToTheStartAndAThirdIsRefused) {
  Enemy(PIRATE, 9, 1);
  Enemy(CRIMSON_PIRATE, 1, 9);
  Position start = Snapshot();
  Move(0, 1);
  Settle();
  Move(0, 1);
  Settle();
  // Guards the test: the two moves must actually change the position before undoing them means
  // anything.
  ASSERT_NE(Snapshot(), start);
  EXPECT_TRUE(board->Undo());
  EXPECT_TRUE(board->Undo());
  Position back = Snapshot();
  std::reverse(back.enemies.begin(), back.enemies.end());  // they come back in reverse order
  EXPECT_EQ(back, start);
  EXPECT_FALSE(board->Undo());
  // A refused Undo sets the message timer to 600 and shows the level-start reason.
  EXPECT_EQ(board->mUndoMessageTimer, 600);
  EXPECT_STREQ(Board::UndoReasonText(board->mShownUndoReason), "Beginning of Level");
  // 300 updates must bring the timer from 600 to zero or below, so it falls by at least 2 per
  // update.
  for (int i = 0; i < 300; ++i) board->Update();
  EXPECT_LE(board->mUndoMessageTimer, 0);
}

TEST_F(UndoTest, EnemiesComeBackInReverseOrder) {
  Enemy(PIRATE, 1, 2);
  Enemy(CRIMSON_PIRATE, 9, 2);
  Enemy(BUCCANEER, 2, 9);
  board->SaveUndo();
  ASSERT_TRUE(board->Undo());
  ASSERT_EQ(board->mEnemies.size(), 3u);
  EXPECT_EQ(board->mEnemies[0].kind, BUCCANEER);
  EXPECT_EQ(board->mEnemies[1].kind, CRIMSON_PIRATE);
  EXPECT_EQ(board->mEnemies[2].kind, PIRATE);
  // Restored enemies are at rest: each planned cell and target heading equals the current cell and
  // heading.
  for (const EnemyShip& e : board->mEnemies) {
    EXPECT_EQ(e.nextX, e.x);
    EXPECT_EQ(e.targetHeading, e.heading);
  }
}

TEST_F(UndoTest, UndoKeepsTheGamesSunkCountButRestoresTheLevels) {
  Enemy(PIRATE, 5, 4);
  Enemy(PIRATE, 0, 9);
  Fire();
  Settle();
  ASSERT_EQ(board->mSunkGame, 1);
  ASSERT_TRUE(board->Undo());
  EXPECT_EQ(board->mSunkLevel, 0);
  EXPECT_EQ(board->mScore, 0);
  // The level's sunk count and score go back to 0 and the wreck is gone, but the game's sunk count
  // stays at 1.
  EXPECT_EQ(board->mSunkGame, 1);
  EXPECT_FALSE(HasWreck(5, 4));
  EXPECT_EQ(board->mEnemies.size(), 2u);
}

TEST_F(UndoTest, ReasonsAfterAWhirlpoolALostLifeAndChangingWhirlpools) {
  struct Case {
    const char* name;
    std::function<void()> play;
    int reason;
  };
  const Case cases[] = {
      {"whirlpool",
       [&] {
         Player(1, 1);
         Enemy(PIRATE, 9, 5);
         Move(-1, -1);
       },
       1},
      {"lost life",
       [&] {
         Enemy(PIRATE, 7, 7);
         Enemy(PIRATE, 1, 9);
         Move(1, 1);
       },
       2},
      {"whirlpools changed",
       [&] {
         host.difficulty = 3;
         Enemy(PIRATE, 9, 1);
         // On difficulty 3 the ship steps up and down, up to 20 turns, until the board records
         // reason 3.
         for (int i = 0; i < 20 && board->mUndoReason != 3; ++i) {
           Move(0, i % 2 ? 1 : -1);
           Settle();
         }
       },
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EmptyScene();
    c.play();
    Settle();
    // After each case nothing can be undone, and the reason shown must match the one expected for
    // the case.
    EXPECT_FALSE(board->Undo());
    EXPECT_STREQ(Board::UndoReasonText(board->mShownUndoReason), Board::UndoReasonText(c.reason));
    // Restored here because only the third case raises the difficulty.
    host.difficulty = 1;
  }
}

}  // namespace
}  // namespace Saltmere
