/*
 * Tests the Treasure Island bonus level, entered by starting the level after level 9. The 9-by-9
 * grid lives in board->mTreasureGrid, and clicks reach the dig rules through Board::MouseDown. A
 * spot holds EMPTY, GRAVE or CHEST, a dug form of these, or once dug a count from 0 to 8 of
 * neighbouring graves. Graves and the chest are laid out on the first dig, keeping the dug spot
 * clear. The dig state then goes from DIGGING to FOUND or LOST, after which updates time the
 * reward and music and a click starts the next level.
 */
#include <algorithm>

#include "game/bonus/TreasureIsland.h"
#include "platform/VirtualKeys.h"
#include "tests/game/board/BoardFixture.h"

namespace Saltmere {
namespace {

using TI = TreasureIsland;

// A board on its first Treasure Island level (level 10), entered as a game enters it.
class TreasureTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    EmptyScene();
    board->mLevel = 9;
    board->StartNextLevel();
  }

  // Valid only while the board is on a bonus level, where mBonus holds the island.
  TI& Island() { return static_cast<TI&>(*board->mBonus); }
  int& Spot(int c, int r) { return board->mTreasureGrid[TI::Index(c, r)]; }
  // The click a player makes on a spot.
  void DigClick(int c, int r) {
    // Spot c starts at x 42*(c+1)+5 and row r at y 42*(r+1)+18. Adding 20 clicks well inside the
    // spot: column 0 is clicked at x 67.
    board->MouseDown(42 * (c + 1) + 5 + 20, 42 * (r + 1) + 18 + 20, 1);
  }
  int CountSpots(int value) {
    return static_cast<int>(
        std::count(board->mTreasureGrid.begin(), board->mTreasureGrid.end(), value));
  }
  // An island set up by hand: nothing placed at random, the chest at (tx, ty).
  void HandMadeIsland(int tx, int ty) {
    board->mTreasureGrid.fill(TI::EMPTY);
    Spot(tx, ty) = TI::CHEST;
    board->mTreasureX = tx;
    board->mTreasureY = ty;
    board->mTreasurePlaced = true;
  }
  void Updates(int n) {
    for (int i = 0; i < n; ++i) board->Update();
  }
};

TEST_F(TreasureTest, TheTenthLevelIsTheIsland) {
  EXPECT_TRUE(board->mBonusLevel);
  EXPECT_EQ(board->mLevel, 10);
  EXPECT_EQ(board->mTreasureState, TI::DIGGING);
  // Before any dig all 81 spots are empty.
  EXPECT_EQ(CountSpots(TI::EMPTY), 81);
  EXPECT_TRUE(host.Logged("bonus_intro"));
  EXPECT_TRUE(host.Logged("music 32 fade"));
}

TEST_F(TreasureTest, TheFirstDigIsNeverAGraveOrTheChestAndLeavesSixtySixEmptySpots) {
  for (unsigned seed = 1; seed <= 200; ++seed) {
    Platform::srand(seed);
    board->mTreasurePlaced = false;
    board->mTreasureGrid.fill(TI::EMPTY);
    board->mTreasureState = TI::DIGGING;
    // Spreads the first dig over the grid: seed 10 digs (1, 1), seed 80 digs (8, 0).
    const int c = static_cast<int>(seed % 9), r = static_cast<int>(seed / 9 % 9);
    DigClick(c, r);
    ASSERT_EQ(board->mTreasureState, TI::DIGGING) << "seed " << seed;
    EXPECT_GE(Spot(c, r), 0);
    EXPECT_LE(Spot(c, r), 8);
    EXPECT_EQ(CountSpots(TI::GRAVE), 14);
    EXPECT_EQ(CountSpots(TI::CHEST), 1);
    // 81 spots minus 14 graves and 1 chest leave 66 empty ones, and one of them is now the dug
    // count.
    EXPECT_EQ(CountSpots(TI::EMPTY) + 1, 66);  // the spot dug was empty too
    EXPECT_EQ(Spot(board->mTreasureX, board->mTreasureY), TI::CHEST);
  }
}

