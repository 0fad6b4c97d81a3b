#pragma once
// The row loops of PixelRows, written once over a vector type V: V::N pixels per register (4 with
// SSE2, 8 with AVX2). Colours are widened to 16-bit lanes, half a register's pixels at a time
// (lanes r g b a per pixel); every product used stays below 65536. AVX2 unpacks and packs within
// each 128-bit half, so each half works exactly like the SSE2 code.
//
// Included by PixelRows.cpp and PixelRowsAvx2.cpp, which compile it for their own instruction
// sets; it has internal linkage so the two builds never stand in for each other.
#include <cstddef>
#include <cstdint>

#include "framework/graphics/PixelMath.h"
#include "framework/graphics/PixelRows.h"

namespace Zestral::PixelRows {
namespace {

template <class V>
struct Kernels {
  using R = typename V::Reg;
  static constexpr int N = V::N;

  // Where a row loop reads and writes its destination. In memory: framework pixels as they are.
  struct InMemory {
    static R Load(const uint32_t* p) { return V::Load(p); }
    static void Store(uint32_t* p, R v) { V::Store(p, v); }
    static uint32_t Get(const uint32_t* p) { return *p; }
    static void Put(uint32_t* p, uint32_t v) { *p = v; }
  };

  // A 32-bit display surface of 8-bit channels, red at bits 16-23 when kRedHigh (else 0-7), the
  // top byte unused and written as 0. Its pixels are read as opaque framework pixels, so a row
  // loop computes there exactly what it computes over an opaque memory image.
  template <bool kRedHigh>
  struct OnSurface {
    static R Order(R v) {
      if constexpr (kRedHigh) return V::SwapRedBlue(v);
      return v;
    }
    static uint32_t Order(uint32_t p) {
      if constexpr (kRedHigh) return PixelMath::SwapRedBlue(p);
      return p;
    }
    static R Load(const uint32_t* p) {
      return V::Or(Order(V::Load(p)), V::Set32(static_cast<int>(0xFF000000u)));
    }
    // Back in the surface's order, the top byte 0 (red high: one shuffle does both).
    static void Store(uint32_t* p, R v) {
      if constexpr (kRedHigh) V::Store(p, V::SwapRedBlueColour(v));
      else V::Store(p, ColourOf(v));
    }
    static uint32_t Get(const uint32_t* p) { return Order(*p) | 0xFF000000u; }
    static void Put(uint32_t* p, uint32_t v) { *p = Order(v) & 0x00FFFFFF; }
  };

  static R AlphaOf(R p) { return V::template Srli32<24>(p); }
  static R ColourOf(R p) { return V::And(p, V::Set32(0x00FFFFFF)); }
  static R Lo16(R v) { return V::UnpackLo8(v, V::Zero()); }
  static R Hi16(R v) { return V::UnpackHi8(v, V::Zero()); }
  // The same times 256: each byte in the high half of its 16-bit lane.
  static R Lo16x256(R v) { return V::UnpackLo8(V::Zero(), v); }
  static R Hi16x256(R v) { return V::UnpackHi8(V::Zero(), v); }

  // The low 16 bits of each per-pixel 32-bit value spread over that pixel's four 16-bit lanes.
  static void Spread(R v32, R& lo, R& hi) {
    R twice = V::LowHalfTwice(v32);
    lo = V::UnpackLo32(twice, twice);
    hi = V::UnpackHi32(twice, twice);
  }

  // trunc(x / 255) per 32-bit lane for x < 65536.
  static R Div255(R x) { return V::template Srli32<7>(V::MulhiU16(x, V::Set32(0x8081))); }
  // The same per 16-bit lane.
  static R Div255x16(R x) {
    return V::template Srli16<7>(V::MulhiU16(x, V::Set16(static_cast<int16_t>(0x8081))));
  }

  // BlendAlpha and BlendWeight per pixel. The weight sa x 255 / A is at most 255 (A >= sa), and
  // when it is not a whole number it lies at least 1/255 below the next one, far more than the
  // rounding of a single-precision division, so truncating that quotient gives the exact weight
  // (a test checks every pair). A zero source alpha gives weight 0, which keeps the destination's
  // colour. A = 0 (both alphas 0) makes 0 / 0, whose integer form 0x80000000 has a low half of 0:
  // weight 0 as Spread and BothHalves read it, without a division by 0 to guard.
  static void Weights(R sa, R da, R& alpha, R& weight) {
    alpha = V::Add32(da, Div255(V::Mullo16(V::Sub32(V::Set32(255), da), sa)));
    weight = V::DivTrunc(V::Mullo16(sa, V::Set32(255)), alpha);
  }

