// The sea and what does not sail: water, backdrop, grid, whirlpools, islands and wrecks; and the
// fade that brings a level in and takes a lost game out.
#include <algorithm>

#include "game/board/Board.h"
#include "game/board/BoardPainter.h"
#include "game/board/GameIds.h"

namespace Saltmere {

using Zestral::Color;
using Zestral::Rect;

namespace {

// Updates over which a new level fades in from transparent to full alpha.
constexpr int LEVEL_FADE_UPDATES = 80;
// Offset between the four copies of the water image that Water draws around the drifting origin.
constexpr int WATER_TILE = 500;

}  // namespace

BoardPainter::BoardPainter(const Board& board, GameResources& resources, Zestral::Graphics& g)
    : mBoard(board), mResources(resources), mG(g) {
  // Every painter starts from plain drawing, whatever state the caller's Graphics was left in.
  mG.SetColorizeImages(false);
  mG.SetDrawMode(Zestral::DRAWMODE_NORMAL);
}

void BoardPainter::Clipped(Zestral::Image* image, const Rect& clip, int x, int y) {
  if (!image) return;
  // A copy, so the clip ends with this draw and later layers are not clipped.
  Zestral::Graphics g(mG);
  g.ClipRect(clip.mX, clip.mY, clip.mWidth, clip.mHeight);
  // The image is offset so that the wanted frame of the sheet lies under the clip window.
  g.DrawImage(image, x, y);
}

void BoardPainter::Sprite(Zestral::Image* image, int x, int y, const Rect& source) {
  if (image) mG.DrawImage(image, x, y, source);
}

void BoardPainter::Water() {
  Zestral::Image* water = Image(IMAGE_WATER);
  if (!water) return;
  const double sx = mBoard.mWaterX, sy = mBoard.mWaterY;
  const double corners[4][2] = {
      {sx, sy}, {sx, sy - WATER_TILE}, {sx - WATER_TILE, sy - WATER_TILE}, {sx - WATER_TILE, sy}};
  // Example: an offset of (120, 80) draws at (120, 80), (120, -420), (-380, -420) and (-380, 80).
  for (const auto& c : corners) mG.DrawImage(water, static_cast<int>(c[0]), static_cast<int>(c[1]));
}

void BoardPainter::Backdrop() {
  // The part of the full-screen backdrop that lies under the board.
  Sprite(Image(IMAGE_BACKDROP), 0, 0, Rect(mBoard.mX, 0, mBoard.mWidth, mBoard.mHeight));
}

void BoardPainter::BeginFade() {
  const int now = mBoard.mUpdateCount;
  const int sinceStart = now - mBoard.mLevelStartStamp;
  // A lost game comes before a level start: alpha falls one step per update from 255 and stays at
  // 0.
  if (mBoard.mState == GAME_OVER) {
    mFading = true;
    mFadeAlpha = std::max(0, 255 - (now - mBoard.mGameOverStamp));
  } else if (sinceStart >= 0 && sinceStart < LEVEL_FADE_UPDATES) {
    mFading = true;
    // Example: 40 updates in gives 40 / 80 * 255 = 127.5, truncated to 127. Outside both cases the
    // fade state is left as it is.
    mFadeAlpha = static_cast<int>(sinceStart * (1.0 / LEVEL_FADE_UPDATES) * 255);
  }
  UseFade();
}

void BoardPainter::UseFade() {
  mG.SetColorizeImages(mFading);
  // While fading, every image is tinted white at the fade alpha.
  if (mFading) mG.SetColor(Color(255, 255, 255, mFadeAlpha));
}

void BoardPainter::EndFade() {
  mFading = false;
  // Layers drawn after the scene come out at full alpha.
  mFadeAlpha = 255;
  mG.SetColorizeImages(false);
}

// The vertical offset undoes Draw's translation, so the grid image is placed from the board's top
// edge.
void BoardPainter::Grid() { mG.DrawImage(Image(IMAGE_GRID), -6, -BOARD_TOP); }

void BoardPainter::Whirlpools() {
  mG.SetDrawMode(Zestral::DRAWMODE_ADDITIVE);
  for (const Whirlpool& w : mBoard.mWhirlpools) {
    int image = IMAGE_WHIRL, frame = w.spinFrame;
    // A negative fade is a disappearance waiting for the player's turn: it keeps spinning.
    if (w.fade >= 0 && w.fade < 16) {
      // Fade 0 to 15 shows a frame of the appear or disappear sheet instead of the spin.
      image = w.active ? IMAGE_WHIRLAPPEAR : IMAGE_WHIRLDISAPPEAR;
      frame = w.fade;
    } else if (!w.active && w.fade >= 16) {
      // A whirlpool that has finished disappearing is not drawn.
      continue;
    }
    const int x = CELL_PIXELS * w.x, y = CELL_PIXELS * w.y;
    // Frames are stacked 40 pixels apart down the sheet: frame 3 is shown by drawing the sheet 120
    // pixels up.
    Clipped(Image(image), Rect(x, y, 40, 40), x, y - 40 * frame);
  }
  mG.SetDrawMode(Zestral::DRAWMODE_NORMAL);
}

void BoardPainter::IslandsAndWrecks() {
  const int now = mBoard.mUpdateCount;
  for (int x = 0; x < BOARD_CELLS; ++x) {
    for (int y = 0; y < BOARD_CELLS; ++y) {
      const int cx = CELL_PIXELS * x, cy = CELL_PIXELS * y;
      // Any terrain value above 0 is an island; a wreck is only drawn on a cell without one.
      if (const int look = mBoard.mTerrain[CellIndex(x, y)]; look > 0) {
        // Two columns, one per look, and four rows of surf.
        const int row = (now / 14 + x + y) % 4;
        // Look 1 puts the sheet at cx - 2, showing its first column; look 2 puts it at cx - 44,
        // showing the second. The 42-pixel window reaches 2 pixels past the cell on each side.
        Clipped(Image(IMAGE_ISLANDS), Rect(cx - 2, cy - 2, 42, 42), cx + 40 - 42 * look,
                cy - 2 - 42 * row);
      } else if (mBoard.mWreck[CellIndex(x, y)]) {
        // Twelve 40-pixel frames, one every 30 updates, staggered by x + y.
        const int frame = (now / 30 + x + y) % 12;
        Clipped(Image(IMAGE_RUBBLE), Rect(cx, cy, 40, 40), cx - 40 * frame, cy);
      }
    }
  }
}

}  // namespace Saltmere
