/*
 * Gives the framework dialog the game's frame, button, fonts and colours. It draws the skull over
 * the finished dialog and passes pointer movement on to a follower. Callers choose ApplyGameStyle
 * or ApplyBoardStyle after construction, and may change the button face and height.
 */
#include "game/screens/GameDialog.h"

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "game/board/GameIds.h"
#include "game/board/GameResources.h"

namespace Saltmere {
namespace {

constexpr int kInset = 38;
constexpr int kSkullHalfWidth = 20;
// HeightBelow adds this gap only when there is a yes button with an image.
constexpr int kButtonGap = 8;  // the framework dialog's space above its buttons

}  // namespace

GameDialog::GameDialog(GameResources* resources, int id, bool modal, const std::string& header,
                       const std::string& lines, const std::string& footer, int buttonMode)
    : Zestral::Dialog(resources->GetImage(IMAGE_DIALOG), resources->GetImage(IMAGE_DBUTTONBLACK),
                      id, modal, header, lines, footer, buttonMode),
      mResources(resources) {}

void GameDialog::ApplyGameStyle() {
  SetButtonFont(mResources->GetFont(FONT_BUTTON));
  SetHeaderFont(mResources->GetFont(FONT_MAIN));
  SetLinesFont(mResources->GetFont(FONT_SMALL_SERIF));
  SetColor(0, Zestral::Color(102, 92, 56));
  SetColor(1, Zestral::Color(243, 180, 77));
  SetColor(3, Zestral::Color(224, 183, 40));
  // The same inset on all four sides; HeightBelow reads the bottom one.
  mContentInsets = Zestral::Insets{kInset, kInset, kInset, kInset};
}

void GameDialog::ApplyBoardStyle() {
  // The game style must come first: the two settings after it override its button font and colour
  // 1. The other order would lose them.
  ApplyGameStyle();
  SetButtonFont(mResources->GetFont(FONT_SMALL_SERIF));
  SetColor(1, Zestral::Color(0, 0, 0));
}

void GameDialog::SetButtonImage(int imageId) {
  for (Zestral::DialogButton* button : {mYesButton.get(), mNoButton.get()})
    if (button) button->mComponentImage = mResources->GetImage(imageId);
}

// For example, contentBottom 300 with a 40-pixel button image gives 300 + 8 + 40 + 38 = 386.
// Without a yes button image it gives 338.
int GameDialog::HeightBelow(int contentBottom) {
  const int buttons = mYesButton && mYesButton->mComponentImage
                          ? kButtonGap + mYesButton->mComponentImage->GetHeight()
                          : 0;
  return contentBottom + buttons + mContentInsets.mBottom;
}

void GameDialog::Draw(Zestral::Graphics* g) {
  Zestral::Dialog::Draw(g);
  // Drawn after the framework dialog so the skull sits over the frame, centred on a 40-pixel-wide
  // image.
  if (Zestral::Image* skull = mResources->GetImage(IMAGE_DIALOGSKULL))
    g->DrawImage(skull, mWidth / 2 - kSkullHalfWidth, 0);
}

void GameDialog::MouseMove(int x, int y) {
  Zestral::Dialog::MouseMove(x, y);
  // Only x is turned into a screen coordinate by adding the dialog's left edge; y stays
  // dialog-relative.
  if (mPointerFollower) mPointerFollower->PointerMoved(x + mX, y);
}

}  // namespace Saltmere
