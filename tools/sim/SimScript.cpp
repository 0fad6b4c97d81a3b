/*
 * Runs a line-based script against a simulated board. Run strips comments, splits each line into
 * words and dispatches on the first word through a table of member functions. Each command checks
 * its argument count and ranges, throwing BadArgument (status 2) or Failure (its own status) to
 * stop the script at that line. Scene commands write the board's fields directly, while move, fire
 * and click go through the widget manager as mouse events. Dump prints the state as JSON and
 * drains the host's log.
 */
#include "tools/sim/SimScript.h"

#include <charconv>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>

#include "game/board/LevelEnd.h"
#include "game/board/RecordingText.h"
#include "game/tutorial/BoardFactory.h"
#include "tools/sim/SimTreasure.h"
#include "platform/Rand.h"

namespace Saltmere {

namespace {

// Thrown by argument checks; Run reports it with the line number and ends with status 2.
struct BadArgument {
  std::string message;
};

// The whole token must parse as a decimal long. For example, "12x" fails as not a number, and "9"
// with a range of 0..5 fails as outside 0..5.
long Number(const std::string& token, long low, long high, const char* what) {
  long value = 0;
  auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
  if (ec != std::errc() || end != token.data() + token.size())
    throw BadArgument{std::string(what) + " is not a number: \"" + token + "\""};
  if (value < low || value > high)
    throw BadArgument{std::string(what) + " " + token + " outside " + std::to_string(low) + ".." +
                      std::to_string(high)};
  return value;
}

// The ranges the callers pass keep the value within int before the cast.
int Int(const std::string& token, long low, long high, const char* what) {
  return static_cast<int>(Number(token, low, high, what));
}

void Arity(const std::vector<std::string>& args, size_t low, size_t high) {
  // args[0] is the command word, so n counts only its arguments; for example, "move 1 0" gives 2.
  size_t n = args.size() - 1;
  if (n < low || n > high)
    throw BadArgument{args[0] + " takes " + std::to_string(low) +
                      (high > low ? " to " + std::to_string(high) : "") + " argument(s)"};
}

ShipKind Kind(const std::string& name) {
  // Only the exact names that ShipKindName gives each kind are accepted.
  for (int k = 0; k < SHIP_KIND_COUNT; ++k)
    if (name == ShipKindName(k)) return static_cast<ShipKind>(k);
  throw BadArgument{"unknown ship kind \"" + name + "\""};
}

struct Cell {
  int x, y;
};

// The cell named by the two arguments from `first` on.
Cell CellArg(const std::vector<std::string>& args, size_t first) {
  // Both coordinates must lie on the board, 0..BOARD_CELLS-1.
  return {Int(args[first], 0, BOARD_CELLS - 1, "x"), Int(args[first + 1], 0, BOARD_CELLS - 1, "y")};
}

bool OnOff(const std::string& word, const char* error) {
  // Only the lowercase words "on" and "off" are accepted.
  if (word != "on" && word != "off") throw BadArgument{error};
  return word == "on";
}

// The cells of a grid that hold something, as [x,y] or, with `withValue`, [x,y,value].
template <class Grid>
void WriteCells(std::ostream& o, const Grid& grid, bool withValue) {
  const char* sep = "";
  o << "[";
  for (int i = 0; i < CELL_COUNT; ++i) {
    if (grid[i] == 0) continue;
    // The index splits as x = i / BOARD_CELLS and y = i % BOARD_CELLS, so index BOARD_CELLS + 2
    // prints [1,2].
    o << sep << "[" << i / BOARD_CELLS << "," << i % BOARD_CELLS;
    // The cast to int makes a char-typed cell print as a number, not a character.
    if (withValue) o << "," << static_cast<int>(grid[i]);
    o << "]";
    sep = ",";
  }
  o << "]";
}

std::string Quote(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '\n') {
      out += "\\n";  // a message's line breaks
      continue;
    }
    // Only quotes, backslashes and newlines are escaped; other control bytes pass through
    // unchanged.
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

}  // namespace

int SimScript::Run(std::istream& in) {
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    // Everything from the first # on is a comment, even in the middle of a word.
    if (size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    Args args;
    for (std::string w; words >> w;) args.push_back(w);
    // Blank and comment-only lines still advance the line number used in messages.
    if (args.empty()) continue;
    // Keeps the comment-stripped raw line for commands such as gameover, which read text with its
    // spaces.
    mLine = line;
    try {
      Execute(args);
    } catch (const BadArgument& bad) {
      mErr << "saltmere-sim: line " << number << ": " << bad.message << "\n";
      return 2;
    } catch (const Failure& failure) {
      mErr << "saltmere-sim: line " << number << ": " << failure.message << "\n";
      return failure.status;
    }
  }
  // Returns 0 only when every line has run.
  return 0;
}

Board& SimScript::RequireBoard() {
  // Board commands used before board, newgame or load fail with status 2.
  if (!mBoard) throw BadArgument{"no board yet (use board or newgame first)"};
  return *mBoard;
}

void SimScript::NewBoard(bool load) {
  // The host is detached and the old board is removed from the widget manager before it is
  // destroyed, so neither holds a pointer to a dead board.
  mHost.SetBoard(nullptr);
  if (mBoard) mWidgets.RemoveWidget(mBoard.get());
  mBoard.reset();
  // `load` is true only for the load command.
  mBoard = MakeBoard(&mHost, load);
  mBoard->Resize(BOARD_X, 0, BOARD_WIDTH, BOARD_HEIGHT);
  mWidgets.AddWidget(mBoard.get());
  mHost.SetBoard(mBoard.get());
}

// A press and release at board pixel (x, y), through the screen as in play.
void SimScript::Click(int x, int y) {
  RequireBoard();
  // Board x is shifted by BOARD_X into screen coordinates; y is passed unchanged.
  mWidgets.MouseDown(BOARD_X + x, y, 1);
  mWidgets.MouseUp(BOARD_X + x, y, 1);
}

// The middle of the cell, as a player clicks it.
void SimScript::ClickCell(int x, int y) {
  // For example, cell (2, 3) is clicked at board pixel (2*CELL_PIXELS + CELL_PIXELS/2, BOARD_TOP +
  // 3*CELL_PIXELS + CELL_PIXELS/2).
  Click(CELL_PIXELS * x + CELL_PIXELS / 2, CELL_PIXELS * y + BOARD_TOP + CELL_PIXELS / 2);
}

void SimScript::Execute(const Args& a) {
  // Built once; each entry maps a script word to the member that handles it.
  static const std::map<std::string, Command> kCommands = {
      {"seed", &SimScript::Seed},
      {"difficulty", &SimScript::SetDifficulty},
      {"tutorial", &SimScript::SetTutorial},
      {"board", &SimScript::NewScene},
      {"player", &SimScript::PlacePlayer},
      {"island", &SimScript::PlaceIsland},
      {"wreck", &SimScript::PlaceWreck},
      {"enemy", &SimScript::PlaceEnemy},
      {"whirlpool", &SimScript::SwitchWhirlpool},
      {"set", &SimScript::SetValue},
      {"newgame", &SimScript::NewGame},
      {"load", &SimScript::LoadGame},
      {"move", &SimScript::Move},
      {"fire", &SimScript::Fire},
      {"click", &SimScript::ClickAt},
      {"press", &SimScript::Press},
      {"release", &SimScript::Release},
      {"update", &SimScript::RunUpdates},
      {"settle", &SimScript::Settle},
      {"next", &SimScript::Next},
      {"undo", &SimScript::Undo},
      {"save", &SimScript::Save},
      {"dump", &SimScript::Dump},
      {"scores", &SimScript::PrintScores},
      {"scoreday", &SimScript::SetScoreDay},
      {"gameover", &SimScript::PlayGameOver},
  };
  auto command = kCommands.find(a[0]);
  // An unknown command word stops the script with status 2.
  if (command == kCommands.end()) throw BadArgument{"unknown command \"" + a[0] + "\""};
  (this->*command->second)(a);
}

void SimScript::Seed(const Args& a) {
  Arity(a, 1, 1);
  // The range spans all 32-bit unsigned values, so any accepted seed fits the cast.
  Platform::srand(static_cast<uint32_t>(Number(a[1], 0, 0xFFFFFFFFL, "seed")));
}

void SimScript::SetDifficulty(const Args& a) {
  Arity(a, 1, 1);
  // Writing the host field directly, unlike the host's SetDifficulty, leaves the tutorial flag as
  // it was and logs nothing.
  mHost.difficulty = Int(a[1], 1, 3, "difficulty");
}

void SimScript::SetTutorial(const Args& a) {
  Arity(a, 1, 1);
  mHost.tutorial = OnOff(a[1], "tutorial takes on or off");
}

void SimScript::NewScene(const Args& a) {
  Arity(a, 0, 0);
  NewBoard(false);
  Board& b = *mBoard;
  // Clears a fresh board to a known scene with no enemies, islands or wrecks.
  b.mEnemies.clear();
  b.mTerrain.fill(0);
  b.mWreck.fill(0);
  b.mWhirlpools.clear();
  // Pushed x-major, giving the four corners in the order RestingBoardFault expects, all active.
  for (int x : {0, BOARD_CELLS - 1})
    for (int y : {0, BOARD_CELLS - 1}) b.mWhirlpools.push_back(Whirlpool{x, y, 0, 0, true});
  b.mPlayerX = b.mPlayerNextX = b.mPlayerY = b.mPlayerNextY = 5;
  b.mPlayerHeading = b.mPlayerTargetHeading = HEADING_EAST;
  b.mState = IDLE;
  b.mScore = 0;
  b.mLives = 3;
  b.mLevel = 1;
  b.mBonusLevel = false;
  mHost.TakeEvents();  // the set-up's own level start is not part of the scene
}

void SimScript::PlacePlayer(const Args& a) {
  Board& b = RequireBoard();
  Arity(a, 2, 3);
  Cell c = CellArg(a, 1);
  b.mPlayerX = b.mPlayerNextX = c.x;
  b.mPlayerY = b.mPlayerNextY = c.y;
  // Setting the next cell and the target heading too leaves the player at rest, neither moving nor
  // turning. The heading defaults to east.
  b.mPlayerHeading = b.mPlayerTargetHeading =
      a.size() > 3 ? Int(a[3], 0, 15, "heading") : HEADING_EAST;
}

void SimScript::PlaceIsland(const Args& a) {
  Board& b = RequireBoard();
  Arity(a, 2, 3);
  Cell c = CellArg(a, 1);
  // An island's look is 1 or 2 and defaults to 1; a cell left at 0 is open sea, which WriteCells
  // skips.
  b.mTerrain[CellIndex(c.x, c.y)] = a.size() > 3 ? Int(a[3], 1, 2, "look") : 1;
}

void SimScript::PlaceWreck(const Args& a) {
  Board& b = RequireBoard();
  Arity(a, 2, 2);
  Cell c = CellArg(a, 1);
  b.mWreck[CellIndex(c.x, c.y)] = 1;
}

void SimScript::PlaceEnemy(const Args& a) {
  Board& b = RequireBoard();
  Arity(a, 3, 4);
  Cell c = CellArg(a, 2);
  // The kind comes first, so the cell starts at argument 2.
  b.AddEnemy(Kind(a[1]), c.x, c.y, a.size() > 4 ? Int(a[4], 0, 15, "heading") : HEADING_EAST);
}

void SimScript::SwitchWhirlpool(const Args& a) {
  Board& b = RequireBoard();
  Arity(a, 3, 3);
  Cell c = CellArg(a, 1);
  bool on = OnOff(a[3], "whirlpool takes on or off");
  Whirlpool* found = nullptr;
  for (Whirlpool& w : b.mWhirlpools)
    if (w.x == c.x && w.y == c.y) found = &w;
  if (!found) throw BadArgument{"no whirlpool on (" + a[1] + ", " + a[2] + ")"};
  found->active = on;
}

void SimScript::SetValue(const Args& a) {
  static const std::map<std::string, int Board::*> kValues = {
      {"score", &Board::mScore}, {"lives", &Board::mLives}, {"level", &Board::mLevel}};
  Board& b = RequireBoard();
  Arity(a, 2, 2);
  // The value is parsed before the name is looked up, so a bad number is reported first.
  int v = Int(a[2], -1000000000L, 1000000000L, "value");
  auto value = kValues.find(a[1]);
  if (value == kValues.end()) throw BadArgument{"set takes score, lives or level"};
  // Writing through a pointer to member lets one table cover all three int fields.
  b.*(value->second) = v;
}

void SimScript::NewGame(const Args& a) {
  Arity(a, 0, 0);
  NewBoard(false);
}

void SimScript::LoadGame(const Args& a) {
  Arity(a, 0, 0);
  NewBoard(true);
}

void SimScript::Move(const Args& a) {
  Board& b = RequireBoard();
  Arity(a, 2, 2);
  int dx = Int(a[1], -1, 1, "dx"), dy = Int(a[2], -1, 1, "dy");
  // Each step is -1, 0 or 1, and both may not be zero at once.
  if (dx == 0 && dy == 0) throw BadArgument{"move needs a neighbour, not (0, 0)"};
  int tx = b.mPlayerX + dx, ty = b.mPlayerY + dy;
  // An absent player or an off-board target makes move do nothing, without an error.
  if (OnBoard(b.mPlayerX, b.mPlayerY) && OnBoard(tx, ty)) ClickCell(tx, ty);
}

void SimScript::Fire(const Args& a) {
  Board& b = RequireBoard();
  Arity(a, 0, 0);
  // Clicking the player's own cell is how firing is done, the same cell a zero move would target.
  if (OnBoard(b.mPlayerX, b.mPlayerY)) ClickCell(b.mPlayerX, b.mPlayerY);
}

void SimScript::ClickAt(const Args& a) {
  Arity(a, 2, 2);
  // Pixels may lie off the board, within ±100000, so clicks outside it can be tested.
  Click(Int(a[1], -100000, 100000, "x"), Int(a[2], -100000, 100000, "y"));
}

void SimScript::Press(const Args& a) {
  Arity(a, 1, 64);
  // Keys accumulate across press commands until release clears them all.
  for (size_t i = 1; i < a.size(); ++i) mHost.keysDown.insert(Int(a[i], 0, 255, "key"));
}

void SimScript::Release(const Args& a) {
  Arity(a, 0, 0);
  mHost.keysDown.clear();
}

void SimScript::RunUpdates(const Args& a) {
  Board& b = RequireBoard();
  Arity(a, 1, 1);
  // A count of zero is allowed and runs no updates.
  int n = Int(a[1], 0, 100000000L, "count");
  for (int i = 0; i < n; ++i) b.Update();
}

void SimScript::Settle(const Args& a) {
  Arity(a, 0, 0);
  Board& b = RequireBoard();
  for (int i = 0; i < SETTLE_LIMIT; ++i) {
    // Checks before each update, so a board already at rest or showing a dialog takes no update at
    // all.
    if (b.PlayerMayAct() || mHost.GameOverShown() || mHost.LevelCompleteShown()) return;
    b.Update();
  }
  // A board that never comes to rest ends the script with status 3.
  throw Failure{3, "settle: no resting state after " + std::to_string(SETTLE_LIMIT) + " updates"};
}

void SimScript::Next(const Args& a) {
  Board& b = RequireBoard();
  Arity(a, 0, 0);
  // The dialog is cleared first, then the bonus is paid at the host's difficulty, then the next
  // level starts.
  mHost.DismissLevelComplete();
  PayLevelBonus(b, mHost.difficulty);
  b.StartNextLevel();
}

void SimScript::Undo(const Args& a) {
  Arity(a, 0, 0);
  // A refused undo is logged rather than failing the script.
  if (!RequireBoard().Undo()) mHost.Log("undo_refused");
}

void SimScript::Save(const Args& a) {
  Arity(a, 0, 0);
  mHost.Log(RequireBoard().SaveGame() ? "saved" : "save_failed");
}

void SimScript::Dump(const Args& a) {
  Arity(a, 0, 0);
  Board& b = RequireBoard();
  std::ostringstream o;
  // Each dump prints one JSON object on a line of its own.
  o << "{\"state\":\"" << BoardStateName(b.mState) << "\",\"update\":" << b.mUpdateCount
    << ",\"level\":" << b.mLevel << ",\"difficulty\":" << mHost.difficulty
    << ",\"tutorial\":" << (mHost.tutorial ? "true" : "false") << ",\"score\":" << b.mScore
    << ",\"lives\":" << b.mLives << ",\"sunk_level\":" << b.mSunkLevel
    << ",\"sunk_game\":" << b.mSunkGame << ",\"player\":{\"x\":" << b.mPlayerX
    << ",\"y\":" << b.mPlayerY << ",\"heading\":" << b.mPlayerHeading << "},\"enemies\":[";
  for (size_t i = 0; i < b.mEnemies.size(); ++i) {
    const EnemyShip& e = b.mEnemies[i];
    o << (i ? "," : "") << "{\"kind\":\"" << ShipKindName(e.kind) << "\",\"x\":" << e.x
      << ",\"y\":" << e.y << ",\"heading\":" << e.heading << "}";
  }
  o << "],\"islands\":";
  WriteCells(o, b.mTerrain, true);
  o << ",\"wrecks\":";
  WriteCells(o, b.mWreck, false);
  o << ",\"whirlpools\":[";
  for (size_t i = 0; i < b.mWhirlpools.size(); ++i) {
    const Whirlpool& w = b.mWhirlpools[i];
    o << (i ? "," : "") << "{\"x\":" << w.x << ",\"y\":" << w.y
      << ",\"active\":" << (w.active ? "true" : "false") << "}";
  }
  // Only the counts of cannonballs and of undo values are printed, not their contents.
  o << "],\"cannonballs\":" << b.mCannonballs.size()
    << ",\"recording\":{\"bits\":" << b.mRecording.BitCount() << ",\"hex\":\""
    << b.mRecording.ToHex() << "\",\"text\":" << Quote(RecordingToText(b.mRecording)) << "}"
    << ",\"undo_reason\":" << b.mUndoReason << ",\"undo_values\":" << b.mUndo.size()
    << ",\"bonus\":" << (b.mBonusLevel ? "true" : "false")
    << ",\"hint\":" << (b.mFirstMovesHint ? "true" : "false")
    << ",\"tutorial_step\":" << b.mTutorialStep << ",\"treasure\":" << TreasureJson(b)
    << ",\"events\":[";
  // Taking the events empties the log, so each dump lists only the events since the previous take.
  std::vector<std::string> events = mHost.TakeEvents();
  for (size_t i = 0; i < events.size(); ++i) o << (i ? "," : "") << Quote(events[i]);
  o << "]}";
  mOut << o.str() << "\n";
}

}  // namespace Saltmere