TEST_F(TreasureTest, GravesDrawColumnBeforeRowAndTheChestLast) {
  Platform::srand(99);
  Island().SetUp(0, 0);
  // Replay the draws: each pair is (column, row), redrawn on (0, 0) or a taken spot.
  Platform::srand(99);
  std::array<int, 81> expected;
  expected.fill(TI::EMPTY);
  auto draw = [&](int value) {
    int c, r;
    do {
      c = Platform::rand() % 9;
      r = Platform::rand() % 9;
    } while ((c == 0 && r == 0) || expected[TI::Index(c, r)] != TI::EMPTY);
    expected[TI::Index(c, r)] = value;
  };
  for (int i = 0; i < 14; ++i) draw(TI::GRAVE);
  draw(TI::CHEST);
  EXPECT_EQ(board->mTreasureGrid, expected);
  EXPECT_EQ(board->mLastDugX, -1);
}

TEST_F(TreasureTest, GravesAreCappedSoThatTheChestAlwaysFindsASpot) {
  // Graves grow by one every ten levels, so level 10 has 14 and level 660 has 79. The cap of 79
  // plus the chest plus the kept spot fills all 81 spots.
  for (int level = 10; level < 670; level += 10) EXPECT_EQ(TI::GraveCount(level), level / 10 + 13);
  EXPECT_EQ(TI::GraveCount(670), 79);
  EXPECT_EQ(TI::GraveCount(2000000000), 79);
  for (int level : {660, 670, 1000}) {
    board->mLevel = level;
    Island().SetUp(4, 4);
    EXPECT_EQ(CountSpots(TI::GRAVE), TI::GraveCount(level)) << level;
    EXPECT_EQ(CountSpots(TI::CHEST), 1) << level;
    EXPECT_EQ(Spot(4, 4), TI::EMPTY) << level;
  }
}

TEST_F(TreasureTest, ASpotNextToThreeGravesShowsThreeAndSoundsTheGraves) {
  HandMadeIsland(8, 8);
  Spot(0, 0) = TI::GRAVE;
  Spot(2, 1) = TI::DUG_GRAVE;  // a dug grave counts too
  Spot(1, 2) = TI::GRAVE;
  // Counting uses the eight neighbours only: (1, 2), (2, 1) and (0, 0) touch (1, 1), but (3, 3)
  // does not.
  Spot(3, 3) = TI::GRAVE;  // two away: not a neighbour
  host.TakeEvents();
  DigClick(1, 1);
  EXPECT_EQ(Spot(1, 1), 3);
  const int pan = Board::SoundPan(1);
  EXPECT_EQ(host.Events(), (std::vector<std::string>{"sound 6 " + std::to_string(pan),
                                                   "sound 7 " + std::to_string(pan)}));
  EXPECT_EQ(board->mLastDugX, 1);
  EXPECT_EQ(board->mLastDugY, 1);
  host.TakeEvents();
  DigClick(5, 5);  // nothing around: the dig sound alone
  EXPECT_EQ(Spot(5, 5), 0);
  EXPECT_EQ(host.Events(), std::vector<std::string>{"sound 6 " + std::to_string(Board::SoundPan(5))});
  host.TakeEvents();
  DigClick(5, 5);  // dug already
  DigClick(-1, 0);
  // Column 8 ends at x 424, so x 426 misses every spot.
  board->MouseDown(5 + 42 * 10 + 1, 100, 1);  // beyond the last column
  EXPECT_TRUE(host.Events().empty());
}

TEST_F(TreasureTest, ClicksMapToSpotsByTheirOwnGrid) {
  struct Case {
    int x, y;
    bool hits;
    int c, r;
  };
  // Each spot covers 42 pixels from its start. x 47, y 60 is the first pixel of (0, 0), and x 424,
  // y 437 is the last of (8, 8).
  const Case cases[] = {{47, 60, true, 0, 0},   {46, 60, false, 0, 0},   {47, 59, false, 0, 0},
                        {424, 437, true, 8, 8}, {425, 437, false, 0, 0}, {3, 3, false, 0, 0}};
  for (const Case& k : cases) {
    int c = -9, r = -9;
    EXPECT_EQ(TI::SpotAt(k.x, k.y, c, r), k.hits) << k.x << "," << k.y;
    if (k.hits) {
      EXPECT_EQ(std::make_pair(c, r), std::make_pair(k.c, k.r));
    }
  }
}

