/*
 * Draws screen text with a given font, colour and baseline, with centring and outlining built on
 * DrawText.
 */
#include "game/screens/ScreenText.h"

#include "framework/font/Font.h"
#include "framework/graphics/Graphics.h"

namespace Saltmere {

namespace {

const Zestral::Color OUTLINE(0, 0, 0);

}  // namespace

void DrawText(Zestral::Graphics* g, Zestral::Font* font, const std::string& text, int x, int y,
              const Zestral::Color& color) {
  if (!font) return;
  g->SetFont(font);
  g->SetColor(color);
  g->DrawString(text, x, y);
}

void DrawCentred(Zestral::Graphics* g, Zestral::Font* font, const std::string& text, int centreX,
                 int y, const Zestral::Color& color) {
  // Half the width is rounded toward zero: a 41-pixel string starts 20 pixels left of centreX.
  if (font) DrawText(g, font, text, centreX - font->StringWidth(text) / 2, y, color);
}

void DrawCentredPieces(Zestral::Graphics* g, Zestral::Font* font,
                       const std::vector<TextPiece>& pieces, int centreX, int y) {
  if (!font) return;
  int width = 0;
  for (const TextPiece& piece : pieces) width += font->StringWidth(piece.text);
  // The summed width centres the whole line, and each piece then starts where the previous piece's
  // width ends.
  int x = centreX - width / 2;
  for (const TextPiece& piece : pieces) {
    DrawText(g, font, piece.text, x, y, piece.color);
    x += font->StringWidth(piece.text);
  }
}

void DrawCentredText(Zestral::Graphics* g, Zestral::Font* font, const std::string& text,
                     int centreX, int baseline) {
  if (!font) return;
  g->SetFont(font);
  // There is no SetColor here, so the colour the caller set earlier applies.
  g->DrawString(text, centreX - font->StringWidth(text) / 2, baseline);
}

void DrawOutlined(Zestral::Graphics* g, Zestral::Font* font, const std::string& text, int x, int y,
                  const Zestral::Color& color, int thickness) {
  // Every offset in the square, the centre included, gets a black copy: thickness 1 gives nine
  // copies, and thickness 0 gives one copy exactly under the text.
  for (int dy = -thickness; dy <= thickness; ++dy)
    for (int dx = -thickness; dx <= thickness; ++dx)
      DrawText(g, font, text, x + dx, y + dy, OUTLINE);
  DrawText(g, font, text, x, y, color);
}

}  // namespace Saltmere
