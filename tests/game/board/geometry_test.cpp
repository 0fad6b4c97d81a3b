/*
 * Checks the board's geometry and a few self-contained behaviours. It covers the sixteen-point
 * heading scale and the eight king steps on its even points, the two sides a heading fires to,
 * one-point turns, stereo pan by column, and mapping the mouse to a cell. It also checks cell
 * queries against ships, islands and wrecks, and the timing of effects and water scrolling.
 * QueryTest starts from EmptyScene, so each query test places only the objects it names.
 */
#include "tests/game/board/BoardFixture.h"

namespace Saltmere {
namespace {

TEST(Geometry, HeadingsOfTheEightSteps) {
  // North (0, -1) is heading 0, and each king step clockwise adds 2, so the eight steps take the
  // even headings 0 to 14; the zero step also gives 0.
  const int table[][3] = {{0, -1, 0},  {1, -1, 2},  {1, 0, 4},    {1, 1, 6}, {0, 1, 8},
                          {-1, 1, 10}, {-1, 0, 12}, {-1, -1, 14}, {0, 0, 0}};
  for (const auto& row : table) EXPECT_EQ(HeadingOfStep(row[0], row[1]), row[2]);
}

TEST(Geometry, BroadsideSidesByHeading) {
  struct Case {
    int heading;
    Step first, second;
  };
  // A heading and its opposite (0 and 8, 2 and 10, ...) share the same pair of sides, across the
  // course; an odd heading such as 5 has no sides and yields two zero steps.
  const Case cases[] = {{0, {-1, 0}, {1, 0}},   {8, {-1, 0}, {1, 0}},   {2, {-1, -1}, {1, 1}},
                        {10, {-1, -1}, {1, 1}}, {4, {0, -1}, {0, 1}},   {12, {0, -1}, {0, 1}},
                        {6, {-1, 1}, {1, -1}},  {14, {-1, 1}, {1, -1}}, {5, {0, 0}, {0, 0}}};
  for (const Case& c : cases) {
    Step a, b;
    SideDirections(c.heading, a, b);
    EXPECT_EQ(a, c.first) << c.heading;
    EXPECT_EQ(b, c.second) << c.heading;
  }
}

TEST(Geometry, RotationTakesTheShortWayAndTurnsPlusOnAHalfCircleFromAbove) {
  // One point per call along the shorter arc, wrapping mod 16: 0 toward 12 turns back to 15, and
  // 15 toward 1 passes through 0. When the two are exactly eight points apart, the start decides:
  // 12 toward 4 turns up to 13, while 4 toward 12 turns down to 3.
  const int cases[][3] = {{0, 4, 1},   {4, 0, 3},  {0, 12, 15}, {15, 1, 0},
                          {12, 4, 13}, {4, 12, 3}, {1, 15, 0}};
  for (const auto& c : cases) EXPECT_EQ(RotateToward(c[0], c[1]), c[2]) << c[0] << "->" << c[1];
}

TEST(Geometry, SoundPanFollowsTheColumn) {
  // The pan falls by about 33 per column and is 0 at column 6: column 5 gives 33, and column 10,
  // four columns the other way, gives -133.
  EXPECT_EQ(Board::SoundPan(0), 200);
  EXPECT_EQ(Board::SoundPan(5), 33);
  EXPECT_EQ(Board::SoundPan(6), 0);
  EXPECT_EQ(Board::SoundPan(10), -133);
}

class QueryTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    EmptyScene();
  }
};

TEST_F(QueryTest, MouseRowsAreCountedFromTwelvePixelsDown) {
  // Row 1 starts at y 54, so rows are 42 pixels tall below the 12-pixel offset. y 0, above the
  // offset, still lands in row 0, and y 479 gives row 11, which is off the board and hovers
  // nothing.
  const int cases[][2] = {{0, 0}, {53, 0}, {54, 1}, {479, 11}};
  for (const auto& c : cases) {
    board->mHoverTimers.fill(0);
    board->MouseMove(10, c[0]);
    int row = c[1];
    if (row < 11) {
      EXPECT_EQ(board->mHoverTimers[CellIndex(0, row)], 1) << c[0];
    } else {
      for (int t : board->mHoverTimers) EXPECT_EQ(t, 0);
    }
  }
  board->mHoverTimers.fill(0);
  board->MouseMove(466, 100);  // column 11 hovers nothing
  for (int t : board->mHoverTimers) EXPECT_EQ(t, 0);
}

