// The update side of the board's animation: water, effects, whirlpool spin, rising scores.
// Drawing reads these; the rules depend on them through the rand() calls and blocking effects.
#include <algorithm>

#include "game/board/Board.h"
#include "platform/Rand.h"

namespace Saltmere {

namespace {

void Drift(double& speed, double change) {
  switch (Platform::rand() % 3) {
    case 0:
      speed += change;
      break;
    case 1:
      speed -= change;
      break;
    default:
      break;
  }
}

void Scroll(double& pos, double speed) {
  pos += speed;
  if (pos >= 500) pos -= 500;
  if (pos < 0) pos += 500;
}

}  // namespace

void Board::AddEffect(const std::string& name, int x, int y, bool wake) {
  const AnimDef* anim = mHost->GetAnim(name);
  if (!anim) return;
  Effect fx;
  fx.name = name;
  fx.anim = anim;
  fx.x = x;
  fx.y = y;
  fx.frameTimer = anim->frames.empty() ? 0 : anim->frames[0].delay;
  fx.wake = wake;
  mEffects.push_back(fx);
}

void Board::TickEffects() {
  for (size_t i = 0; i < mEffects.size();) {
    Effect& fx = mEffects[i];
    const int frames = static_cast<int>(fx.anim->frames.size());
    if (--fx.frameTimer < 1) {
      if (++fx.frame >= frames) {
        // A looping animation without frames would never end: it goes like a finished one.
        if (!fx.anim->loop || frames == 0) {
          mEffects.erase(mEffects.begin() + static_cast<long>(i));
          continue;
        }
        fx.frame = 0;
      }
      fx.frameTimer = fx.anim->frames[fx.frame].delay;
    }
    ++i;
  }
}

void Board::AnimateWater() {
  Drift(mWaterSpeedX, 0.04);
  Drift(mWaterSpeedY, 0.01);
  mWaterSpeedX = std::clamp(mWaterSpeedX, 0.1, 0.125);
  mWaterSpeedY = std::clamp(mWaterSpeedY, 0.1, 0.125);
  Scroll(mWaterX, mWaterSpeedX);
  Scroll(mWaterY, mWaterSpeedY);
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
