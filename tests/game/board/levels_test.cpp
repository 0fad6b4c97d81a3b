/*
 * Checks how a level's contents are chosen and laid out. ComposeLevel gives the counts of each
 * ship kind and of islands for a level and difficulty, and StartNextLevel places them.
 * StartNextLevel also picks the music and any one-time notice, handles bonus levels and the
 * tutorial, and pays the level bonus. LevelTest calls StartNextLevel directly, so each case
 * presets mLevel one below the wanted level, clears the effects and clears the host's event log
 * first.
 */
#include "game/board/LevelComposition.h"
#include "tests/game/board/BoardFixture.h"

namespace Saltmere {
namespace {

struct CompositionCase {
  int level, difficulty;
  LevelComposition expected;  // pirates, crimson, buccaneers, ghosts, monsters, islands
};

TEST(Composition, TellingRows) {
  // The same level differs by difficulty: level 1 has 3, 4 and 5 pirates at difficulties 1, 2 and
  // 3. Counts keep growing at high levels, with 16 pirates at level 88 and 17 at 98.
  const CompositionCase cases[] = {
      {1, 1, {3, 0, 0, 0, 0, 4}},    {2, 1, {3, 0, 0, 0, 0, 3}},    {5, 1, {5, 0, 0, 0, 0, 12}},
      {7, 1, {3, 1, 0, 0, 0, 4}},    {9, 1, {5, 1, 0, 0, 0, 12}},   {11, 1, {4, 0, 0, 0, 0, 2}},
      {1, 2, {4, 0, 0, 0, 0, 2}},    {3, 2, {6, 0, 0, 0, 0, 4}},    {4, 2, {4, 1, 0, 0, 0, 2}},
      {5, 2, {4, 0, 0, 0, 1, 2}},    {6, 2, {4, 1, 0, 0, 1, 2}},    {7, 2, {4, 0, 1, 0, 0, 2}},
      {8, 2, {8, 0, 0, 0, 0, 6}},    {9, 2, {4, 0, 0, 1, 0, 2}},    {14, 2, {5, 2, 0, 0, 0, 3}},
      {31, 2, {7, 1, 0, 0, 0, 5}},   {1, 3, {5, 0, 0, 0, 0, 3}},    {5, 3, {5, 0, 0, 0, 1, 3}},
      {88, 2, {16, 6, 0, 0, 0, 14}}, {98, 2, {17, 7, 0, 0, 0, 15}},
  };
  for (const CompositionCase& c : cases)
    EXPECT_EQ(ComposeLevel(c.level, c.difficulty), c.expected)
        << "level " << c.level << " difficulty " << c.difficulty;
}

TEST(Composition, VeryHighLevelsAreBoundedAndKeepTheirKinds) {
  for (int difficulty = 1; difficulty <= 3; ++difficulty) {
    for (int level : {199, 257, 500, 1000, 100000}) {
      // RawComposition gives the counts before bounding. The bounded counts may be smaller, but
      // any kind present before stays present, and monster counts are kept exactly.
      LevelComposition raw = RawComposition(level, difficulty);
      LevelComposition c = ComposeLevel(level, difficulty);
      EXPECT_LE(c.islands, MAX_LEVEL_ISLANDS);
      EXPECT_LE(c.islands + c.Ships(), MAX_LEVEL_OBJECTS + 4);
      EXPECT_EQ(c.crimson > 0, raw.crimson > 0);
      EXPECT_EQ(c.buccaneers > 0, raw.buccaneers > 0);
      EXPECT_EQ(c.ghosts > 0, raw.ghosts > 0);
      EXPECT_EQ(c.monsters, raw.monsters);
    }
  }
}

class LevelTest : public BoardTest {
 protected:
  void StartLevel(int level, int difficulty) {
    host.difficulty = difficulty;
    host.TakeEvents();
    // StartNextLevel advances mLevel by one, as MusicWarningsAndTheMapByLevel checks, so starting
    // from level - 1 lands on the wanted level.
    board->mLevel = level - 1;
    // A leftover blocking effect would stop StartNextLevel from advancing, as
    // NextLevelWaitsForBlockingEffects shows.
    board->mEffects.clear();
    board->StartNextLevel();
  }
  int Count(int kind) const {
    int n = 0;
    for (const EnemyShip& e : board->mEnemies) n += e.kind == kind;
    return n;
  }
  int Islands() const {
    int n = 0;
    // Any nonzero terrain counts, so both terrain values seen in the tutorial layout, 1 and 2, are
    // counted here.
    for (int t : board->mTerrain) n += t != 0;
    return n;
  }
};

TEST_F(LevelTest, LayoutMatchesTheCompositionAndKeepsTheStartClear) {
  for (int difficulty = 1; difficulty <= 3; ++difficulty) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      Platform::srand(seed);
      // The seed picks a level from 1 to 19 and bumps 10 to 11, so no bonus level is drawn; the
      // same seed then drives the layout.
      int level = static_cast<int>(seed % 19) + 1;
      if (level % 10 == 0) ++level;
      StartLevel(level, difficulty);
      LevelComposition c = ComposeLevel(level, difficulty);
      ASSERT_EQ(Count(PIRATE), c.pirates);
      ASSERT_EQ(Count(CRIMSON_PIRATE), c.crimson);
      ASSERT_EQ(Count(SEA_MONSTER), c.monsters);
      ASSERT_EQ(Islands(), c.islands);
      for (int x = 0; x < 11; ++x) {
        for (int y = 0; y < 11; ++y) {
          bool thing = board->mTerrain[CellIndex(x, y)] != 0 || board->EnemyAt(x, y) != nullptr;
          if (!thing) continue;
          // Nothing may lie in the 5 by 5 square around the start at (5, 5), or on a corner.
          ASSERT_FALSE(std::abs(x - 5) <= 2 && std::abs(y - 5) <= 2) << x << "," << y;
          ASSERT_FALSE(IsCorner(x, y));
        }
      }
      ASSERT_EQ(board->mWhirlpools.size(), 4u);
      ASSERT_EQ(board->mState, IDLE);
      ASSERT_EQ(board->mPlayerX, 5);
      ASSERT_EQ(board->mPlayerY, 5);
    }
  }
}

