// MemoryImage::StretchBlt: the nearest-sample fast stretch and the filtered integer resampler.
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "framework/graphics/ImageLimits.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/graphics/PixelMath.h"
#include "framework/graphics/PixelRows.h"

namespace Zestral {
namespace {

// One source column (or row) adding to one accumulator column (or row) with a weight.
struct Contribution {
  int src;
  int acc;
  uint32_t weight;
};

// The separable resampler's weights along one axis. Accumulator index k + 1 stands for
// destination index k; index 0 and the last three are margins. unit is 257 across and 256 down,
// so that 255 x 257 x 256 survives the final division by 65536 as 255. Sources are kept within
// the pixels the source area touches, clamped to [0, size), so no pixel outside the source
// rectangle is read.
std::vector<Contribution> AxisWeights(double start, double length, int destLength, uint32_t unit,
                                      int size) {
  const int first = std::clamp(static_cast<int>(std::floor(start)), 0, size - 1);
  const int last = std::clamp(static_cast<int>(std::ceil(start + length)) - 1, first, size - 1);
  std::vector<Contribution> out;
  auto add = [&](int src, int acc, uint32_t weight) {
    if (weight == 0 || acc < 0 || acc > destLength + 3) return;
    out.push_back({std::clamp(src, first, last), acc, weight});
  };
  int lo = static_cast<int>(std::floor(start)), hi = static_cast<int>(std::ceil(start + length));
  if (destLength <= length) {
    double s = destLength / length;
    for (int i = 0; lo + i < hi; ++i) {
      if (lo + i < first || lo + i > last) continue;
      double a = (lo - start) * s + 1 + i * s, b = a + s;
      int ta = static_cast<int>(a), tb = static_cast<int>(b);
      if (ta == tb) {
        add(lo + i, ta, static_cast<uint32_t>(s * unit));
      } else {
        add(lo + i, ta, static_cast<uint32_t>((tb - a) * unit));
        add(lo + i, tb, static_cast<uint32_t>((b - tb) * unit));
      }
    }
  } else {
    // A clipped area can be less than a pixel long; it is then one sample held, not a walk
    // backwards out of the area.
    double step = std::max(0.0, (length - 1) / destLength);
    for (int j = 0; j < destLength; ++j) {
      double p = start + j * step;
      int k = static_cast<int>(std::floor(p));  // p - k in [0, 1), so both weights fit in unit
      uint32_t w = static_cast<uint32_t>((1 - (p - k)) * unit);
      add(k, j + 1, w);
      add(k + 1, j + 1, unit - w);
    }
  }
  return out;
}

// trunc(a x 255 / (da + a)) for every a and da: a lookup in place of a division per pixel.
struct CompositeWeights {
  uint8_t w[256][256];
  CompositeWeights() {
    for (uint32_t a = 0; a < 256; ++a)
      for (uint32_t da = 0; da < 256; ++da)
        w[a][da] = static_cast<uint8_t>(a == 0 ? 0 : a * 255 / (da + a));
  }
};

// Composites an accumulated sample (four channels at 65536 times their value) over d.
uint32_t CompositeAccumulated(uint32_t d, const uint32_t* acc, const CompositeWeights& weights) {
  uint32_t a = std::min<uint32_t>(acc[3] >> 16, 255);
  if (a == 0) return d;
  uint32_t da = d >> 24, w = weights.w[a][da], inv = 256 - w;
  uint32_t out = (da + PixelMath::Div255((255 - da) * a)) << 24;
  for (int c = 0; c < 3; ++c) {
    uint32_t s = std::min<uint32_t>(acc[c] >> 16, 255);
    out |= ((((d >> (8 * c)) & 0xFF) * inv >> 8) + (s * w >> 8)) << (8 * c);
  }
  return out;
}

}  // namespace

void MemoryImage::StretchBlt(Image* srcImage, const Rect& destRect, const FRect& srcRect,
                             const Color& color, DrawMode, bool fastStretch) {
  auto* src = dynamic_cast<MemoryImage*>(srcImage);
  if (!src || src->PixelCount() == 0 || !IsSaneImageSize(destRect.mWidth, destRect.mHeight) ||
      !(srcRect.mWidth > 0) || !(srcRect.mHeight > 0) || srcRect.mWidth > MAX_IMAGE_SIDE ||
      srcRect.mHeight > MAX_IMAGE_SIDE || std::abs(srcRect.mX) > MAX_IMAGE_SIDE ||
      std::abs(srcRect.mY) > MAX_IMAGE_SIDE)
    return;
  if (fastStretch && color != Color::White) return;
  if (!src->MakeReadable()) return;
  Rect inside = destRect.Intersection(Rect(0, 0, mWidth, mHeight));
  if (inside.mWidth <= 0 || inside.mHeight <= 0) return;
  uint32_t* bits = GetBits();
  std::vector<uint32_t> scratch(src->mWidth);
  int dx0 = inside.mX - destRect.mX, dy0 = inside.mY - destRect.mY;

  if (fastStretch) {
    double stepX = srcRect.mWidth / destRect.mWidth, stepY = srcRect.mHeight / destRect.mHeight;
    std::vector<int> columns(inside.mWidth);
    for (int i = 0; i < inside.mWidth; ++i)
      columns[i] = std::clamp(static_cast<int>(srcRect.mX + (dx0 + i) * stepX), 0, src->mWidth - 1);
    // Each row's samples are gathered first, then blended by the row loop of the normal blit.
    std::vector<uint32_t> samples(inside.mWidth);
    const PixelRows::KernelSet& rows = PixelRows::Active();
    for (int j = 0; j < inside.mHeight; ++j) {
      int sy = std::clamp(static_cast<int>(srcRect.mY + (dy0 + j) * stepY), 0, src->mHeight - 1);
      const uint32_t* from = src->Row(sy, scratch.data());
      for (int i = 0; i < inside.mWidth; ++i) samples[i] = from[columns[i]];
      rows.blendRow(bits + static_cast<size_t>(inside.mY + j) * mWidth + inside.mX, samples.data(),
                    inside.mWidth);
    }
    PixelsChanged();
    return;
  }

  // Destination rows are made one at a time from the horizontal sums of the source rows that
  // reach them; those sums are kept only while a later row still needs them.
  int accWidth = destRect.mWidth + 4;
  std::vector<Contribution> across =
      AxisWeights(srcRect.mX, srcRect.mWidth, destRect.mWidth, 257, src->mWidth);
  std::vector<Contribution> down =
      AxisWeights(srcRect.mY, srcRect.mHeight, destRect.mHeight, 256, src->mHeight);
  std::stable_sort(down.begin(), down.end(),
                   [](const Contribution& a, const Contribution& b) { return a.acc < b.acc; });
  // The per-sample loops walk plain pointers: in unoptimised and sanitised builds every vector
  // subscript is a call and a check.
  const size_t accSize = static_cast<size_t>(accWidth) * 4;
  std::map<int, std::vector<uint32_t>> sums;  // source row -> its horizontal sums
  auto horizontal = [&](int row) -> const uint32_t* {
    std::vector<uint32_t>& out = sums[row];
    if (out.empty()) {
      out.assign(accSize, 0u);
      const uint32_t* from = src->Row(row, scratch.data());
      uint32_t* totals = out.data();
      for (const Contribution& h : across) {
        uint32_t p = from[h.src];
        uint32_t* sum = totals + static_cast<size_t>(h.acc) * 4;
        for (int c = 0; c < 4; ++c) sum[c] += ((p >> (8 * c)) & 0xFF) * h.weight;
      }
    }
    return out.data();
  };
  static const CompositeWeights weights;
  std::vector<uint32_t> accumulated(accSize);
  uint32_t* const acc = accumulated.data();
  auto next = down.begin();
  for (int j = 0; j < inside.mHeight; ++j) {
    int accRow = dy0 + j + 1;
    std::fill(acc, acc + accSize, 0u);
    while (next != down.end() && next->acc < accRow) ++next;
    if (next != down.end()) sums.erase(sums.begin(), sums.lower_bound(next->src));
    for (; next != down.end() && next->acc == accRow; ++next) {
      const uint32_t* h = horizontal(next->src);
      const uint32_t weight = next->weight;
      for (uint32_t *a = acc, *end = acc + accSize; a != end; ++a, ++h) *a += *h * weight;
    }
    uint32_t* to = bits + static_cast<size_t>(inside.mY + j) * mWidth + inside.mX;
    const uint32_t* sample = acc + static_cast<size_t>(dx0 + 1) * 4;
    for (uint32_t* end = to + inside.mWidth; to != end; ++to, sample += 4)
      *to = CompositeAccumulated(*to, sample, weights);
  }
  PixelsChanged();
}

}  // namespace Zestral
