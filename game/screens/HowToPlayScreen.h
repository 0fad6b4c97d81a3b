#pragma once
#include <memory>

#include "framework/font/Font.h"
#include "framework/widgets/ButtonListener.h"
#include "framework/widgets/DialogButton.h"
#include "framework/widgets/Widget.h"
#include "game/screens/HowToPlayHost.h"

namespace Saltmere {

class GameResources;

// "HOW TO PLAY": an annotated picture of a small board (the ship with its move arrows, pirates,
// an island, a whirlpool, the sea monster) and two buttons, "Play the Tutorial" and "Return to
// Game". While it is up the pirate head is not drawn; each update it settles the head's fade
// through the host. Its buttons join and leave the widget manager with it.
//
// Made by the application's ShowHowToPlay:
//   new HowToPlayScreen(resources, host)
// placed at (173, 0, 467, 480) and added to the widget manager.
class HowToPlayScreen : public Zestral::Widget, public Zestral::ButtonListener {
 public:
  static constexpr int PLAY_TUTORIAL = 0;
  static constexpr int RETURN_TO_GAME = 1;

  HowToPlayScreen(GameResources* resources, HowToPlayHost* host);
  ~HowToPlayScreen() override;

  void AttachedToManager(Zestral::WidgetManager* manager) override;
  void DetachedFromManager(Zestral::WidgetManager* manager) override;
  using Zestral::Widget::Resize;
  void Resize(int x, int y, int width, int height) override;
  void Update() override;
  void Draw(Zestral::Graphics* g) override;

  void ButtonClicked(int id) override;

 private:
  void SettleHead();
  void DrawBoard(Zestral::Graphics* g);
  void DrawNotes(Zestral::Graphics* g);

  GameResources* mResources;
  HowToPlayHost* mHost;
  std::unique_ptr<Zestral::Font> mFont;  // its own copy of the tutorial font
  std::unique_ptr<Zestral::DialogButton> mPlayTutorial;
  std::unique_ptr<Zestral::DialogButton> mReturnToGame;
};

}  // namespace Saltmere
