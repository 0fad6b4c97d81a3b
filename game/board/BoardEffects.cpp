// The update side of the board's animation: water, effects, whirlpool spin, rising scores.
// Drawing reads these; the rules depend on them through the rand() calls and blocking effects.
#include "game/board/Board.h"
#include "game/board/SeaAnimation.h"

namespace Saltmere {

void Board::AddEffect(const std::string& name, int x, int y, bool wake) {
  AddEffectTo(mEffects, mHost->GetAnim(name), name, x, y, wake);
}

void Board::TickEffects() { TickEffectList(mEffects); }

void Board::AnimateWater() {
  Saltmere::AnimateWater({mWaterX, mWaterY, mWaterSpeedX, mWaterSpeedY});
}

void Board::SpinWhirlpools() {
  if (mUpdateCount % 4 != 0) return;
  for (Whirlpool& w : mWhirlpools) {
    w.spinFrame = (w.spinFrame + 1) % 16;
    // Past 16 the fade no longer shows; holding it there keeps the counter from overflowing.
    if ((w.fade >= 0 || mState == IDLE) && w.fade < 16) ++w.fade;
  }
}

void Board::MoveFloatingScores() {
  if (mUpdateCount % 3 != 0) return;
  if (mScoresDirty) {
    mScoresDirty = false;
    for (int x = 0; x < BOARD_CELLS; ++x) {
      for (int y = 0; y < BOARD_CELLS; ++y) {
        int& points = mPointsByCell[CellIndex(x, y)];
        if (points > 0) mFloatingScores.push_back({CELL_PIXELS * x, CELL_PIXELS * y, points, 320});
        points = 0;
      }
    }
  }
  for (FloatingScore& s : mFloatingScores) {
    s.life -= 10;
    s.y -= 1;
  }
  std::erase_if(mFloatingScores, [](const FloatingScore& s) { return s.life <= 0; });
}

}  // namespace Saltmere
