#pragma once
#include <memory>

#include "game/board/Board.h"

namespace Saltmere {

class GameResources;

// Makes every board of the game (the application, the opening demonstration's start, the
// simulator, the tests): a Board with the Treasure Island level and the tutorial's overlay
// attached. `load` continues the saved game, as Board's own flag.
std::unique_ptr<Board> MakeBoard(BoardHost* host, bool load);

// Gives the attached modes their images and fonts (until the board's host offers them).
void SetBoardResources(Board& board, GameResources* resources);

}  // namespace Saltmere
