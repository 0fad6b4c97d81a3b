// Many games of random legal play across the difficulties: every turn must end, and the
// board's invariants must hold whenever the player may act.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "tests/game/board/BoardFixture.h"
#include "tools/sim/BoardInvariants.h"

namespace Saltmere {
namespace {

class SoakTest : public BoardTest {
 protected:
  void CheckInvariants(const char* when) {
    SCOPED_TRACE(when);
    ASSERT_EQ(RestingBoardFault(*board), "");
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

// CI plays twenty thousand turns; SALTMERE_SOAK_TURNS asks for a longer rehearsal.
int SoakTurns() {
  const char* asked = std::getenv("SALTMERE_SOAK_TURNS");
  const long turns = asked ? std::strtol(asked, nullptr, 10) : 0;
  return turns > 0 && turns <= 1000000000 ? static_cast<int>(turns) : 20000;
}

TEST_F(SoakTest, RandomPlayKeepsTheBoardSoundAndEveryTurnEnds) {
  const int TURNS = SoakTurns();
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
      const int scoreBefore = board->mScore;
      Act(pick);
      ++turns;
      ASSERT_NE(board->mState, IDLE) << "an action always starts a turn";
      for (int i = 0; i < 20000; ++i) {
        if (board->PlayerMayAct() || host.LevelCompleteShown() || host.GameOverShown()) break;
        board->Update();
      }
      ASSERT_TRUE(board->PlayerMayAct() || host.LevelCompleteShown() || host.GameOverShown())
          << "turn " << turns << " did not end: " << BoardStateName(board->mState);
      ASSERT_GE(board->mScore, scoreBefore) << "only undo takes points back";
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
