// Undo: snapshots of the position pushed before each player action, popped in reverse.
#include "game/board/Board.h"

namespace Saltmere {

namespace {

// Pops from the end; an exhausted stack gives 0 rather than reading past it.
int Pop(std::vector<int>& stack) {
  if (stack.empty()) return 0;
  int v = stack.back();
  stack.pop_back();
  return v;
}

}  // namespace

const char* Board::UndoReasonText(int reason) {
  static const char* const kTexts[UNDO_REASON_COUNT] = {"Beginning of Level", "Entered a Whirlpool",
                                                       "Lost a Life", "Whirlpools Changed"};
  return reason >= 0 && reason < UNDO_REASON_COUNT ? kTexts[reason] : "";
}

void Board::ClearUndo(UndoReason reason) {
  mUndoReason = reason;
  mUndo.clear();
}

void Board::SaveUndo() {
  mUndo.push_back(mScore);
  mUndo.push_back(mSunkLevel);
  for (const EnemyShip& e : mEnemies) {
    mUndo.push_back(e.x);
    mUndo.push_back(e.y);
    mUndo.push_back(e.heading);
    mUndo.push_back(e.kind);
  }
  mUndo.push_back(static_cast<int>(mEnemies.size()));
  mUndo.push_back(mLives);
  mUndo.push_back(mPlayerX);
  mUndo.push_back(mPlayerY);
  mUndo.push_back(mPlayerHeading);
  for (const Whirlpool& w : mWhirlpools) mUndo.push_back(w.active ? 1 : 0);
  for (int i = 0; i < CELL_COUNT; ++i) mUndo.push_back(mWreck[i]);
}

bool Board::Undo() {
  // Neither the bonus level nor the tutorial can be undone: the snapshots hold no treasure grid
  // and no tutorial step, so an undone tutorial move would leave the step waiting for an action
  // the player already made.
  if (mBonusLevel || mHost->TutorialMode()) return false;
  if (mUndo.empty()) {
    mUndoMessageTimer = 600;
    mShownUndoReason = mUndoReason;
    return false;
  }
  for (int i = CELL_COUNT - 1; i >= 0; --i) mWreck[i] = Pop(mUndo) != 0 ? 1 : 0;
  for (auto w = mWhirlpools.rbegin(); w != mWhirlpools.rend(); ++w) w->active = Pop(mUndo) != 0;
  mPlayerHeading = Pop(mUndo);
  mPlayerY = Pop(mUndo);
  mPlayerX = Pop(mUndo);
  mLives = Pop(mUndo);
  mEnemies.clear();
  const int count = Pop(mUndo);
  for (int i = 0; i < count && !mUndo.empty(); ++i) {
    ShipKind kind = static_cast<ShipKind>(Pop(mUndo));
    int heading = Pop(mUndo), y = Pop(mUndo), x = Pop(mUndo);
    AddEnemyTwoDraws(kind, x, y, heading);
  }
  mSunkLevel = Pop(mUndo);
  mScore = Pop(mUndo);
  return true;
}

}  // namespace Saltmere
