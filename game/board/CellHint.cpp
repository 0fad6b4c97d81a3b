// The hover hint of one cell: a move arrow, the sliding broadside targets, and on the easiest
// level the plain pirates' next steps.
#include <algorithm>
#include <cstdlib>

#include "game/board/Board.h"
#include "game/board/BoardPainter.h"
#include "game/board/GameIds.h"

namespace Saltmere {

using Zestral::Color;
using Zestral::Rect;

namespace {

constexpr int CROSSHAIR_INSET = 8;
constexpr int TARGET_SLIDE_SPEED = 3;  // pixels per update of the hover timer
constexpr int ENEMY_ARROW = 14;        // "enemyarrows" is a 3 x 3 grid of these

// Where a move arrow sits in its cell, by [dx + 1][dy + 1].
constexpr int kArrowOffset[3][3][2] = {{{4, 4}, {0, 4}, {4, -4}},
                                       {{4, 0}, {0, 0}, {4, -4}},
                                       {{0, 4}, {-4, 4}, {0, -4}}};

// The crosshair's green pulses over 200 updates: 55 up to 255 and back.
int PulseGreen(int updateCount) {
  const int c = 2 * (updateCount % 200);
  return c < 200 ? 55 + c : 455 - c;
}

}  // namespace

void BoardPainter::CellHint(int fromX, int fromY, int cellX, int cellY, bool withTargets) {
  if (!OnBoard(cellX, cellY) || !OnBoard(fromX, fromY)) return;
  mG.SetColorizeImages(false);
  mG.SetDrawMode(Zestral::DRAWMODE_NORMAL);
  if (cellX == fromX && cellY == fromY) {
    BroadsideTargets(fromX, fromY);
    return;
  }
  if (!SailArrow(fromX, fromY, cellX, cellY)) return;
  const BoardHost& host = *mBoard.mHost;
  if (withTargets && host.Difficulty() == 1 && !host.TutorialMode()) PredictedSteps(cellX, cellY);
}

bool BoardPainter::SailArrow(int fromX, int fromY, int cellX, int cellY) {
  const int dx = cellX - fromX, dy = cellY - fromY;
  if (std::abs(dx) > 1 || std::abs(dy) > 1 || (dx == 0 && dy == 0)) return false;
  if (!mBoard.CanSailTo(cellX, cellY)) return false;
  const int x = CELL_PIXELS * cellX, y = CELL_PIXELS * cellY;
  const int* offset = kArrowOffset[dx + 1][dy + 1];
  Clipped(mResources.GetArrowImage(dx, dy), Rect(x, y, CELL_PIXELS, CELL_PIXELS), x + offset[0],
          y + offset[1]);
  return true;
}

void BoardPainter::BroadsideTargets(int x, int y) {
  Zestral::Image* crosshair = Image(IMAGE_CROSSHAIR);
  if (!crosshair) return;
  const int slide = TARGET_SLIDE_SPEED * mBoard.mHoverTimers[CellIndex(x, y)];
  Zestral::Graphics g(mG);
  g.SetColorizeImages(true);
  g.SetColor(Color(255, PulseGreen(mBoard.mUpdateCount), 0));
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      const int reach = mBoard.BroadsideReach(x, y, mBoard.mPlayerHeading, x + dx, y + dy);
      if (reach <= 0) continue;
      const int offset = std::min(CELL_PIXELS * reach, slide);
      Zestral::Graphics cell(g);
      const Rect r(CELL_PIXELS * x + dx * offset, CELL_PIXELS * y + dy * offset, CELL_PIXELS,
                   CELL_PIXELS);
      cell.ClipRect(r.mX, r.mY, r.mWidth, r.mHeight);
      cell.DrawImage(crosshair, r.mX + CROSSHAIR_INSET, r.mY + CROSSHAIR_INSET);
    }
  }
}

// Each plain pirate's arrow, at the edge of its own cell, toward the cell it would take if the
// player sailed to (cellX, cellY). The sheet holds the arrow of step (dx, dy) in its cell
// (dx + 1, dy + 1).
void BoardPainter::PredictedSteps(int cellX, int cellY) {
  Zestral::Image* arrows = Image(IMAGE_ENEMYARROWS);
  for (const EnemyShip& e : mBoard.mEnemies) {
    if (e.kind != PIRATE) continue;
    const int dx = Sign(cellX - e.x), dy = Sign(cellY - e.y);
    if (dx == 0 && dy == 0) continue;
    Sprite(arrows, CELL_PIXELS * (e.x + dx) + 12 - ENEMY_ARROW * dx,
           CELL_PIXELS * (e.y + dy) + 12 - ENEMY_ARROW * dy,
           Rect(ENEMY_ARROW * (dx + 1), ENEMY_ARROW * (dy + 1), ENEMY_ARROW, ENEMY_ARROW));
  }
}

}  // namespace Saltmere
