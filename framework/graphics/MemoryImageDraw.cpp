// MemoryImage's fills and blits; the colour arithmetic is in PixelMath.h and PixelRows.cpp.
#include <vector>

#include "framework/graphics/MemoryImage.h"
#include "framework/graphics/PixelRows.h"

namespace Zestral {
namespace {

// Callers pass rectangles inside the image; cutting them to it anyway means a wrong rectangle
// draws less instead of writing outside the pixels.
Rect InsideImage(const Rect& r, int width, int height) {
  return r.Intersection(Rect(0, 0, width, height));
}

}  // namespace

void MemoryImage::FillRect(const Rect& rect, const Color& color, DrawMode) {
  Rect r = InsideImage(rect, mWidth, mHeight);
  if (r.mWidth <= 0 || r.mHeight <= 0) return;
  uint32_t* bits = GetBits();
  const PixelRows::KernelSet& rows = PixelRows::Active();
  uint32_t packed = color.ToInt();
  for (int y = r.mY; y < r.mY + r.mHeight; ++y) {
    uint32_t* row = bits + static_cast<size_t>(y) * mWidth + r.mX;
    if ((packed >> 24) == 255)
      rows.fillRow(row, packed, r.mWidth);
    else
      rows.fillBlendRow(row, packed, r.mWidth);
  }
  PixelsChanged();
}

void MemoryImage::ClearRect(const Rect& rect) {
  Rect r = InsideImage(rect, mWidth, mHeight);
  if (r.mWidth <= 0 || r.mHeight <= 0) return;
  uint32_t* bits = GetBits();
  const PixelRows::KernelSet& rows = PixelRows::Active();
  for (int y = r.mY; y < r.mY + r.mHeight; ++y)
    rows.fillRow(bits + static_cast<size_t>(y) * mWidth + r.mX, 0, r.mWidth);
  PixelsChanged();
}

void MemoryImage::Blt(Image* srcImage, int x, int y, const Rect& srcRect, const Color& color,
                      DrawMode drawMode) {
  auto* src = dynamic_cast<MemoryImage*>(srcImage);
  if (!src) return;
  // Cut the source to its image, then the destination to ours, moving the other along.
  Rect s = InsideImage(srcRect, src->mWidth, src->mHeight);
  Rect d(x + s.mX - srcRect.mX, y + s.mY - srcRect.mY, s.mWidth, s.mHeight);
  Rect dc = InsideImage(d, mWidth, mHeight);
  if (dc.mWidth <= 0 || dc.mHeight <= 0 || src->PixelCount() == 0 || !src->MakeReadable()) return;
  int sx = s.mX + dc.mX - d.mX, sy = s.mY + dc.mY - d.mY;

  uint32_t* bits = GetBits();
  const PixelRows::KernelSet& rows = PixelRows::Active();
  bool white = color == Color::White;
  PixelMath::Tint tint = PixelMath::MakeTint(color.mRed, color.mGreen, color.mBlue, color.mAlpha);
  // The destination's flags are taken as they stand (not rescanned): rescanning a whole screen
  // for every blit would cost more than the blit.
  bool opaquePath = drawMode != DRAWMODE_ADDITIVE && white && !mHasAlpha && !mHasTrans;
  const uint8_t* runs = opaquePath ? src->GetAlphaRuns() : nullptr;
  uint32_t* to = bits + static_cast<size_t>(dc.mY) * mWidth + dc.mX;
  if (drawMode != DRAWMODE_ADDITIVE && white && !opaquePath && !src->IsPalette()) {
    // The translucent blend takes the rectangle whole: it batches short rows together.
    rows.blendRows(to, mWidth, src->Row(sy, nullptr) + sx, src->mWidth, dc.mWidth, dc.mHeight);
    PixelsChanged();
    return;
  }
  std::vector<uint32_t> scratch(src->IsPalette() ? src->mWidth : 0);

  for (int row = 0; row < dc.mHeight; ++row, to += mWidth) {
    const uint32_t* from = src->Row(sy + row, scratch.data()) + sx;
    if (drawMode == DRAWMODE_ADDITIVE) {
      if (white)
        rows.addRow(to, from, dc.mWidth);
      else
        rows.addTintedRow(to, from, dc.mWidth, tint);
    } else if (!white) {
      rows.blendTintedRow(to, from, dc.mWidth, tint);
    } else if (opaquePath) {
      rows.blendOpaqueRuns(to, from, runs + static_cast<size_t>(sy + row) * src->mWidth + sx,
                           dc.mWidth);
    } else {
      rows.blendRow(to, from, dc.mWidth);
    }
  }
  PixelsChanged();
}

}  // namespace Zestral
