// Mouse input: a click on a neighbour sails there, a click on the own ship fires.
#include "framework/widgets/CursorKind.h"
#include "game/board/Board.h"
#include "game/board/TutorialSteps.h"

namespace Saltmere {

namespace {

// The tutorial's NEXT button. A click counts from y 80 but the hand cursor shows only from 84:
// the game has always had the two tops apart.
bool InNextArea(int x, int y, int top) { return x >= 340 && x <= 450 && y >= top && y <= 123; }

// Whether a click (a move, or the ship's own cell) is the action the tutorial step waits for.
bool TutorialAccepts(int step, Step move, bool own) {
  Step expected;
  if (!TutorialExpectedAction(step, expected)) return false;
  return expected == Step{} ? own : move == expected;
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
    if (InNextArea(x, y, 80)) AdvanceTutorial();
    return;
  }
  if (mBonusLevel) {
    if (mBonus) mBonus->Click(x, y);
    return;
  }
  if (!PlayerMayAct()) return;

  const int column = x / CELL_PIXELS, row = (y - BOARD_TOP) / CELL_PIXELS;
  Step move{AxisStep(column, mPlayerX, row, mPlayerY), AxisStep(row, mPlayerY, column, mPlayerX)};
  const bool own = column == mPlayerX && row == mPlayerY;
  if (tutorial) {
    // The step advances only with an action that really starts: a step advanced by a blocked
    // move would wait for an action the player never made, and the crimson pirate's script
    // would run ahead of the ship.
    if (!TutorialAccepts(mTutorialStep, move, own) || !ActionStarts(move, own)) return;
    AdvanceTutorial();
    if (mTutorialStep == 2 || mTutorialStep == 10) {  // after the moves of steps 1 and 9
      ClearHoverTimers();
      if (OnBoard(mPlayerX, mPlayerY)) mHoverTimers[CellIndex(mPlayerX, mPlayerY)] = 1;
    }
  }
  TryMove(move.dx, move.dy, own);
}

void Board::AdvanceTutorial() {
  ++mTutorialStep;
  if (mTutorialOverlay) mTutorialOverlay->StepAdvanced();
}

bool Board::ActionStarts(Step move, bool fire) const {
  int tx = mPlayerX + move.dx, ty = mPlayerY + move.dy;
  return fire || (move != Step{} && OnBoard(tx, ty) && CanSailTo(tx, ty));
}

void Board::TryMove(int dx, int dy, bool fire) {
  if (ActionStarts(Step{dx, dy}, false)) {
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
