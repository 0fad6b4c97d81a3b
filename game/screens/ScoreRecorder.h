#pragma once
#include <string>

#include "game/screens/HighScoreTable.h"

namespace Saltmere {

// The high scores as the end of one game sees them: the table loaded for today, the message
// after the game over screen has slid in, and the recording of the player's name. Kept apart
// from the screen so that the simulator plays the same rules.
//
// The table is written when a score is recorded, so a high scores dialog opened afterwards shows
// it; an unchanged table is never written. A failed write leaves the old file and is told once.
class ScoreRecorder {
 public:
  static constexpr const char* SAVE_FAILED_MESSAGE =
      "Failed to create high score file!\n"
      "Please report this problem to Quillfox support; your earlier scores are kept.";

  // Loads the table as of TodayStamp().
  explicit ScoreRecorder(int finalScore);

  // What to tell the player, or "" when the score makes neither list (no name is asked then).
  std::string CheckNewScore() const;
  // Records the final score under the name (nothing for an empty name) and writes the table.
  // Returns the place (0 for none) and sets `failure` to the text to show the first time a
  // write fails ("" otherwise).
  int RecordScore(const std::string& name, std::string& failure);
  // Writes the table again if a recorded score could not be written yet; `failure` as above.
  void SaveIfUnsaved(std::string& failure);

  const HighScoreTable& Table() const { return mTable; }
  int FinalScore() const { return mScore; }

 private:
  void Save(std::string& failure);

  HighScoreTable mTable;
  int mScore;
  bool mUnsaved = false;
  bool mFailureTold = false;
};

}  // namespace Saltmere
