#pragma once
#include <string>
#include <vector>

#include "framework/graphics/Color.h"

namespace Zestral {
class Font;
class Graphics;
}  // namespace Zestral

namespace Saltmere {

// Text drawing shared by the screens and dialogs around the board; y is always a baseline and a
// null font draws nothing.

struct TextPiece {
  std::string text;
  Zestral::Color color;
};

void DrawText(Zestral::Graphics* g, Zestral::Font* font, const std::string& text, int x, int y,
              const Zestral::Color& color);
// Centred on centreX.
void DrawCentred(Zestral::Graphics* g, Zestral::Font* font, const std::string& text, int centreX,
                 int y, const Zestral::Color& color);
// Pieces of several colours side by side, the whole line centred on centreX.
void DrawCentredPieces(Zestral::Graphics* g, Zestral::Font* font,
                       const std::vector<TextPiece>& pieces, int centreX, int y);
// One line in the graphics' current colour, centred on centreX.
void DrawCentredText(Zestral::Graphics* g, Zestral::Font* font, const std::string& text,
                     int centreX, int baseline);
// The text over a dark copy of itself drawn at every offset up to `thickness` in both directions.
void DrawOutlined(Zestral::Graphics* g, Zestral::Font* font, const std::string& text, int x, int y,
                  const Zestral::Color& color, int thickness);

}  // namespace Saltmere
