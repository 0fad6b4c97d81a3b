#pragma once
#include <memory>

#include "game/screens/GameDialog.h"

namespace Saltmere {

// The message (DIALOG_WINDOWED_REFUSED) shown when the player unchecks Fullscreen on a desktop
// whose colour depth allows no window: the game's dialog style with a red header. The caller
// places and registers it.
std::unique_ptr<GameDialog> MakeWindowedRefusedDialog(GameResources* resources);

}  // namespace Saltmere
