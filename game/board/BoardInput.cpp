// Mouse input: a click on a neighbour sails there, a click on the own ship fires.
#include "framework/widgets/CursorKind.h"
#include "game/board/Board.h"

namespace Saltmere {

namespace {

bool TutorialWaitsForNext(int step) {
  return step == 0 || step == 3 || step == 11 || step == 12 || step == 13;
}

// The tutorial's NEXT button. A click counts from y 80 but the hand cursor shows only from 84:
// the game has always had the two tops apart.
bool InNextArea(int x, int y, int top) { return x >= 340 && x <= 450 && y >= top && y <= 123; }

// The one action a tutorial step accepts: a move, or a shot (fire true).
bool TutorialAccepts(int step, Step move, bool fire) {
  switch (step) {
    case 1:
    case 9:
      return move == Step{0, 1};
    case 2:
    case 10:
      return fire;
    case 4:
      return move == Step{1, 0};
    case 5:
    case 6:
    case 7:
    case 8:
      return move == Step{1, 1};
    default:
      return false;
  }
}

int AxisStep(int clicked, int player, int other, int otherPlayer) {
  if (other < otherPlayer - 1 || other > otherPlayer + 1) return 0;
  if (clicked == player - 1) return -1;
  if (clicked == player + 1) return 1;
  return 0;
}

}  // namespace

void Board::MouseDown(int x, int y, int /*clickCount: every button acts alike*/) {
  mMouseX = x;
  mMouseY = y;
  bool tutorial = mHost->TutorialMode();
  if (tutorial && TutorialWaitsForNext(mTutorialStep)) {
    if (InNextArea(x, y, 80)) ++mTutorialStep;
    return;
  }
  if (mBonusLevel || !PlayerMayAct()) return;

  const int column = x / CELL_PIXELS, row = (y - BOARD_TOP) / CELL_PIXELS;
  Step move{AxisStep(column, mPlayerX, row, mPlayerY), AxisStep(row, mPlayerY, column, mPlayerX)};
  const bool own = column == mPlayerX && row == mPlayerY;
  if (tutorial) {
    if (!TutorialAccepts(mTutorialStep, move, own)) return;
    ++mTutorialStep;
    if (mTutorialStep == 2 || mTutorialStep == 10) {  // after the moves of steps 1 and 9
      ClearHoverTimers();
      if (OnBoard(mPlayerX, mPlayerY)) mHoverTimers[CellIndex(mPlayerX, mPlayerY)] = 1;
    }
  }
  TryMove(move.dx, move.dy, own);
}

void Board::TryMove(int dx, int dy, bool fire) {
  int tx = mPlayerX + dx, ty = mPlayerY + dy;
  if ((dx != 0 || dy != 0) && OnBoard(tx, ty) && CanSailTo(tx, ty)) {
    SaveUndo();
    mFirstMovesHint = false;
    StartMove(dx, dy);
  } else if (fire) {
    SaveUndo();
    mFirstMovesHint = false;
    mPlayerHidden = false;
    FireBroadsides();
  }
}

void Board::MouseMove(int x, int y) {
  mMouseX = x;
  mMouseY = y;
  if (mHost->TutorialMode()) {
    if (TutorialWaitsForNext(mTutorialStep)) {
      mHost->SetCursorKind(InNextArea(x, y, 84) ? Zestral::CURSOR_HAND : Zestral::CURSOR_POINTER);
      return;
    }
  } else {
    const int column = x / CELL_PIXELS, row = (y - BOARD_TOP) / CELL_PIXELS;
    if (OnBoard(column, row) && mHoverTimers[CellIndex(column, row)] == 0) {
      ClearHoverTimers();
      mHoverTimers[CellIndex(column, row)] = 1;
    }
  }
  mHost->SetCursorKind(mBonusLevel ? CURSOR_SHOVEL : Zestral::CURSOR_POINTER);
}

}  // namespace Saltmere
