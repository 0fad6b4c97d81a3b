#pragma once
#include <memory>

#include "framework/widgets/ButtonListener.h"
#include "game/board/BoardModes.h"

namespace Zestral {
class DialogButton;
}

namespace Saltmere {

class Board;
class GameResources;

// What the tutorial shows over the board: the step's three lines in a wooden box, NEXT while the
// step waits for it, the hint for the action the step expects, and at the last step the button
// that starts a real game. The board judges the clicks; this draws and owns the button.
class TutorialScreen : public TutorialOverlay, public Zestral::ButtonListener {
 public:
  static constexpr int START_BUTTON_ID = 1;

  explicit TutorialScreen(Board& board);
  ~TutorialScreen() override;

  void Draw(Zestral::Graphics* g) override;
  void StepAdvanced() override;
  void RemoveStartButton() override;

  void ButtonClicked(int id) override;

  // Null until the last step.
  Zestral::DialogButton* StartButton() const { return mStartButton.get(); }

  // Where the images and fonts come from; until the board's host offers them, the one who makes
  // the board sets them here. Null draws nothing.
  GameResources* mResources = nullptr;

 private:
  void MakeStartButton();
  void DrawHint(Zestral::Graphics* g);

  Board& mBoard;
  std::unique_ptr<Zestral::DialogButton> mStartButton;
};

}  // namespace Saltmere
