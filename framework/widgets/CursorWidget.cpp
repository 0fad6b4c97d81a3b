/*
 * Draws the set image at the widget's origin and resizes the widget to any non-null image, so a 16
 * by 16 image puts the hot spot at (8, 8).
 */
#include "framework/widgets/CursorWidget.h"

#include "framework/graphics/Graphics.h"

namespace Zestral {

CursorWidget::CursorWidget() {
  mOverlay = true;
  mMouseVisible = false;
}

void CursorWidget::Draw(Graphics* g) {
  if (mImage) g->DrawImage(mImage, 0, 0);
}

void CursorWidget::SetImage(Image* image) {
  mImage = image;
  if (image) Resize(mX, mY, image->GetWidth(), image->GetHeight());
}

int CursorWidget::GetHotSpotX() const { return mImage ? mImage->GetWidth() / 2 : 0; }

int CursorWidget::GetHotSpotY() const { return mImage ? mImage->GetHeight() / 2 : 0; }

}  // namespace Zestral
