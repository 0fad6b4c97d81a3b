/*
 * Builds a wooden DialogButton in the small serif font with a gold label. The caller owns it and
 * must place and register it.
 */
#include "game/screens/WoodButton.h"

#include "game/board/GameIds.h"
#include "game/board/GameResources.h"

namespace Saltmere {

std::unique_ptr<Zestral::DialogButton> MakeWoodButton(GameResources* resources, int id,
                                                      const char* label,
                                                      Zestral::ButtonListener* listener) {
  auto button =
      std::make_unique<Zestral::DialogButton>(resources->GetImage(IMAGE_DBUTTONWOOD), id, listener);
  button->mLabel = label;
  button->SetFont(resources->GetFont(FONT_SMALL_SERIF));
  // Both colour slots 0 and 1 get the same gold.
  button->SetColor(0, WOOD_BUTTON_LABEL);
  button->SetColor(1, WOOD_BUTTON_LABEL);
  return button;
}

}  // namespace Saltmere
