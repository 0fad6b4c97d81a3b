#pragma once

namespace Zestral {
class Graphics;
}

namespace Saltmere {

// The Treasure Island level: its rules and drawing live above the board (game/bonus). The board
// enters the level itself (StartNextLevel fills the grid); while its bonus level byte is set it
// hands over its clicks, the timed step of its update and its drawing.
class BonusLevel {
 public:
  virtual ~BonusLevel() = default;
  // A mouse press at widget position (x, y): digs a spot, or once the level is over starts the
  // next level.
  virtual void Click(int x, int y) = 0;
  // Once per board update, after the turn step: sparkles, the chest's bonus, the music cue.
  virtual void Update() = 0;
  // Everything between the backdrop and the board's texts: island, graves, crosses, chest, the
  // two lines of text and the effects.
  virtual void Draw(Zestral::Graphics* g) = 0;
};

// The tutorial's text box, NEXT and start button, drawn over the board in tutorial mode
// (game/tutorial). The board keeps the step and judges the clicks; it tells the overlay when the
// step has advanced and when its start button must go.
class TutorialOverlay {
 public:
  virtual ~TutorialOverlay() = default;
  virtual void Draw(Zestral::Graphics* g) = 0;
  // The step has just advanced; on reaching the last step the start button appears.
  virtual void StepAdvanced() = 0;
  // A new game begins on the board, or the board leaves the screen: the start button goes.
  virtual void RemoveStartButton() = 0;
};

}  // namespace Saltmere
