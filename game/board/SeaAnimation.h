#pragma once
#include <string>
#include <vector>

#include "game/board/BoardTypes.h"

// The animation of the sea that the board and the opening demonstration share: effects made,
// ticked and removed, and the water's drifting scroll. Each takes the same rand() calls wherever
// it runs.
namespace Saltmere {

// Appends the effect for `anim` at frame 0; nothing without a definition.
void AddEffectTo(std::vector<Effect>& effects, const AnimDef* anim, const std::string& name, int x,
                 int y, bool wake);
// One update: frame timers run down, finished effects go, looping ones start again.
void TickEffectList(std::vector<Effect>& effects);

// The water's two scroll values and their speeds, in pixels.
struct WaterScroll {
  double& x;
  double& y;
  double& speedX;
  double& speedY;
};
// One update: the speeds drift at random within their bounds and the scroll moves on.
void AnimateWater(WaterScroll water);

}  // namespace Saltmere
