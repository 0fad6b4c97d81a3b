#pragma once
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "framework/widgets/WidgetManager.h"
#include "game/board/Board.h"
#include "tools/sim/SimHost.h"

namespace Saltmere {

// Runs a saltmere-sim script: one command per line, '#' starts a comment. Exit statuses:
// 0 done, 2 an unknown command or bad argument (the message names the line), 3 `settle` ran
// out of updates.
class SimScript {
 public:
  static constexpr int SETTLE_LIMIT = 100000;
  // Where the board stands on the screen, as the game places it.
  static constexpr int BOARD_X = 173, BOARD_WIDTH = 467, BOARD_HEIGHT = 480;

  SimScript(std::ostream& out, std::ostream& err) : mOut(out), mErr(err) {}
  int Run(std::istream& in);

 private:
  struct Failure {
    int status;
    std::string message;
  };
  using Args = std::vector<std::string>;
  using Command = void (SimScript::*)(const Args& args);

  void Execute(const Args& args);
  void NewBoard(bool load);
  Board& RequireBoard();
  void Click(int x, int y);
  void ClickCell(int x, int y);

  // The commands, each checking its own arguments. Values of the simulated application:
  void Seed(const Args& args);
  void SetDifficulty(const Args& args);
  void SetTutorial(const Args& args);
  // Building a position by hand:
  void NewScene(const Args& args);
  void PlacePlayer(const Args& args);
  void PlaceIsland(const Args& args);
  void PlaceWreck(const Args& args);
  void PlaceEnemy(const Args& args);
  void SwitchWhirlpool(const Args& args);
  void SetValue(const Args& args);
  // What the player and the application do during a game:
  void NewGame(const Args& args);
  void LoadGame(const Args& args);
  void Move(const Args& args);
  void Fire(const Args& args);
  void ClickAt(const Args& args);
  void Press(const Args& args);
  void Release(const Args& args);
  void RunUpdates(const Args& args);
  void Settle(const Args& args);
  void Next(const Args& args);
  void Undo(const Args& args);
  void Save(const Args& args);
  void Dump(const Args& args);
  // The high-score table (SimScores.cpp):
  void PrintScores(const Args& args);
  void SetScoreDay(const Args& args);
  void PlayGameOver(const Args& args);
  void ScoresArity(const Args& args, size_t count);

  std::string mLine;  // the line being run, for commands that take the rest of it
  SimHost mHost;
  // The screen the board stands on as in play, so that clicks reach the tutorial's start button.
  Zestral::WidgetManager mWidgets{nullptr};
  std::unique_ptr<Board> mBoard;
  std::ostream& mOut;
  std::ostream& mErr;
};

}  // namespace Saltmere