TEST_F(QueryTest, EnemyQueryFindsPlannedCellsFirst) {
  EnemyShip& a = Enemy(PIRATE, 2, 2);
  Enemy(PIRATE, 3, 3);
  a.nextX = 3;
  a.nextY = 3;  // planned onto (3, 3) before the ship there has moved
  // Ships are matched by their planned cell, so the ship planned onto (3, 3) is found before the
  // one still sitting there, and its own cell (2, 2) no longer counts.
  EXPECT_EQ(board->EnemyAt(3, 3), &board->mEnemies[0]);
  // Passing the first match returns the next ship on the same cell.
  EXPECT_EQ(board->EnemyAt(3, 3, &board->mEnemies[0]), &board->mEnemies[1]);
  EXPECT_EQ(board->EnemyAt(2, 2), nullptr);
  EXPECT_FALSE(board->CanSailTo(3, 3));
}

TEST_F(QueryTest, BroadsideReachIncludesTheFirstShipAndStopsBeforeIslands) {
  // Heading east: sides north (0, -1) and south (0, 1).
  Enemy(PIRATE, 5, 3);
  Island(5, 7);
  Wreck(5, 2);
  // The arguments are the ship's cell, its heading and a neighbouring cell that picks the side.
  // The shot stops at the first ship, so the wreck at (5, 2) beyond it is never reached.
  EXPECT_EQ(board->BroadsideReach(5, 5, 4, 5, 4), 2);  // (5,4), then the ship on (5,3)
  EXPECT_EQ(board->BroadsideReach(5, 5, 4, 5, 6), 1);  // (5,6), then the island
  EXPECT_EQ(board->BroadsideReach(5, 5, 4, 6, 5), 0);  // not a side
  EXPECT_EQ(board->BroadsideReach(5, 5, 4, 5, 5), 0);
  EXPECT_EQ(board->BroadsideReach(5, 1, 4, 5, 0), 1);  // the board's edge
}

TEST_F(QueryTest, LineOfFireIgnoresShipsAndWrecksButNotIslands) {
  Enemy(PIRATE, 5, 4);
  Wreck(5, 3);
  Island(5, 7);
  // The last argument is the range: (5, 2) is three cells north and in range, while (5, 1) is out.
  EXPECT_TRUE(board->InLineOfFire(5, 5, 4, 5, 2, 3));
  EXPECT_FALSE(board->InLineOfFire(5, 5, 4, 5, 1, 3));  // beyond range
  EXPECT_FALSE(board->InLineOfFire(5, 5, 4, 5, 8, 3));  // behind the island
  // A range of 0 reaches nothing.
  EXPECT_FALSE(board->InLineOfFire(5, 5, 4, 5, 4, 0));
  EXPECT_FALSE(board->InLineOfFire(5, 5, 5, 5, 4, 3));  // odd heading: no sides
}

TEST(Effects, NonLoopingEffectEndsAfterItsFramesAndUnknownNamesAreIgnored) {
  SimHost host(SimHost::Anims::BUILT_IN);
  AnimDef three;
  // The frames' last values add up to 9, which is the update on which THREE ends and LOOP wraps
  // back to frame 0.
  three.frames = {{0, 0, 0, 0, 2}, {0, 0, 0, 0, 3}, {0, 0, 0, 0, 4}};
  three.vAnchor = 1;
  AnimDef loop = three;
  loop.loop = true;
  AnimDef empty;
  empty.loop = true;
  host.DefineAnim("THREE", three);
  host.DefineAnim("LOOP", loop);
  host.DefineAnim("EMPTY", empty);
  Platform::srand(1);
  Board board(&host, false);
  board.mEffects.clear();
  board.AddEffect("NOPE", 0, 0, false);
  EXPECT_TRUE(board.mEffects.empty());
  board.AddEffect("THREE", 0, 0, false);
  board.AddEffect("LOOP", 0, 0, false);
  board.AddEffect("EMPTY", 0, 0, false);
  for (int i = 0; i < 8; ++i) board.Update();
  // After eight updates the frameless looping effect is already gone, and THREE still runs.
  ASSERT_EQ(board.mEffects.size(), 2u);
  board.Update();
  ASSERT_EQ(board.mEffects.size(), 1u);
  EXPECT_EQ(board.mEffects[0].name, "LOOP");
  EXPECT_EQ(board.mEffects[0].frame, 0);
}

TEST(Effects, WaterSpeedsStayInTheirBandAndScrollsWrap) {
  SimHost host(SimHost::Anims::BUILT_IN);
  Platform::srand(3);
  Board board(&host, false);
  for (int i = 0; i < 5000; ++i) {
    board.Update();
    ASSERT_GE(board.mWaterSpeedX, 0.1);
    ASSERT_LE(board.mWaterSpeedX, 0.125);
    ASSERT_GE(board.mWaterX, 0);
    // Both scroll offsets stay under 500; the lower bound is checked only for mWaterX.
    ASSERT_LT(board.mWaterX, 500);
    ASSERT_LT(board.mWaterY, 500);
  }
}

}  // namespace
}  // namespace Saltmere
