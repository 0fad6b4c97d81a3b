#include "tools/sim/SimScript.h"

#include <charconv>
#include <istream>
#include <ostream>
#include <sstream>

#include "game/board/LevelEnd.h"
#include "game/board/RecordingText.h"
#include "platform/Rand.h"

namespace Saltmere {

namespace {

struct BadArgument {
  std::string message;
};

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

int Int(const std::string& token, long low, long high, const char* what) {
  return static_cast<int>(Number(token, low, high, what));
}

void Arity(const std::vector<std::string>& args, size_t low, size_t high) {
  size_t n = args.size() - 1;
  if (n < low || n > high)
    throw BadArgument{args[0] + " takes " + std::to_string(low) +
                      (high > low ? " to " + std::to_string(high) : "") + " argument(s)"};
}

int Kind(const std::string& name) {
  for (int k = 0; k < SHIP_KIND_COUNT; ++k)
    if (name == ShipKindName(k)) return k;
  throw BadArgument{"unknown ship kind \"" + name + "\""};
}

std::string Quote(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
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
    if (size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    Args args;
    for (std::string w; words >> w;) args.push_back(w);
    if (args.empty()) continue;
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
  return 0;
}

Board& SimScript::RequireBoard() {
  if (!mBoard) throw BadArgument{"no board yet (use board or newgame first)"};
  return *mBoard;
}

void SimScript::NewBoard(bool load) {
  mHost.SetBoard(nullptr);
  mBoard.reset();
  mBoard = std::make_unique<Board>(&mHost, load);
  mBoard->Resize(Board::SCREEN_X, 0, Board::WIDTH, Board::HEIGHT);  // where the game places it
  mHost.SetBoard(mBoard.get());
}

void SimScript::Click(int x, int y) { RequireBoard().MouseDown(x, y, 1); }

void SimScript::Shot(const std::string& path) {
  Board& b = RequireBoard();
  if (!WriteShot(mHost.Screen(), b, path)) throw Failure{4, "shot: cannot write " + path};
}

void SimScript::Execute(const Args& a) {
  if (!Setting(a) && !Scene(a) && !Play(a)) throw BadArgument{"unknown command \"" + a[0] + "\""};
}

// Values of the simulated application.
bool SimScript::Setting(const Args& a) {
  const std::string& c = a[0];
  if (c == "seed") {
    Arity(a, 1, 1);
    Platform::srand(static_cast<uint32_t>(Number(a[1], 0, 0xFFFFFFFFL, "seed")));
  } else if (c == "difficulty") {
    Arity(a, 1, 1);
    mHost.difficulty = Int(a[1], 1, 3, "difficulty");
  } else if (c == "tutorial") {
    Arity(a, 1, 1);
    if (a[1] != "on" && a[1] != "off") throw BadArgument{"tutorial takes on or off"};
    mHost.tutorial = a[1] == "on";
  } else {
    return false;
  }
  return true;
}

// Building a position by hand.
bool SimScript::Scene(const Args& a) {
  const std::string& c = a[0];
  if (c == "board") {
    Arity(a, 0, 0);
    NewBoard(false);
    Board& b = *mBoard;
    b.mEnemies.clear();
    b.mTerrain.fill(0);
    b.mWreck.fill(0);
    b.mWhirlpools.clear();
    for (int x : {0, 10})
      for (int y : {0, 10}) b.mWhirlpools.push_back(Whirlpool{x, y, 0, 0, true});
    b.mPlayerX = b.mPlayerNextX = b.mPlayerY = b.mPlayerNextY = 5;
    b.mPlayerHeading = b.mPlayerTargetHeading = 4;
    b.mState = IDLE;
    b.mScore = 0;
    b.mLives = 3;
    b.mLevel = 1;
    b.mBonusLevel = false;
    mHost.TakeEvents();  // the set-up's own level start is not part of the scene
  } else if (c == "player" || c == "island" || c == "wreck" || c == "enemy") {
    Board& b = RequireBoard();
    size_t first = c == "enemy" ? 2 : 1;
    Arity(a, first + 1, first + (c == "wreck" ? 1 : 2));
    int x = Int(a[first], 0, 10, "x"), y = Int(a[first + 1], 0, 10, "y");
    bool extra = a.size() > first + 2;
    if (c == "player") {
      b.mPlayerX = b.mPlayerNextX = x;
      b.mPlayerY = b.mPlayerNextY = y;
      b.mPlayerHeading = b.mPlayerTargetHeading = extra ? Int(a[3], 0, 15, "heading") : 4;
    } else if (c == "island") {
      b.mTerrain[CellIndex(x, y)] = extra ? Int(a[3], 1, 2, "look") : 1;
    } else if (c == "wreck") {
      b.mWreck[CellIndex(x, y)] = 1;
    } else {
      b.AddEnemy(Kind(a[1]), x, y, extra ? Int(a[4], 0, 15, "heading") : 4);
    }
  } else if (c == "whirlpool") {
    Board& b = RequireBoard();
    Arity(a, 3, 3);
    int x = Int(a[1], 0, 10, "x"), y = Int(a[2], 0, 10, "y");
    if (a[3] != "on" && a[3] != "off") throw BadArgument{"whirlpool takes on or off"};
    Whirlpool* found = nullptr;
    for (Whirlpool& w : b.mWhirlpools)
      if (w.x == x && w.y == y) found = &w;
    if (!found) throw BadArgument{"no whirlpool on (" + a[1] + ", " + a[2] + ")"};
    found->active = a[3] == "on";
  } else if (c == "set") {
    Board& b = RequireBoard();
    Arity(a, 2, 2);
    int v = Int(a[2], -1000000000L, 1000000000L, "value");
    if (a[1] == "score") {
      b.mScore = v;
    } else if (a[1] == "lives") {
      b.mLives = v;
    } else if (a[1] == "level") {
      b.mLevel = v;
    } else {
      throw BadArgument{"set takes score, lives or level"};
    }
  } else {
    return false;
  }
  return true;
}

// What the player and the application do during a game.
bool SimScript::Play(const Args& a) {
  const std::string& c = a[0];
  if (c == "newgame") {
    Arity(a, 0, 0);
    NewBoard(false);
  } else if (c == "load") {
    Arity(a, 0, 0);
    NewBoard(true);
  } else if (c == "move") {
    Board& b = RequireBoard();
    Arity(a, 2, 2);
    int dx = Int(a[1], -1, 1, "dx"), dy = Int(a[2], -1, 1, "dy");
    if (dx == 0 && dy == 0) throw BadArgument{"move needs a neighbour, not (0, 0)"};
    int tx = b.mPlayerX + dx, ty = b.mPlayerY + dy;
    if (OnBoard(b.mPlayerX, b.mPlayerY) && OnBoard(tx, ty)) Click(42 * tx + 21, 42 * ty + 12 + 21);
  } else if (c == "fire") {
    Board& b = RequireBoard();
    Arity(a, 0, 0);
    if (OnBoard(b.mPlayerX, b.mPlayerY)) Click(42 * b.mPlayerX + 21, 42 * b.mPlayerY + 12 + 21);
  } else if (c == "click") {
    Arity(a, 2, 2);
    Click(Int(a[1], -100000, 100000, "x"), Int(a[2], -100000, 100000, "y"));
  } else if (c == "mouse") {
    Arity(a, 2, 2);
    RequireBoard().MouseMove(Int(a[1], -100000, 100000, "x"), Int(a[2], -100000, 100000, "y"));
  } else if (c == "shot") {
    Arity(a, 1, 1);
    Shot(a[1]);
  } else if (c == "press") {
    Arity(a, 1, 64);
    for (size_t i = 1; i < a.size(); ++i) mHost.keysDown.insert(Int(a[i], 0, 255, "key"));
  } else if (c == "release") {
    Arity(a, 0, 0);
    mHost.keysDown.clear();
  } else if (c == "update") {
    Board& b = RequireBoard();
    Arity(a, 1, 1);
    int n = Int(a[1], 0, 100000000L, "count");
    for (int i = 0; i < n; ++i) b.Update();
  } else if (c == "settle") {
    Arity(a, 0, 0);
    Settle();
  } else if (c == "next") {
    Board& b = RequireBoard();
    Arity(a, 0, 0);
    mHost.DismissLevelComplete();
    PayLevelBonus(b, mHost.difficulty);
    b.StartNextLevel();
  } else if (c == "undo") {
    Arity(a, 0, 0);
    if (!RequireBoard().Undo()) mHost.Log("undo_refused");
  } else if (c == "save") {
    Arity(a, 0, 0);
    mHost.Log(RequireBoard().SaveGame() ? "saved" : "save_failed");
  } else if (c == "dump") {
    Arity(a, 0, 0);
    Dump();
  } else {
    return false;
  }
  return true;
}

void SimScript::Settle() {
  Board& b = RequireBoard();
  for (int i = 0; i < SETTLE_LIMIT; ++i) {
    if (b.PlayerMayAct() || mHost.GameOverShown() || mHost.LevelCompleteShown()) return;
    b.Update();
  }
  throw Failure{3, "settle: no resting state after " + std::to_string(SETTLE_LIMIT) + " updates"};
}

void SimScript::Dump() {
  Board& b = RequireBoard();
  std::ostringstream o;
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
  o << "],\"islands\":[";
  const char* sep = "";
  for (int i = 0; i < CELL_COUNT; ++i) {
    if (b.mTerrain[i] == 0) continue;
    o << sep << "[" << i / BOARD_CELLS << "," << i % BOARD_CELLS << "," << b.mTerrain[i] << "]";
    sep = ",";
  }
  o << "],\"wrecks\":[";
  sep = "";
  for (int i = 0; i < CELL_COUNT; ++i) {
    if (!b.mWreck[i]) continue;
    o << sep << "[" << i / BOARD_CELLS << "," << i % BOARD_CELLS << "]";
    sep = ",";
  }
  o << "],\"whirlpools\":[";
  for (size_t i = 0; i < b.mWhirlpools.size(); ++i) {
    const Whirlpool& w = b.mWhirlpools[i];
    o << (i ? "," : "") << "{\"x\":" << w.x << ",\"y\":" << w.y
      << ",\"active\":" << (w.active ? "true" : "false") << "}";
  }
  o << "],\"cannonballs\":" << b.mCannonballs.size()
    << ",\"recording\":{\"bits\":" << b.mRecording.BitCount() << ",\"hex\":\""
    << b.mRecording.ToHex() << "\",\"text\":" << Quote(RecordingToText(b.mRecording)) << "}"
    << ",\"undo_reason\":" << b.mUndoReason << ",\"undo_values\":" << b.mUndo.size()
    << ",\"bonus\":" << (b.mBonusLevel ? "true" : "false")
    << ",\"hint\":" << (b.mFirstMovesHint ? "true" : "false")
    << ",\"tutorial_step\":" << b.mTutorialStep << ",\"cursor\":" << mHost.cursorKind
    << ",\"events\":[";
  std::vector<std::string> events = mHost.TakeEvents();
  for (size_t i = 0; i < events.size(); ++i) o << (i ? "," : "") << Quote(events[i]);
  o << "]}";
  mOut << o.str() << "\n";
}

}  // namespace Saltmere
