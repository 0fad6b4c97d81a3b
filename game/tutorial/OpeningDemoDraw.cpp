// The opening demonstration's picture: the board's sea with the film's actors on it, the
// caption and the fade.
#include <algorithm>

#include "framework/font/Font.h"
#include "framework/graphics/Graphics.h"
#include "game/board/GameIds.h"
#include "game/board/GameResources.h"
#include "game/tutorial/OpeningDemo.h"

namespace Saltmere {

namespace {

using Zestral::Color;
using Zestral::Graphics;
using Zestral::Image;
using Zestral::Rect;

// Spacing of the four water copies in DrawSea: one at the scroll offset and three one tile up,
// left, and up-left, which together cover the view while the offset stays within one tile.
constexpr int WATER_TILE = 500;
constexpr int SHIP_CELL = 50;
// The ship sprite is drawn this many pixels above its cell, on top of the 5-pixel margin DrawShip
// already takes off each side.
constexpr int SHIP_LIFT = 5;
constexpr int BALL_FLIGHT = 3 * CELL_PIXELS;  // a shot's range, flown over the shot timer's 120
constexpr int ISLAND_X = 7, ISLAND_Y = 4;
constexpr int WHIRL_X = 10, WHIRL_Y = 0;

// Draws through a copy of the graphics so the clip never stays on g; the caller places the whole
// sheet so that only the wanted frame falls inside clip. A null image draws nothing.
void Clipped(Graphics* g, Image* image, const Rect& clip, int x, int y) {
  if (!image) return;
  Graphics clipped(*g);
  clipped.ClipRect(clip.mX, clip.mY, clip.mWidth, clip.mHeight);
  clipped.DrawImage(image, x, y);
}

// A 50 x 50 frame of a ship sheet (column heading, row bob), the ship between its cell and the
// next by its progress over the film's 40 ticks.
void DrawShip(Graphics* g, Image* sheet, const EnemyShip& s) {
  // The multiplication comes before the division by 40 to keep precision: with nextX = x + 1 and
  // progress 20, px is CELL_PIXELS * x + CELL_PIXELS / 2.
  const int px = CELL_PIXELS * s.x + (s.nextX - s.x) * s.progress * CELL_PIXELS / 40;
  const int py = CELL_PIXELS * s.y + (s.nextY - s.y) * s.progress * CELL_PIXELS / 40;
  const int left = px - 5, top = py - 5 - SHIP_LIFT;
  // The bob moves to the next of 8 rows every 14 ticks of bobPhase, then wraps.
  const int bob = (s.bobPhase / 14) % 8;
  // The sheet is shifted left by 50 per heading column and up by 50 per bob row, so the chosen
  // frame lands at (left, top) inside the clip.
  Clipped(g, sheet, Rect(left, top, SHIP_CELL, SHIP_CELL), left - SHIP_CELL * s.heading,
          top - SHIP_CELL * bob);
}

}  // namespace

void OpeningDemo::Draw(Zestral::Graphics* g) {
  // A copy, so the translations and fade colour below never reach the caller's graphics.
  Graphics own(*g);
  DrawSea(&own);
  // Ships, pointer and effects are in board coordinates, BOARD_TOP lower than the screen's; the
  // translation is undone before the caption, which uses screen coordinates.
  own.Translate(0, BOARD_TOP);
  DrawShips(&own);
  if (Image* pointer = mResources.GetImage(IMAGE_CURSOR1))
    own.DrawImage(pointer, mPointerX, mPointerY);
  DrawEffects(&own);
  own.Translate(0, -BOARD_TOP);
  DrawCaption(&own);
  // Drawn last, over everything, with mFade as alpha, so it darkens the whole picture, caption
  // included.
  own.SetColor(Color(0, 0, 0, mFade));
  own.FillRect(0, 0, mWidth, mHeight);
}

bool OpeningDemo::WreckShown(int x, int y) const {
  // Each of the three fixed cells shows its wreck from a point in the film: (6,2) from phase 2
  // step 6 on, (5,4) after phase 4, and (9,5) once the crimson pirate is removed.
  if (x == 6 && y == 2) return mPhase > 2 || (mPhase == 2 && mStep >= 6);
  if (x == 5 && y == 4) return mPhase > 4;
  return x == 9 && y == 5 && mCrimson.removed;
}

void OpeningDemo::DrawSea(Zestral::Graphics* g) {
  if (Image* water = mResources.GetImage(IMAGE_WATER)) {
    // The scroll offsets are truncated to whole pixels before drawing.
    const int sx = static_cast<int>(mWaterX), sy = static_cast<int>(mWaterY);
    g->DrawImage(water, sx, sy);
    g->DrawImage(water, sx, sy - WATER_TILE);
    g->DrawImage(water, sx - WATER_TILE, sy - WATER_TILE);
    g->DrawImage(water, sx - WATER_TILE, sy);
  }
  if (Image* backdrop = mResources.GetImage(IMAGE_BACKDROP))
    g->DrawImage(backdrop, 0, 0, Rect(mX, 0, mWidth, mHeight));

  Graphics sea(*g);
  sea.Translate(0, BOARD_TOP);
  // Drawn at -BOARD_TOP, so the grid's top sits at screen y 0, not at the board's top.
  if (Image* grid = mResources.GetImage(IMAGE_GRID)) sea.DrawImage(grid, -6, -BOARD_TOP);
  const int x = ISLAND_X, y = ISLAND_Y, look = 1;
  // The island advances a frame every 14 updates through 4 rows; adding x + y keeps different
  // cells out of step. With look 1, the sheet x is 42 * x - 2, so column 0 lines up with the
  // clip's left edge.
  const int frame = (mUpdateCount / 14 + x + y) % 4;
  Clipped(&sea, mResources.GetImage(IMAGE_ISLANDS), Rect(42 * x - 2, 42 * y - 2, 42, 42),
          42 * x + 40 - 42 * look, 42 * y - 2 - 42 * frame);
  for (const auto& [wx, wy] : {std::pair{6, 2}, std::pair{5, 4}, std::pair{9, 5}}) {
    if (!WreckShown(wx, wy)) continue;
    // Wreck frames change every 30 updates through 12 columns, each 40 pixels wide.
    const int g12 = (mUpdateCount / 30 + wx + wy) % 12;
    Clipped(&sea, mResources.GetImage(IMAGE_RUBBLE), Rect(42 * wx, 42 * wy, 40, 40),
            42 * wx - 40 * g12, 42 * wy);
  }
}

void OpeningDemo::DrawShips(Zestral::Graphics* g) {
  for (const Actor& p : mPirates)
    if (!p.removed) DrawShip(g, mResources.GetImage(IMAGE_PIRATE), p.ship);
  if (!mCrimson.removed) DrawShip(g, mResources.GetImage(IMAGE_REDPIRATE), mCrimson.ship);
  DrawShot(g);
  Graphics whirl(*g);
  whirl.SetDrawMode(Zestral::DRAWMODE_ADDITIVE);
  // The whirlpool cycles through 16 rows of 40 pixels, one every 4 updates, added onto the sea.
  Clipped(&whirl, mResources.GetImage(IMAGE_WHIRL), Rect(42 * WHIRL_X, 42 * WHIRL_Y, 40, 40),
          42 * WHIRL_X, 42 * WHIRL_Y - 40 * ((mUpdateCount / 4) % 16));
  // The player's ship goes last, above the pirates, the shot and the whirlpool.
  DrawShip(g, mResources.GetImage(IMAGE_GOODSHIP), mShip);
}

// The two balls of the current shot fly out to the ship's sides in an arc; a ball stops where
// it sank a ship (a wreck shows there).
void OpeningDemo::DrawShot(Zestral::Graphics* g) {
  // Balls are shown only during step 4.
  if (mStep != 4) return;
  Step sides[2];
  SideDirections(mShip.heading, sides[0], sides[1]);
  // The timer is clamped at 120, so the balls stop at full range; a timer of 60 gives half of
  // BALL_FLIGHT.
  const int flown = std::min(mShotTimer, 120) * BALL_FLIGHT / 120;
  // This is a parabola: zero at the start and at full range, and highest halfway along.
  const int height = flown * (BALL_FLIGHT - flown) / 300;
  for (const Step& side : sides) {
    // A zero step means that side has no direction, and it is skipped.
    if (side == Step{}) continue;
    bool sunk = false;
    // Each whole cell the ball has passed is checked; a wreck on any of them hides the ball from
    // then on.
    for (int k = 1; k * CELL_PIXELS <= flown; ++k)
      sunk = sunk || WreckShown(mShip.x + k * side.dx, mShip.y + k * side.dy);
    if (sunk) continue;
    const int x = CELL_PIXELS * mShip.x + flown * side.dx + 16;
    const int y = CELL_PIXELS * mShip.y + flown * side.dy + 16;
    if (Image* ball = mResources.GetImage(IMAGE_CANNON)) g->DrawImage(ball, x, y - height);
    // The shadow stays 16 below the ball's ground position while the ball itself is lifted by
    // height.
    if (Image* shadow = mResources.GetImage(IMAGE_CANNONSHADOW)) g->DrawImage(shadow, x, y + 16);
  }
}

// Centred on their anchors and added to the picture, as the board's explosions and splashes.
void OpeningDemo::DrawEffects(Zestral::Graphics* g) {
  Graphics additive(*g);
  additive.SetDrawMode(Zestral::DRAWMODE_ADDITIVE);
  for (const Saltmere::Effect& fx : mEffects) {
    // An effect is skipped if it has no animation or image, or if its frame index falls outside
    // the animation's frames.
    if (!fx.anim || !fx.anim->image || fx.frame < 0 ||
        fx.frame >= static_cast<int>(fx.anim->frames.size()))
      continue;
    const AnimFrame& f = fx.anim->frames[static_cast<size_t>(fx.frame)];
    additive.DrawImage(fx.anim->image, fx.x - f.width / 2, fx.y - f.height / 2,
                       Rect(f.x, f.y, f.width, f.height));
  }
}

void OpeningDemo::DrawCaption(Zestral::Graphics* g) {
  const Caption caption = CaptionOf(mPhase);
  Zestral::Font* font = mResources.GetFont(FONT_SMALL_SERIF);
  // With no font, or an empty second line, no caption is drawn, even when the first line has text.
  if (!font || !*caption.second) return;
  g->SetFont(font);
  g->SetColor(Color(255, 255, 0));
  auto centred = [&](const char* text, int baseline) {
    // Centred horizontally: half of the space left over by the text's width goes on each side.
    g->DrawString(text, (mWidth - g->StringWidth(text)) / 2, baseline);
  };
  // Two lines sit at baselines 37 and 55; a lone line takes 46, between them.
  if (*caption.first) {
    centred(caption.first, 37);
    centred(caption.second, 55);
  } else {
    centred(caption.second, 46);
  }
}

}  // namespace Saltmere
