#pragma once
#include <string>

namespace Zestral {
class Font;
class Graphics;
}  // namespace Zestral

namespace Saltmere {

// One line in the graphics' colour, centred on `centreX` at `baseline`; nothing without a font.
void DrawCentredText(Zestral::Graphics* g, Zestral::Font* font, const std::string& text,
                     int centreX, int baseline);

}  // namespace Saltmere
