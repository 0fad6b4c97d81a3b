// What sails and flies: the player's ship, the enemies, their gun smoke and the cannonballs.
#include <algorithm>

#include "game/board/Board.h"
#include "game/board/BoardPainter.h"
#include "game/board/GameIds.h"

namespace Saltmere {

using Zestral::Color;
using Zestral::Rect;

namespace {

constexpr int SHIP_CELL = 50;   // ship sheets: a column per heading, a row per bob frame
constexpr int SHIP_LIFT = 5;    // ships ride a little above their cell's centre
constexpr int BOB_UPDATES = 14;
constexpr int BOB_ROWS = 8;

int BobRow(int timer) { return (timer / BOB_UPDATES) % BOB_ROWS; }

// The sheet of each ShipKind; the ghost ship has its own drawing.
int ShipSheet(int kind) {
  static const int kSheets[SHIP_KIND_COUNT] = {IMAGE_PIRATE, IMAGE_REDPIRATE, IMAGE_MONSTER,
                                               IMAGE_BLUEPIRATE, -1};
  return kind >= 0 && kind < SHIP_KIND_COUNT ? kSheets[kind] : -1;
}

}  // namespace

void BoardPainter::ShipFrame(Zestral::Image* sheet, int px, int py, int heading, int bob) {
  const int left = px - 5, top = py - 5 - SHIP_LIFT;
  Clipped(sheet, Rect(left, top, SHIP_CELL, SHIP_CELL), left - SHIP_CELL * heading,
          top - SHIP_CELL * bob);
}

void BoardPainter::GunSmokeOf(const GunSmoke& smoke, int x, int y, bool beforeShip) {
  static const int kRise[3] = {-19, -11, -1};  // by dy + 1
  Zestral::Image* blast = Image(IMAGE_CANNONBLAST);
  mG.SetDrawMode(Zestral::DRAWMODE_ADDITIVE);
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      const int t = smoke.timers[3 * (dx + 1) + (dy + 1)];
      if ((dx == 0 && dy == 0) || t < 0 || (dy == -1) != beforeShip) continue;
      const Rect clip(CELL_PIXELS * x + 13 * dx + 10, CELL_PIXELS * y + t + kRise[dy + 1], 20, 28);
      Clipped(blast, clip, clip.mX - 20 * (14 - t), clip.mY);  // frame 14 - t of 20 pixels
    }
  }
  mG.SetDrawMode(Zestral::DRAWMODE_NORMAL);
}

void BoardPainter::PlayerShip() {
  const Board& b = mBoard;
  if (b.mLifeLost || b.mPlayerHidden || !OnBoard(b.mPlayerX, b.mPlayerY)) return;
  const int px = CELL_PIXELS * b.mPlayerX + (b.mPlayerNextX - b.mPlayerX) * b.mPlayerProgress;
  const int py = CELL_PIXELS * b.mPlayerY + (b.mPlayerNextY - b.mPlayerY) * b.mPlayerProgress;
  const bool whirling = b.mState == WHIRL_SPIN || b.mState == WHIRL_REAPPEAR;
  if (whirling && b.mPlayerHeading == 0) {
    if (b.mState == WHIRL_REAPPEAR) {
      // The glow of the wake sheet, its ring (centred on (32, 24) of a frame) on the ship.
      const int frame = std::clamp(15 - b.mPlayerTimer / 2, 0, 15);
      mG.SetDrawMode(Zestral::DRAWMODE_ADDITIVE);
      Sprite(Image(IMAGE_WAKEBRIGHT), px + 20 - 32, py + 20 - 24, Rect(64 * frame, 0, 64, 32));
      mG.SetDrawMode(Zestral::DRAWMODE_NORMAL);
    }
    Clipped(Image(IMAGE_GOODSHIPWHIRL), Rect(px - 5, py - 5, SHIP_CELL, SHIP_CELL),
            px - 5 - SHIP_CELL * b.mPlayerTimer, py - 5);
    return;
  }
  GunSmokeOf(b.mPlayerSmoke, b.mPlayerX, b.mPlayerY, true);
  if (!b.mWreck[CellIndex(b.mPlayerX, b.mPlayerY)])
    ShipFrame(Image(IMAGE_GOODSHIP), px, py, b.mPlayerHeading, BobRow(b.mPlayerTimer));
  GunSmokeOf(b.mPlayerSmoke, b.mPlayerX, b.mPlayerY, false);
}

void BoardPainter::Enemies() {
  for (const EnemyShip& e : mBoard.mEnemies) {
    const int px = CELL_PIXELS * e.x + (e.nextX - e.x) * e.progress;
    const int py = CELL_PIXELS * e.y + (e.nextY - e.y) * e.progress;
    GunSmokeOf(e.smoke, e.x, e.y, true);
    if (e.kind == FLYING_DUTCHMAN) {
      Ghost(px, py, e.heading, BobRow(e.bobPhase));
    } else if (const int sheet = ShipSheet(e.kind); sheet >= 0) {
      ShipFrame(Image(sheet), px, py, e.heading, BobRow(e.bobPhase));
    }
    GunSmokeOf(e.smoke, e.x, e.y, false);
  }
}

// A glow under a dark translucent silhouette. Both tints are scaled by the scene's fade, which
// is in force again for whatever is drawn after the ghost.
void BoardPainter::Ghost(int px, int py, int heading, int bob) {
  mG.SetColorizeImages(true);
  mG.SetColor(Color(255, 255, 255, 100 * mFadeAlpha / 255));
  mG.SetDrawMode(Zestral::DRAWMODE_ADDITIVE);
  ShipFrame(Image(IMAGE_LIGHT), px, py, heading, bob);
  mG.SetColor(Color(0, 0, 0, 125 * mFadeAlpha / 255));
  mG.SetDrawMode(Zestral::DRAWMODE_NORMAL);
  ShipFrame(Image(IMAGE_PIRATE), px, py, heading, bob);
  UseFade();
}

void BoardPainter::Cannonballs() {
  Zestral::Image* ball = Image(IMAGE_CANNON);
  Zestral::Image* shadow = Image(IMAGE_CANNONSHADOW);
  for (const Cannonball& c : mBoard.mCannonballs) {
    const int q = c.progress - 21;
    const int x = CELL_PIXELS * c.x + q * c.dx + 16, y = CELL_PIXELS * c.y + q * c.dy;
    mG.DrawImage(ball, x, y - c.height + 16);
    mG.DrawImage(shadow, x, y + 32);
  }
}

}  // namespace Saltmere
