#pragma once
#include <string>

#include "app/GameApp.h"
#include "tools/monkey/WrittenFiles.h"

namespace Saltmere {

// What monkey play has seen so far, across sessions.
struct MonkeyFigures {
  long long updates = 0;
  int games = 0;
  int highestLevel = 0;
  int filesWritten = 0;
};

// The game with its state checked after every update: the board sound whenever the player may
// act, the side panel's figures the board's, the score never falling but through undo or a new
// game, every file the game wrote loading back, and the window showing the screen as drawn. The
// first fault stops the session.
class MonkeyApp : public GameApp {
 public:
  MonkeyApp(MonkeyFigures& figures, WrittenFiles& files) : mFigures(figures), mFiles(files) {}

  void UpdateFrame() override;
  // The first fault found ("" while none), with the update it was found after.
  const std::string& Fault() const { return mFault; }

 private:
  std::string BoardFault();
  std::string ScoreFault();
  std::string PictureFault();
  void Fail(const std::string& fault);

  MonkeyFigures& mFigures;
  WrittenFiles& mFiles;
  std::string mFault;
  const Board* mLastBoard = nullptr;
  int mLastScore = 0;
  size_t mLastUndoSize = 0;
  int mLastGamesStarted = -1;  // -1 until the first update: the stored count is no new game
};

}  // namespace Saltmere
