// Any bytes as a saved game: the parser and a board loading them must neither crash nor hang,
// and a file accepted must write back to the same bytes.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/board/Board.h"
#include "game/board/SavedGame.h"
#include "game/tutorial/BoardFactory.h"
#include "platform/Files.h"
#include "platform/Rand.h"
#include "tools/sim/SimHost.h"

namespace {

std::string TempUserDir() {
  std::string dir = (std::filesystem::temp_directory_path() /
                     ("saltmere-fuzz-savegame-" + std::to_string(::getpid())))
                        .string();
  std::filesystem::create_directories(dir);
  setenv("SALTMERE_USER_DIR", dir.c_str(), 1);
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string dir = TempUserDir();
  std::vector<uint8_t> bytes(data, data + size);
  Saltmere::SavedGame game;
  if (Saltmere::ParseSavedGame(bytes, game) == Saltmere::SaveParse::OK && game.generatorValid &&
      Saltmere::WriteSavedGame(game) != bytes)
    std::abort();

  {  // a plain write: the atomic one syncs to disk, far too slow for a fuzzer
    std::ofstream out(Platform::ResolveWrite(Saltmere::Board::SAVE_FILE), std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  Platform::srand(1);
  Saltmere::SimHost host;
  std::unique_ptr<Saltmere::Board> board = Saltmere::MakeBoard(&host, true);
  host.SetBoard(board.get());
  for (int i = 0; i < 50; ++i) board->Update();  // the loaded position must play
  Platform::DeleteFile(Saltmere::Board::SAVE_FILE);
  Platform::DeleteFile(std::string(Saltmere::Board::SAVE_FILE) + ".bad");
  return 0;
}
