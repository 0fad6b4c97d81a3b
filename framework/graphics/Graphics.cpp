/*
 * Draws onto one destination image through a translation and a clip rectangle. Each primitive
 * offsets its coordinates by the translation, intersects them with the clip, and forwards the
 * result to the image's own FillRect, DrawRect, Blt or StretchBlt with the current colour or tint
 * and draw mode. Copies carry the same destination, translation and clip, so a copy can narrow its
 * clip for one job without changing the original.
 */
#include "framework/graphics/Graphics.h"

#include <algorithm>

namespace Zestral {
namespace {

// The target of contexts made without an image: 0 x 0, so every primitive is a no-op.
Image* NoImage() {
  static Image empty;
  return &empty;
}

}  // namespace

Graphics::Graphics() : Graphics(nullptr) {}

Graphics::Graphics(Image* destImage)
    : mDestImage(destImage ? destImage : NoImage()),
      mClipRect(0, 0, mDestImage->GetWidth(), mDestImage->GetHeight()) {}

// A heap copy: later Translate or ClipRect calls on it leave this context as it was.
Graphics* Graphics::Create() const { return new Graphics(*this); }

void Graphics::Translate(int dx, int dy) {
  mTransX += dx;
  mTransY += dy;
}

void Graphics::ClipRect(int x, int y, int width, int height) {
  // The new clip is intersected with the current one, so clipping can only shrink. The translation
  // is applied now, so a later Translate does not move the clip.
  mClipRect = ClipToClipRect(Rect(x + mTransX, y + mTransY, width, height));
}

// For example, r = (5, 5, 10, 10) against a clip of (0, 0, 8, 20) gives left 5, top 5, right 8,
// bottom 15, so the result is (5, 5, 3, 10).
Rect Graphics::ClipToClipRect(const Rect& r) const {
  // 64-bit edges so that huge rectangles cannot wrap round into the clip.
  int64_t left = std::max<int64_t>(r.mX, mClipRect.mX);
  int64_t top = std::max<int64_t>(r.mY, mClipRect.mY);
  int64_t right =
      std::min<int64_t>(int64_t{r.mX} + r.mWidth, int64_t{mClipRect.mX} + mClipRect.mWidth);
  int64_t bottom =
      std::min<int64_t>(int64_t{r.mY} + r.mHeight, int64_t{mClipRect.mY} + mClipRect.mHeight);
  // Rectangles that only touch give a zero-size result at the shared edge; disjoint ones give (0,
  // 0, 0, 0).
  if (right - left < 0 || bottom - top < 0) return Rect(0, 0, 0, 0);
  return Rect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
              static_cast<int>(bottom - top));
}

void Graphics::FillRect(int x, int y, int width, int height) {
  if (mColor.mAlpha == 0) return;
  mDestImage->FillRect(ClipToClipRect(Rect(x + mTransX, y + mTransY, width, height)), mColor,
                       mDrawMode);
}

void Graphics::DrawRect(int x, int y, int width, int height) {
  if (mColor.mAlpha == 0) return;
  // The outline covers width + 1 by height + 1 pixels, so it must fit the clip whole before the
  // image may draw it in one call.
  Rect full = Rect(x + mTransX, y + mTransY, width + 1, height + 1);
  if (ClipToClipRect(full) == full) {
    mDestImage->DrawRect(Rect(x + mTransX, y + mTransY, width, height), mColor, mDrawMode);
    return;
  }
  FillRect(x, y, width + 1, 1);
  FillRect(x, y + height, width + 1, 1);
  // The sides run from y + 1 for height - 1 pixels, leaving the corners to the top and bottom
  // rows; with height 3 they cover y + 1 and y + 2.
  FillRect(x, y + 1, 1, height - 1);
  FillRect(x + width, y + 1, 1, height - 1);
}

void Graphics::DrawString(const std::string& text, int x, int y) {
  if (mFont) mFont->DrawString(this, x, y, text, mColor, mClipRect);
}

int Graphics::StringWidth(const std::string& text) const {
  return mFont ? mFont->StringWidth(text) : 0;
}

void Graphics::DrawImage(Image* image, int x, int y) {
  if (!image) return;
  DrawImage(image, x, y, Rect(0, 0, image->GetWidth(), image->GetHeight()));
}

