#pragma once
#include "game/screens/GameDialog.h"

namespace Saltmere {

class Board;

// After a won level (dialog id 5): the level, the pirates sunk on it with their bonus, the rank
// of the score and the next rank's figure. Its one button answers DialogYes(5) to the
// application, which starts the next level. The figures are read from the board when drawn.
//
// Made by the application's LevelComplete after paying the bonus:
//   new LevelCompleteDialog(resources, *board, difficulty)
// then placed at x 193, y 50, width 425 and GetPreferredHeight(380), and AddDialog(5, …).
class LevelCompleteDialog : public GameDialog {
 public:
  LevelCompleteDialog(GameResources* resources, const Board& board, int difficulty);

  int GetPreferredHeight(int width) override;
  void Draw(Zestral::Graphics* g) override;

 private:
  const Board& mBoard;
  int mDifficulty;
};

}  // namespace Saltmere
