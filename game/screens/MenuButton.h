#pragma once
#include <memory>

#include "framework/graphics/MemoryImage.h"
#include "framework/widgets/ButtonWidget.h"

namespace Saltmere {

class GameResources;

// One of the four buttons beside the board (MenuButtonId), placed and faced from the art: the
// backdrop's wooden plate with the baked label, lit while the pointer is over it. The quit
// button's faces are whole images made for NEW GAME's plate, where it stands (the two are
// never shown together).
class MenuButton : public Zestral::ButtonWidget {
 public:
  MenuButton(GameResources* resources, int id, Zestral::ButtonListener* listener);

 private:
  std::unique_ptr<Zestral::MemoryImage> mNormalFace, mOverFace, mDownFace;
};

// The menu button `id` (BUTTON_UNDO, BUTTON_OPTIONS, BUTTON_NEW_GAME, BUTTON_QUIT) at its place;
// null for any other id.
std::unique_ptr<MenuButton> MakeMenuButton(GameResources* resources, int id,
                                           Zestral::ButtonListener* listener);

}  // namespace Saltmere
