// Any bytes as a saved game: the parser must neither crash nor hang, a file accepted must write
// back to the same bytes, and the board must take it up and play on. The board is handed the
// parsed game as LoadGame hands it over, without the file in between: writing and reading a file
// per input, and loading the effect table per host, made this target thirty times slower.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "game/board/Board.h"
#include "game/board/SavedGame.h"
#include "game/tutorial/BoardFactory.h"
#include "platform/Rand.h"
#include "tools/sim/SimHost.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> bytes(data, data + size);
  Saltmere::SavedGame game;
  if (Saltmere::ParseSavedGame(bytes, game) != Saltmere::SaveParse::OK) return 0;
  if (game.generatorValid && Saltmere::WriteSavedGame(game) != bytes) std::abort();

  Platform::srand(1);
  Saltmere::SimHost host(Saltmere::SimHost::Anims::BUILT_IN);
  std::unique_ptr<Saltmere::Board> board = Saltmere::MakeBoard(&host, false);
  host.SetBoard(board.get());
  board->ContinueSavedGame(game);
  for (int i = 0; i < 50; ++i) board->Update();  // the loaded position must play
  return 0;
}
