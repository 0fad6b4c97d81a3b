/*
 * Implements the simulator's host, where most board requests become text lines in the event log.
 * Level complete and game over are latched, so each is shown once until a new game or a dismissal
 * clears it.
 */
#include "tools/sim/SimHost.h"

#include <algorithm>

#include "game/board/Board.h"
#include "game/board/LevelEnd.h"

namespace Saltmere {

SimHost::SimHost(Anims anims) {
  if (anims == Anims::GAME_FILE) mAnims.LoadFile();
}

// Swapping hands over the log and leaves it empty, so each caller sees an event only once.
std::vector<std::string> SimHost::TakeEvents() {
  std::vector<std::string> out;
  out.swap(mEvents);
  return out;
}

bool SimHost::Logged(const std::string& event) const { return TimesLogged(event) > 0; }

int SimHost::TimesLogged(const std::string& event) const {
  return static_cast<int>(std::count(mEvents.begin(), mEvents.end(), event));
}

const AnimDef* SimHost::GetAnim(const std::string& name) { return mAnims.Find(name); }

void SimHost::PlaySample(SoundId id) { Log("sound " + std::to_string(id)); }

void SimHost::PlaySample(SoundId id, int pan) {
  Log("sound " + std::to_string(id) + " " + std::to_string(pan));
}

void SimHost::LevelComplete() {
  // Without a board nothing happens, and repeat calls are ignored while the dialog is shown.
  if (!mBoard || mLevelCompleteShown) return;
  // When EnterLevelDone refuses, nothing is latched or logged, so a later call can try again.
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

void SimHost::ShowWarning(WarningKind kind) { Log("warning " + std::to_string(kind)); }

void SimHost::SetCursorKind(int kind) { Log("cursor " + std::to_string(kind)); }

void SimHost::GameStarted() {
  ++mGamesStarted;
  mGameOverShown = false;
  mLevelCompleteShown = false;
}

void SimHost::SetDifficulty(int level) {
  // Choosing a difficulty also leaves tutorial mode.
  difficulty = level;
  tutorial = false;
  Log("difficulty " + std::to_string(level));
}

void SimHost::Talk(TalkId id) { Log("talk " + std::to_string(id)); }

}  // namespace Saltmere