  // Weights, skipping the division where the answer is known for all N pixels: over an opaque
  // destination the alpha stays 255 and the weight is the source alpha; an opaque source gives
  // alpha 255 and weight 255 over anything.
  static void QuickWeights(R sa, R da, R& alpha, R& weight) {
    R full = V::Set32(255);
    if (V::AllTrue(V::CmpEq32(da, full))) {
      alpha = full;
      weight = sa;
    } else if (V::AllTrue(V::CmpEq32(sa, full))) {
      alpha = full;
      weight = full;
    } else {
      Weights(sa, da, alpha, weight);
    }
  }

  // Each lane's weight w (its low 16 bits) in both of its 16-bit halves, as MixPixels takes it.
  static R BothHalves(R w) { return V::LowHalfTwice(w); }

  // MixWeighted on whole pixels, two channels a 32-bit lane: red and blue in the 16-bit halves of
  // one register, green in the low half of another; w2 from BothHalves.
  static R MixPixels(R d, R s, R w2) {
    R lowBytes = V::Set32(0x00FF00FF);
    R inv2 = V::Sub16(V::Set16(256), w2);
    // Red's terms lose their low bytes first, so the one sum truncates them separately.
    R redTerms = V::Set32(static_cast<int>(0xFFFFFF00u));
    R rb = V::Add16(V::And(V::Mullo16(V::And(d, lowBytes), inv2), redTerms),
                    V::And(V::Mullo16(V::And(s, lowBytes), w2), redTerms));
    // Green in the low half of each lane; the high half (alpha) gives a term that is dropped.
    R g = V::Add16(V::Mullo16(V::template Srli16<8>(d), inv2),
                   V::Mullo16(V::template Srli16<8>(s), w2));
    return V::Or(V::template Srli16<8>(rb), V::And(g, V::Set32(0x0000FF00)));
  }

  // The translucent blend of opaque source pixels: weight 255 and alpha 255 whatever is below.
  // Red is trunc(s x 255 / 256), one less than s unless s is 0; green and blue are
  // trunc((d + s x 255) / 256), one less than s where d < s.
  static R OpaqueOver(R d, R s) {
    R one = V::Set32(0x01010101);
    R lessRed = V::And(V::MinU8(s, one), V::Set32(0xFF));
    R lessGreenBlue = V::And(V::MinU8(V::SubsU8(s, d), one), V::Set32(0x00FFFF00));
    return V::SubsU8(s, V::Or(lessRed, lessGreenBlue));
  }

  static R AlphaBits() { return V::Set32(static_cast<int>(0xFF000000u)); }
  static bool AllOpaque(R p) { return V::AllSet(p, AlphaBits()); }
  static bool AllTransparent(R p) { return V::AllClear(p, AlphaBits()); }

  // The translucent blend over an opaque destination: the alpha stays 255 and the weight is the
  // source alpha.
  static R BlendOntoOpaque(R d, R s) {
    return V::Or(MixPixels(d, s, BothHalves(AlphaOf(s))), AlphaBits());
  }

  // Translucent blend of source pixels with alphas sa over the destination.
  static R Blend(R d, R s, R sa) {
    if (AllOpaque(s)) return OpaqueOver(d, s);
    if (AllOpaque(d)) return BlendOntoOpaque(d, s);
    R alpha, w;
    Weights(sa, AlphaOf(d), alpha, w);
    return V::Or(MixPixels(d, s, BothHalves(w)), V::template Slli32<24>(alpha));
  }

  // Every channel as two truncated terms, trunc(d x (256 - w) / 256) + trunc(s x w / 256), from
  // channels times 256 (Lo16x256): the high half of each product is its truncated term.
  static R OpaqueMix16(R d16x256, R s16x256, R w) {
    R dst = V::MulhiU16(d16x256, V::Sub16(V::Set16(256), w));
    return V::Add16(dst, V::MulhiU16(s16x256, w));
  }

  // The opaque fast path: copy where alpha is 255, keep where it is 0, else blend onto the
  // destination with alpha 255, every channel as two truncated terms.
  static R OpaqueBlend(R d, R s) {
    R sa = AlphaOf(s), wl, wh;
    Spread(sa, wl, wh);
    R blended =
        V::Or(V::PackUs16(OpaqueMix16(Lo16x256(d), Lo16x256(s), wl),
                          OpaqueMix16(Hi16x256(d), Hi16x256(s), wh)),
              V::Set32(static_cast<int>(0xFF000000u)));
    R opaque = V::CmpEq32(sa, V::Set32(255));
    R clear = V::CmpEq32(sa, V::Zero());
    return V::Select(opaque, s, V::Select(clear, d, blended));
  }