TEST_F(TreasureTest, TheLinesTellDistanceAndDirection) {
  struct Case {
    int state, lx, ly, tx, ty;
    const char* first;
    const char* second;
  };
  const Case cases[] = {
      {TI::DIGGING, -1, -1, 4, 4, "Try to find the", "hidden Treasure!"},
      {TI::DIGGING, 2, 2, 5, 4, "The Treasure is", "to the East"},
      {TI::DIGGING, 2, 2, 4, 4, "The Treasure is", "to the Southeast"},
      {TI::DIGGING, 6, 6, 4, 4, "The Treasure is", "to the Northwest"},
      {TI::DIGGING, 2, 6, 4, 4, "The Treasure is", "to the Northeast"},
      {TI::DIGGING, 6, 2, 4, 4, "The Treasure is", "to the Southwest"},
      {TI::DIGGING, 8, 4, 4, 4, "The Treasure is", "to the West"},
      {TI::DIGGING, 4, 8, 4, 5, "The Treasure is", "to the North"},
      {TI::DIGGING, 4, 0, 5, 8, "The Treasure is", "to the South"},
      {TI::DIGGING, 4, 4, 5, 5, "You are very close", "to the Treasure!"},
      {TI::DIGGING, 0, 0, 8, 2, "The Treasure", "is far away..."},
      {TI::DIGGING, 0, 0, 8, 1, "The Treasure is", "to the East"},  // 9: still a direction
      {TI::DIGGING, 4, 4, 6, 5, "The Treasure is", "to the East"},  // 3: no longer close
      {TI::FOUND, 2, 2, 2, 3, "You Win!", "Click to Continue."},
      {TI::LOST, 2, 2, 2, 3, "You Lose.", "Click to Continue."},
  };
  for (const Case& k : cases) {
    board->mTreasureState = k.state;
    board->mLastDugX = k.lx;
    board->mLastDugY = k.ly;
    board->mTreasureX = k.tx;
    board->mTreasureY = k.ty;
    TI::Lines lines = TI::TextLines(*board);
    EXPECT_EQ(lines.first, k.first) << k.lx << "," << k.ly << " to " << k.tx << "," << k.ty;
    EXPECT_EQ(lines.second, k.second) << k.lx << "," << k.ly << " to " << k.tx << "," << k.ty;
  }
}

TEST_F(TreasureTest, TheChestPaysAtExactlyFiftyUpdatesAndTheNextClickCountsFromThen) {
  HandMadeIsland(3, 4);
  DigClick(3, 4);
  EXPECT_EQ(Spot(3, 4), TI::DUG_CHEST);
  EXPECT_EQ(board->mTreasureState, TI::FOUND);
  EXPECT_TRUE(host.Logged("music 16 nofade"));
  // 49 updates after the find the chest has not paid, and a click then is ignored.
  Updates(49);
  EXPECT_EQ(board->mScore, 0);
  DigClick(0, 0);  // 49 updates after the find
  EXPECT_TRUE(board->mBonusLevel);
  EXPECT_EQ(board->mLevel, 10);
  Updates(1);
  EXPECT_EQ(board->mScore, 200);
  EXPECT_EQ(board->mTreasuresFound, 1);
  // The payout records event 8 as the last value.
  EXPECT_EQ(RecordedEvents().back(), 8);
  Updates(100);
  EXPECT_EQ(board->mScore, 200);  // paid once
  // A click after the payout leaves the island for level 11 and logs the map screen.
  DigClick(0, 0);
  EXPECT_FALSE(board->mBonusLevel);
  EXPECT_EQ(board->mLevel, 11);
  EXPECT_TRUE(host.Logged("pirate_map"));
}

TEST_F(TreasureTest, AClickAtFiftyUpdatesStartsTheNextLevel) {
  HandMadeIsland(3, 4);
  DigClick(3, 4);
  // Clicking at exactly 50 updates is accepted, the same update the chest pays on.
  Updates(50);
  DigClick(0, 0);
  EXPECT_EQ(board->mLevel, 11);
}

