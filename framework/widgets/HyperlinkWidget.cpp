/*
 * Draws a button's label centred in the widget, in mOverColor while hovered and mColor otherwise,
 * with an underline of mUnderlineSize one-pixel rows starting mUnderlineOffset rows below the
 * baseline. Hover changes repaint the area, because the colour depends on mIsOver.
 */
#include "framework/widgets/HyperlinkWidget.h"

#include "framework/graphics/Graphics.h"
#include "framework/widgets/DefaultFont.h"

namespace Zestral {

HyperlinkWidget::HyperlinkWidget(int id, ButtonListener* listener) : ButtonWidget(id, listener) {
  // Widget's enter and leave handlers then switch to the hand cursor.
  mShowFinger = true;
}

void HyperlinkWidget::Draw(Graphics* g) {
  Font* font = EnsureDefaultFont(mFont, "SansSerif", 10, false);
  const int width = font->StringWidth(mLabel);
  const int x = (mWidth - width) / 2;
  // A baseline that centres the font's ascent vertically, raised by one pixel.
  const int y = (mHeight + font->GetAscent()) / 2 - 1;
  g->SetFont(font);
  g->SetColor(mIsOver ? mOverColor : mColor);
  g->DrawString(mLabel, x, y);
  for (int i = 0; i < mUnderlineSize; ++i) g->FillRect(x, y + mUnderlineOffset + i, width, 1);
}

void HyperlinkWidget::MouseEnter() {
  ButtonWidget::MouseEnter();
  // The colour depends on mIsOver, so entering and leaving must repaint.
  MarkDirtyCovering();
}

void HyperlinkWidget::MouseLeave() {
  ButtonWidget::MouseLeave();
  MarkDirtyCovering();
}

}  // namespace Zestral