  // s.c x w x c'.c / 65536 + d.c x (256 - w) / 256, each term truncated.
  static R TintedMix16(R d16, R s16, R w16, R tint16) {
    R src = V::MulhiU16(V::Mullo16(s16, tint16), w16);
    R dst = V::template Srli16<8>(V::Mullo16(d16, V::Sub16(V::Set16(256), w16)));
    return V::Add16(src, dst);
  }

  // The tinted blend; tint16 holds c'.r, c'.g, c'.b, 0 per pixel.
  static R Tinted(R d, R s, R tint16, R tintAlpha) {
    R sa = Div255(V::Mullo16(AlphaOf(s), tintAlpha));
    R alpha, w, wl, wh;
    QuickWeights(sa, AlphaOf(d), alpha, w);
    Spread(w, wl, wh);
    R mixed = V::PackUs16(TintedMix16(Lo16(d), Lo16(s), wl, tint16),
                          TintedMix16(Hi16(d), Hi16(s), wh, tint16));
    // A pixel whose tinted alpha is 0 is skipped: its destination stays whole, alpha included.
    R skip = V::CmpEq32(sa, V::Zero());
    return V::Select(skip, d, V::Or(ColourOf(mixed), V::template Slli32<24>(alpha)));
  }

  // PixelMath::AlphaWeighted: each channel times the pixel's alpha / 255, alpha 0.
  static R AlphaWeighted(R s) {
    R al, ah;
    Spread(AlphaOf(s), al, ah);
    return ColourOf(V::PackUs16(Div255x16(V::Mullo16(Lo16(s), al)),
                                Div255x16(V::Mullo16(Hi16(s), ah))));
  }

  static R ScaleByTint(R s, R tint16) {
    return V::PackUs16(V::template Srli16<8>(V::Mullo16(Lo16(s), tint16)),
                       V::template Srli16<8>(V::Mullo16(Hi16(s), tint16)));
  }

  static R TintVector(const PixelMath::Tint& t) {
    return V::Pattern16(static_cast<int16_t>(t.r), static_cast<int16_t>(t.g),
                        static_cast<int16_t>(t.b), 0);
  }

  // Runs are at most 255 pixels: a plain loop beats calling memcpy for them.
  template <class D>
  static void CopyPixels(uint32_t* dest, const uint32_t* src, int n) {
    int i = 0;
    for (; i + N <= n; i += N) D::Store(dest + i, V::Load(src + i));
    for (; i < n; ++i) D::Put(dest + i, src[i]);
  }

  // ---- rows ----

  // The translucent blend of a rectangle (strides in pixels), in two passes over up to kChunk
  // groups at a time, gathered across rows. The first skips groups of transparent sources, blends
  // groups of opaque ones, and works out the weights of the rest; the second mixes those. In one
  // pass each group's mixing would wait on its division's long latency with too few groups in
  // flight to hide it; apart, each pass keeps many independent groups going, and short rows cost
  // no more than long ones. The formula holds for every lane, so a group of mixed classes is
  // blended whole, without a branch per pixel.
  static void BlendRows(uint32_t* dest, ptrdiff_t destStride, const uint32_t* src,
                        ptrdiff_t srcStride, int width, int height) {
    constexpr int kChunk = 32;
    uint32_t weights[kChunk * N], alphas[kChunk * N];
    uint32_t* to[kChunk];
    const uint32_t* from[kChunk];
    int count = 0;
    auto mixAll = [&] {
      for (int k = 0; k < count; ++k) {
        R mixed = MixPixels(V::Load(to[k]), V::Load(from[k]), V::Load(weights + k * N));
        V::Store(to[k], V::Or(mixed, V::Load(alphas + k * N)));
      }
      count = 0;
    };
    for (int y = 0; y < height; ++y, dest += destStride, src += srcStride) {
      int i = 0;
      for (; i + N <= width; i += N) {
        R s = V::Load(src + i);
        if (AllTransparent(s)) continue;
        R d = V::Load(dest + i);
        if (AllOpaque(s)) {
          V::Store(dest + i, OpaqueOver(d, s));
          continue;
        }
        // Over an opaque destination the alpha stays 255 and the weight is the source alpha.
        R sa = AlphaOf(s), alpha = V::Set32(255), w = sa;
        if (!AllOpaque(d)) Weights(sa, AlphaOf(d), alpha, w);
        V::Store(weights + count * N, BothHalves(w));
        V::Store(alphas + count * N, V::template Slli32<24>(alpha));
        to[count] = dest + i;
        from[count] = src + i;
        if (++count == kChunk) mixAll();
      }
      for (; i < width; ++i) dest[i] = PixelMath::Blend(dest[i], src[i], src[i] >> 24);
    }
    mixAll();
  }

