#pragma once
#include "framework/graphics/Color.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Rect.h"
#include "game/board/GameResources.h"

namespace Saltmere {

class Board;
struct Effect;
struct GunSmoke;

// Draws one frame of a board from its state, layer by layer (Board::Draw gives the order). It
// reads the board and changes nothing of it; images and fonts come from the application's
// tables, and a missing one is skipped, so a board without art draws what it has.
class BoardPainter {
 public:
  BoardPainter(const Board& board, GameResources& resources, Zestral::Graphics& g);

  // Before the (0, 12) translation.
  void Water();
  void Backdrop();
  // The level's fade-in or the game-over fade-out, in force until EndFade.
  void BeginFade();
  void EndFade();
  void Effects(bool wakes);
  void Grid();
  void Whirlpools();
  void IslandsAndWrecks();
  void PlayerShip();
  void Enemies();
  void Cannonballs();
  // Texts and hints, drawn over everything else.
  void HoverHints();
  void FloatingScores();
  void FirstMovesHint();
  void UndoMessage();
  // After translating back to the widget's own coordinates.
  void ExtraLifeBanner();
  void GameOverPicture();

  // The hover hint of one cell, as Board::DrawCellHint describes it.
  void CellHint(int fromX, int fromY, int cellX, int cellY, bool withTargets);

 private:
  Zestral::Image* Image(int imageId) const { return mResources.GetImage(imageId); }
  // The whole image at (x, y), seen only through `clip`.
  void Clipped(Zestral::Image* image, const Zestral::Rect& clip, int x, int y);
  void Sprite(Zestral::Image* image, int x, int y, const Zestral::Rect& source);
  // One frame of a 50 x 50 ship sheet (column heading, row bob) for a ship at pixel (px, py).
  void ShipFrame(Zestral::Image* sheet, int px, int py, int heading, int bob);
  // The smoke of the sides whose dy is (before ship ? -1 : 0 or 1), for a ship on cell (x, y).
  void GunSmokeOf(const GunSmoke& smoke, int x, int y, bool beforeShip);
  void Ghost(int px, int py, int heading, int bob);
  void CenteredText(int fontId, const Zestral::Color& color, int baseline, const char* text);
  // The move arrow on a neighbour the ship on (fromX, fromY) can sail to; false (nothing drawn)
  // for any other cell.
  bool SailArrow(int fromX, int fromY, int cellX, int cellY);
  void BroadsideTargets(int x, int y);
  void PredictedSteps(int cellX, int cellY);
  void UseFade();

  const Board& mBoard;
  GameResources& mResources;
  Zestral::Graphics& mG;
  bool mFading = false;
  int mFadeAlpha = 255;
};

// Where and how one effect frame is drawn: the wake layer places it by the definition's anchors
// (some anchor pairs drawn normally and drifting), the other layer centres it additively (an
// effect with vertical anchor 1 rising a pixel a frame). False when there is nothing to draw.
struct EffectPlacement {
  int x = 0, y = 0;
  Zestral::Rect source;
  Zestral::DrawMode mode = Zestral::DRAWMODE_ADDITIVE;
};
bool PlaceEffect(const Effect& effect, EffectPlacement& out);

}  // namespace Saltmere
