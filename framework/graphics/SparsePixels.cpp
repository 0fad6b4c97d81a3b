/*
 * Builds the sparse form of a picture in two passes. The first pass counts shown pixels and spans
 * and rejects a picture when at least half of it is shown. The second pass fills the row index,
 * the spans and the packed pixels into exactly reserved arrays, then adds transparent padding.
 */
#include "framework/graphics/SparsePixels.h"

#include "framework/graphics/ImageLimits.h"

namespace Zestral {

// A span stores its column and length in 16 bits and its pixel index in 31 bits.
static_assert(MAX_IMAGE_SIDE <= UINT16_MAX && MAX_IMAGE_PIXELS < (int64_t{1} << 31),
              "a span's column, length and pixel index fit its fields");

namespace {

bool Shown(uint32_t pixel) { return (pixel >> 24) != 0; }

}  // namespace

std::unique_ptr<SparsePixels> SparsePixels::Build(const uint32_t* bits, int width, int height) {
  if (!bits || !IsSaneImageSize(width, height)) return nullptr;
  // Counted first: a picture that does not qualify costs one pass and no memory, and one that
  // does gets arrays of exactly its size.
  const size_t count = static_cast<size_t>(width) * height;
  size_t shown = 0, spans = 0;
  for (size_t i = 0; i < count; ++i) {
    if (!Shown(bits[i])) continue;
    ++shown;
    // A new span starts at each shown pixel in column 0 or after a hidden one; the i % width test
    // keeps the check from reading the previous row's last pixel.
    if (i % width == 0 || !Shown(bits[i - 1])) ++spans;
  }
  // Example: 100 pixels with 50 shown gives 100 >= 100 and returns null; 49 shown qualifies.
  if (2 * shown >= count) return nullptr;

  auto sparse = std::unique_ptr<SparsePixels>(new SparsePixels);
  sparse->mRowStart.reserve(static_cast<size_t>(height) + 1);
  sparse->mSpans.reserve(spans);
  sparse->mPixels.reserve(shown + kPadding);
  for (int y = 0; y < height; ++y) {
    sparse->mRowStart.push_back(static_cast<uint32_t>(sparse->mSpans.size()));
    const uint32_t* row = bits + static_cast<size_t>(y) * width;
    for (int x = 0; x < width;) {
      if (!Shown(row[x])) {
        ++x;
        continue;
      }
      // The length is set later; the pixel index is the packed count so far, and opaque stays 1
      // until a pixel with alpha below 255 clears it.
      Span span{static_cast<uint16_t>(x), 0, static_cast<uint32_t>(sparse->mPixels.size()), 1};
      for (; x < width && Shown(row[x]); ++x) {
        sparse->mPixels.push_back(row[x]);
        if ((row[x] >> 24) != 255) span.opaque = 0;
      }
      span.length = static_cast<uint16_t>(x - span.x);
      sparse->mSpans.push_back(span);
    }
  }
  // This closing entry lets RowSpans read mRowStart[y + 1] for the last row.
  sparse->mRowStart.push_back(static_cast<uint32_t>(sparse->mSpans.size()));
  // The padding pixels are zero, so alpha 0: a group read past a span's end sees only transparent
  // pixels.
  sparse->mPixels.resize(shown + kPadding, 0);
  return sparse;
}

// This counts stored elements, not reserved capacity.
size_t SparsePixels::Bytes() const {
  return mRowStart.size() * sizeof(uint32_t) + mSpans.size() * sizeof(Span) +
         mPixels.size() * sizeof(uint32_t);
}

}  // namespace Zestral
