#pragma once
#include <memory>
#include <string>

#include "framework/widgets/ButtonListener.h"
#include "framework/widgets/DialogButton.h"
#include "framework/widgets/Widget.h"
#include "game/screens/GameOverHost.h"
#include "game/screens/ScoreRecorder.h"

namespace Saltmere {

class GameResources;

// The game's figures as the game over screen shows and keeps them (taken from the board when the
// game ends, so the screen does not depend on the board's life).
struct FinalTally {
  int score = 0;
  int piratesSunk = 0;     // in the whole game
  int treasuresFound = 0;
  int seconds = 0;         // total game time
  std::string recording;   // the game's recording text, for the score page
};

// The screen after the last ship is lost: a panel slides down over the board's place, shows the
// game's statistics, the rank, today's top score and two links ("Submit to Internet High Score
// List", "Click Here to Start a New Game!"). Once it has fully slid in it checks the score
// against the high-score table, once, and asks the application for the name entry when the
// score made a list. Its links join and leave the widget manager with it; leaving also writes
// a recorded score that could not be written before.
//
// Made by the application's GameOver:
//   new GameOverScreen(resources, host, FinalTally{board score, mSunkGame, mTreasuresFound,
//                                                  game seconds, RecordingToText(recording)})
// placed at (173, 0, 467, 480) and added to the widget manager. The application answers:
//   DialogYes(10) (name entry OK):  screen->RecordScore(nameEntry->Name())
//   DialogYes(11) (SUBMIT):         screen->SubmitScore(submitDialog->Name())
class GameOverScreen : public Zestral::Widget, public Zestral::ButtonListener {
 public:
  static constexpr int SUBMIT_LINK = 0;
  static constexpr int NEW_GAME_LINK = 1;
  static constexpr int SLIDE_STEP = 6;
  static constexpr int SUBMIT_PAUSE = 1000;  // updates the submit link stays off after a submission

  GameOverScreen(GameResources* resources, GameOverHost* host, FinalTally tally);
  ~GameOverScreen() override;

  // Records the final score under the name and writes the table (nothing for an empty name).
  int RecordScore(const std::string& name);
  // Writes the score page for the name and opens it; the submit link rests meanwhile.
  void SubmitScore(const std::string& name);
  // The submit link off for SUBMIT_PAUSE updates.
  void DisableSubmit();

  const HighScoreTable& Table() const { return mScores.Table(); }
  int SlideOffset() const { return mSlide; }
  Zestral::DialogButton& Link(int id) { return id == SUBMIT_LINK ? *mSubmitLink : *mNewGameLink; }

  void AttachedToManager(Zestral::WidgetManager* manager) override;
  void DetachedFromManager(Zestral::WidgetManager* manager) override;
  using Zestral::Widget::Resize;
  void Resize(int x, int y, int width, int height) override;
  void Update() override;
  void Draw(Zestral::Graphics* g) override;

  void ButtonClicked(int id) override;

 private:
  void PlaceLinks();
  void Slide();
  void CheckNewScore();
  void Tell(const std::string& failure);
  void DrawStatistics(Zestral::Graphics* g, int top);

  GameResources* mResources;
  GameOverHost* mHost;
  FinalTally mTally;
  ScoreRecorder mScores;
  int mSlide = 0;
  int mSubmitCountdown = 0;
  int mAnimationCounter = 0;
  std::unique_ptr<Zestral::DialogButton> mSubmitLink;
  std::unique_ptr<Zestral::DialogButton> mNewGameLink;
};

}  // namespace Saltmere
