#pragma once

namespace Saltmere {

// What the how-to-play screen needs of the application (GameApp implements it).
class HowToPlayHost {
 public:
  virtual ~HowToPlayHost() = default;

  // "Play the Tutorial": the game in progress is saved first, as the menu's New Game does
  // (nothing outside a game or in the tutorial), then tutorial mode on, then StartGame.
  virtual void SaveGameInProgress() = 0;
  virtual void SetTutorialMode(bool on) = 0;
  virtual void StartGame() = 0;
  // "Return to Game": remove the screen and defer its deletion.
  virtual void CloseHowToPlay() = 0;

  // The pirate head, which is not drawn while the screen is up; the screen settles its fade.
  virtual bool HeadShown() const = 0;  // the application's head-shown flag
  virtual void SetHeadShown(bool shown) = 0;
  virtual int HeadFadeTarget() const = 0;  // 1 fading in, -1 fading out, 0 holding
  virtual void SetHeadFadeTarget(int target) = 0;
  virtual double HeadAlpha() const = 0;  // 0..1
};

}  // namespace Saltmere
