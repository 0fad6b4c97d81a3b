/*
 * Settles a won level on the board: EnterLevelDone switches the state and defers while a blocking
 * effect runs; PayLevelBonus then adds the bonus and any extra life.
 */
#include "game/board/LevelEnd.h"

#include "game/board/Board.h"

namespace Saltmere {

bool EnterLevelDone(Board& board) {
  board.mState = LEVEL_DONE;
  board.mLevelDone = false;
  if (board.BlockingEffectRunning()) {
    if (!board.mLifeLost) board.mLevelDone = true;
    return false;
  }
  return true;
}

int LevelBonus(int sunkThisLevel, int level, int difficulty) {
  int bonus = sunkThisLevel * 10;
  return level < 10 && difficulty == 1 ? bonus / 2 : bonus;
}

int PayLevelBonus(Board& board, int difficulty) {
  int bonus = LevelBonus(board.mSunkLevel, board.mLevel, difficulty);
  // Score 980 with bonus 30 reaches 1010 and crosses 1000, so one life is added; a bonus crossing
  // several multiples still adds one.
  if (board.mScore / 1000 < (board.mScore + bonus) / 1000) {
    board.mHost->PlaySample(SOUND_BONUSSHIP);
    ++board.mLives;
    board.mExtraLifeTimer = 70;
  }
  board.mScore += bonus;
  return bonus;
}

}  // namespace Saltmere
