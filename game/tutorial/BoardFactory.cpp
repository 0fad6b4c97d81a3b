#include "game/tutorial/BoardFactory.h"

#include "game/bonus/TreasureIsland.h"
#include "game/tutorial/TutorialScreen.h"

namespace Saltmere {

std::unique_ptr<Board> MakeBoard(BoardHost* host, bool load) {
  auto board = std::make_unique<Board>(host, load);
  board->mBonus = std::make_unique<TreasureIsland>(*board);
  board->mTutorialOverlay = std::make_unique<TutorialScreen>(*board);
  return board;
}

}  // namespace Saltmere
