#pragma once
#include "framework/widgets/Widget.h"
#include "game/screens/GameDialog.h"
#include "game/screens/ScreenHost.h"

namespace Saltmere {

class GameResources;

// The strip left of the board: the score plaque counting up to the board's score, the lives,
// the difficulty, the level number on the skull's bandana and the skull's pupils following the
// pointer.
class SidePanel : public Zestral::Widget, public PointerFollower {
 public:
  // The shown score moves in multiples of this: the board's points come in tens (a halved level
  // bonus may end in 5, which the final catch-up sets exactly).
  static constexpr int SCORE_STEP = 10;
  static constexpr int PUPIL_HOME_X = 21, PUPIL_HOME_Y = 51;

  SidePanel(GameResources* resources, SidePanelHost* host);

  // Shows `score` at once, without counting (a continued game).
  void ResetScore(int score);
  // Whether the newest life is drawn now (it blinks while the board's extra-life timer runs).
  bool NewestLifeShown() const;

  // The eyes look toward this screen position (the board passes its pointer on here and keeps
  // its own cursor).
  void LookAt(int x, int y);
  // Looks at the pointer and shows the arrow (the panel's own moves and the dialogs').
  void PointerMoved(int x, int y) override;
  void MouseMove(int x, int y) override;
  void Update() override;
  void Draw(Zestral::Graphics* g) override;

  int mShownScore = 0;
  int mPupilX = PUPIL_HOME_X, mPupilY = PUPIL_HOME_Y;
  int mPupilTargetX = PUPIL_HOME_X, mPupilTargetY = PUPIL_HOME_Y;
  int mLastMouseX = 0, mLastMouseY = 0;

 private:
  void CountScore(const PanelFigures& figures);
  void MovePupils();
  void NoteFigures(const PanelFigures& figures, int difficulty);
  void DrawSkull(Zestral::Graphics* g);
  void DrawLives(Zestral::Graphics* g);
  void DrawDifficulty(Zestral::Graphics* g);

  GameResources* mResources;
  SidePanelHost* mHost;
  PanelFigures mFigures;  // as last drawn
  int mDifficulty = 1;
};

}  // namespace Saltmere
