// Turns per second of the rule engine: a player action and the enemies' reply, settled.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "game/board/Board.h"
#include "game/tutorial/BoardFactory.h"
#include "platform/Rand.h"
#include "tools/sim/SimHost.h"

namespace {

using Saltmere::Board;

// Plays one turn: a move to the first open neighbour, or a broadside; then runs to rest.
// Returns the updates it took.
int PlayTurn(Board& board) {
  bool moved = false;
  for (int dx = -1; dx <= 1 && !moved; ++dx) {
    for (int dy = -1; dy <= 1 && !moved; ++dy) {
      if ((dx || dy) && board.CanSailTo(board.mPlayerX + dx, board.mPlayerY + dy)) {
        board.SaveUndo();
        board.StartMove(dx, dy);
        moved = true;
      }
    }
  }
  if (!moved) {
    board.SaveUndo();
    board.FireBroadsides();
  }
  int updates = 0;
  while (!board.PlayerMayAct() && board.mState != Saltmere::LEVEL_DONE &&
         board.mState != Saltmere::GAME_OVER) {
    board.Update();
    ++updates;
  }
  return updates;
}

void BM_Turn(benchmark::State& state) {
  const int difficulty = static_cast<int>(state.range(0));
  Saltmere::SimHost host;
  host.difficulty = difficulty;
  Platform::srand(1);
  int64_t updates = 0;
  std::unique_ptr<Board> board;
  for (auto _ : state) {
    if (!board || !board->PlayerMayAct()) {
      state.PauseTiming();
      board = Saltmere::MakeBoard(&host, false);
      host.SetBoard(board.get());
      // A crowded late level: every kind of enemy plans each turn.
      board->mLevel = 25;
      board->mEffects.clear();
      board->StartNextLevel();
      board->mLives = 1000000;
      state.ResumeTiming();
    }
    updates += PlayTurn(*board);
  }
  state.counters["turns/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["updates/turn"] =
      static_cast<double>(updates) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
}
BENCHMARK(BM_Turn)->Arg(1)->Arg(2)->Arg(3);

void BM_PlanEnemyMoves(benchmark::State& state) {
  Saltmere::SimHost host;
  host.difficulty = 3;
  Platform::srand(9);
  Board board(&host, false);
  host.SetBoard(&board);
  board.mLevel = 38;  // 7 pirates, 6 crimson, 4 buccaneers: many distance maps a turn
  board.StartNextLevel();
  for (auto _ : state) {
    board.PlanEnemyMoves();
    benchmark::DoNotOptimize(board.mEnemies.data());
  }
  state.counters["enemies"] = static_cast<double>(board.mEnemies.size());
}
BENCHMARK(BM_PlanEnemyMoves);

}  // namespace

BENCHMARK_MAIN();
