#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/widgets/ButtonListener.h"
#include "framework/widgets/Widget.h"
#include "game/board/BoardTypes.h"
#include "game/tutorial/OpeningDemoHost.h"

namespace Zestral {
class DialogButton;
}

namespace Saltmere {

class GameResources;

// The silent film shown before the first game on the easiest difficulty: a pointer clicks, the
// ship sails and fires, pirates chase it into an island and into each other, the crimson pirate
// is shot and the ship escapes through a whirlpool, each step captioned. It loops, fading through
// black, until the start button is released. Nothing here follows the game's rules; every move
// is scripted. The widget's update count is the film's clock and starts again with each loop, so
// every loop looks the same (only the water, which drifts at random, differs).
class OpeningDemo : public Zestral::Widget, public Zestral::ButtonListener {
 public:
  static constexpr int START_BUTTON_ID = 1;
  static constexpr int PIRATES = 4;
  static constexpr int LAST_PHASE = 9;

  OpeningDemo(GameResources& resources, OpeningDemoHost& host);
  ~OpeningDemo() override;

  // The button stands at (256, 425), 300 x 30, whatever the widget's rectangle.
  void Resize(int x, int y, int width, int height) override;
  using Zestral::Widget::Resize;
  void AttachedToManager(Zestral::WidgetManager* manager) override;
  void DetachedFromManager(Zestral::WidgetManager* manager) override;
  void Update() override;
  void Draw(Zestral::Graphics* g) override;

  void ButtonPressed(int id) override;
  void ButtonClicked(int id) override;

  Zestral::DialogButton* StartButton() const { return mStartButton.get(); }

  // The caption of a phase: two lines, the first empty where only the second is shown.
  struct Caption {
    const char* first;
    const char* second;
  };
  static Caption CaptionOf(int phase);

  // A ship of the film; a removed one neither moves nor draws.
  struct Actor {
    EnemyShip ship;
    bool removed = false;
  };

  // The film's state, open to the tests as the board's is.
  int mPhase = 0;  // 0 fade in, 1..5 captioned lessons, 6..8 the whirlpool, 9 fade out
  int mStep = 0;   // within phases 1..5: 0..7
  int mFade = 255;
  int mShotTimer = 0, mWaitTimer = 0, mSpinTimer = 0;
  int mMoveTicks = 0;  // ticks into the one-cell move in progress; 0 before its first
  int mPointerX = 0, mPointerY = 0;
  EnemyShip mShip;  // the player's ship, in the same record as the others
  std::array<Actor, PIRATES> mPirates;
  Actor mCrimson;
  double mWaterX = 0, mWaterY = 0, mWaterSpeedX = 0.3, mWaterSpeedY = 0.3;
  std::vector<Effect> mEffects;

 private:
  void ResetScene();
  void AdvanceScript();
  void LessonStep();
  void PointerStep(Step target);
  void ShipStep(Step target);
  void ShotStep();
  void PiratesStep();
  void AfterPiratesStep();
  void EscapeStep();
  void SpinStep();
  // One tick of a one-cell move (40 ticks); true on its last, when the ships arrive.
  bool MoveTick();
  // Places a ship on its way to its next cell, or on it once arrived.
  void Sail(EnemyShip& ship, bool arrived);
  void StartSailing(EnemyShip& ship, Step step);
  void AddEffect(const std::string& name, int x, int y);
  Step ShipTarget() const;  // the ship's scripted offset in phases 1..5; (0, 0) fires

  // Drawing (OpeningDemoDraw.cpp).
  void DrawSea(Zestral::Graphics* g);
  void DrawShips(Zestral::Graphics* g);
  void DrawShot(Zestral::Graphics* g);
  void DrawEffects(Zestral::Graphics* g);
  void DrawCaption(Zestral::Graphics* g);
  bool WreckShown(int x, int y) const;

  GameResources& mResources;
  OpeningDemoHost& mHost;
  std::unique_ptr<Zestral::DialogButton> mStartButton;
};

}  // namespace Saltmere
