#include "tests/game/board/BoardFixture.h"

namespace Saltmere {
namespace {

class PlannerTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    EmptyScene();
  }
  Step Planned(size_t i) const {
    const EnemyShip& e = board->mEnemies[i];
    return {e.nextX - e.x, e.nextY - e.y};
  }
};

TEST_F(PlannerTest, PlainPirateHeadsStraightForThePlayer) {
  const int cases[][4] = {{2, 2, 1, 1}, {8, 5, -1, 0}, {5, 9, 0, -1}, {9, 1, -1, 1}};
  for (const auto& c : cases) {
    board->mEnemies.clear();
    Enemy(PIRATE, c[0], c[1]);
    board->PlanEnemyMoves();
    EXPECT_EQ(Planned(0), (Step{c[2], c[3]}));
    EXPECT_EQ(board->mEnemies[0].targetHeading, HeadingOfStep(c[2], c[3]));
  }
}

TEST_F(PlannerTest, DistanceMapCountsKingMovesAroundIslands) {
  for (int y = 0; y <= 8; ++y) Island(7, y);  // a wall east of the player, open at the south
  board->BuildDistanceMap(Board::SHIPS_BLOCK, nullptr);
  auto d = [&](int x, int y) { return board->mDistance[CellIndex(x, y)]; };
  EXPECT_EQ(d(5, 5), 0);
  EXPECT_EQ(d(6, 6), 1);
  EXPECT_EQ(d(7, 4), 100);
  EXPECT_EQ(d(0, 0), 100);  // corners are blocked
  EXPECT_EQ(d(7, 9), 4);    // the wall's end
  EXPECT_EQ(d(8, 4), 9);    // round it
  EXPECT_EQ(d(10, 5), 8);
}

TEST_F(PlannerTest, ShipsBlockTheMapExceptForTheMonster) {
  Enemy(PIRATE, 6, 6);
  const EnemyShip* self = &Enemy(CRIMSON_PIRATE, 8, 8);
  board->BuildDistanceMap(Board::SHIPS_BLOCK, self);
  EXPECT_EQ(board->mDistance[CellIndex(6, 6)], 100);
  EXPECT_EQ(board->mDistance[CellIndex(8, 8)], 4);  // not blocked by itself; round (6, 6)
  board->BuildDistanceMap(Board::SHIPS_PASS, self);
  EXPECT_EQ(board->mDistance[CellIndex(6, 6)], 1);
  EXPECT_EQ(board->mDistance[CellIndex(8, 8)], 3);
}

TEST_F(PlannerTest, CrimsonPirateStepsAroundAnIsland) {
  Island(7, 5);
  Island(7, 4);
  Island(7, 6);
  Enemy(CRIMSON_PIRATE, 8, 5);
  board->PlanEnemyMoves();
  Step s = Planned(0);
  EXPECT_EQ(s.dx, 0);  // (7, 4..6) are islands: it must go round, north or south
  EXPECT_NE(s.dy, 0);
}

TEST_F(PlannerTest, TiesAreSettledByRandAndReproducibleWithASeed) {
  // From (5, 8) toward (5, 5) the cells (4, 7), (5, 7), (6, 7) are all at distance 2.
  std::set<int> seen;
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    board->mEnemies.clear();
    Enemy(BUCCANEER, 5, 8);
    Platform::srand(seed);
    board->PlanEnemyMoves();
    Step first = Planned(0);
    board->mEnemies[0].nextX = 5;
    board->mEnemies[0].nextY = 8;
    Platform::srand(seed);
    board->PlanEnemyMoves();
    EXPECT_EQ(Planned(0), first);
    EXPECT_EQ(first.dy, -1);
    seen.insert(first.dx);
  }
  EXPECT_EQ(seen.size(), 3u);
}

TEST_F(PlannerTest, CrimsonPirateWithoutAPathFallsBackToTheDirectStep) {
  // Boxed in by islands and unable to reach the player.
  for (int x = 1; x <= 3; ++x)
    for (int y = 1; y <= 3; ++y)
      if (!(x == 2 && y == 2)) Island(x, y);
  Enemy(CRIMSON_PIRATE, 2, 2);
  board->PlanEnemyMoves();
  EXPECT_EQ(Planned(0), (Step{1, 1}));  // straight at (5, 5) on both axes
  // Aligned on x with the player: x keeps the scan's last choice.
  EmptyScene();
  for (int x = 4; x <= 6; ++x)
    for (int y = 1; y <= 3; ++y)
      if (!(x == 5 && y == 2)) Island(x, y);
  Enemy(CRIMSON_PIRATE, 5, 2);
  Platform::srand(11);
  board->PlanEnemyMoves();
  EXPECT_EQ(Planned(0).dy, 1);
}

