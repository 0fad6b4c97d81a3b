#include "tools/sim/SimHost.h"

#include "game/board/Board.h"
#include "game/board/LevelEnd.h"

namespace Saltmere {

namespace {

AnimInfo Anim(int frames, int delay, int hAlign, int vAlign, bool loop = false) {
  AnimInfo a;
  a.frameDelays.assign(static_cast<size_t>(frames), delay);
  a.hAlign = hAlign;
  a.vAlign = vAlign;
  a.loop = loop;
  return a;
}

}  // namespace

SimHost::SimHost() {
  // Until an animation file is loaded: the board's six effects, the centred ones blocking.
  mAnims["EXPLODE"] = Anim(8, 3, 0, 0);
  mAnims["SPLASH"] = Anim(6, 3, 0, 0);
  mAnims["GHOST"] = Anim(10, 4, 0, 0);
  mAnims["SPARKLE"] = Anim(6, 3, 0, 1);
  mAnims["WAKE"] = Anim(4, 4, 1, 1);
  mAnims["WAKEDIM"] = Anim(4, 4, 1, 1);
}

std::vector<std::string> SimHost::TakeEvents() {
  std::vector<std::string> out;
  out.swap(mEvents);
  return out;
}

const AnimInfo* SimHost::GetAnim(const std::string& name) {
  auto it = mAnims.find(name);
  return it == mAnims.end() ? nullptr : &it->second;
}

void SimHost::PlaySample(int id) { Log("sound " + std::to_string(id)); }

void SimHost::PlaySample(int id, int pan) {
  Log("sound " + std::to_string(id) + " " + std::to_string(pan));
}

void SimHost::LevelComplete() {
  if (!mBoard || mLevelCompleteShown) return;
  if (!EnterLevelDone(*mBoard)) return;
  mLevelCompleteShown = true;
  Log("level_complete");
}

void SimHost::GameOver() {
  if (mGameOverShown) return;
  mGameOverShown = true;
  Log("game_over");
}

void SimHost::PlayMusicCue(int order, bool fade) {
  Log("music " + std::to_string(order) + (fade ? " fade" : " nofade"));
}

void SimHost::ShowWarning(int kind) { Log("warning " + std::to_string(kind)); }

void SimHost::Talk(int id) { Log("talk " + std::to_string(id)); }

}  // namespace Saltmere
