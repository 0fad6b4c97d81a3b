// The texts over the sea: hover hints, rising scores, the first-moves hint, "Cannot Undo:", the
// extra-life banner and the game-over picture.
#include <algorithm>
#include <string>

#include "framework/font/Font.h"
#include "game/board/Board.h"
#include "game/board/BoardPainter.h"
#include "game/board/GameIds.h"

namespace Saltmere {

using Zestral::Color;
using Zestral::Rect;

namespace {

const Color YELLOW(255, 255, 0);
constexpr int FIRST_HINT_ARROW_UPDATES = 87;
constexpr int BANNER_FADE_UPDATES = 20;

}  // namespace

// Centres on the board's width rather than the text's own box, and leaves the font and colour set
// on mG; a missing font draws nothing.
void BoardPainter::CenteredText(int fontId, const Color& color, int baseline, const char* text) {
  Zestral::Font* font = mResources.GetFont(fontId);
  if (!font) return;
  mG.SetFont(font);
  mG.SetColor(color);
  mG.DrawString(text, (mBoard.mWidth - mG.StringWidth(text)) / 2, baseline);
}

void BoardPainter::HoverHints() {
  const Board& b = mBoard;
  // In the tutorial the hint of the expected action is the tutorial's own.
  if (b.mState != IDLE || b.mLevelDone || b.mLifeLost || b.mHost->TutorialMode()) return;
  // Hints show their broadside targets only on difficulty 1.
  const bool targets = b.mHost->Difficulty() == 1;
  for (int x = 0; x < BOARD_CELLS; ++x)
    for (int y = 0; y < BOARD_CELLS; ++y)
      if (b.mHoverTimers[CellIndex(x, y)] > 0) CellHint(b.mPlayerX, b.mPlayerY, x, y, targets);
}

void BoardPainter::FloatingScores() {
  Zestral::Font* font = mResources.GetFont(FONT_LARGE_SERIF);
  if (!font) return;
  mG.SetFont(font);
  for (const FloatingScore& s : mBoard.mFloatingScores) {
    if (s.life <= 0) continue;
    // Scores start with a life of 320 (see MoveFloatingScores), so they stay fully opaque until
    // their life falls below 255 and then fade out.
    mG.SetColor(Color(255, 255, 0, std::min(s.life, 255)));
    mG.DrawString(std::to_string(s.points), s.x + 3, s.y);
  }
}

void BoardPainter::FirstMovesHint() {
  if (!mBoard.mFirstMovesHint) return;
  mG.DrawFramedBox(Rect(122, 79, 222, 94), Image(IMAGE_DIALOGWOOD));
  static const char* const kLines[] = {"This is your ship.  Click on", "an adjacent square to move",
                                       "there or click on your ship", "to fire broadsides!"};
  for (int i = 0; i < 4; ++i) CenteredText(FONT_TUTORIAL, YELLOW, 102 + 17 * i, kLines[i]);
  // One arrow at a time round the starting cell, clockwise from the north-west.
  static const Step kClockwise[8] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0},
                                     {1, 1},   {0, 1},  {-1, 1}, {-1, 0}};
  // Each arrow holds for 87 updates: at update 200, 200 / 87 = 2 picks {1, -1}, the north-east
  // arrow. From update 609 the clamp keeps the west arrow.
  const Step s = kClockwise[std::clamp(mBoard.mUpdateCount / FIRST_HINT_ARROW_UPDATES, 0, 7)];
  // SailArrow draws nothing for a neighbour that cannot be sailed to, so that arrow is simply
  // missing for its turn.
  SailArrow(5, 5, 5 + s.dx, 5 + s.dy);
}

void BoardPainter::UndoMessage() {
  const int timer = mBoard.mUndoMessageTimer;
  if (timer <= 0) return;
  // Alpha follows the timer, so the message stays opaque while the timer is 255 or more.
  const Color color(255, 255, 0, std::min(timer, 255));
  const int height = mBoard.mHeight;
  CenteredText(FONT_MEDIUM, color, height - 65, "Cannot Undo:");
  CenteredText(FONT_MEDIUM, color, height - 45, Board::UndoReasonText(mBoard.mShownUndoReason));
}

void BoardPainter::ExtraLifeBanner() {
  const int timer = mBoard.mExtraLifeTimer;
  if (timer <= 0) return;
  const int width = mBoard.mWidth, height = mBoard.mHeight;
  if (Zestral::Image* ship = Image(IMAGE_BONUSSHIP)) {
    if (timer <= BANNER_FADE_UPDATES) {
      mG.SetColorizeImages(true);
      // Only the last 20 updates fade: a timer of 10 gives 10 * (1 / 20) * 255 = 127.5, truncated
      // to 127.
      mG.SetColor(Color(255, 255, 255, static_cast<int>(timer * (1.0 / BANNER_FADE_UPDATES) * 255)));
    }
    mG.DrawImage(ship, (width - ship->GetWidth()) / 2 - 63, (height - ship->GetHeight()) / 2 - 73);
    // Switched off even when it was never switched on, so no later image is tinted.
    mG.SetColorizeImages(false);
  }
  // The text shows even when the ship image is missing.
  CenteredText(FONT_MAIN, YELLOW, height / 2 + 63, "EXTRA LIFE!");
}

void BoardPainter::GameOverPicture() {
  if (mBoard.mState != GAME_OVER) return;
  Zestral::Image* picture = Image(IMAGE_GAMEOVER);
  if (!picture) return;
  // Under the pirate head; never further left than the board's edge, where it would be cut.
  const int x = std::max(0, (mBoard.mWidth - picture->GetWidth()) / 2 - 132);
  mG.DrawImage(picture, x, (mBoard.mHeight - picture->GetHeight()) / 2 - 75);
}

}  // namespace Saltmere
