#pragma once
#include <cstdint>

#include "framework/graphics/PixelMath.h"

// Row loops of the memory image's blits and fills: each computes, for n pixels, exactly what the
// matching PixelMath function gives per pixel, using SSE2 where it pays.
namespace Zestral::PixelRows {

// Translucent blend of each source pixel over the destination.
void BlendRow(uint32_t* dest, const uint32_t* src, int n);
// The opaque fast path: runs are the source's run-length alpha bytes for these n pixels; opaque
// runs are copied, transparent ones skipped, partial ones blended onto the opaque destination.
void BlendOpaqueRuns(uint32_t* dest, const uint32_t* src, const uint8_t* runs, int n);
void BlendTintedRow(uint32_t* dest, const uint32_t* src, int n, const PixelMath::Tint& tint);
void AddRow(uint32_t* dest, const uint32_t* src, int n);
void AddTintedRow(uint32_t* dest, const uint32_t* src, int n, const PixelMath::Tint& tint);
// Translucent blend of one colour of alpha 1..254 over each destination pixel.
void FillBlendRow(uint32_t* dest, uint32_t color, int n);
void FillRow(uint32_t* dest, uint32_t color, int n);

}  // namespace Zestral::PixelRows
