#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/board/Board.h"
#include "game/board/LevelEnd.h"
#include "tools/sim/SimAnims.h"
#include "platform/Rand.h"

namespace Saltmere {

// An application without art: every image and font is missing, so drawing draws nothing.
class NoResources : public GameResources {
 public:
  Zestral::Image* GetImage(int) override { return nullptr; }
  Zestral::Font* GetFont(int) override { return nullptr; }
  Zestral::Image* GetArrowImage(int, int) override { return nullptr; }
};

// An application that records what the board asks of it, and handles level complete as the
// game does. Effects: EXPLODE and SPLASH blocking (centred), wakes not.
class TestHost : public BoardHost {
 public:
  TestHost() : mAnims(SimAnims::BuiltIn()) {}

  int difficulty = 1;
  bool tutorial = false;
  bool savingForbidden = false;
  std::set<int> keys;
  std::vector<std::string> events;
  AnimMap mAnims;
  Board* board = nullptr;
  bool levelComplete = false;
  bool gameOver = false;
  int gamesStarted = 0;
  NoResources noArt;
  GameResources* art = &noArt;  // what the board draws with

  bool Has(const std::string& e) const {
    return std::find(events.begin(), events.end(), e) != events.end();
  }
  int Count(const std::string& e) const {
    return static_cast<int>(std::count(events.begin(), events.end(), e));
  }

  int Difficulty() const override { return difficulty; }
  bool TutorialMode() const override { return tutorial; }
  void SetTutorialMode(bool on) override { tutorial = on; }
  bool SavingForbidden() const override { return savingForbidden; }
  bool KeyboardBlocked() const override { return false; }
  bool IsKeyDown(int k) const override { return keys.count(k) != 0; }
  const AnimDef* GetAnim(const std::string& name) override { return Saltmere::GetAnim(mAnims, name); }
  uint32_t CalendarTime() const override { return 0x01020304; }
  GameResources& Resources() override { return *art; }
  void PlaySample(int id) override { events.push_back("sound " + std::to_string(id)); }
  void PlaySample(int id, int pan) override {
    events.push_back("sound " + std::to_string(id) + " " + std::to_string(pan));
  }
  void LevelComplete() override {
    if (levelComplete || !board || !EnterLevelDone(*board)) return;
    levelComplete = true;
    events.push_back("level_complete");
  }
  void GameOver() override {
    gameOver = true;
    events.push_back("game_over");
  }
  void PlayMusicCue(int order, bool fade) override {
    events.push_back("music " + std::to_string(order) + (fade ? " fade" : " nofade"));
  }
  void ShowWarning(int kind) override { events.push_back("warning " + std::to_string(kind)); }
  void ShowBonusIntro() override { events.push_back("bonus_intro"); }
  void ShowPirateMap() override { events.push_back("pirate_map"); }
  void SetCursorKind(int kind) override { events.push_back("cursor " + std::to_string(kind)); }
  void PointerMovedOverBoard(int x, int y) override { pointer = {x, y}; }
  std::pair<int, int> pointer{-1, -1};
  void GameStarted() override { ++gamesStarted; }
  void ScoreChanged(int) override {}
  void ShowPirateHead() override {}
  void KeepPirateHeadInFront() override {}
  bool PirateHeadInView() const override { return true; }
  void Talk(int id) override { events.push_back("talk " + std::to_string(id)); }
};

// A board emptied to a scene: no islands, wrecks or enemies, four active whirlpools, the
// player on (5, 5) heading east, level 1, nothing recorded of the set-up.
class BoardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform::srand(7);
    MakeBoard();
  }

  void MakeBoard(bool load = false) {
    board.reset();
    host.board = nullptr;
    board = std::make_unique<Board>(&host, load);
    host.board = board.get();
  }

  void EmptyScene() {
    Board& b = *board;
    b.mEnemies.clear();
    b.mEnemies.reserve(CELL_COUNT);  // so references from Enemy() stay valid while a scene is built
    b.mTerrain.fill(0);
    b.mWreck.fill(0);
    b.mWhirlpools.clear();
    for (int x : {0, 10})
      for (int y : {0, 10}) b.mWhirlpools.push_back(Whirlpool{x, y, 0, 0, true});
    Player(5, 5, 4);
    b.mState = IDLE;
    b.mScore = 0;
    b.mLives = 3;
    b.mLevel = 1;
    b.mFirstMovesHint = false;
    b.ClearUndo(0);
    host.events.clear();
  }

  void Player(int x, int y, int heading = 4) {
    board->mPlayerX = board->mPlayerNextX = x;
    board->mPlayerY = board->mPlayerNextY = y;
    board->mPlayerHeading = board->mPlayerTargetHeading = heading;
  }
  void Island(int x, int y) { board->mTerrain[CellIndex(x, y)] = 1; }
  void Wreck(int x, int y) { board->mWreck[CellIndex(x, y)] = 1; }
  bool HasWreck(int x, int y) const { return board->mWreck[CellIndex(x, y)] != 0; }
  EnemyShip& Enemy(int kind, int x, int y, int heading = 4) {
    return board->AddEnemy(kind, x, y, heading);
  }

  // The mouse click a player makes on a cell.
  void ClickCell(int x, int y) { board->MouseDown(42 * x + 21, 42 * y + 12 + 21, 1); }
  void Move(int dx, int dy) { ClickCell(board->mPlayerX + dx, board->mPlayerY + dy); }
  void Fire() { ClickCell(board->mPlayerX, board->mPlayerY); }

  // Runs updates until the player may act, the level is complete or the game is over.
  int Settle(int limit = 100000) {
    for (int i = 0; i < limit; ++i) {
      if (board->PlayerMayAct() || host.levelComplete || host.gameOver) return i;
      board->Update();
    }
    ADD_FAILURE() << "the turn did not end";
    return limit;
  }

  std::vector<uint8_t> RecordedEvents(uint64_t headerBits = 42) {
    Zestral::Buffer r = board->mRecording;
    r.SeekRead(headerBits);
    std::vector<uint8_t> out;
    while (!r.AtEnd()) out.push_back(r.ReadByte());
    return out;
  }

  TestHost host;
  std::unique_ptr<Board> board;
};

}  // namespace Saltmere
