#pragma once
#include <cstdint>
#include <string>

#include "game/board/BoardTypes.h"
#include "game/board/GameIds.h"
#include "game/board/GameResources.h"

namespace Saltmere {

// Everything the board needs of the application, and nothing more: GameApp implements it for
// play, the simulator and the tests implement it headless.
class BoardHost {
 public:
  virtual ~BoardHost() = default;

  // Application values.
  virtual int Difficulty() const = 0;  // 1..3
  virtual bool TutorialMode() const = 0;
  virtual void SetTutorialMode(bool on) = 0;  // a continued game restores it
  virtual bool SavingForbidden() const = 0;   // a game over screen exists
  // A dialog, the opening demonstration or the pirate map is showing.
  virtual bool KeyboardBlocked() const = 0;
  // Down now or tapped since the last update, so that a quick tap still moves the ship.
  virtual bool IsKeyDown(int virtualKey) const = 0;
  // Null when there is no animation of that name; the pointer stays valid for the board's life.
  virtual const AnimDef* GetAnim(const std::string& name) = 0;
  virtual uint32_t CalendarTime() const = 0;  // seconds since 1970, stamped on the recording
  // The application's images, fonts and move arrows, which the board draws with.
  virtual GameResources& Resources() = 0;

  // Sounds by id; the second form pans (-800 left .. 800 right, see Board::SoundPan).
  virtual void PlaySample(SoundId id) = 0;
  virtual void PlaySample(SoundId id, int pan) = 0;

  // Events.
  virtual void LevelComplete() = 0;  // may be called on every update until the application acts
  virtual void GameOver() = 0;
  virtual void PlayMusicCue(int order, bool fade) = 0;  // a MusicOrder or a level's mood
  virtual void ShowWarning(WarningKind kind) = 0;
  virtual void ShowBonusIntro() = 0;
  virtual void ShowPirateMap() = 0;
  virtual void SetCursorKind(int kind) = 0;  // a Zestral::CursorKind or CURSOR_SHOVEL
  // The mouse moved over the board, at this screen position: the side panel's eyes follow it.
  virtual void PointerMovedOverBoard(int /*screenX*/, int /*screenY*/) {}
  virtual void GameStarted() = 0;  // count of games started + 1; the welcome greeting is cleared
  virtual void ScoreChanged(int score) = 0;  // a continued game sets the score display
  // The tutorial's start button: the difficulty is stored and tutorial mode cleared, then a game
  // starts as NEW GAME starts one (a saved game is offered first, never silently deleted).
  virtual void SetDifficulty(int level) = 0;
  virtual void StartGame() = 0;

  // The pirate head at game over.
  virtual void ShowPirateHead() = 0;
  virtual void KeepPirateHeadInFront() = 0;
  virtual bool PirateHeadInView() const = 0;  // faded fully in
  virtual void Talk(TalkId id) = 0;
};

}  // namespace Saltmere