TEST_F(PlannerTest, CrimsonPirateNeverTakesACellAnEarlierShipClaimed) {
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    EmptyScene();
    Platform::srand(seed);
    Enemy(CRIMSON_PIRATE, 7, 7);
    Enemy(CRIMSON_PIRATE, 7, 8);
    Enemy(CRIMSON_PIRATE, 8, 7);
    board->PlanEnemyMoves();
    std::set<int> cells;
    for (const EnemyShip& e : board->mEnemies) cells.insert(CellIndex(e.nextX, e.nextY));
    EXPECT_EQ(cells.size(), 3u) << seed;
  }
}

TEST_F(PlannerTest, GhostShipPrefersCellsOutOfTheLineOfFire) {
  // Player heading east fires north and south: column 5 within three cells is unsafe.
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    EmptyScene();
    Platform::srand(seed);
    Enemy(FLYING_DUTCHMAN, 6, 2);  // of its closest cells, (5, 3) is in the line of fire
    board->PlanEnemyMoves();
    Step s = Planned(0);
    EXPECT_FALSE(board->InLineOfFire(5, 5, 4, 6 + s.dx, 2 + s.dy, 3)) << seed;
    EXPECT_EQ(board->mDistance[CellIndex(6 + s.dx, 2 + s.dy)], 2);
  }
}

TEST_F(PlannerTest, GhostShipTakesTheLineOfFireOnlyWhenStrictlyCloser) {
  // Beside the player on the north side: every closer cell is the player's; (5, 4) is adjacent.
  Island(4, 3);
  Island(6, 3);
  Island(4, 4);
  Island(6, 4);
  Enemy(FLYING_DUTCHMAN, 5, 3);
  board->PlanEnemyMoves();
  EXPECT_EQ(Planned(0), (Step{0, 1}));  // (5, 4), distance 1, in the line of fire
}

TEST_F(PlannerTest, SeaMonsterBoxedInStaysAndFacesNorth) {
  for (uint32_t seed = 1; seed <= 10; ++seed) {
    EmptyScene();
    Platform::srand(seed);
    for (int i = -1; i <= 1; ++i)
      for (int j = -1; j <= 1; ++j)
        if (i || j) Island(2 + i, 2 + j);
    Enemy(SEA_MONSTER, 2, 2, 6);
    Enemy(PIRATE, 9, 9);
    board->PlanEnemyMoves();
    EXPECT_EQ(Planned(0), (Step{0, 0}));
    EXPECT_EQ(board->mEnemies[0].targetHeading, 0);
  }
}

TEST_F(PlannerTest, EnemiesOtherThanPlainPiratesNeverPlanOntoACorner) {
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    EmptyScene();
    Player(1, 1);
    Platform::srand(seed);
    Enemy(SEA_MONSTER, 1, 2);
    Enemy(CRIMSON_PIRATE, 0, 1);
    Enemy(FLYING_DUTCHMAN, 1, 0);
    Enemy(BUCCANEER, 9, 9);
    board->PlanEnemyMoves();
    for (const EnemyShip& e : board->mEnemies)
      EXPECT_FALSE(IsCorner(e.nextX, e.nextY)) << ShipKindName(e.kind) << " seed " << seed;
  }
}

TEST_F(PlannerTest, OnlyMonstersLeftWinsTheLevelAtTheTurnsStart) {
  Enemy(SEA_MONSTER, 9, 9);
  Enemy(SEA_MONSTER, 1, 9);
  board->PlanEnemyMoves();
  EXPECT_TRUE(board->mLevelDone);
  board->Update();
  EXPECT_TRUE(host.LevelCompleteShown());
}

TEST_F(PlannerTest, TutorialCrimsonFollowsItsScript) {
  host.tutorial = true;
  const int script[][3] = {{2, 0, 1},  {3, 1, 1},   {5, 1, 1}, {8, 1, 1},
                           {9, -1, 1}, {10, -1, 0}, {4, 0, 0}, {11, 0, 0}};
  for (const auto& s : script) {
    board->mEnemies.clear();
    Enemy(CRIMSON_PIRATE, 3, 2);
    board->mTutorialStep = s[0];
    board->PlanEnemyMoves();
    EXPECT_EQ(Planned(0), (Step{s[1], s[2]})) << "step " << s[0];
  }
}

}  // namespace
}  // namespace Saltmere