TEST_F(LevelTest, WithTheFirstMovesHintNoPirateStartsInTheHintsArea) {
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    Platform::srand(seed);
    board->mFirstMovesHint = true;
    StartLevel(9, 1);
    for (const EnemyShip& e : board->mEnemies) {
      if (e.kind == PIRATE) {
        // With the hint shown, no plain pirate may start in columns 3 to 7 of rows 2 and 3.
        ASSERT_FALSE(e.x >= 3 && e.x <= 7 && e.y >= 2 && e.y <= 3) << seed;
      }
    }
  }
}

TEST_F(LevelTest, LevelFiveHundredLaysOutOnEveryDifficulty) {
  for (int difficulty = 1; difficulty <= 3; ++difficulty) {
    // Levels around 500, which is itself a bonus level: each must place exactly as many ships as
    // ComposeLevel gives.
    for (int level : {499, 501, 503, 505, 506, 507, 509}) {
      Platform::srand(static_cast<uint32_t>(level));
      StartLevel(level, difficulty);
      EXPECT_EQ(static_cast<int>(board->mEnemies.size()), ComposeLevel(level, difficulty).Ships());
    }
    StartLevel(500, difficulty);
    EXPECT_TRUE(board->mBonusLevel);
  }
}

TEST_F(LevelTest, MusicWarningsAndTheMapByLevel) {
  struct Case {
    int level, difficulty;
    const char* music;
    const char* request;  // nullptr: nothing asked
  };
  const Case cases[] = {
      {1, 1, "music 0 fade", nullptr},         {5, 3, "music 4 fade", "warning 3"},
      {5, 2, "music 4 fade", "warning 2"},     {7, 2, "music 6 fade", "warning 0"},
      {9, 2, "music 8 fade", "warning 1"},     {12, 2, "music 0 fade", "warning 3"},
      {11, 2, "music 10 fade", "pirate_map"},  {10, 2, "music 32 fade", "bonus_intro"},
      {20, 1, "music 33 fade", "bonus_intro"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Platform::srand(5);
    StartLevel(c.level, c.difficulty);
    EXPECT_EQ(board->mLevel, c.level);
    EXPECT_TRUE(host.Logged(c.music));
    int requests = 0;
    // Counts every logged event that does not start with "music".
    for (const std::string& e : host.Events()) requests += e.rfind("music", 0) != 0;
    EXPECT_EQ(requests, c.request ? 1 : 0);
    if (c.request) {
      EXPECT_TRUE(host.Logged(c.request));
    }
  }
}

TEST_F(LevelTest, BonusLevelIsEnteredEmpty) {
  StartLevel(10, 2);
  EXPECT_TRUE(board->mBonusLevel);
  EXPECT_TRUE(board->mEnemies.empty());
  EXPECT_TRUE(board->mWhirlpools.empty());
  EXPECT_EQ(board->mState, IDLE);
  EXPECT_EQ(board->mTreasureState, 0);
  // Every treasure cell starts at -1 on a fresh bonus level.
  for (int v : board->mTreasureGrid) EXPECT_EQ(v, -1);
  EXPECT_FALSE(board->Undo());
  EXPECT_EQ(board->mUndoMessageTimer, 0);  // refused without a message
}

TEST_F(LevelTest, NextLevelWaitsForBlockingEffects) {
  // An active EXPLODE effect holds the level back: mLevelDone is set but mLevel stays.
  board->AddEffect("EXPLODE", 0, 0, false);
  int level = board->mLevel;
  board->StartNextLevel();
  EXPECT_EQ(board->mLevel, level);
  EXPECT_TRUE(board->mLevelDone);
}

TEST_F(LevelTest, NoLivesLeftLosesTheGameInsteadOfAdvancing) {
  board->mLives = 0;
  board->mEffects.clear();
  board->StartNextLevel();
  // With no lives left, StartNextLevel ends the game instead.
  EXPECT_EQ(board->mState, GAME_OVER);
}

TEST_F(LevelTest, TutorialLayout) {
  host.tutorial = true;
  // Rebuilt after setting the flag, so the board is made with the tutorial layout.
  MakeBoard();
  EXPECT_TRUE(host.Logged("music 20 fade"));
  EXPECT_EQ(board->mWhirlpools.size(), 2u);
  ASSERT_EQ(board->mEnemies.size(), 4u);
  EXPECT_EQ(board->mEnemies[3].kind, CRIMSON_PIRATE);
  EXPECT_EQ(board->mEnemies[3].x, 3);
  // The layout uses both terrain values: 2 at (6, 5) and 1 at (4, 3).
  EXPECT_EQ(board->mTerrain[CellIndex(6, 5)], 2);
  EXPECT_EQ(board->mTerrain[CellIndex(4, 3)], 1);
  EXPECT_FALSE(board->mFirstMovesHint);
}

struct BonusCase {
  int score, sunk, level, difficulty;
  int bonus;
  bool extraLife;
};

TEST_F(LevelTest, LevelBonusAndItsExtraLife) {
  const BonusCase cases[] = {
      {980, 4, 12, 1, 40, true}, {980, 4, 5, 1, 20, true}, {970, 5, 5, 1, 25, false},
      {0, 7, 9, 2, 70, false},   {990, 1, 9, 1, 5, false}, {1995, 1, 11, 3, 10, true},
  };
  for (const BonusCase& c : cases) {
    host.TakeEvents();
    board->mScore = c.score;
    board->mSunkLevel = c.sunk;
    board->mLevel = c.level;
    board->mLives = 3;
    board->mExtraLifeTimer = 0;
    // PayLevelBonus returns the bonus it adds to mScore.
    EXPECT_EQ(PayLevelBonus(*board, c.difficulty), c.bonus);
    EXPECT_EQ(board->mScore, c.score + c.bonus);
    EXPECT_EQ(board->mLives, c.extraLife ? 4 : 3);
    // An extra life also starts mExtraLifeTimer at 70 and logs sound 12.
    EXPECT_EQ(board->mExtraLifeTimer, c.extraLife ? 70 : 0);
    EXPECT_EQ(host.Logged("sound 12"), c.extraLife);
  }
}

TEST_F(LevelTest, ResetStartsAFreshGame) {
  // By now the fixture has started exactly one game, at level 1 with three lives.
  EXPECT_EQ(host.GamesStarted(), 1);
  EXPECT_EQ(board->mLevel, 1);
  EXPECT_EQ(board->mLives, 3);
  EXPECT_EQ(board->mGameFlag, 1);
  EXPECT_TRUE(board->mFirstMovesHint);  // difficulty 1, no tutorial
  host.difficulty = 2;
  // Rebuilding at difficulty 2 drops the hint.
  MakeBoard();
  EXPECT_FALSE(board->mFirstMovesHint);
  // The recording starts with 1, the difficulty in two bits, and the time.
  EXPECT_EQ(board->mRecording.BitCount(), 42u);
  EXPECT_EQ(board->mRecording.ToHex(),
            "01"
            "12"
            "0C"
            "08"
            "04"
            "00");
}

}  // namespace
}  // namespace Saltmere
