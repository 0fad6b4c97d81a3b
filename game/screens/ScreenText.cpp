#include "game/screens/ScreenText.h"

#include "framework/font/Font.h"
#include "framework/graphics/Graphics.h"

namespace Saltmere {

void DrawCentredText(Zestral::Graphics* g, Zestral::Font* font, const std::string& text,
                     int centreX, int baseline) {
  if (!font) return;
  g->SetFont(font);
  g->DrawString(text, centreX - font->StringWidth(text) / 2, baseline);
}

}  // namespace Saltmere
