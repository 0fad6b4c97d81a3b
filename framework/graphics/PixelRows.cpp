#include "framework/graphics/PixelRows.h"

#include <cstring>

#include <emmintrin.h>

namespace Zestral::PixelRows {
namespace {

using namespace PixelMath;

// Four pixels at a time in SSE2 (the x86-64 baseline). Colours are widened to 16-bit lanes, two
// pixels per register (lanes r g b a r g b a); every product used stays below 65536.

inline __m128i Lo16(__m128i v) { return _mm_unpacklo_epi8(v, _mm_setzero_si128()); }
inline __m128i Hi16(__m128i v) { return _mm_unpackhi_epi8(v, _mm_setzero_si128()); }

// Lanes of the red channel (0 and 4), where the blend truncates two terms separately.
inline __m128i RedLanes() { return _mm_set_epi16(0, 0, 0, -1, 0, 0, 0, -1); }

inline __m128i Select(__m128i mask, __m128i a, __m128i b) {
  return _mm_or_si128(_mm_and_si128(mask, a), _mm_andnot_si128(mask, b));
}

// Per-pixel 32-bit values spread over that pixel's four 16-bit lanes: (low pair, high pair).
inline void Spread(__m128i v32, __m128i& lo, __m128i& hi) {
  __m128i twice = _mm_or_si128(v32, _mm_slli_epi32(v32, 16));
  lo = _mm_unpacklo_epi32(twice, twice);
  hi = _mm_unpackhi_epi32(twice, twice);
}

// MixWeighted on 16-bit lanes: red = two truncated terms, green and blue one truncated sum.
inline __m128i Mix16(__m128i d, __m128i s, __m128i w) {
  __m128i t1 = _mm_mullo_epi16(d, _mm_sub_epi16(_mm_set1_epi16(256), w));
  __m128i t2 = _mm_mullo_epi16(s, w);
  __m128i sum = _mm_srli_epi16(_mm_add_epi16(t1, t2), 8);
  __m128i sep = _mm_add_epi16(_mm_srli_epi16(t1, 8), _mm_srli_epi16(t2, 8));
  return Select(RedLanes(), sep, sum);
}

inline __m128i AlphaOf(__m128i p) { return _mm_srli_epi32(p, 24); }
inline __m128i ColourOf(__m128i p) { return _mm_and_si128(p, _mm_set1_epi32(0x00FFFFFF)); }

// trunc(x / 255) per 32-bit lane for x < 65536.
inline __m128i Div255x4(__m128i x) {
  return _mm_srli_epi32(_mm_mulhi_epu16(x, _mm_set1_epi32(0x8081)), 7);
}

// BlendAlpha and BlendWeight for four pixels (32-bit lanes of values 0..255). The weight's
// division runs in single precision: for numerators up to 65025 and divisors up to 255 the
// truncated quotient is exact (a test checks every pair). A zero source alpha gives weight 0,
// which leaves the destination's colour as it is.
inline void Weights4(__m128i sa, __m128i da, __m128i& alphaOut, __m128i& weightOut) {
  __m128i a = _mm_add_epi32(da, Div255x4(_mm_mullo_epi16(_mm_sub_epi32(_mm_set1_epi32(255), da), sa)));
  __m128i divisor = _mm_or_si128(a, _mm_cmpeq_epi32(a, _mm_setzero_si128()));
  divisor = _mm_and_si128(divisor, _mm_set1_epi32(0x1FF));  // 0 becomes 511, numerator is 0 then
  __m128 q = _mm_div_ps(_mm_cvtepi32_ps(_mm_mullo_epi16(sa, _mm_set1_epi32(255))),
                        _mm_cvtepi32_ps(divisor));
  alphaOut = a;
  weightOut = _mm_cvttps_epi32(q);
}

inline __m128i Pack(__m128i lo, __m128i hi) { return _mm_packus_epi16(lo, hi); }

inline __m128i Load(const uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void Store(uint32_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }

// Translucent blend of four source pixels with alphas sa over four destination pixels.
inline __m128i Blend4(__m128i d, __m128i s, __m128i sa) {
  __m128i a, w, wl, wh;
  Weights4(sa, AlphaOf(d), a, w);
  Spread(w, wl, wh);
  __m128i mixed = Pack(Mix16(Lo16(d), Lo16(s), wl), Mix16(Hi16(d), Hi16(s), wh));
  return _mm_or_si128(ColourOf(mixed), _mm_slli_epi32(a, 24));
}

// The opaque fast path for four pixels: copy where alpha is 255, keep where it is 0, else blend
// onto the destination with alpha 255.
inline __m128i OpaqueBlend4(__m128i d, __m128i s) {
  __m128i sa = AlphaOf(s), wl, wh;
  Spread(sa, wl, wh);
  auto mix = [](__m128i d16, __m128i s16, __m128i w) {
    __m128i t1 = _mm_mullo_epi16(d16, _mm_sub_epi16(_mm_set1_epi16(256), w));
    return _mm_add_epi16(_mm_srli_epi16(t1, 8), _mm_srli_epi16(_mm_mullo_epi16(s16, w), 8));
  };
  __m128i blended = _mm_or_si128(Pack(mix(Lo16(d), Lo16(s), wl), mix(Hi16(d), Hi16(s), wh)),
                                 _mm_set1_epi32(static_cast<int>(0xFF000000u)));
  __m128i opaque = _mm_cmpeq_epi32(sa, _mm_set1_epi32(255));
  __m128i clear = _mm_cmpeq_epi32(sa, _mm_setzero_si128());
  return Select(opaque, s, Select(clear, d, blended));
}

// The tinted blend for four pixels; tint16 holds c'.r, c'.g, c'.b, 0 for two pixels.
inline __m128i Tinted4(__m128i d, __m128i s, __m128i tint16, __m128i tintAlpha) {
  __m128i sa = Div255x4(_mm_mullo_epi16(AlphaOf(s), tintAlpha));
  __m128i a, w, wl, wh;
  Weights4(sa, AlphaOf(d), a, w);
  Spread(w, wl, wh);
  auto mix = [&](__m128i d16, __m128i s16, __m128i w16) {
    __m128i src = _mm_mulhi_epu16(_mm_mullo_epi16(s16, tint16), w16);
    __m128i dst = _mm_srli_epi16(_mm_mullo_epi16(d16, _mm_sub_epi16(_mm_set1_epi16(256), w16)), 8);
    return _mm_add_epi16(src, dst);
  };
  __m128i mixed = Pack(mix(Lo16(d), Lo16(s), wl), mix(Hi16(d), Hi16(s), wh));
  // A pixel whose tinted alpha is 0 is skipped: its destination stays whole, alpha included.
  __m128i skip = _mm_cmpeq_epi32(sa, _mm_setzero_si128());
  return Select(skip, d, _mm_or_si128(ColourOf(mixed), _mm_slli_epi32(a, 24)));
}

inline __m128i TintVector(const Tint& t) {
  return _mm_set_epi16(0, t.b, t.g, t.r, 0, t.b, t.g, t.r);
}

inline __m128i ScaleByTint4(__m128i s, __m128i tint16) {
  return Pack(_mm_srli_epi16(_mm_mullo_epi16(Lo16(s), tint16), 8),
              _mm_srli_epi16(_mm_mullo_epi16(Hi16(s), tint16), 8));
}

inline void CopyShort(uint32_t* dest, const uint32_t* src, int n) {
  if (n >= 16) {
    std::memcpy(dest, src, n * sizeof(uint32_t));
    return;
  }
  int i = 0;
  for (; i + 4 <= n; i += 4) Store(dest + i, Load(src + i));
  for (; i < n; ++i) dest[i] = src[i];
}

// Runs shorter than this are cheaper to blend four at a time than to branch on.
constexpr int LONG_RUN = 8;

}  // namespace

void BlendRow(uint32_t* dest, const uint32_t* src, int n) {
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    __m128i s = Load(src + i);
    __m128i sa = AlphaOf(s);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(sa, _mm_setzero_si128())) == 0xFFFF) continue;
    Store(dest + i, Blend4(Load(dest + i), s, sa));
  }
  for (; i < n; ++i) dest[i] = Blend(dest[i], src[i], Alpha(src[i]));
}

