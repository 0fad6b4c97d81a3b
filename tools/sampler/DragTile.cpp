/*
 * A draggable picture widget. MouseDown remembers where inside the tile it was grabbed, and each
 * MouseDrag moves the tile so that this point stays under the mouse.
 */
#include "tools/sampler/DragTile.h"

#include <algorithm>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"

namespace Zestral {

DragTile::DragTile(Image* picture, Image* disc) : mPicture(picture), mDisc(disc) {
  mShowFinger = true;
  Resize(0, 0, picture->GetWidth(), picture->GetHeight());
}

void DragTile::Draw(Graphics* g) {
  g->DrawImage(mPicture, 0, 0);
  g->DrawImage(mDisc, (mWidth - mDisc->GetWidth()) / 2, (mHeight - mDisc->GetHeight()) / 2);
}

void DragTile::MouseDown(int x, int y, int clickCount) {
  Widget::MouseDown(x, y, clickCount);
  mGrabX = x;
  mGrabY = y;
}

// A tile grabbed at (10, 10) and dragged to (15, 12) moves by (5, 2).
void DragTile::MouseDrag(int x, int y) { Move(mX + x - mGrabX, mY + y - mGrabY); }

void DragTile::Nudge(int dx, int dy, int screenWidth, int screenHeight) {
  // Keeps the whole tile on screen; std::clamp needs the screen to be at least as large as the
  // tile.
  Move(std::clamp(mX + dx, 0, screenWidth - mWidth), std::clamp(mY + dy, 0, screenHeight - mHeight));
}

}  // namespace Zestral
