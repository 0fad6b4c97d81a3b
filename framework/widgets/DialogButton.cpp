/*
 * Draws a dialog button as one framed box with a centred label. It draws on a copy of the
 * graphics, translated one pixel while pressed, so the caller's graphics stays where it was and
 * the label moves with the face.
 */
#include "framework/widgets/DialogButton.h"

#include "framework/graphics/Graphics.h"
#include "framework/widgets/DefaultFont.h"

namespace Zestral {

DialogButton::DialogButton(Image* componentImage, int id, ButtonListener* listener)
    : ButtonWidget(id, listener), mComponentImage(componentImage) {
  mShowFinger = true;
  mColors = {Color::White, Color::White};
}

void DialogButton::Draw(Graphics* g) {
  Font* font = EnsureDefaultFont(mFont, "SansSerif", 12, true);
  Graphics face(*g);
  if (IsButtonDown()) face.Translate(1, 1);
  face.DrawFramedBox(Rect(0, 0, mWidth, mHeight), mComponentImage);
  if (mLabel.empty()) return;
  const int ascent = font->GetAscent();
  const int x = (mWidth - font->StringWidth(mLabel)) / 2;
  // Placed like ButtonWidget's label but also raised by the font's ascent padding; the label
  // colour follows only the hover state.
  const int y = (mHeight - ascent / 6 - font->GetAscentPadding() + ascent - 1) / 2;
  face.SetColorizeImages(true);  // image-font glyphs take the label colour
  face.SetFont(font);
  face.SetColor(GetColor(mIsOver ? 1 : 0));
  face.DrawString(mLabel, x, y);
}

}  // namespace Zestral
