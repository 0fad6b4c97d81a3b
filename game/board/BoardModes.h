#pragma once

namespace Zestral {
class Graphics;
}

namespace Saltmere {

// The Treasure Island level: its rules and drawing live above the board (game/bonus). While the
// board is on the bonus level it hands its drawing over (and its clicks and updates, through the
// members the bonus level adds here).
class BonusLevel {
 public:
  virtual ~BonusLevel() = default;
  // Everything between the backdrop and the board's texts: island, graves, crosses, chest.
  virtual void Draw(Zestral::Graphics* g) = 0;
};

// The tutorial's text box, NEXT and start button, drawn over the board in tutorial mode
// (game/tutorial).
class TutorialOverlay {
 public:
  virtual ~TutorialOverlay() = default;
  virtual void Draw(Zestral::Graphics* g) = 0;
};

}  // namespace Saltmere
