// Games and levels: reset, the next level, and the layouts of a normal and a tutorial level.
#include <cstdlib>

#include "game/board/Board.h"
#include "game/board/CellPicker.h"
#include "game/board/LevelComposition.h"
#include "platform/Clock.h"
#include "platform/Rand.h"

namespace Saltmere {

namespace {

constexpr int START = 5;  // the player starts on (5, 5)

// A 5 x 5 block, cells 3..7 on both axes, round the start. Islands and enemies are kept out of it.
bool InStartBlock(int x, int y) { return std::abs(x - START) <= 2 && std::abs(y - START) <= 2; }
// While the first-moves hint shows, pirates are kept out of these cells (x 3..7, y 2..3).
bool InHintArea(int x, int y) { return x >= 3 && x <= 7 && y >= 2 && y <= 3; }

// The warning a new level shows for the first of these kinds it holds, in this order.
struct KindWarning {
  ShipKind kind;
  WarningKind warning;
};
// Order matters: only the first listed kind that was placed gets a warning.
constexpr KindWarning kKindWarnings[] = {{FLYING_DUTCHMAN, WARNING_GHOST},
                                         {BUCCANEER, WARNING_BUCCANEER},
                                         {SEA_MONSTER, WARNING_MONSTER}};

}  // namespace

void Board::ResetGame(bool load) {
  mFirstMovesHint = mHost->Difficulty() == 1 && !mHost->TutorialMode();
  if (mTutorialOverlay) mTutorialOverlay->RemoveStartButton();
  mHost->GameStarted();
  mLevel = 0;
  mScore = 0;
  mGameFlag = 1;
  mLives = 3;
  mLifeLost = false;
  mGameSeconds = 0;
  mGameStartTick = Platform::TickCount();
  mSunkLevel = mSunkGame = mTreasuresFound = 0;
  mGameOverStamp = 0;
  StartNextLevel();
  if (load && !LoadGame()) return;  // nothing to continue: the fresh game just laid out stands
}

void Board::StartNextLevel() {
  mLevelStartStamp = mUpdateCount;
  mLevelDone = false;
  mLastDugX = mLastDugY = -1;
  mTreasurePlaced = false;
  mPointsByCell.fill(0);
  mScoresDirty = true;
  // While a blocking effect runs, nothing is laid out and mLevel is not advanced. Unless a life
  // was lost, mLevelDone is set again.
  if (BlockingEffectRunning()) {
    if (!mLifeLost) mLevelDone = true;
    return;
  }
  // Lives are checked before mLevel is incremented, so a lost game keeps the last level played.
  if (mLives < 1) {
    GameLost();
    return;
  }
  mExtraLifeTimer = 0;
  ++mLevel;
  mWhirlpools.clear();
  mEffects.clear();
  mCannonballs.clear();
  mEnemies.clear();
  ClearHoverTimers();
  mPlaced.fill(0);

  if (mHost->TutorialMode()) {
    mBonusLevel = false;
    mHost->PlayMusicCue(MUSIC_TUTORIAL, true);
    LayOutTutorial();
    return;
  }
  // Levels 10, 20, and so on are bonus levels. They skip ClearUndo, the IDLE state set below and
  // every warning.
  if (mLevel % 10 == 0) {
    EnterBonusLevel();
    return;
  }
  mBonusLevel = false;
  // Level 12 gives 11 % 11 = 0, the same mood as level 1.
  mHost->PlayMusicCue((mLevel - 1) % 11, true);  // the eleven level moods in turn
  LayOutLevel();
  ClearUndo(UNDO_LEVEL_START);
  mState = IDLE;

  // The map shows on levels 11, 21, and so on, not on level 1, and replaces any warning on that
  // level.
  if ((mLevel - 1) % 10 == 0 && mLevel != 1) {
    mHost->ShowPirateMap();
    return;
  }
  const int difficulty = mHost->Difficulty();
  // This matches the levels where BuccaneersFire toggles whirlpools. It takes precedence over the
  // ship warnings.
  if (difficulty == 3 || (difficulty == 2 && mLevel > 10)) {
    mHost->ShowWarning(WARNING_WHIRLPOOLS);
    return;
  }
  for (const KindWarning& k : kKindWarnings) {
    if (mPlaced[k.kind] > 0) {
      mHost->ShowWarning(k.warning);
      return;
    }
  }
}

void Board::EnterBonusLevel() {
  // Level 10 gives cue MUSIC_BONUS_FIRST + 1, and level 40 gives MUSIC_BONUS_FIRST + 0.
  mHost->PlayMusicCue(MUSIC_BONUS_FIRST + (mLevel / 10) % 4, true);
  mBonusLevel = true;
  mWhirlpools.clear();
  mEffects.clear();
  mCannonballs.clear();
  mEnemies.clear();
  mState = IDLE;
  mTreasureGrid.fill(-1);
  mTreasureState = 0;
  mTreasurePlaced = false;
  mHost->ShowBonusIntro();
}

void Board::StartPlayerOn(int x, int y) {
  mPlayerX = mPlayerNextX = x;
  mPlayerY = mPlayerNextY = y;
  mPlayerHeading = mPlayerTargetHeading = HEADING_EAST;
  mPlayerProgress = 0;
  // A random starting timer from 0 to 7.
  mPlayerTimer = Platform::rand() % 8;
  mPlayerHidden = false;
  mPlayerSmoke.Clear();
  mLifeLost = false;
  mSunkLevel = 0;
  // Wrecks and islands are cleared here, so each layout starts from open sea.
  mWreck.fill(0);
  mTerrain.fill(0);
}

void Board::LayOutLevel() {
  StartPlayerOn(START, START);
  const LevelComposition c = ComposeLevel(mLevel, mHost->Difficulty());

  for (int i = 0; i < c.islands; ++i) {
    int x, y;
    auto fits = [this](int cx, int cy) {
      return !InStartBlock(cx, cy) && mTerrain[CellIndex(cx, cy)] == 0 && !IsCorner(cx, cy);
    };
    // When no cell fits, island placement stops early and the level has fewer than c.islands
    // islands.
    if (!PickRandomCell(fits, x, y)) break;
    // Terrain value 1 or 2, chosen by rand(). Any non-zero value keeps enemies off the cell.
    mTerrain[CellIndex(x, y)] = Platform::rand() % 2 == 0 ? 2 : 1;
  }
  // One active whirlpool in each of the four corners.
  for (int x : {0, BOARD_CELLS - 1})
    for (int y : {0, BOARD_CELLS - 1}) mWhirlpools.push_back(Whirlpool{x, y, 0, 0, true});

  // This order fixes which rand() draws each kind consumes during placement.
  const std::pair<ShipKind, int> kinds[] = {{PIRATE, c.pirates},
                                       {CRIMSON_PIRATE, c.crimson},
                                       {FLYING_DUTCHMAN, c.ghosts},
                                       {BUCCANEER, c.buccaneers},
                                       {SEA_MONSTER, c.monsters}};
  for (auto [kind, count] : kinds) {
    for (int i = 0; i < count; ++i) {
      auto fits = [this, kind = kind](int cx, int cy) {
        if (InStartBlock(cx, cy) || EnemyAt(cx, cy) || mTerrain[CellIndex(cx, cy)] != 0 ||
            IsCorner(cx, cy))
          return false;
        return !(kind == PIRATE && mFirstMovesHint && InHintArea(cx, cy));
      };
      int x, y;
      // If no cell fits, this kind stops placing, but the later kinds are still tried.
      if (!PickRandomCell(fits, x, y)) break;
      AddEnemyTwoDraws(kind, x, y, HEADING_EAST);
      // These counts choose the warning that StartNextLevel shows.
      ++mPlaced[kind];
    }
  }
}

void Board::LayOutTutorial() {
  StartPlayerOn(START, START);
  // A fixed tutorial layout: islands at (6, 5), (4, 3) and (7, 8).
  mTerrain[CellIndex(6, 5)] = 2;
  mTerrain[CellIndex(4, 3)] = 1;
  mTerrain[CellIndex(7, 8)] = 1;
  for (int x : {0, BOARD_CELLS - 1})
    mWhirlpools.push_back(Whirlpool{x, BOARD_CELLS - 1, Platform::rand() % 16, 0, true});
  struct Placed {
    ShipKind kind;
    int x, y;
  };
  const Placed ships[] = {{PIRATE, 2, 5}, {PIRATE, 7, 2}, {PIRATE, 8, 5}, {CRIMSON_PIRATE, 3, 2}};
  for (const Placed& s : ships) AddEnemy(s.kind, s.x, s.y);
  // The tutorial's step restarts at 0. Undo is not cleared and no warning is shown.
  mTutorialStep = 0;
  mState = IDLE;
}

}  // namespace Saltmere
