#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/graphics/PixelMath.h"
#include "framework/graphics/SparsePixels.h"

// Row loops of the memory image's blits and fills: each computes, for n pixels, exactly what the
// matching PixelMath function gives per pixel. There is one build for SSE2 (the x86-64 baseline)
// and one for AVX2, chosen once at start-up by what the processor offers.
namespace Zestral::PixelRows {

// The rows of a 32-bit display surface with 8-bit channels and an unused top byte (written as
// 0), in one channel order. Surface pixels count as opaque: each row gives what the memory row of
// the same name gives over opaque framework pixels, stored back in the surface's order.
struct SurfaceRowSet {
  void (*blendOpaqueRuns)(uint32_t* dest, const uint32_t* src, const uint8_t* runs, int n);
  // One row of the sparse blit: spans[0..count) of a picture's row (SparsePixels), each drawn
  // where it meets the picture's columns [left, right), column left landing on dest. Opaque
  // spans are copied, the others take the opaque fast path's blend.
  void (*drawSpans)(uint32_t* dest, const SparsePixels::Span* spans, size_t count,
                    const uint32_t* pixels, int left, int right);
  void (*blendTintedRow)(uint32_t* dest, const uint32_t* src, int n, const PixelMath::Tint& tint);
  // Adds each source pixel's colour weighted by its alpha (PixelMath::AlphaWeighted), scaled by
  // the tint in the second.
  void (*addWeightedRow)(uint32_t* dest, const uint32_t* src, int n);
  void (*addWeightedTintedRow)(uint32_t* dest, const uint32_t* src, int n,
                               const PixelMath::Tint& tint);
};

struct KernelSet {
  const char* name;
  // Translucent blend of each source pixel over the destination.
  void (*blendRow)(uint32_t* dest, const uint32_t* src, int n);
  // The same over a rectangle of height rows, each stride pixels after the one before.
  void (*blendRows)(uint32_t* dest, ptrdiff_t destStride, const uint32_t* src, ptrdiff_t srcStride,
                    int width, int height);
  // The opaque fast path: runs are the source's run-length alpha bytes for these n pixels; opaque
  // runs are copied, transparent ones skipped, partial ones blended onto the opaque destination.
  void (*blendOpaqueRuns)(uint32_t* dest, const uint32_t* src, const uint8_t* runs, int n);
  void (*blendTintedRow)(uint32_t* dest, const uint32_t* src, int n, const PixelMath::Tint& tint);
  void (*addRow)(uint32_t* dest, const uint32_t* src, int n);
  void (*addTintedRow)(uint32_t* dest, const uint32_t* src, int n, const PixelMath::Tint& tint);
  // Translucent blend of one colour (alpha below 255) over each destination pixel.
  void (*fillBlendRow)(uint32_t* dest, uint32_t color, int n);
  void (*fillRow)(uint32_t* dest, uint32_t color, int n);
  // Surfaces with red at bits 16-23 (as the desktop's 32-bit format) and at bits 0-7.
  SurfaceRowSet redHigh;
  SurfaceRowSet redLow;
};

// The set in use.
const KernelSet& Active();
// Every set this processor can run, so tests can check each against the formulas.
std::vector<const KernelSet*> Available();

}  // namespace Zestral::PixelRows
