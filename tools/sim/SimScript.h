#pragma once
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "game/board/Board.h"
#include "tools/sim/SimHost.h"

namespace Saltmere {

// Runs a saltmere-sim script: one command per line, '#' starts a comment. Exit statuses:
// 0 done, 2 an unknown command or bad argument (the message names the line), 3 `settle` ran
// out of updates, 4 a picture could not be written.
class SimScript {
 public:
  static constexpr int SETTLE_LIMIT = 100000;

  SimScript(std::ostream& out, std::ostream& err) : mOut(out), mErr(err) {}
  int Run(std::istream& in);

 private:
  struct Failure {
    int status;
    std::string message;
  };
  using Args = std::vector<std::string>;

  void Execute(const Args& args);
  bool Setting(const Args& args);  // each false when the command is not theirs
  bool Scene(const Args& args);
  bool Play(const Args& args);
  void NewBoard(bool load);
  Board& RequireBoard();
  void Settle();
  void Dump();
  void Click(int x, int y);
  void Shot(const std::string& path);

  SimHost mHost;
  std::unique_ptr<Board> mBoard;
  std::ostream& mOut;
  std::ostream& mErr;
};

}  // namespace Saltmere