TEST_F(TreasureTest, SparklesComeEveryTenUpdatesOverTheChest) {
  HandMadeIsland(3, 4);
  DigClick(3, 4);
  int sparkles = 0;
  for (int i = 0; i < 40; ++i) {
    board->Update();
    // Sparkles are due on updates whose count is a multiple of ten. Earlier ones may expire, so
    // the count present is at most the number made.
    const bool due = board->mUpdateCount % 10 == 0;
    const int now =
        static_cast<int>(std::count_if(board->mEffects.begin(), board->mEffects.end(),
                                       [](const Effect& e) { return e.name == "SPARKLE"; }));
    if (due) ++sparkles;
    EXPECT_LE(now, sparkles);
    if (due) {
      const Effect& e = board->mEffects.back();
      EXPECT_EQ(e.name, "SPARKLE");
      // Each sparkle lies within 32 pixels of x 42*4 and y 42*5, over the chest at (3, 4).
      EXPECT_GE(e.x, 42 * 4);
      EXPECT_LT(e.x, 42 * 4 + 32);
      EXPECT_GE(e.y, 42 * 5);
      EXPECT_LT(e.y, 42 * 5 + 32);
    }
  }
  // Forty updates give four due updates.
  EXPECT_EQ(sparkles, 4);
}

TEST_F(TreasureTest, TheSecondTreasureOfAGameIsWorthFourHundred) {
  board->mTreasuresFound = 1;
  board->mScore = 900;
  HandMadeIsland(0, 8);
  DigClick(0, 8);
  Updates(50);
  // 900 plus the second chest's 400 gives 1300. Crossing 1000 grants the extra life as any score
  // would.
  EXPECT_EQ(board->mScore, 1300);
  EXPECT_EQ(board->mTreasuresFound, 2);
  EXPECT_EQ(board->mLives, 4);  // the points cross 1000 like any others
  EXPECT_TRUE(host.Logged("sound 12"));
}

TEST_F(TreasureTest, AGraveEndsTheDigAndAnyClickMovesOn) {
  HandMadeIsland(8, 8);
  Spot(2, 2) = TI::GRAVE;
  DigClick(2, 2);
  EXPECT_EQ(Spot(2, 2), TI::DUG_GRAVE);
  EXPECT_EQ(board->mTreasureState, TI::LOST);
  EXPECT_TRUE(host.Logged("sound 22"));
  ASSERT_FALSE(board->mEffects.empty());
  EXPECT_EQ(board->mEffects.back().name, "GHOST");
  // The ghost appears at x 42*3+15 for column 2.
  EXPECT_EQ(board->mEffects.back().x, 42 * 3 + 15);
  Updates(149);
  // The losing music starts on exactly the 150th update and is logged once, no matter how many
  // updates follow.
  EXPECT_FALSE(host.Logged("music 18 nofade"));
  Updates(1);
  EXPECT_EQ(host.TimesLogged("music 18 nofade"), 1);
  Updates(200);
  EXPECT_EQ(host.TimesLogged("music 18 nofade"), 1);
  EXPECT_EQ(board->mScore, 0);
  // After a loss any click moves to level 11 and clears the effects, without scoring anything.
  board->MouseDown(1, 1, 1);  // anywhere
  EXPECT_FALSE(board->mBonusLevel);
  EXPECT_EQ(board->mLevel, 11);
  EXPECT_TRUE(board->mEffects.empty());
}

TEST_F(TreasureTest, KeysAndUndoDoNothingOnTheIsland) {
  HandMadeIsland(8, 8);
  DigClick(1, 1);
  const auto grid = board->mTreasureGrid;
  host.keysDown = {Platform::VK_LEFT, Platform::VK_SPACE};
  Updates(20);
  host.keysDown.clear();
  EXPECT_EQ(board->mState, IDLE);
  // The ship stays on its cell at x 5 and the board stays IDLE while on the island.
  EXPECT_EQ(board->mPlayerX, 5);
  EXPECT_FALSE(board->Undo());
  // Undo is refused here without setting the message timer, and the grid is left unchanged.
  EXPECT_EQ(board->mUndoMessageTimer, 0);  // refused without the message
  EXPECT_EQ(board->mTreasureGrid, grid);
  EXPECT_TRUE(board->mBonusLevel);
}

}  // namespace
}  // namespace Saltmere
