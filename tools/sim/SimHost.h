#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/board/BoardHost.h"
#include "tools/sim/SimAnims.h"

namespace Saltmere {

class Board;

// The application as the simulator and the board's tests play it: values it is told, and a log
// of what the board asked of it. Level complete is handled as the game does it (the level-done
// state, waiting for blocking effects); the bonus is paid when the script dismisses the dialog
// with `next`.
class SimHost : public BoardHost {
 public:
  // Where the effect animations come from: the game's file when its data is there (else the
  // built-in table), or always the built-in table, whose timings tests can count on.
  enum class Anims { GAME_FILE, BUILT_IN };
  explicit SimHost(Anims anims = Anims::GAME_FILE);

  void SetBoard(Board* board) { mBoard = board; }
  // The log since the last TakeEvents: "sound ID [PAN]", "music ORDER fade|nofade", "talk ID",
  // "cursor KIND", "warning KIND", "level_complete", "game_over", "bonus_intro", "pirate_map",
  // and whatever the caller logged itself.
  std::vector<std::string> TakeEvents();
  const std::vector<std::string>& Events() const { return mEvents; }
  bool Logged(const std::string& event) const;
  int TimesLogged(const std::string& event) const;
  void Log(const std::string& event) { mEvents.push_back(event); }
  // Adds or replaces an effect animation.
  void DefineAnim(const std::string& name, const AnimDef& anim) { mAnims.Define(name, anim); }

  bool LevelCompleteShown() const { return mLevelCompleteShown; }
  void DismissLevelComplete() { mLevelCompleteShown = false; }
  bool GameOverShown() const { return mGameOverShown; }
  int GamesStarted() const { return mGamesStarted; }

  int difficulty = 1;
  bool tutorial = false;
  bool savingForbidden = false;  // as when a game over screen exists, which also forbids it
  std::set<int> keysDown;
  uint32_t calendarTime = 0;  // a fixed stamp keeps runs comparable

  int Difficulty() const override { return difficulty; }
  bool TutorialMode() const override { return tutorial; }
  void SetTutorialMode(bool on) override { tutorial = on; }
  bool SavingForbidden() const override { return savingForbidden || mGameOverShown; }
  bool KeyboardBlocked() const override { return false; }
  bool IsKeyDown(int key) const override { return keysDown.count(key) != 0; }
  const AnimDef* GetAnim(const std::string& name) override;
  uint32_t CalendarTime() const override { return calendarTime; }

  void PlaySample(SoundId id) override;
  void PlaySample(SoundId id, int pan) override;
  void LevelComplete() override;
  void GameOver() override;
  void PlayMusicCue(int order, bool fade) override;
  void ShowWarning(WarningKind kind) override;
  void ShowBonusIntro() override { Log("bonus_intro"); }
  void ShowPirateMap() override { Log("pirate_map"); }
  void SetCursorKind(int kind) override;
  void GameStarted() override;
  void ScoreChanged(int) override {}
  void SetDifficulty(int level) override;
  void StartGame() override { Log("start_game"); }
  void ShowPirateHead() override {}
  void KeepPirateHeadInFront() override {}
  bool PirateHeadInView() const override { return true; }
  void Talk(TalkId id) override;

 private:
  Board* mBoard = nullptr;
  SimAnims mAnims;
  std::vector<std::string> mEvents;
  bool mLevelCompleteShown = false;
  bool mGameOverShown = false;
  int mGamesStarted = 0;
};

}  // namespace Saltmere
