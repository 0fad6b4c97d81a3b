// The saving half of the sudden-death tests: the real board, settings store and high-score
// table saving over and over, each version told apart by its number, until the test kills the
// process.
//   saltmere-save-loop loop       saves forever; "ready" on stdout once all files exist
//   saltmere-save-loop full-disk  saves once, then again under a tiny file size limit; prints
//                                 whether the second saves reported success, and plays on
#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>

#include "game/board/Board.h"
#include "game/tutorial/BoardFactory.h"
#include "platform/Rand.h"
#include "tests/stress/SaveVersions.h"
#include "tools/sim/SimHost.h"

namespace {

using Saltmere::Board;

// In this order: the game, the settings, the high scores.
bool SaveVersion(Board& board, Platform::SettingsStore& settings, int version) {
  board.mScore = version;
  Saltmere::FillSettingsVersion(settings, version);
  const bool game = board.SaveGame();
  const bool stored = settings.Save();
  return Saltmere::ScoresVersion(version).Save(Saltmere::DAY) && stored && game;
}

int Loop(Board& board, Platform::SettingsStore& settings) {
  for (int version = 1;; ++version) {
    if (!SaveVersion(board, settings, version)) return 2;
    if (version == 1) {
      std::puts("ready");
      std::fflush(stdout);
    }
  }
}

int FullDisk(Board& board, Platform::SettingsStore& settings) {
  if (!SaveVersion(board, settings, 1)) return 2;
  std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG instead of killing
  const rlimit limit{64, 64};
  if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 3;
  board.mScore = 2;
  Saltmere::FillSettingsVersion(settings, 2);
  const bool game = board.SaveGame();
  const bool stored = settings.Save();
  const bool scores = Saltmere::ScoresVersion(2).Save(Saltmere::DAY);
  for (int i = 0; i < 200; ++i) board.Update();  // the game goes on
  auto said = [](bool saved) { return saved ? "saved" : "failed"; };
  std::printf("game %s, settings %s, high scores %s\n", said(game), said(stored), said(scores));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Platform::srand(1);
  Saltmere::SimHost host(Saltmere::SimHost::Anims::BUILT_IN);
  std::unique_ptr<Board> made = Saltmere::MakeBoard(&host, false);
  Board& board = *made;
  host.SetBoard(&board);
  Platform::SettingsStore settings;
  if (argc == 2 && std::strcmp(argv[1], "loop") == 0) return Loop(board, settings);
  if (argc == 2 && std::strcmp(argv[1], "full-disk") == 0) return FullDisk(board, settings);
  std::fprintf(stderr, "usage: saltmere-save-loop loop|full-disk\n");
  return 1;
}
