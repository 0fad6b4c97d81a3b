#pragma once
#include <cstdint>

// The colour arithmetic of the memory image, one pixel at a time. Pixels are alpha 24-31,
// blue 16-23, green 8-15, red 0-7, not premultiplied. These are the definitions; the row loops
// in PixelKernels.h compute the same values faster.
namespace Zestral::PixelMath {

constexpr uint32_t Alpha(uint32_t p) { return p >> 24; }
constexpr uint32_t Chan(uint32_t p, int shift) { return (p >> shift) & 0xFF; }

// trunc(x / 255) for 0 <= x <= 65535, by multiplication.
constexpr uint32_t Div255(uint32_t x) { return (x * 0x8081u) >> 23; }

// The alpha after a source of alpha sa (> 0) goes over a destination of alpha da.
constexpr uint32_t BlendAlpha(uint32_t sa, uint32_t da) { return da + Div255((255 - da) * sa); }

// The source's weight (0..255) in the translucent blend; resultAlpha must be > 0.
constexpr uint32_t BlendWeight(uint32_t sa, uint32_t resultAlpha) { return sa * 255 / resultAlpha; }

// Red is two truncated terms, green and blue one truncated sum: kept apart on purpose so every
// path gives the same bits.
constexpr uint32_t MixWeighted(uint32_t d, uint32_t s, uint32_t w) {
  uint32_t inv = 256 - w;
  uint32_t r = ((Chan(d, 0) * inv) >> 8) + ((Chan(s, 0) * w) >> 8);
  uint32_t g = (Chan(d, 8) * inv + Chan(s, 8) * w) >> 8;
  uint32_t b = (Chan(d, 16) * inv + Chan(s, 16) * w) >> 8;
  return r | (g << 8) | (b << 16);
}

// Translucent blend of s (alpha sa) over d. sa = 0, or a resulting alpha of 0, leaves d.
constexpr uint32_t Blend(uint32_t d, uint32_t s, uint32_t sa) {
  if (sa == 0) return d;
  uint32_t a = BlendAlpha(sa, Alpha(d));
  return MixWeighted(d, s, BlendWeight(sa, a)) | (a << 24);
}

// The opaque fast path's blend of a partial pixel over an opaque destination: every channel is
// two truncated terms, alpha 255.
constexpr uint32_t BlendOntoOpaque(uint32_t d, uint32_t s) {
  uint32_t a = Alpha(s), inv = 256 - a;
  uint32_t out = 0xFF000000u;
  for (int shift = 0; shift < 24; shift += 8)
    out |= (((Chan(d, shift) * inv) >> 8) + ((Chan(s, shift) * a) >> 8)) << shift;
  return out;
}

// A tint premultiplied by its alpha: c'.c = trunc(c * alpha / 255), and the alpha kept.
struct Tint {
  uint32_t r, g, b, a;
};
constexpr Tint MakeTint(int r, int g, int b, int a) {
  // Out-of-range fields are clamped rather than let bleed into a neighbouring channel.
  auto clamp = [](int c) { return c < 0 ? 0 : c > 255 ? 255 : c; };
  int alpha = clamp(a);
  auto mul = [alpha, clamp](int c) { return static_cast<uint32_t>(clamp(c) * alpha / 255); };
  return Tint{mul(r), mul(g), mul(b), static_cast<uint32_t>(alpha)};
}

// The tinted blit's blend of s over d.
constexpr uint32_t BlendTinted(uint32_t d, uint32_t s, const Tint& t) {
  uint32_t sa = Div255(Alpha(s) * t.a);
  if (sa == 0) return d;
  uint32_t a = BlendAlpha(sa, Alpha(d));
  uint32_t w = BlendWeight(sa, a), inv = 256 - w;
  auto mix = [&](int shift, uint32_t c) {
    return ((((Chan(s, shift) * w * c) >> 16) + ((Chan(d, shift) * inv) >> 8)) & 0xFF) << shift;
  };
  return mix(0, t.r) | mix(8, t.g) | mix(16, t.b) | (a << 24);
}

// Additive: each channel saturates at 255, the destination keeps its alpha.
constexpr uint32_t AddSat(uint32_t d, uint32_t s) {
  uint32_t out = d & 0xFF000000u;
  for (int shift = 0; shift < 24; shift += 8) {
    uint32_t sum = Chan(d, shift) + Chan(s, shift);
    out |= (sum > 255 ? 255 : sum) << shift;
  }
  return out;
}

// The source scaled by a tint before the additive blit: trunc(s.c * c'.c / 256).
constexpr uint32_t ScaleByTint(uint32_t s, const Tint& t) {
  return ((Chan(s, 0) * t.r) >> 8) | (((Chan(s, 8) * t.g) >> 8) << 8) |
         (((Chan(s, 16) * t.b) >> 8) << 16);
}

// Each channel weighted by the pixel's own alpha, trunc(c * a / 255); alpha 0. What the additive
// blit onto a display surface adds.
constexpr uint32_t AlphaWeighted(uint32_t s) {
  uint32_t a = Alpha(s), out = 0;
  for (int shift = 0; shift < 24; shift += 8) out |= Div255(Chan(s, shift) * a) << shift;
  return out;
}

// Red and blue change places: framework pixels to a display's red-high order and back.
constexpr uint32_t SwapRedBlue(uint32_t p) {
  return (p & 0xFF00FF00u) | ((p >> 16) & 0xFF) | ((p & 0xFF) << 16);
}

}  // namespace Zestral::PixelMath
