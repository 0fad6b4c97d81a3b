/*
 * Drives the board through mouse clicks, mouse moves and held keys. In the tutorial, only the NEXT
 * area and each step's one expected action advance mTutorialStep. Outside it, the tests cover
 * acting during the respawn blink, ending the first-moves hint, the per-cell hover timers and
 * cursor, and ignoring keys on the bonus level.
 */
#include "tests/game/board/BoardFixture.h"

namespace Saltmere {
namespace {

class TutorialInputTest : public BoardTest {
 protected:
  void SetUp() override {
    // Set before BoardTest::SetUp builds the board, so the board starts in tutorial mode.
    host.tutorial = true;
    BoardTest::SetUp();
  }
};

TEST_F(TutorialInputTest, NextAreaAdvancesOnlyTheReadingSteps) {
  struct Click {
    int x, y;
    bool counts;
  };
  // The NEXT area spans x 340 to 450 and y 80 to 123, edges included; each click just outside one
  // edge is ignored.
  const Click clicks[] = {{339, 100, false}, {340, 80, true},  {450, 123, true},
                          {451, 100, false}, {400, 79, false}, {400, 124, false}};
  for (const Click& c : clicks) {
    // Reset every round; step 0 is a reading step that a NEXT click advances.
    board->mTutorialStep = 0;
    board->MouseDown(c.x, c.y, 1);
    EXPECT_EQ(board->mTutorialStep, c.counts ? 1 : 0) << c.x << "," << c.y;
  }
  board->mTutorialStep = 3;
  // Step 3 waits for NEXT, so a shot there is refused and changes nothing.
  Fire();  // not a NEXT click: nothing
  EXPECT_EQ(board->mState, IDLE);
  EXPECT_EQ(board->mTutorialStep, 3);
}

TEST_F(TutorialInputTest, OnlyTheExpectedActionCounts) {
  board->mTutorialStep = 1;
  Move(1, 0);  // east at step 1
  // The wrong direction is refused outright: no turn starts and the step stays.
  EXPECT_EQ(board->mState, IDLE);
  EXPECT_EQ(board->mTutorialStep, 1);
  Move(0, 1);
  EXPECT_EQ(board->mState, TURNING);
  EXPECT_EQ(board->mTutorialStep, 2);
  // The tutorial itself marks the player's cell, since the next step asks for a click on the ship.
  EXPECT_EQ(board->mHoverTimers[CellIndex(5, 5)], 1);
  Settle();
  // Step 2 wants the ship itself; 10 pixels above its cell is the cell to the north.
  board->MouseDown(CELL_PIXELS * 5 + 21, CELL_PIXELS * 6 + BOARD_TOP - 10, 1);
  // A click on the wrong cell leaves the board idle.
  EXPECT_EQ(board->mState, IDLE);
  Fire();
  EXPECT_EQ(board->mState, PLAYER_SHOTS);
  EXPECT_EQ(board->mTutorialStep, 3);
}

TEST_F(TutorialInputTest, WhirlpoolInTheCornerBringsTheShipToFourEight) {
  board->mEnemies.clear();
  Enemy(PIRATE, 0, 1);  // far away, keeps the level going
  Player(6, 6);
  board->mTutorialStep = 5;
  // Four diagonal moves from (6, 6) run into the south-east corner, where the whirlpool sets the
  // ship down at (4, 8), taking steps 5 to 9.
  for (int i = 0; i < 4; ++i) {
    Move(1, 1);
    Settle();
  }
  EXPECT_EQ(board->mPlayerX, 4);
  EXPECT_EQ(board->mPlayerY, 8);
  EXPECT_EQ(board->mTutorialStep, 9);
}

TEST_F(TutorialInputTest, CursorIsTheHandOverNextOnly) {
  board->mTutorialStep = 0;
  host.TakeEvents();
  board->MouseMove(400, 100);
  board->MouseMove(400, 82);  // the hand's area starts at 84
  // Over NEXT the cursor is logged as 1, and it goes back to 0 once the mouse leaves the hand's
  // area.
  EXPECT_EQ(host.Events(), (std::vector<std::string>{"cursor 1", "cursor 0"}));
  std::array<int, CELL_COUNT> before = board->mHoverTimers;
  board->mTutorialStep = 1;
  board->MouseMove(CELL_PIXELS * 2 + 5, CELL_PIXELS * 2 + 20);
  EXPECT_EQ(board->mHoverTimers, before) << "the tutorial sets the hover timers itself";
}

class InputTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    EmptyScene();
  }
};

TEST_F(InputTest, ClickDuringRespawnBlinkActsAtOnce) {
  Enemy(PIRATE, 9, 9);
  // Forced into the blink: a move is taken at once instead of waiting for the blink to end.
  board->mState = RESPAWN_BLINK;
  Move(0, -1);
  EXPECT_EQ(board->mState, TURNING);
}

TEST_F(InputTest, FirstMovesHintEndsWithAClickOrAfterSevenHundredUpdates) {
  Enemy(PIRATE, 9, 9);
  board->mFirstMovesHint = true;
  Move(0, -1);
  EXPECT_FALSE(board->mFirstMovesHint);
  Settle();
  board->mFirstMovesHint = true;
  while (board->mUpdateCount <= 700) board->Update();
  board->Update();
  EXPECT_FALSE(board->mFirstMovesHint);
}

TEST_F(InputTest, HoverTimersCountUpAndMoveWithTheMouse) {
  board->MouseMove(CELL_PIXELS * 3 + 1, CELL_PIXELS * 4 + BOARD_TOP + 1);
  board->Update();
  board->Update();
  // The move itself starts the timer at 1 and each update adds 1, so two updates give 3.
  EXPECT_EQ(board->mHoverTimers[CellIndex(3, 4)], 3);
  // The same cell: no restart.
  board->MouseMove(CELL_PIXELS * 3 + 30, CELL_PIXELS * 4 + BOARD_TOP + 30);
  EXPECT_EQ(board->mHoverTimers[CellIndex(3, 4)], 3);
  board->MouseMove(CELL_PIXELS * 4 + 1, CELL_PIXELS * 4 + BOARD_TOP + 1);
  // Entering a new cell zeroes the old cell's timer and starts the new one at 1.
  EXPECT_EQ(board->mHoverTimers[CellIndex(3, 4)], 0);
  EXPECT_EQ(board->mHoverTimers[CellIndex(4, 4)], 1);
  EXPECT_TRUE(host.Logged("cursor 0"));
}

TEST_F(InputTest, KeysDoNothingOnTheBonusLevel) {
  board->mLevel = 9;
  // From level 9, StartNextLevel enters level 10, a bonus level.
  board->StartNextLevel();
  ASSERT_TRUE(board->mBonusLevel);
  host.keysDown = {37, 32};
  // Held keys start nothing here, so the board stays idle after ten updates.
  for (int i = 0; i < 10; ++i) board->Update();
  EXPECT_EQ(board->mState, IDLE);
  host.TakeEvents();
  board->MouseMove(100, 100);
  // On the bonus level a mouse move sets cursor 4.
  EXPECT_TRUE(host.Logged("cursor 4"));
}

}  // namespace
}  // namespace Saltmere
