#pragma once
#include "framework/widgets/EditWidget.h"

namespace Saltmere {

// The look of the game's name fields: see-through, with light text and a white selection.
inline void ApplyNameFieldColors(Zestral::EditWidget& field) {
  field.SetColor(0, Zestral::Color(0, 0, 0, 0));
  field.SetColor(1, Zestral::Color(0, 0, 0, 0));
  field.SetColor(2, Zestral::Color(240, 240, 255, 255));
  field.SetColor(3, Zestral::Color(255, 255, 255, 255));
  field.SetColor(4, Zestral::Color(0, 0, 0, 255));
}

}  // namespace Saltmere
