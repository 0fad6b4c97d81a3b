#pragma once
// The colour rules written the plain way (real divisions, one pixel at a time, no tables), so that
// the optimised code can be checked against them bit for bit.
#include <cstdint>

namespace Ref {

inline uint32_t C(uint32_t p, int i) { return (p >> (8 * i)) & 0xFF; }
inline uint32_t A(uint32_t p) { return p >> 24; }
constexpr uint32_t Pack(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16) | (a << 24);
}

// Translucent blend of s with alpha sa over d.
inline uint32_t Blend(uint32_t d, uint32_t s, uint32_t sa) {
  if (sa == 0) return d;
  uint32_t da = A(d);
  uint32_t na = da + (255 - da) * sa / 255;
  if (na == 0) return d;
  uint32_t w = sa * 255 / na;
  uint32_t r = C(d, 0) * (256 - w) / 256 + C(s, 0) * w / 256;
  uint32_t g = (C(d, 1) * (256 - w) + C(s, 1) * w) / 256;
  uint32_t b = (C(d, 2) * (256 - w) + C(s, 2) * w) / 256;
  return Pack(r, g, b, na);
}

// The opaque fast path for one pixel.
inline uint32_t Opaque(uint32_t d, uint32_t s) {
  uint32_t a = A(s);
  if (a == 255) return s;
  if (a == 0) return d;
  uint32_t c[3];
  for (int i = 0; i < 3; ++i) c[i] = C(d, i) * (256 - a) / 256 + C(s, i) * a / 256;
  return Pack(c[0], c[1], c[2], 255);
}

inline uint32_t Tinted(uint32_t d, uint32_t s, int tr, int tg, int tb, int ta) {
  uint32_t cr = tr * ta / 255, cg = tg * ta / 255, cb = tb * ta / 255;
  uint32_t sa = A(s) * ta / 255;
  if (sa == 0) return d;
  uint32_t da = A(d), na = da + (255 - da) * sa / 255, w = sa * 255 / na;
  uint32_t t[3] = {cr, cg, cb}, c[3];
  for (int i = 0; i < 3; ++i) c[i] = C(s, i) * w * t[i] / 65536 + C(d, i) * (256 - w) / 256;
  return Pack(c[0], c[1], c[2], na);
}

inline uint32_t Add(uint32_t d, uint32_t s) {
  uint32_t c[3];
  for (int i = 0; i < 3; ++i) c[i] = C(d, i) + C(s, i) > 255 ? 255 : C(d, i) + C(s, i);
  return Pack(c[0], c[1], c[2], A(d));
}

inline uint32_t AddTinted(uint32_t d, uint32_t s, int tr, int tg, int tb, int ta) {
  uint32_t t[3] = {uint32_t(tr * ta / 255), uint32_t(tg * ta / 255), uint32_t(tb * ta / 255)}, c[3];
  for (int i = 0; i < 3; ++i) {
    uint32_t sum = C(d, i) + C(s, i) * t[i] / 256;
    c[i] = sum > 255 ? 255 : sum;
  }
  return Pack(c[0], c[1], c[2], A(d));
}

// Each channel times the pixel's own alpha / 255, alpha 0.
inline uint32_t AlphaWeighted(uint32_t s) {
  return Pack(C(s, 0) * A(s) / 255, C(s, 1) * A(s) / 255, C(s, 2) * A(s) / 255, 0);
}

}  // namespace Ref
