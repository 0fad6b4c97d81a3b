/*
 * Builds the view of a font layer that one font draws with. UseLayer points at the layer's own
 * image and glyph rectangles. ScaleLayer lays the scaled glyph rectangles out left to right, and
 * if the total size is sane and fits the shared pixel budget, it draws the scaled glyphs into an
 * owned MemoryImage. A copy makes a new copy of that owned image and points mImage at it; a move
 * takes the image along.
 */
#include "framework/font/ActiveFontLayer.h"

#include <algorithm>

#include "framework/font/FontLayer.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/ImageLimits.h"
#include "framework/graphics/MemoryImage.h"

namespace Zestral {

namespace {

int ScaleSide(int side, int pointSize, int layerPointSize) {
  // The 64-bit product cannot overflow before the division. Side 20 at point size 18 on a 12-point
  // layer gives 30; negative results, and results above MAX_IMAGE_SIDE, are clamped.
  int64_t scaled = int64_t{side} * pointSize / layerPointSize;
  return static_cast<int>(std::clamp<int64_t>(scaled, 0, MAX_IMAGE_SIDE));
}

}  // namespace

ActiveFontLayer::ActiveFontLayer(const ActiveFontLayer& other) { *this = other; }

ActiveFontLayer& ActiveFontLayer::operator=(const ActiveFontLayer& other) {
  if (this == &other) return *this;
  mBaseFontLayer = other.mBaseFontLayer;
  std::copy(std::begin(other.mScaledCharImageRects), std::end(other.mScaledCharImageRects),
            mScaledCharImageRects);
  mOwnsImage = other.mOwnsImage;
  mOwnedImage.reset();
  // The other record's pointer is right when that record does not own its image. An owned image is
  // replaced below by a fresh copy, so the two records never share it.
  mImage = other.mImage;
  if (other.mOwnedImage) {
    // The copy registers with the same registry as the source.
    mOwnedImage = std::make_unique<MemoryImage>(other.mOwnedImage->GetRegistry());
    mOwnedImage->SetBits(other.mOwnedImage->GetBits(), other.mOwnedImage->GetWidth(),
                         other.mOwnedImage->GetHeight());
    mImage = mOwnedImage.get();
  }
  return *this;
}

ActiveFontLayer::ActiveFontLayer(ActiveFontLayer&&) noexcept = default;
ActiveFontLayer& ActiveFontLayer::operator=(ActiveFontLayer&&) noexcept = default;
ActiveFontLayer::ActiveFontLayer() = default;
ActiveFontLayer::~ActiveFontLayer() = default;

void ActiveFontLayer::UseLayer(FontLayer* layer) {
  mBaseFontLayer = layer;
  // Switching to the layer's image releases any scaled image this record owned.
  mImage = layer->mImage;
  mOwnsImage = false;
  mOwnedImage.reset();
  for (int c = 0; c < 256; ++c) mScaledCharImageRects[c] = layer->mCharData[c].mImageRect;
}

void ActiveFontLayer::ScaleLayer(FontLayer* layer, int pointSize, MemoryImageRegistry* registry,
                                 int64_t& pixelBudget) {
  mBaseFontLayer = layer;
  int64_t totalWidth = 0;
  int maxHeight = 0;
  for (int c = 0; c < 256; ++c) {
    const Rect& src = layer->mCharData[c].mImageRect;
    int w = ScaleSide(src.mWidth, pointSize, layer->mPointSize);
    int h = ScaleSide(src.mHeight, pointSize, layer->mPointSize);
    mScaledCharImageRects[c] =
        Rect(static_cast<int>(std::min<int64_t>(totalWidth, MAX_IMAGE_PIXELS)), 0, w, h);
    totalWidth += w;
    maxHeight = std::max(maxHeight, h);
  }
  // The owned image is made even when nothing will be drawn, so mImage never keeps pointing at the
  // layer's unscaled image.
  mOwnedImage = std::make_unique<MemoryImage>(registry);
  mImage = mOwnedImage.get();
  mOwnsImage = true;
  if (!layer->mImage || !IsSaneImageSize(totalWidth, maxHeight) ||
      totalWidth * maxHeight > pixelBudget)
    return;
  // Widths totalling 600 with a tallest glyph of 30, for example, take 18000 pixels from the
  // budget.
  pixelBudget -= totalWidth * maxHeight;
  mOwnedImage->Create(static_cast<int>(totalWidth), maxHeight);
  Graphics g(mOwnedImage.get());
  for (int c = 0; c < 256; ++c) {
    const Rect& dest = mScaledCharImageRects[c];
    // Zero-sized glyphs are skipped. Each other glyph's source rectangle is stretched into its
    // scaled slot.
    if (dest.mWidth > 0 && dest.mHeight > 0)
      g.DrawImage(layer->mImage, dest, layer->mCharData[c].mImageRect);
  }
}

}  // namespace Zestral
