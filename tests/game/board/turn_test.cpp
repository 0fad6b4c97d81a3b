/*
 * Exercises single turns of board play. Each test builds a scene on the fixture's board from
 * player, enemies, islands and wrecks, then acts through Move, Fire, held keys or a hand-set
 * state. It then runs Update, mostly via Settle, until the turn is over. Results are read straight
 * from the board's public fields (enemies, wrecks, score, sunk counts, lives, state, undo data)
 * and from the host's log of sound, music and other events. Recorded events are compared as byte
 * vectors, sometimes counted from a bit position taken before the action.
 */
#include "tests/game/board/BoardFixture.h"

namespace Saltmere {
namespace {

class TurnTest : public BoardTest {
 protected:
  // Each test begins from EmptyScene after the base setup; tests that loop over cases call
  // EmptyScene again at the top of every case.
  void SetUp() override {
    BoardTest::SetUp();
    EmptyScene();
  }
};

// Each pirate takes one diagonal step onto (5, 5) and both arrive together. The test expects 20
// points per ship (40 in all), both counted as sunk in the level and the game, one event of value
// 1 per ship, and still only a single wreck on the shared cell.
TEST_F(TurnTest, TwoPiratesBoundForOneCellBothSinkAndLeaveOneWreck) {
  Player(5, 8);
  Enemy(PIRATE, 4, 4);  // toward (5, 9): (+1, +1) to (5, 5)
  Enemy(PIRATE, 6, 4);  // toward (5, 9): (-1, +1) to (5, 5)
  Move(0, 1);
  Settle();
  EXPECT_TRUE(board->mEnemies.empty());
  EXPECT_TRUE(HasWreck(5, 5));
  EXPECT_EQ(board->mScore, 40);
  EXPECT_EQ(board->mSunkLevel, 2);
  EXPECT_EQ(board->mSunkGame, 2);
  EXPECT_EQ(RecordedEvents(), (std::vector<uint8_t>{1, 1}));
}

// The ramming pirate still scores its 20 points and leaves a wreck on the player's cell. The lost
// life is recorded as undo reason 2, which later blocks undo.
TEST_F(TurnTest, PirateRammingThePlayerSinksCostsALifeAndLeavesAWreck) {
  Enemy(PIRATE, 7, 7);
  Move(1, 1);  // to (6, 6), next to the pirate, which rams
  Settle();
  EXPECT_EQ(board->mLives, 2);
  EXPECT_TRUE(HasWreck(6, 6));
  EXPECT_EQ(board->mScore, 20);
  EXPECT_EQ(board->mSunkGame, 1);
  EXPECT_EQ(RecordedEvents(), (std::vector<uint8_t>{1}));
  EXPECT_EQ(board->mUndoReason, 2);
  EXPECT_TRUE(host.LevelCompleteShown());  // that was the only enemy
}

// The respawned ship must start blinking on an open, non-corner cell.
TEST_F(TurnTest, LostLifeRespawnsOnAFreeCellAwayFromEnemies) {
  Enemy(PIRATE, 7, 7);
  Enemy(PIRATE, 1, 1);
  Move(1, 1);
  Settle();
  ASSERT_EQ(board->mLives, 2);
  EXPECT_EQ(board->mState, RESPAWN_BLINK);
  EXPECT_FALSE(IsCorner(board->mPlayerX, board->mPlayerY));
  EXPECT_TRUE(board->Open(board->mPlayerX, board->mPlayerY));
  // The check fails for any enemy within one cell on both axes, so every remaining enemy must be
  // at least two cells away in x or y.
  for (const EnemyShip& e : board->mEnemies)
    EXPECT_FALSE(std::abs(e.x - board->mPlayerX) <= 1 && std::abs(e.y - board->mPlayerY) <= 1);
  EXPECT_TRUE(host.Logged("sound 11 " + std::to_string(Board::SoundPan(board->mPlayerX))));
}

// The pirate at (8, 8) steps diagonally toward the player and runs onto the island at (7, 7). It
// sinks for 20 points and event 3 but leaves no wreck, while the second pirate keeps the level
// from ending.
TEST_F(TurnTest, PlainPirateSailsIntoAnIslandOnItsDiagonal) {
  Enemy(PIRATE, 8, 8);
  Enemy(PIRATE, 1, 9);  // keeps the level going
  Island(7, 7);
  Fire();  // both sides open, no ship in reach
  Settle();
  ASSERT_EQ(board->mEnemies.size(), 1u);
  EXPECT_EQ(board->mScore, 20);
  EXPECT_FALSE(HasWreck(7, 7));  // an island takes no wreck
  EXPECT_EQ(RecordedEvents(), (std::vector<uint8_t>{3}));
}

// Expected score and recorded event value when the player's shot sinks a ship of the given kind.
struct ShotCase {
  ShipKind kind;
  int points, event;
};

TEST_F(TurnTest, AdjacentShipOnAFiringSideIsHitAtOnceAndScoresByKind) {
  for (ShotCase c : {ShotCase{PIRATE, 30, 4}, ShotCase{CRIMSON_PIRATE, 40, 5},
                     ShotCase{BUCCANEER, 50, 6}, ShotCase{FLYING_DUTCHMAN, 60, 7}}) {
    SCOPED_TRACE(c.kind);
    EmptyScene();
    // Taken before the shot so that RecordedEvents reads back only the event this case adds, not
    // those of earlier cases.
    uint64_t before = board->mRecording.BitCount();
    Enemy(c.kind, 5, 4);  // north of the player heading east: first side
    Enemy(PIRATE, 0, 5);  // out of reach: the level goes on
    Fire();
    // One Update after Fire is enough: a ship already next to the firing side is hit before the
    // ball travels.
    board->Update();
    EXPECT_EQ(board->mEnemies.size(), 1u) << "sunk on the first update, at progress 0";
    EXPECT_TRUE(HasWreck(5, 4));
    EXPECT_EQ(board->mScore, c.points);
    EXPECT_EQ(RecordedEvents(before), (std::vector<uint8_t>{static_cast<uint8_t>(c.event)}));
    // Finishes the turn so the next case's EmptyScene starts from a settled board.
    Settle();
  }
}

TEST_F(TurnTest, BroadsideRangeStopsAtIslandsNotWrecks) {
  // Player heading east fires north and south.
  Island(5, 2);  // north: reaches (5, 4), (5, 3)
  Island(5, 6);  // south: blocked at once
  Wreck(5, 4);
  Enemy(PIRATE, 0, 9);
  Fire();
  // Only the north side gets a ball, and it flies two cells before the island. The wreck at (5, 4)
  // does not shorten the range.
  ASSERT_EQ(board->mCannonballs.size(), 1u);
  EXPECT_EQ(board->mCannonballs[0].cellsLeft, 2);
  EXPECT_EQ(board->mCannonballs[0].dy, -1);
  EXPECT_EQ(board->mCannonballs[0].height, -7);
  // Smoke for the open north side reads 14, while the blocked south side holds -1.
  EXPECT_EQ(board->mPlayerSmoke.At(0, -1), 14);
  EXPECT_EQ(board->mPlayerSmoke.At(0, 1), -1);
}

TEST_F(TurnTest, FiringWithBothSidesBlockedStillGivesTheEnemiesTheirMove) {
  Island(5, 4);
  Island(5, 6);
  Enemy(PIRATE, 9, 5);
  Fire();
  // With both sides blocked no ball is launched and the logged sound string is absent, yet Settle
  // still moves the pirate one cell, from x 9 to 8.
  EXPECT_TRUE(board->mCannonballs.empty());
  EXPECT_FALSE(host.Logged("sound 3 33"));
  Settle();
  EXPECT_EQ(board->mEnemies[0].x, 8);
}

TEST_F(TurnTest, CannonballOverTheSeaMonsterStopsWithoutWreckOrSplash) {
  Enemy(SEA_MONSTER, 5, 3);
  Enemy(PIRATE, 0, 9);
  Fire();
  // Forty updates let the ball reach the monster's cell at (5, 3). Both enemies must still be
  // present afterwards, and no SPLASH effect may appear.
  for (int i = 0; i < 40; ++i) board->Update();
  EXPECT_EQ(board->mEnemies.size(), 2u);
  EXPECT_FALSE(HasWreck(5, 3));
  EXPECT_TRUE(host.Logged("sound 13 " + std::to_string(Board::SoundPan(5))));
  for (const Effect& fx : board->mEffects) EXPECT_NE(fx.name, "SPLASH");
}

TEST_F(TurnTest, MissedBallSplashesOnItsLastCell) {
  Enemy(PIRATE, 0, 9);
  // Terrain 1 on the south neighbour leaves only the north side open.
  board->mTerrain[CellIndex(5, 6)] = 1;  // one side only
  Fire();
  // Updates until no cannonball is left, capped at 200 updates.
  for (int i = 0; i < 200 && !board->mCannonballs.empty(); ++i) board->Update();
  bool splash = false;
  for (const Effect& fx : board->mEffects)
    if (fx.name == "SPLASH") splash = fx.x == CELL_PIXELS * 5 + 18 && fx.y == CELL_PIXELS * 2 + 18;
  EXPECT_TRUE(splash);
}

TEST_F(TurnTest, BuccaneerShotSinksAnotherShipWithoutPoints) {
  // The buccaneer at (2, 2) heading east fires north and south along column 2.
  Player(9, 9);
  Enemy(BUCCANEER, 2, 2, 4);  // heading east: fires along column 2
  Enemy(PIRATE, 2, 4, 4);
  // Entering ENEMIES_SAILING by hand with no enemy still moving makes the next Update go straight
  // to ENEMY_SHOTS.
  board->mState = ENEMIES_SAILING;  // every enemy has arrived: the buccaneers fire next
  board->Update();
  ASSERT_EQ(board->mState, ENEMY_SHOTS);
  Settle();
  // An enemy's shot sinks the pirate and leaves a wreck, but adds no score and no sunk count to
  // the game.
  EXPECT_EQ(board->mScore, 0);
  EXPECT_EQ(board->mSunkGame, 0);
  EXPECT_EQ(board->mEnemies.size(), 1u);
  EXPECT_TRUE(HasWreck(2, 4));
}

TEST_F(TurnTest, BuccaneerShotHitsThePlayer) {
  Player(2, 4);
  Enemy(BUCCANEER, 2, 2, 4);
  board->mState = ENEMIES_SAILING;
  board->Update();
  Settle();
  EXPECT_EQ(board->mLives, 2);
  EXPECT_TRUE(HasWreck(2, 4));
  // The buccaneer's hit costs a life and wrecks the player's cell without scoring.
  EXPECT_EQ(board->mScore, 0);
}

TEST_F(TurnTest, NewShipWaitsForCannonballsStillInFlight) {
  // One buccaneer hits the player early; the other's long shot is still flying when the
  // explosion ends. The ball must land before the respawn leaves the shooting state.
  Player(2, 4);
  Enemy(BUCCANEER, 2, 2, 4);
  Enemy(BUCCANEER, 8, 2, 4);
  board->mState = ENEMIES_SAILING;
  Settle();
  EXPECT_EQ(board->mLives, 2);
  EXPECT_TRUE(board->mCannonballs.empty());
  // Settle must end only after every ball has landed, leaving the board blinking the respawned
  // ship.
  EXPECT_EQ(board->mState, RESPAWN_BLINK);
}

struct ScoreCase {
  int start, points;
  bool extraLife;
};

TEST_F(TurnTest, ExtraLifeWhenTheScoreCrossesAThousand) {
  // 990+30=1020 and 980+20=1000 both reach the thousand, so reaching it exactly counts. 980+10=990
  // and 0+999 stay below it. 1990+20=2010 crosses the next thousand.
  for (ScoreCase c : {ScoreCase{990, 30, true}, ScoreCase{980, 10, false}, ScoreCase{980, 20, true},
                      ScoreCase{1990, 20, true}, ScoreCase{0, 999, false}}) {
    SCOPED_TRACE(c.start);
    EmptyScene();
    board->mScore = c.start;
    board->mExtraLifeTimer = 0;
    board->AddScore(c.points, 3, 3);
    EXPECT_EQ(board->mLives, c.extraLife ? 4 : 3);
    // An extra life raises lives from 3 to 4, sets the timer to 130 and logs sound 12. Without
    // one, neither value changes.
    EXPECT_EQ(board->mExtraLifeTimer, c.extraLife ? 130 : 0);
    EXPECT_EQ(host.Logged("sound 12"), c.extraLife);
    // Every case must leave a positive points entry for the cell passed to AddScore.
    EXPECT_EQ(board->mPointsByCell[CellIndex(3, 3)] > 0, true);
    // Cleared by hand before the next case.
    board->mPointsByCell.fill(0);
  }
}

// Moving from (1, 1) to (0, 0) enters whirlpool 0. The ship is sent elsewhere with heading 4, the
// undo data is cleared and reason 1 is recorded.
TEST_F(TurnTest, ActiveWhirlpoolClearsUndoAndTeleports) {
  Player(1, 1);
  Enemy(PIRATE, 9, 5);
  Move(-1, -1);
  Settle();
  EXPECT_EQ(board->mUndoReason, 1);
  EXPECT_TRUE(board->mUndo.empty());
  EXPECT_FALSE(board->mPlayerX == 0 && board->mPlayerY == 0);
  EXPECT_EQ(board->mPlayerHeading, 4);
  EXPECT_TRUE(host.Logged("sound 8 " + std::to_string(Board::SoundPan(0))));
}

// Same move as above, but with whirlpool 0 inactive the ship stays on (0, 0) and the undo data
// made by the move is kept.
TEST_F(TurnTest, InactiveWhirlpoolIsSailedOverLikeSea) {
  Player(1, 1);
  board->mWhirlpools[0].active = false;
  Enemy(PIRATE, 9, 5);
  Move(-1, -1);
  Settle();
  EXPECT_EQ(board->mPlayerX, 0);
  EXPECT_EQ(board->mPlayerY, 0);
  EXPECT_FALSE(board->mUndo.empty());
}

TEST_F(TurnTest, TeleportNeverLandsOnACornerOrNextToAnEnemysCell) {
  Enemy(PIRATE, 3, 3);
  Enemy(PIRATE, 7, 7).nextX = 8;  // a planned cell counts, not the current one
  // TeleportPlayer draws cells at random, so 500 tries test many outcomes against one board.
  for (int i = 0; i < 500; ++i) {
    board->TeleportPlayer();
    int x = board->mPlayerX, y = board->mPlayerY;
    ASSERT_FALSE(IsCorner(x, y));
    ASSERT_TRUE(board->Open(x, y));
    for (const EnemyShip& e : board->mEnemies)
      ASSERT_FALSE(std::abs(e.nextX - x) <= 1 && std::abs(e.nextY - y) <= 1) << x << "," << y;
  }
}

TEST_F(TurnTest, TeleportEndsOnBoardsWithoutAnAcceptableCell) {
  // Every open cell is next to an enemy: the ship goes to any open cell instead.
  for (int x = 0; x < 11; ++x)
    for (int y = 0; y < 11; ++y)
      if (!IsCorner(x, y) && !(x == 2 && y == 2) && !(x == 8 && y == 8)) Island(x, y);
  Enemy(PIRATE, 3, 2);
  Enemy(PIRATE, 8, 7);
  // The loop above also covered the enemies' cells. Setting their terrain to 0 puts the pirates on
  // open sea again.
  board->mTerrain[CellIndex(3, 2)] = 0;
  board->mTerrain[CellIndex(8, 7)] = 0;
  board->TeleportPlayer();
  EXPECT_TRUE((board->mPlayerX == 2 && board->mPlayerY == 2) ||
              (board->mPlayerX == 8 && board->mPlayerY == 8));
  // Nothing open at all: the ship keeps its cell.
  board->mTerrain.fill(1);
  Player(4, 4);
  board->TeleportPlayer();
  EXPECT_EQ(board->mPlayerX, 4);
  EXPECT_EQ(board->mPlayerY, 4);
}

TEST_F(TurnTest, TutorialTeleportAlwaysLandsOnFourEight) {
  host.tutorial = true;
  board->TeleportPlayer();
  EXPECT_EQ(board->mPlayerX, 4);
  EXPECT_EQ(board->mPlayerY, 8);
}

// The monster is given progress 40 and every other ship CELL_PIXELS, so a single Update must
// finish the monster's move into the pirate's cell.
TEST_F(TurnTest, MonsterMeetingAShipSwallowsItAndTakesTheCell) {
  // A pirate holds (6, 5) and plans to stay clear; the monster arrives there.
  EnemyShip& monster = Enemy(SEA_MONSTER, 7, 5);
  Enemy(PIRATE, 6, 5);
  Enemy(PIRATE, 0, 9);
  monster.nextX = 6;
  board->mEnemies[1].nextX = 6;  // the pirate stays where it is
  board->mState = ENEMIES_SAILING;
  for (auto& e : board->mEnemies) e.progress = CELL_PIXELS;
  board->mEnemies[0].progress = 40;
  board->Update();
  ASSERT_EQ(board->mEnemies.size(), 2u);
  // The swallowed pirate is removed, leaving the monster first in the list on x 6 with no wreck,
  // 20 points and one ship sunk in the level.
  EXPECT_EQ(board->mEnemies[0].kind, SEA_MONSTER);
  EXPECT_EQ(board->mEnemies[0].x, 6);
  EXPECT_FALSE(HasWreck(6, 5));
  EXPECT_EQ(board->mScore, 20);
  EXPECT_EQ(board->mSunkLevel, 1);
}

TEST_F(TurnTest, MonsterMeetingAMonsterStaysOnItsCell) {
  EnemyShip& first = Enemy(SEA_MONSTER, 7, 5);
  Enemy(SEA_MONSTER, 6, 5);
  first.nextX = 6;
  board->mState = ENEMIES_SAILING;
  board->mEnemies[0].progress = 40;
  for (int i = 0; i < 5; ++i) board->Update();
  ASSERT_EQ(board->mEnemies.size(), 2u);
  // The blocked monster stays on x 7 and has its planned cell reset to where it is.
  EXPECT_EQ(board->mEnemies[0].x, 7);
  EXPECT_EQ(board->mEnemies[0].nextX, 7);
}

TEST_F(TurnTest, MonsterEatsAWreckThenEntersTheCell) {
  EnemyShip& m = Enemy(SEA_MONSTER, 7, 5);
  Enemy(PIRATE, 0, 9);
  Wreck(6, 5);
  m.nextX = 6;
  board->mState = ENEMIES_SAILING;
  board->mEnemies[0].progress = 40;
  // The first Update only removes the wreck and the monster stays on x 7. It moves onto x 6 in the
  // second Update.
  board->Update();
  EXPECT_FALSE(HasWreck(6, 5));
  EXPECT_EQ(board->mEnemies[0].x, 7);
  board->Update();
  EXPECT_EQ(board->mEnemies[0].x, 6);
}

TEST_F(TurnTest, MonsterReachingThePlayerTakesALifeAndSurvives) {
  EnemyShip& m = Enemy(SEA_MONSTER, 6, 5);
  Enemy(PIRATE, 0, 9);
  m.nextX = 5;
  board->mState = ENEMIES_SAILING;
  board->mEnemies[0].progress = 40;
  board->Update();
  // Unlike a ship, the monster is not destroyed: it takes a life, moves into the player's cell,
  // leaves no wreck and scores nothing.
  EXPECT_EQ(board->mLives, 2);
  EXPECT_EQ(board->mEnemies[0].x, 5);
  EXPECT_FALSE(HasWreck(5, 5));
  EXPECT_EQ(board->mScore, 0);
}

TEST_F(TurnTest, LevelWithOnlyTheSeaMonsterLeftIsWon) {
  Enemy(SEA_MONSTER, 9, 9);
  Enemy(PIRATE, 5, 4);
  // Sinking the adjacent pirate leaves only the monster, which is enough to finish the level.
  Fire();
  Settle();
  EXPECT_TRUE(host.LevelCompleteShown());
  EXPECT_EQ(board->mState, LEVEL_DONE);
}

TEST_F(TurnTest, LastLifeLostEndsTheGameWithTheRecordingsEndRecord) {
  board->mLives = 1;
  Enemy(PIRATE, 7, 7);
  Enemy(PIRATE, 0, 9);
  Move(1, 1);
  Settle();
  EXPECT_TRUE(host.GameOverShown());
  EXPECT_EQ(board->mState, GAME_OVER);
  EXPECT_TRUE(host.Logged("music 14 nofade"));
  EXPECT_EQ(host.TimesLogged("game_over"), 1);
  std::vector<uint8_t> rec = RecordedEvents();
  // event 1, then 0, level 1, score 20, sunk in game 1 as four-byte values
  EXPECT_EQ(rec, (std::vector<uint8_t>{1, 0, 1, 0, 0, 0, 20, 0, 0, 0, 1, 0, 0, 0}));
  int talks = 0;
  // Counts logged events beginning with "talk ": game over must log exactly one.
  for (const std::string& e : host.Events()) talks += e.rfind("talk ", 0) == 0;
  EXPECT_EQ(talks, 1);
}

TEST_F(TurnTest, ClickDuringTheEnemiesTurnDoesNothing) {
  Enemy(PIRATE, 9, 5);
  Move(0, 1);
  while (board->mState != ENEMIES_SAILING) board->Update();
  Move(0, 1);
  EXPECT_EQ(board->mState, ENEMIES_SAILING);
  // The buffer must hold only what the first move stored. The click made while the enemies sail
  // must add nothing to it.
  EXPECT_EQ(board->mUndo.size(), 2u + 4 + 1 + 4 + 4 + CELL_COUNT);
}

TEST_F(TurnTest, ClickOnABlockedNeighbourNeitherMovesNorFires) {
  Island(6, 5);
  Wreck(4, 5);
  Enemy(PIRATE, 5, 4);
  // East is an island, west a wreck and north an enemy. Clicking any of them must neither start a
  // move nor fire, so state stays IDLE and nothing is saved for undo.
  for (Step s : {Step{1, 0}, Step{-1, 0}, Step{0, -1}}) {
    Move(s.dx, s.dy);
    EXPECT_EQ(board->mState, IDLE);
  }
  EXPECT_TRUE(board->mUndo.empty());
}

TEST_F(TurnTest, KeysComposeIntoCompassSteps) {
  struct KeyCase {
    std::set<int> keys;
    Step step;
  };
  const KeyCase cases[] = {
      {{37, 39, 38}, {0, -1}},  // Left and Right cancel, Up remains
      {{103}, {-1, -1}},        // Numpad7
      {{34}, {1, 1}},           // PageDown
      {{36}, {-1, -1}},         // Home
      {{98}, {0, 1}},           // Numpad2
  };
  for (const KeyCase& c : cases) {
    EmptyScene();
    Enemy(PIRATE, 0, 9);
    host.keysDown = c.keys;
    board->Update();
    // The keys are held across two Updates, after which the ship must be TURNING toward the
    // combined step.
    board->Update();
    host.keysDown.clear();
    EXPECT_EQ(board->mState, TURNING);
    EXPECT_EQ(board->mPlayerNextX - board->mPlayerX, c.step.dx);
    EXPECT_EQ(board->mPlayerNextY - board->mPlayerY, c.step.dy);
  }
}

TEST_F(TurnTest, FireKeyFiresAndKeysDoNothingInTutorialMode) {
  Enemy(PIRATE, 0, 9);
  host.keysDown = {32};
  board->Update();
  board->Update();
  EXPECT_EQ(board->mState, PLAYER_SHOTS);
  EmptyScene();
  Enemy(PIRATE, 0, 9);
  host.tutorial = true;
  host.keysDown = {32, 38};
  // In tutorial mode even four Updates with fire and Up held leave the board IDLE.
  for (int i = 0; i < 4; ++i) board->Update();
  EXPECT_EQ(board->mState, IDLE);
}

}  // namespace
}  // namespace Saltmere