  static void BlendRow(uint32_t* dest, const uint32_t* src, int n) {
    BlendRows(dest, 0, src, 0, n, 1);
  }

  // Opaque and transparent runs of at least 2N pixels are copied or skipped whole; otherwise N
  // pixels at a time: a group all opaque is copied, all transparent skipped, and any other group
  // blended without a branch per pixel. (The run bytes are valid at any column.)
  template <class D>
  static void BlendOpaqueRuns(uint32_t* dest, const uint32_t* src, const uint8_t* runs, int n) {
    int i = 0;
    while (i + N <= n) {
      int run = runs[i];
      uint32_t a = src[i] >> 24;
      if (run >= 2 * N && (a == 0 || a == 255)) {
        run = run < n - i ? run : n - i;
        if (a == 255) CopyPixels<D>(dest + i, src + i, run);
        i += run;
        continue;
      }
      OpaqueGroup<D>(dest + i, V::Load(src + i));
      i += N;
    }
    OpaquePixels<D>(dest + i, src + i, n - i);
  }

  // N pixels of the opaque fast path: copied when all opaque, left alone when all transparent,
  // else blended without a branch per pixel.
  template <class D>
  static void OpaqueGroup(uint32_t* dest, R s) {
    R sa = AlphaOf(s);
    if (V::AllTrue(V::CmpEq32(sa, V::Set32(255))))
      D::Store(dest, s);
    else if (!V::AllTrue(V::CmpEq32(sa, V::Zero())))
      D::Store(dest, OpaqueBlend(D::Load(dest), s));
  }

  // The opaque fast path one pixel at a time.
  template <class D>
  static void OpaquePixels(uint32_t* dest, const uint32_t* src, int n) {
    for (int i = 0; i < n; ++i) {
      uint32_t sa = src[i] >> 24;
      if (sa == 255)
        D::Put(dest + i, src[i]);
      else if (sa != 0)
        D::Put(dest + i, PixelMath::BlendOntoOpaque(D::Get(dest + i), src[i]));
    }
  }

  // Lanes [8 - n, 16 - n) of this table: the first n lanes of a group set, the others clear.
  alignas(64) static constexpr uint32_t kFirstLanes[16] = {~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u};
  static_assert(N <= 8 && N <= SparsePixels::kPadding, "a group reads at most 8 packed pixels");

  // The opaque fast path for the last n (< N) pixels of a span. With room on the row for a whole
  // group, one group: its lanes past the span take transparent source pixels (the packed pixels
  // are padded), which keep what is below (its unused top byte stored as 0, as every surface
  // store does). Else one pixel at a time. Masked stores would spare those lanes, but they are
  // slow on some processors, and a span's end is the commonest group of a grid of thin lines.
  template <class D>
  static void OpaqueSpanEnd(uint32_t* dest, const uint32_t* src, int n, bool room) {
    if (!room) return OpaquePixels<D>(dest, src, n);
    R s = V::And(V::Load(src), V::Load(kFirstLanes + 8 - n));
    D::Store(dest, OpaqueBlend(D::Load(dest), s));
  }

  // Spans mostly hold a few pixels: their ends take whole groups where the row has room.
  template <class D>
  static void DrawSpans(uint32_t* dest, const SparsePixels::Span* spans, size_t count,
                        const uint32_t* pixels, int left, int right) {
    for (const SparsePixels::Span* span = spans; span != spans + count && span->x < right; ++span) {
      const int from = span->x > left ? span->x : left;
      const int end = span->x + span->length, n = (end < right ? end : right) - from;
      if (n <= 0) continue;
      uint32_t* d = dest + (from - left);
      const uint32_t* s = pixels + span->pixel + (from - span->x);
      int i = 0;
      for (; i + N <= n; i += N) {
        if (span->opaque) D::Store(d + i, V::Load(s + i));
        else OpaqueGroup<D>(d + i, V::Load(s + i));
      }
      if (i < n) OpaqueSpanEnd<D>(d + i, s + i, n - i, from + i + N <= right);
    }
  }

