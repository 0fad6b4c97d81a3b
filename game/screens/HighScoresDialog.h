#pragma once
#include "game/screens/GameDialog.h"
#include "game/screens/HighScoreTable.h"

namespace Saltmere {

// The high scores (dialog id 12): today's best and the five best of all time, read from the file
// when the dialog is made (so it needs no board or game over screen). It only shows the table and
// never writes it. DONE answers DialogYes(12).
//
// Made by the application's ShowHighScores:
//   new HighScoresDialog(resources)
// then placed at x 211, y 50, width 368 and GetPreferredHeight(428), and AddDialog(12, …).
class HighScoresDialog : public GameDialog {
 public:
  explicit HighScoresDialog(GameResources* resources);

  const HighScoreTable& Table() const { return mTable; }

  int GetPreferredHeight(int width) override;
  void Draw(Zestral::Graphics* g) override;

 private:
  HighScoreTable mTable;
};

}  // namespace Saltmere
