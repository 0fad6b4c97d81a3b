/*
 * Advances the sea's animation state: effects are appended with their first frame's delay and
 * ticked down, and the water scroll drifts. Drift draws one Platform::rand() per call, so
 * AnimateWater draws exactly two per update.
 */
#include "game/board/SeaAnimation.h"

#include <algorithm>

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

void AddEffectTo(std::vector<Effect>& effects, const AnimDef* anim, const std::string& name, int x,
                 int y, bool wake) {
  if (!anim) return;
  Effect fx;
  fx.name = name;
  fx.anim = anim;
  fx.x = x;
  fx.y = y;
  // An effect without frames starts with timer 0, and its first tick steps past the end and
  // removes it.
  fx.frameTimer = anim->frames.empty() ? 0 : anim->frames[0].delay;
  fx.wake = wake;
  effects.push_back(fx);
}

void TickEffectList(std::vector<Effect>& effects) {
  for (size_t i = 0; i < effects.size();) {
    Effect& fx = effects[i];
    const int frames = static_cast<int>(fx.anim->frames.size());
    // A frame with delay 3 shows for three ticks before the next one starts.
    if (--fx.frameTimer < 1) {
      if (++fx.frame >= frames) {
        // A looping animation without frames would never end: it goes like a finished one.
        if (!fx.anim->loop || frames == 0) {
          effects.erase(effects.begin() + static_cast<long>(i));
          // Skipping the increment keeps i on the element that moved into the erased slot.
          continue;
        }
        fx.frame = 0;
      }
      fx.frameTimer = fx.anim->frames[fx.frame].delay;
    }
    ++i;
  }
}

// Taken by value, but its members are references, so the caller's doubles change.
void AnimateWater(WaterScroll water) {
  Drift(water.speedX, 0.04);
  Drift(water.speedY, 0.01);
  water.speedX = std::clamp(water.speedX, 0.1, 0.125);
  water.speedY = std::clamp(water.speedY, 0.1, 0.125);
  Scroll(water.x, water.speedX);
  Scroll(water.y, water.speedY);
}

}  // namespace Saltmere