  template <class D>
  static void BlendTintedRow(uint32_t* dest, const uint32_t* src, int n,
                             const PixelMath::Tint& tint) {
    R tint16 = TintVector(tint), tintAlpha = V::Set32(static_cast<int>(tint.a));
    int i = 0;
    for (; i + N <= n; i += N) {
      R s = V::Load(src + i);
      if (V::AllTrue(V::CmpEq32(AlphaOf(s), V::Zero()))) continue;
      D::Store(dest + i, Tinted(D::Load(dest + i), s, tint16, tintAlpha));
    }
    for (; i < n; ++i) D::Put(dest + i, PixelMath::BlendTinted(D::Get(dest + i), src[i], tint));
  }

  // Adds each source pixel's colour, first weighted by its alpha when kWeighted, then scaled by
  // the tint when there is one; the destination keeps its alpha.
  template <class D, bool kWeighted>
  static void AddSourceRow(uint32_t* dest, const uint32_t* src, int n,
                           const PixelMath::Tint* tint) {
    R tint16 = tint ? TintVector(*tint) : V::Zero();
    int i = 0;
    for (; i + N <= n; i += N) {
      R s = V::Load(src + i);
      if constexpr (kWeighted) s = AlphaWeighted(s);
      s = tint ? ScaleByTint(s, tint16) : ColourOf(s);
      D::Store(dest + i, V::AddsU8(D::Load(dest + i), s));
    }
    for (; i < n; ++i) {
      uint32_t s = kWeighted ? PixelMath::AlphaWeighted(src[i]) : src[i];
      if (tint) s = PixelMath::ScaleByTint(s, *tint);
      D::Put(dest + i, PixelMath::AddSat(D::Get(dest + i), s));
    }
  }

  template <class D, bool kWeighted>
  static void AddRow(uint32_t* dest, const uint32_t* src, int n) {
    AddSourceRow<D, kWeighted>(dest, src, n, nullptr);
  }

  template <class D, bool kWeighted>
  static void AddTintedRow(uint32_t* dest, const uint32_t* src, int n,
                           const PixelMath::Tint& tint) {
    AddSourceRow<D, kWeighted>(dest, src, n, &tint);
  }

  // MixWeighted with the source's share (s.c x w) made in advance.
  static R FillMix16(R d16, R inv, R share, R shareHigh) {
    R t1 = V::Mullo16(d16, inv);
    R sum = V::template Srli16<8>(V::Add16(t1, share));
    return V::TakeRed(V::Add16(V::template Srli16<8>(t1), shareHigh), sum);
  }

  // One colour of alpha below 255 over each pixel. Over opaque pixels the weight is the colour's
  // alpha, so the colour's share of each channel is the same for every pixel and made once.
  static void FillBlendRow(uint32_t* dest, uint32_t color, int n) {
    R s = V::Set32(static_cast<int>(color)), sa = AlphaOf(s);
    R w = V::Set16(static_cast<int16_t>(color >> 24)), inv = V::Sub16(V::Set16(256), w);
    R share = V::Mullo16(Lo16(s), w), shareHigh = V::template Srli16<8>(share);
    int i = 0;
    for (; i + N <= n; i += N) {
      R d = V::Load(dest + i);
      if (AllOpaque(d))
        V::Store(dest + i, V::Or(V::PackUs16(FillMix16(Lo16(d), inv, share, shareHigh),
                                             FillMix16(Hi16(d), inv, share, shareHigh)),
                                 AlphaBits()));
      else
        V::Store(dest + i, Blend(d, s, sa));
    }
    for (; i < n; ++i) dest[i] = PixelMath::Blend(dest[i], color, color >> 24);
  }

  static void FillRow(uint32_t* dest, uint32_t color, int n) {
    R c = V::Set32(static_cast<int>(color));
    int i = 0;
    for (; i + N <= n; i += N) V::Store(dest + i, c);
    for (; i < n; ++i) dest[i] = color;
  }

  template <bool kRedHigh>
  static constexpr SurfaceRowSet SurfaceRows() {
    using D = OnSurface<kRedHigh>;
    return {BlendOpaqueRuns<D>, DrawSpans<D>, BlendTintedRow<D>, AddRow<D, true>,
            AddTintedRow<D, true>};
  }

  static constexpr KernelSet Set(const char* name) {
    return {name,
            BlendRow,
            BlendRows,
            BlendOpaqueRuns<InMemory>,
            BlendTintedRow<InMemory>,
            AddRow<InMemory, false>,
            AddTintedRow<InMemory, false>,
            FillBlendRow,
            FillRow,
            SurfaceRows<true>(),
            SurfaceRows<false>()};
  }
};

}  // namespace
}  // namespace Zestral::PixelRows
