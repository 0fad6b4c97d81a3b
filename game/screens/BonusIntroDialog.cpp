/*
 * Fills in the Treasure Island introduction on top of NagDialog. The constructor passes the dialog
 * id, title, button label, nag setting and seven text line positions, and the two overrides supply
 * a large two-line heading and the seven lines of rules.
 */
#include "game/screens/BonusIntroDialog.h"

#include "game/board/GameIds.h"
#include "game/board/GameResources.h"
#include "game/screens/ScreenText.h"

namespace Saltmere {

BonusIntroDialog::BonusIntroDialog(GameResources* resources, bool bonusNag)
    : NagDialog(resources, DIALOG_BONUS_INTRO, "Bonus Level", "Click here to Start!", bonusNag,
                {175, 195, 215, 245, 265, 285, 305}) {}

// Both heading lines are centred on the dialog's middle, 30 pixels apart, above the first body
// position at 175.
void BonusIntroDialog::DrawHeading(Zestral::Graphics* g) {
  Zestral::Font* large = mResources->GetFont(FONT_LARGE_SERIF);
  DrawCentred(g, large, "WELCOME TO", mWidth / 2, 105, Zestral::Color::White);
  DrawCentred(g, large, "TREASURE ISLAND!", mWidth / 2, 135, Zestral::Color::White);
}

std::vector<std::string> BonusIntroDialog::Lines() const {
  return {"On this bonus level you try to uncover the buried",
          "treasure chest. But watch out for pirate graves!",
          "Their ghosts don't take kindly to being disturbed.",
          "When you click on a spot to dig, a number will show",
          "you how many pirate graves are adjacent to it. Use",
          "this info to avoid them! Find the treasure before",
          "stumbling onto a grave and you'll score a bonus!"};
}

}  // namespace Saltmere
