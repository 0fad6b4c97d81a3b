// The cost of a busy board frame: level 25 on the hardest difficulty in mid-turn (an explosion,
// wakes, gun smoke, cannonballs in flight, a rising score), drawn into the game's screen image
// and presented, against pixman compositing one full-screen translucent picture OVER the screen
// in the same run. The goal is a frame of at most 3 such blits. After the usual table it prints
// each cost in blits. An idle board (a new level after its fade-in, waiting for the player) is
// drawn too, for comparison, also with the caches driven out before each round: in the game a
// frame follows a sleep, after which little of the art is still cached.
//
// Presenting runs on the headless display (the copy into the shown surface and the read of the
// shown picture); a real window adds the texture upload.
#include <benchmark/benchmark.h>

#include <pixman.h>

#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/ColdCaches.h"
#include "bench/TimesReporter.h"
#include "game/board/Board.h"
#include "game/board/GameIds.h"
#include "platform/Rand.h"
#include "tools/sim/SimHost.h"
#include "tools/sim/SimScreen.h"

namespace {

using Saltmere::Board;

constexpr int W = 640, H = 480;

// Level 25 on the hardest difficulty, 100 updates in: past the fade-in, waiting for the player.
struct IdleBoard {
  IdleBoard() {
    host.Screen();  // the display first, as in the game: pictures loaded after it get surfaces
    Platform::srand(11);
    host.difficulty = 3;
    board = std::make_unique<Board>(&host, false);
    host.SetBoard(board.get());
    board->Resize(Board::SCREEN_X, 0, Board::WIDTH, Board::HEIGHT);
    board->mLevel = 24;
    board->StartNextLevel();
    Run(100);
  }
  void Run(int updates) {
    for (int i = 0; i < updates; ++i) board->Update();
  }
  void Click(int x, int y) { board->MouseDown(42 * x + 21, 42 * y + 12 + 21, 1); }

  Saltmere::SimHost host;
  std::unique_ptr<Board> board;
};

// The busy turn of tests/tools/sim/shots/busy_turn.sim: a move, then broadsides.
struct BusyBoard : IdleBoard {
  BusyBoard() {
    Click(board->mPlayerX + 1, board->mPlayerY);
    while (!board->PlayerMayAct()) board->Update();
    Click(board->mPlayerX, board->mPlayerY);
    Run(12);
  }
};

BusyBoard& Busy() {
  static BusyBoard busy;
  return busy;
}

Saltmere::SimScreen& Screen() { return Busy().host.Screen(); }

// A board without its art draws next to nothing: a run without the game's data measures nothing.
bool HasArt(IdleBoard& board) { return board.host.Resources().GetImage(Saltmere::IMAGE_WATER); }

void BM_BoardDraw(benchmark::State& state) {
  BusyBoard& busy = Busy();
  if (!HasArt(busy)) state.SkipWithError("no game data beside the program");
  if (busy.board->mEffects.empty() || busy.board->mCannonballs.empty())
    state.SkipWithError("the board is not busy: no effects or no cannonballs");
  for (auto _ : state) Screen().Draw(*busy.board);
}

void BM_IdleBoardDraw(benchmark::State& state) {
  static IdleBoard idle;
  if (!HasArt(idle)) state.SkipWithError("no game data beside the program");
  for (auto _ : state) idle.host.Screen().Draw(*idle.board);
}

void BM_IdleBoardDrawCold(benchmark::State& state) {
  static IdleBoard idle;
  if (!HasArt(idle)) state.SkipWithError("no game data beside the program");
  for (auto _ : state) {
    state.PauseTiming();
    EvictCaches();
    state.ResumeTiming();
    idle.host.Screen().Draw(*idle.board);
  }
}

void BM_Present(benchmark::State& state) {
  for (auto _ : state)
    if (!Screen().Present()) state.SkipWithError("present failed");
}

void BM_BoardFrame(benchmark::State& state) {
  BusyBoard& busy = Busy();
  for (auto _ : state) {
    Screen().Draw(*busy.board);
    if (!Screen().Present()) state.SkipWithError("present failed");
  }
}

// pixman: a full-screen picture of partial alpha OVER an opaque screen.
void BM_PixmanOverFullScreen(benchmark::State& state) {
  std::mt19937 gen(3);
  std::vector<uint32_t> src(W * H), dest(W * H, 0xFF204060u);
  for (uint32_t& p : src) p = (gen() & 0x00FFFFFF) | ((1 + gen() % 254) << 24);
  pixman_image_t* from = pixman_image_create_bits(PIXMAN_a8r8g8b8, W, H, src.data(), W * 4);
  pixman_image_t* to = pixman_image_create_bits(PIXMAN_x8r8g8b8, W, H, dest.data(), W * 4);
  for (auto _ : state) {
    pixman_image_composite32(PIXMAN_OP_OVER, from, nullptr, to, 0, 0, 0, 0, 0, 0, W, H);
    benchmark::DoNotOptimize(dest.data());
  }
  pixman_image_unref(from);
  pixman_image_unref(to);
}

BENCHMARK(BM_BoardDraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IdleBoardDraw)->Unit(benchmark::kMicrosecond);
// Most of a cold round goes on driving the caches out: a fixed number of rounds.
BENCHMARK(BM_IdleBoardDrawCold)->Unit(benchmark::kMicrosecond)->Iterations(300);
BENCHMARK(BM_Present)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoardFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PixmanOverFullScreen)->Unit(benchmark::kMicrosecond);

// Prints each cost in pixman blits after the usual output.
class BlitReporter : public TimesReporter {
 public:
  void Finalize() override {
    ConsoleReporter::Finalize();
    const auto blit = times.find("BM_PixmanOverFullScreen");
    if (blit == times.end()) return;
    std::printf("\n%-16s %8s   (goal: a frame of at most 3 blits)\n", "cost", "blits");
    for (const char* name : {"BM_BoardDraw", "BM_IdleBoardDraw", "BM_IdleBoardDrawCold", "BM_Present", "BM_BoardFrame"})
      if (times.count(name)) std::printf("%-16s %8.2f\n", name + 3, times[name] / blit->second);
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  BlitReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
