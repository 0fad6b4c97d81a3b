#pragma once
#include <random>
#include <string>

#include "game/board/Board.h"
#include "game/board/LevelEnd.h"
#include "game/board/RecordingText.h"
#include "platform/Rand.h"
#include "tools/sim/SimHost.h"

namespace Saltmere::testing {

// A whole game played by the real board to its end: random sailing and firing with one life,
// each won level dismissed as the application does.
struct PlayedGame {
  int score = 0;
  int level = 0;
  int sunk = 0;
  std::string recording;  // its text form
  bool over = false;
};

inline PlayedGame PlayAGame(unsigned seed) {
  Platform::srand(seed);
  std::minstd_rand choices(seed);
  SimHost host;
  Board board(&host, false);
  host.SetBoard(&board);
  board.mLives = 1;
  for (int i = 0; i < 400000 && !host.GameOverShown(); ++i) {
    if (host.LevelCompleteShown()) {
      host.DismissLevelComplete();
      PayLevelBonus(board, host.difficulty);
      board.StartNextLevel();
    } else if (board.PlayerMayAct()) {
      const int pick = static_cast<int>(choices() % 9);
      const int x = board.mPlayerX + pick % 3 - 1, y = board.mPlayerY + pick / 3 - 1;
      board.MouseDown(CELL_PIXELS * x + CELL_PIXELS / 2,
                      BOARD_TOP + CELL_PIXELS * y + CELL_PIXELS / 2, 1);
    }
    board.Update();
  }
  return {board.mScore, board.mLevel, board.mSunkGame, RecordingToText(board.mRecording),
          host.GameOverShown()};
}

}  // namespace Saltmere::testing
