// The board's draw: every layer in its order. The layers themselves are in BoardPainter.
#include "game/board/Board.h"
#include "game/board/BoardPainter.h"

namespace Saltmere {

void Board::Draw(Zestral::Graphics* g) {
  Zestral::Graphics own(*g);
  BoardPainter paint(*this, mHost->Resources(), own);
  paint.Water();
  paint.Backdrop();
  own.Translate(0, BOARD_TOP);  // from here on cell (x, y) is at (42x, 42y)
  if (mBonusLevel) {
    // The island replaces the sea and everything on it; only the rising scores stay.
    if (mBonus) {
      Zestral::Graphics bonus(own);
      mBonus->Draw(&bonus);
    }
    paint.FloatingScores();
    return;
  }

  paint.BeginFade();
  paint.Effects(true);
  paint.Grid();
  paint.Whirlpools();
  paint.IslandsAndWrecks();
  paint.PlayerShip();
  paint.Enemies();
  paint.Cannonballs();
  paint.Effects(false);
  paint.EndFade();

  if (mHost->TutorialMode() && mTutorialOverlay) {
    Zestral::Graphics overlay(own);
    mTutorialOverlay->Draw(&overlay);
  }
  paint.HoverHints();
  paint.FloatingScores();
  paint.FirstMovesHint();
  paint.UndoMessage();
  own.Translate(0, -BOARD_TOP);
  paint.ExtraLifeBanner();
  paint.GameOverPicture();
}

void Board::DrawCellHint(int fromX, int fromY, int cellX, int cellY, bool withTargets,
                         Zestral::Graphics* g) {
  Zestral::Graphics own(*g);
  BoardPainter(*this, mHost->Resources(), own).CellHint(fromX, fromY, cellX, cellY, withTargets);
}

void Board::DrawEffects(Zestral::Graphics* g, bool wakes) {
  Zestral::Graphics own(*g);
  BoardPainter(*this, mHost->Resources(), own).Effects(wakes);
}

}  // namespace Saltmere
