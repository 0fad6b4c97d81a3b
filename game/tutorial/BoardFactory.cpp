/*
 * Builds a Board and attaches a Treasure Island bonus and a tutorial overlay, each built on that
 * board. SetBoardResources hands resources to them afterwards.
 */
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

void SetBoardResources(Board& board, GameResources* resources) {
  // The dynamic_cast skips a slot that is empty or holds another type, so a board not made here is
  // left untouched.
  if (auto* island = dynamic_cast<TreasureIsland*>(board.mBonus.get()))
    island->mResources = resources;
  if (auto* tutorial = dynamic_cast<TutorialScreen*>(board.mTutorialOverlay.get()))
    tutorial->mResources = resources;
}

}  // namespace Saltmere
