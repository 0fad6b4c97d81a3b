#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/board/BoardHost.h"
#include "tools/sim/SimAnims.h"
#include "tools/sim/SimResources.h"
#include "tools/sim/SimScreen.h"

namespace Saltmere {

class Board;

// The application as the simulator plays it: values it is told, and a log of what the board
// asked of it. Level complete is handled as the game does it (the level-done state, waiting for
// blocking effects); the bonus is paid when the script dismisses the dialog with `next`.
class SimHost : public BoardHost {
 public:
  SimHost();

  void SetBoard(Board* board) { mBoard = board; }
  std::vector<std::string> TakeEvents();
  bool LevelCompleteShown() const { return mLevelCompleteShown; }
  void DismissLevelComplete() { mLevelCompleteShown = false; }
  bool GameOverShown() const { return mGameOverShown; }
  void Log(const std::string& event) { mEvents.push_back(event); }

  int difficulty = 1;
  bool tutorial = false;
  std::set<int> keysDown;
  int cursorKind = 0;

  int Difficulty() const override { return difficulty; }
  bool TutorialMode() const override { return tutorial; }
  void SetTutorialMode(bool on) override { tutorial = on; }
  bool SavingForbidden() const override { return mGameOverShown; }
  bool KeyboardBlocked() const override { return false; }
  bool IsKeyDown(int key) const override { return keysDown.count(key) != 0; }
  const AnimDef* GetAnim(const std::string& name) override;
  uint32_t CalendarTime() const override { return 0; }  // a fixed stamp keeps runs comparable
  GameResources& Resources() override { return mResources; }
  // The game's screen, made on first use; the images read after that are made for it.
  SimScreen& Screen();

  void PlaySample(int id) override;
  void PlaySample(int id, int pan) override;
  void LevelComplete() override;
  void GameOver() override;
  void PlayMusicCue(int order, bool fade) override;
  void ShowWarning(int kind) override;
  void ShowBonusIntro() override { Log("bonus_intro"); }
  void ShowPirateMap() override { Log("pirate_map"); }
  void SetCursorKind(int kind) override { cursorKind = kind; }
  void GameStarted() override {
    mGameOverShown = false;
    mLevelCompleteShown = false;
  }
  void ScoreChanged(int) override {}
  void ShowPirateHead() override {}
  void KeepPirateHeadInFront() override {}
  bool PirateHeadInView() const override { return true; }
  void Talk(int id) override;

 private:
  Board* mBoard = nullptr;
  SimAnims mAnims;
  std::unique_ptr<SimScreen> mScreen;  // before the resources: their images go first
  SimResources mResources;
  std::vector<std::string> mEvents;
  bool mLevelCompleteShown = false;
  bool mGameOverShown = false;
};

}  // namespace Saltmere
