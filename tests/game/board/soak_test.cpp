// Many games of random legal play across the difficulties: every turn must end, and the
// board's invariants must hold whenever the player may act.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "tests/game/board/BoardFixture.h"

namespace Saltmere {
namespace {

class SoakTest : public BoardTest {
 protected:
  void CheckInvariants(const char* when) {
    const Board& b = *board;
    SCOPED_TRACE(when);
    std::set<int> cells;
    for (const EnemyShip& e : b.mEnemies) {
      ASSERT_TRUE(OnBoard(e.x, e.y));
      ASSERT_EQ(e.nextX, e.x);
      ASSERT_EQ(e.nextY, e.y);
      ASSERT_TRUE(cells.insert(CellIndex(e.x, e.y)).second) << "two enemies on one cell";
      ASSERT_TRUE(b.Open(e.x, e.y)) << "enemy on an island or wreck";
      ASSERT_FALSE(e.x == b.mPlayerX && e.y == b.mPlayerY) << "enemy on the player";
      // A plain pirate's straight line can end on a corner; no other kind goes there.
      if (e.kind != PIRATE) {
        ASSERT_FALSE(IsCorner(e.x, e.y)) << ShipKindName(e.kind);
      }
      ASSERT_GE(e.heading, 0);
      ASSERT_LE(e.heading, 15);
    }
    ASSERT_TRUE(b.Open(b.mPlayerX, b.mPlayerY) || (b.mPlayerX == -1 && b.mPlayerY == -1));
    if (!b.mBonusLevel) {
      ASSERT_EQ(b.mWhirlpools.size(), 4u);
      const int corners[4][2] = {{0, 0}, {0, 10}, {10, 0}, {10, 10}};
      for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(b.mWhirlpools[i].x, corners[i][0]);
        ASSERT_EQ(b.mWhirlpools[i].y, corners[i][1]);
      }
    }
    ASSERT_TRUE(b.mCannonballs.empty());
  }

  // A random legal action: a move to a cell the ship may sail to, or a broadside.
  void Act(std::minstd_rand& pick) {
    std::vector<Step> moves;
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if ((dx || dy) && board->CanSailTo(board->mPlayerX + dx, board->mPlayerY + dy))
          moves.push_back({dx, dy});
    size_t choice = pick() % (moves.size() + 1);
    if (choice == moves.size()) {
      Fire();
    } else {
      Move(moves[choice].dx, moves[choice].dy);
    }
  }
};

TEST_F(SoakTest, RandomPlayKeepsTheBoardSoundAndEveryTurnEnds) {
  constexpr int TURNS = 20000;
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "saltmere-soak";
  std::filesystem::create_directories(dir);
  setenv("SALTMERE_USER_DIR", dir.c_str(), 1);
  std::minstd_rand pick(12345);
  int turns = 0, games = 0, levels = 0;
  auto start = std::chrono::steady_clock::now();
  while (turns < TURNS) {
    host.difficulty = 1 + games % 3;
        Platform::srand(static_cast<uint32_t>(1000 + games));
    MakeBoard();
    if (games % 2 == 1) {  // every other game starts on a later level, where all kinds sail
      board->mLevel = (games * 7) % 60;
      board->StartNextLevel();
    }
    ++games;
    while (!host.GameOverShown() && turns < TURNS) {
      if (host.LevelCompleteShown()) {
        host.DismissLevelComplete();
        PayLevelBonus(*board, host.difficulty);
        board->StartNextLevel();
        ++levels;
        continue;
      }
      if (board->mBonusLevel) {  // the dig is played elsewhere: go straight on
        board->mBonusLevel = false;
        board->StartNextLevel();
        continue;
      }
      ASSERT_TRUE(board->PlayerMayAct()) << BoardStateName(board->mState);
      CheckInvariants("before the turn");
      if (pick() % 10 == 0 && board->Undo()) continue;
      if (turns % 4999 == 0) {
        ASSERT_TRUE(board->SaveGame()) << "a position at rest always saves";
      }
      Act(pick);
      ++turns;
      ASSERT_NE(board->mState, IDLE) << "an action always starts a turn";
      for (int i = 0; i < 20000; ++i) {
        if (board->PlayerMayAct() || host.LevelCompleteShown() || host.GameOverShown()) break;
        board->Update();
      }
      ASSERT_TRUE(board->PlayerMayAct() || host.LevelCompleteShown() || host.GameOverShown())
          << "turn " << turns << " did not end: " << BoardStateName(board->mState);
    }
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("soak: %d turns, %d games, %d levels in %.2f s\n", turns, games, levels, seconds);
  std::filesystem::remove_all(dir);
  EXPECT_GT(levels, 10);
  EXPECT_GT(games, 3);
}

}  // namespace
}  // namespace Saltmere
