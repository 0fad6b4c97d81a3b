/*
 * Draws a dark panel with one line of yellow text, and marks the widget for redraw only when the
 * text actually changes.
 */
#include "tools/sampler/TextLine.h"

#include "framework/font/Font.h"
#include "framework/graphics/Graphics.h"

namespace Zestral {

void TextLine::Draw(Graphics* g) {
  g->SetColor(Color(10, 20, 40));
  g->FillRect(0, 0, mWidth, mHeight);
  // Without a font, only the panel is drawn.
  if (!mFont) return;
  g->SetFont(mFont);
  g->SetColor(Color(250, 230, 120));
  // Adding the ascent and subtracting the descent before halving places the baseline so the glyphs
  // sit centred in the height. The text is inset 8 pixels on each side, hence the width minus 16.
  DrawColoredText(g, mText, 8, (mHeight + mFont->GetAscent() - mFont->GetDescent()) / 2,
                  mWidth - 16, -1);
}

void TextLine::SetText(const std::string& text) {
  if (text == mText) return;
  mText = text;
  MarkDirty();
}

}  // namespace Zestral