void BlendOpaqueRuns(uint32_t* dest, const uint32_t* src, const uint8_t* runs, int n) {
  int i = 0;
  while (i < n) {
    int run = runs[i] < n - i ? runs[i] : n - i;
    uint32_t a = Alpha(src[i]);
    if (run >= LONG_RUN && a == 255) {
      CopyShort(dest + i, src + i, run);
      i += run;
    } else if (run >= LONG_RUN && a == 0) {
      i += run;
    } else if (n - i >= 4) {
      Store(dest + i, OpaqueBlend4(Load(dest + i), Load(src + i)));
      i += 4;
    } else {
      for (; i < n; ++i) {
        uint32_t sa = Alpha(src[i]);
        if (sa == 255) dest[i] = src[i];
        else if (sa != 0) dest[i] = BlendOntoOpaque(dest[i], src[i]);
      }
    }
  }
}

void BlendTintedRow(uint32_t* dest, const uint32_t* src, int n, const Tint& tint) {
  __m128i tint16 = TintVector(tint), tintAlpha = _mm_set1_epi32(tint.a);
  int i = 0;
  for (; i + 4 <= n; i += 4) Store(dest + i, Tinted4(Load(dest + i), Load(src + i), tint16, tintAlpha));
  for (; i < n; ++i) dest[i] = BlendTinted(dest[i], src[i], tint);
}

void AddRow(uint32_t* dest, const uint32_t* src, int n) {
  __m128i colourMask = _mm_set1_epi32(0x00FFFFFF);
  int i = 0;
  for (; i + 4 <= n; i += 4)
    Store(dest + i, _mm_adds_epu8(Load(dest + i), _mm_and_si128(Load(src + i), colourMask)));
  for (; i < n; ++i) dest[i] = AddSat(dest[i], src[i]);
}

void AddTintedRow(uint32_t* dest, const uint32_t* src, int n, const Tint& tint) {
  __m128i tint16 = TintVector(tint);
  int i = 0;
  for (; i + 4 <= n; i += 4)
    Store(dest + i, _mm_adds_epu8(Load(dest + i), ScaleByTint4(Load(src + i), tint16)));
  for (; i < n; ++i) dest[i] = AddSat(dest[i], ScaleByTint(src[i], tint));
}

void FillBlendRow(uint32_t* dest, uint32_t color, int n) {
  __m128i s = _mm_set1_epi32(static_cast<int>(color)), sa = AlphaOf(s);
  int i = 0;
  for (; i + 4 <= n; i += 4) Store(dest + i, Blend4(Load(dest + i), s, sa));
  for (; i < n; ++i) dest[i] = Blend(dest[i], color, Alpha(color));
}

void FillRow(uint32_t* dest, uint32_t color, int n) {
  __m128i c = _mm_set1_epi32(static_cast<int>(color));
  int i = 0;
  for (; i + 4 <= n; i += 4) Store(dest + i, c);
  for (; i < n; ++i) dest[i] = color;
}

}  // namespace Zestral::PixelRows
