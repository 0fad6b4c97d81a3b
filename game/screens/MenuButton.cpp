/*
 * Builds the four side-panel menu buttons from a fixed table of places. FindPlace maps a button id
 * to its position and label row, and the constructor sizes the button there and makes its faces.
 * MakeMenuButton refuses any id the table lacks. Plate buttons get composed faces that the button
 * owns, while the quit button borrows two whole images from the resources.
 */
#include "game/screens/MenuButton.h"

#include "game/board/GameIds.h"
#include "game/board/GameResources.h"
#include "game/screens/FaceImages.h"

namespace Saltmere {
namespace {

constexpr int kWidth = 134, kHeight = 38;

struct MenuButtonPlace {
  int id;
  int x, y;
  int labelRow;  // row of the baked label images; -1 for a button with whole face images
};

const MenuButtonPlace kPlaces[] = {
    {BUTTON_UNDO, 20, 150, 0},
    {BUTTON_OPTIONS, 20, 244, 1},
    {BUTTON_NEW_GAME, 20, 422, 2},
    {BUTTON_QUIT, 20, 422, -1},
};

// A linear scan that returns the first match, so each id should appear in kPlaces once.
const MenuButtonPlace* FindPlace(int id) {
  for (const MenuButtonPlace& place : kPlaces)
    if (place.id == id) return &place;
  return nullptr;
}

}  // namespace

MenuButton::MenuButton(GameResources* resources, int id, Zestral::ButtonListener* listener)
    : ButtonWidget(id, listener) {
  const MenuButtonPlace* place = FindPlace(id);
  if (!place) return;
  Resize(place->x, place->y, kWidth, kHeight);
  mHasTransparencies = true;  // the plates' rounded corners show the side panel
  if (place->labelRow < 0) {
    mButtonImage = resources->GetImage(IMAGE_QUITTOWINDOWSUNLIT);
    mOverImage = resources->GetImage(IMAGE_QUITTOWINDOWSLIT);
    return;
  }
  const Zestral::Rect plate(place->x, place->y, kWidth, kHeight);
  // The label images stack one band per row, so row 2 (NEW GAME) reads from y 76 to 114.
  const Zestral::Rect label(0, kHeight * place->labelRow, kWidth, kHeight);
  Zestral::Image* backdrop = resources->GetImage(IMAGE_BACKDROP);
  mNormalFace = LayeredImage(backdrop, plate, resources->GetImage(IMAGE_UNLITBUTTONTEXT), label);
  mOverFace = LayeredImage(backdrop, plate, resources->GetImage(IMAGE_LITBUTTONTEXT), label);
  mDownFace = CutImage(resources->GetImage(IMAGE_BUTTONPUSHED), label);
  // The base widget keeps only raw pointers; the faces stay alive because this button owns them in
  // its three unique_ptr members.
  mButtonImage = mNormalFace.get();
  mOverImage = mOverFace.get();
  mDownImage = mDownFace.get();
}

std::unique_ptr<MenuButton> MakeMenuButton(GameResources* resources, int id,
                                           Zestral::ButtonListener* listener) {
  if (!FindPlace(id)) return nullptr;
  return std::make_unique<MenuButton>(resources, id, listener);
}

}  // namespace Saltmere