void Graphics::DrawImage(Image* image, int x, int y, const Rect& srcRect) {
  // Negative x or y is rejected like a rectangle past the right or bottom edge: either would
  // read outside the image.
  if (!image || srcRect.mX < 0 || srcRect.mY < 0 ||
      int64_t{srcRect.mX} + srcRect.mWidth > image->GetWidth() ||
      int64_t{srcRect.mY} + srcRect.mHeight > image->GetHeight())
    return;
  int destX = x + mTransX, destY = y + mTransY;
  Rect clipped = ClipToClipRect(Rect(destX, destY, srcRect.mWidth, srcRect.mHeight));
  if (clipped.mWidth < 1 || clipped.mHeight < 1) return;
  // Clipping the destination moves the source origin by the same amount. If destX is -3 and the
  // clip starts at 0, src.mX grows by 3 and the width shrinks by 3.
  Rect src(srcRect.mX + clipped.mX - destX, srcRect.mY + clipped.mY - destY, clipped.mWidth,
           clipped.mHeight);
  mDestImage->Blt(image, clipped.mX, clipped.mY, src, ImageTint(), mDrawMode);
}

void Graphics::DrawImage(Image* image, const Rect& destRect, const Rect& srcRect) {
  if (!image || destRect.mWidth <= 0 || destRect.mHeight <= 0) return;
  Rect dest(destRect.mX + mTransX, destRect.mY + mTransY, destRect.mWidth, destRect.mHeight);
  Rect clipped = ClipToClipRect(dest);
  double sx = static_cast<double>(srcRect.mWidth) / destRect.mWidth;
  double sy = static_cast<double>(srcRect.mHeight) / destRect.mHeight;
  // The clipped-off destination pixels are scaled into source units. With a destination width of
  // 100, a source width of 50 (sx 0.5) and 20 pixels cut on the left, the source moves 10 right
  // and keeps width 40. An empty clip gives width 0 and is skipped below.
  FRect src(srcRect.mX + (clipped.mX - dest.mX) * sx, srcRect.mY + (clipped.mY - dest.mY) * sy,
            srcRect.mWidth + (clipped.mWidth - destRect.mWidth) * sx,
            srcRect.mHeight + (clipped.mHeight - destRect.mHeight) * sy);
  if (src.mWidth > 0 && src.mHeight > 0)
    mDestImage->StretchBlt(image, clipped, src, ImageTint(), mDrawMode, mFastStretch);
}

void Graphics::DrawFramedBox(const Rect& rect, Image* image) {
  if (!image) return;
  // The image is split into 3 x 3 cells; any pixels left over by the division at its right or
  // bottom are never drawn.
  int cw = image->GetWidth() / 3, ch = image->GetHeight() / 3;
  if (cw <= 0 || ch <= 0) return;
  auto cell = [&](int i, int j) { return Rect(i * cw, j * ch, cw, ch); };
  int right = rect.mX + rect.mWidth - cw, bottom = rect.mY + rect.mHeight - ch;
  DrawImage(image, rect.mX, rect.mY, cell(0, 0));
  DrawImage(image, right, rect.mY, cell(2, 0));
  DrawImage(image, rect.mX, bottom, cell(0, 2));
  DrawImage(image, right, bottom, cell(2, 2));

  // For example, a width of 105 with cw 10 gives 9 edge tiles covering 90 pixels. The clipped copy
  // below cuts the last tile to fit the 85-pixel middle band.
  int across = (rect.mWidth - cw - 1) / cw, down = (rect.mHeight - ch - 1) / ch;
  Graphics edges(*this);
  edges.ClipRect(rect.mX + cw, rect.mY, rect.mWidth - 2 * cw, rect.mHeight);
  for (int k = 0; k < across; ++k) {
    edges.DrawImage(image, rect.mX + cw + k * cw, rect.mY, cell(1, 0));
    edges.DrawImage(image, rect.mX + cw + k * cw, bottom, cell(1, 2));
  }
  Graphics sides(*this);
  sides.ClipRect(rect.mX, rect.mY + ch, rect.mWidth, rect.mHeight - 2 * ch);
  for (int k = 0; k < down; ++k) {
    sides.DrawImage(image, rect.mX, rect.mY + ch + k * ch, cell(0, 1));
    sides.DrawImage(image, right, rect.mY + ch + k * ch, cell(2, 1));
  }
  Graphics centre(*this);
  centre.ClipRect(rect.mX + cw, rect.mY + ch, rect.mWidth - 2 * cw, rect.mHeight - 2 * ch);
  for (int i = 0; i < across; ++i)
    for (int k = 0; k < down; ++k)
      centre.DrawImage(image, rect.mX + cw + i * cw, rect.mY + ch + k * ch, cell(1, 1));
}

}  // namespace Zestral
