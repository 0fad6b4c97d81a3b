#include "tools/sim/SimHost.h"

#include "game/board/Board.h"
#include "game/board/LevelEnd.h"

namespace Saltmere {

// The game's animation file when its data is there, else the built-in table.
SimHost::SimHost() { mAnims.LoadFile(); }

std::vector<std::string> SimHost::TakeEvents() {
  std::vector<std::string> out;
  out.swap(mEvents);
  return out;
}

SimScreen& SimHost::Screen() {
  if (!mScreen) {
    mScreen = std::make_unique<SimScreen>();
    mResources.UseDisplay(mScreen->Display());
  }
  return *mScreen;
}

const AnimDef* SimHost::GetAnim(const std::string& name) { return mAnims.Find(name); }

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
