#pragma once
#include <memory>

#include "framework/widgets/DialogButton.h"

namespace Saltmere {

class GameResources;

// The wooden link button of the full-size screens ("dbuttonwood", small serif, gold label).
constexpr Zestral::Color WOOD_BUTTON_LABEL(255, 226, 60);
std::unique_ptr<Zestral::DialogButton> MakeWoodButton(GameResources* resources, int id,
                                                      const char* label,
                                                      Zestral::ButtonListener* listener);

}  // namespace Saltmere
