/*
 * Draws the level-complete dialog from a board held by reference, so the board must outlive the
 * dialog. Each figure is the board's value at draw time: the level title, the pirates sunk on the
 * level with the bonus LevelBonus gives for them, and the score's rank with the next rank's
 * threshold.
 */
#include "game/screens/LevelCompleteDialog.h"

#include <algorithm>

#include "game/board/Board.h"
#include "game/board/GameIds.h"
#include "game/board/GameResources.h"
#include "game/board/LevelEnd.h"
#include "game/screens/RankTable.h"
#include "game/screens/ScreenText.h"

namespace Saltmere {

namespace {

const Zestral::Color WORDS(255, 194, 0);
const Zestral::Color FIGURES(255, 255, 0);
const Zestral::Color NEXT_RANK(211, 152, 0);
constexpr int CONTENT_BOTTOM = 236;  // below the next-rank line

}  // namespace

LevelCompleteDialog::LevelCompleteDialog(GameResources* resources, const Board& board,
                                         int difficulty)
    : GameDialog(resources, DIALOG_LEVEL_COMPLETE, true, "Next Level", "",
                 "Click here to start next level!", Zestral::BUTTONS_FOOTER),
      mBoard(board),
      mDifficulty(difficulty) {
  SetButtonImage(IMAGE_OPTIONSBUTTON);
  ApplyBoardStyle();
}

int LevelCompleteDialog::GetPreferredHeight(int width) {
  // Makes the dialog at least tall enough to reach below the next-rank line at 224, which
  // CONTENT_BOTTOM clears by 12.
  return std::max(GameDialog::GetPreferredHeight(width), HeightBelow(CONTENT_BOTTOM));
}

void LevelCompleteDialog::Draw(Zestral::Graphics* g) {
  GameDialog::Draw(g);
  const int centre = mWidth / 2;
  DrawCentred(g, mResources->GetFont(FONT_LARGE_SERIF),
              "LEVEL " + std::to_string(mBoard.mLevel) + " COMPLETE", centre, 115,
              Zestral::Color::White);
  Zestral::Font* medium = mResources->GetFont(FONT_MEDIUM);
  // The bonus is worked out here again from the board's figures and the difficulty.
  const int bonus = LevelBonus(mBoard.mSunkLevel, mBoard.mLevel, mDifficulty);
  // Words and figures alternate colours within one centred line.
  DrawCentredPieces(g, medium,
                    {{"Pirates Sunk: ", WORDS}, {std::to_string(mBoard.mSunkLevel), FIGURES},
                     {" Bonus Points: ", WORDS}, {std::to_string(bonus), FIGURES}},
                    centre, 160);
  const int rank = RankOf(mBoard.mScore);
  DrawCentredPieces(g, medium, {{"Your Rank: ", WORDS}, {RankTitle(rank), FIGURES}}, centre, 192);
  if (HasNextRank(mBoard.mScore))  // the last rank has none to show
    DrawCentred(g, medium, "Next rank at " + std::to_string(RankUpperBound(rank)), centre, 224,
                NEXT_RANK);
}

}  // namespace Saltmere
