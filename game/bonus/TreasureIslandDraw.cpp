// The drawing of the Treasure Island level, in board coordinates: the island, its spots, the two
// lines of text and the effects. The board draws its rising scores over it.
#include <algorithm>
#include <string>

#include "framework/font/Font.h"
#include "framework/graphics/Graphics.h"
#include "game/board/Board.h"
#include "game/board/GameIds.h"
#include "game/board/GameResources.h"
#include "game/bonus/TreasureIsland.h"

namespace Saltmere {

namespace {

using Zestral::Color;
using Zestral::Graphics;
using Zestral::Image;

constexpr int CHEST_CELL = 30;  // the chest sheet: open chest above, closed chest below

// The chest clipped to its spot; `closed` shows the sheet's lower cell.
void DrawChest(Graphics* g, Image* chest, int x, int y, bool closed) {
  if (!chest) return;
  Graphics clipped(*g);
  clipped.ClipRect(x, y, CHEST_CELL, CHEST_CELL);
  clipped.DrawImage(chest, x, closed ? y - CHEST_CELL : y);
}

void DrawImageAt(Graphics* g, Image* image, int x, int y) {
  if (image) g->DrawImage(image, x, y);
}

void DrawCentred(Graphics* g, const std::string& text, int centreX, int baseline) {
  g->DrawString(text, centreX - g->StringWidth(text) / 2, baseline);
}

}  // namespace

void TreasureIsland::Draw(Zestral::Graphics* g) {
  if (!mResources) return;
  const Board& b = mBoard;
  GameResources& r = *mResources;
  DrawImageAt(g, r.GetImage(IMAGE_BONUSBACK), 0, 0);

  Zestral::Font* font = r.GetFont(FONT_MAIN);
  const int sinceFind = b.mUpdateCount - b.mTreasureFoundStamp;
  for (int c = 0; c < SPOTS; ++c) {
    for (int row = 0; row < SPOTS; ++row) {
      const int value = b.mTreasureGrid[Index(c, row)];
      const int x = CELL_PIXELS * (c + 1), y = CELL_PIXELS * (row + 1);
      if (value == DUG_GRAVE) {
        DrawImageAt(g, r.GetImage(IMAGE_GRAVE), x - 5, y - 5);
      } else if (value == DUG_CHEST) {
        DrawChest(g, r.GetImage(IMAGE_BONUSCHEST), x, y, sinceFind < CONTINUE_AFTER_FIND);
      } else if (value == CHEST && b.mTreasureState == LOST) {
        // The chest the player missed fades in after the loss.
        const int since = b.mUpdateCount - b.mTreasureLostStamp;
        Graphics faded(*g);
        faded.SetColorizeImages(true);
        faded.SetColor(Color(255, 255, 255, std::min(255, since * 255 / CHEST_FADE_IN)));
        DrawChest(&faded, r.GetImage(IMAGE_BONUSCHEST), x, y, true);
      } else if (value >= 0) {
        DrawImageAt(g, r.GetImage(IMAGE_BONUSX), x - 5, y - 7);
        if (value > 0 && font) {
          g->SetFont(font);
          g->SetColor(Color(255, 0, 0));
          DrawCentred(g, std::to_string(value), x + 20, y + 25);  // the cross's centre
        }
      }
    }
  }

  if (font) {
    const Lines lines = TextLines(b);
    g->SetFont(font);
    g->SetColor(Color(255, 255, 0));
    DrawCentred(g, lines.first, b.mWidth / 2, 30);
    DrawCentred(g, lines.second, b.mWidth / 2, b.mHeight - 30);
  }

  Graphics additive(*g);
  additive.SetDrawMode(Zestral::DRAWMODE_ADDITIVE);
  for (const Effect& fx : b.mEffects) {
    if (fx.wake || !fx.anim || !fx.anim->image) continue;
    if (fx.frame < 0 || fx.frame >= static_cast<int>(fx.anim->frames.size())) continue;
    const AnimFrame& f = fx.anim->frames[static_cast<size_t>(fx.frame)];
    // Centred on the anchor; a bottom-anchored animation (the ghost) rises a pixel a frame.
    const int lift = fx.anim->vAnchor == 1 ? fx.frame : 0;
    additive.DrawImage(fx.anim->image, fx.x - f.width / 2, fx.y - f.height / 2 - lift,
                       Zestral::Rect(f.x, f.y, f.width, f.height));
  }
}

}  // namespace Saltmere
