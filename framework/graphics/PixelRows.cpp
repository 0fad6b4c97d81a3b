#include "framework/graphics/PixelRows.h"

#include <emmintrin.h>

#include "framework/graphics/PixelKernels.h"

namespace Zestral::PixelRows {

const KernelSet* Avx2Kernels();  // PixelRowsAvx2.cpp; null when the processor lacks AVX2

namespace {

struct Sse2 {
  using Reg = __m128i;
  static constexpr int N = 4;
  static Reg Load(const uint32_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  }
  static void Store(uint32_t* p, Reg v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
  static Reg Zero() { return _mm_setzero_si128(); }
  static Reg Set32(int v) { return _mm_set1_epi32(v); }
  static Reg Set16(int16_t v) { return _mm_set1_epi16(v); }
  static Reg Pattern16(int16_t a, int16_t b, int16_t c, int16_t d) {
    return _mm_set_epi16(d, c, b, a, d, c, b, a);
  }
  static Reg And(Reg a, Reg b) { return _mm_and_si128(a, b); }
  static Reg Or(Reg a, Reg b) { return _mm_or_si128(a, b); }
  static Reg AndNot(Reg mask, Reg b) { return _mm_andnot_si128(mask, b); }
  static Reg Add16(Reg a, Reg b) { return _mm_add_epi16(a, b); }
  static Reg Sub16(Reg a, Reg b) { return _mm_sub_epi16(a, b); }
  static Reg Add32(Reg a, Reg b) { return _mm_add_epi32(a, b); }
  static Reg Sub32(Reg a, Reg b) { return _mm_sub_epi32(a, b); }
  static Reg Mullo16(Reg a, Reg b) { return _mm_mullo_epi16(a, b); }
  static Reg MulhiU16(Reg a, Reg b) { return _mm_mulhi_epu16(a, b); }
  template <int n>
  static Reg Srli16(Reg v) {
    return _mm_srli_epi16(v, n);
  }
  template <int n>
  static Reg Srli32(Reg v) {
    return _mm_srli_epi32(v, n);
  }
  template <int n>
  static Reg Slli32(Reg v) {
    return _mm_slli_epi32(v, n);
  }
  // The red lanes (0 and 4) of red, the others of rest.
  static Reg TakeRed(Reg red, Reg rest) {
    Reg mask = _mm_set_epi16(0, 0, 0, -1, 0, 0, 0, -1);
    return _mm_or_si128(_mm_and_si128(mask, red), _mm_andnot_si128(mask, rest));
  }
  // a where mask is set, else b.
  static Reg Select(Reg mask, Reg a, Reg b) {
    return _mm_or_si128(_mm_and_si128(mask, a), _mm_andnot_si128(mask, b));
  }
  static Reg CmpEq32(Reg a, Reg b) { return _mm_cmpeq_epi32(a, b); }
  static bool AllTrue(Reg mask) { return _mm_movemask_epi8(mask) == 0xFFFF; }
  // Whether the bits of mask are all clear in v, or all set.
  static bool AllClear(Reg v, Reg mask) { return AllTrue(_mm_cmpeq_epi8(And(v, mask), Zero())); }
  static bool AllSet(Reg v, Reg mask) { return AllTrue(_mm_cmpeq_epi8(And(v, mask), mask)); }
  static Reg UnpackLo8(Reg a, Reg b) { return _mm_unpacklo_epi8(a, b); }
  static Reg UnpackHi8(Reg a, Reg b) { return _mm_unpackhi_epi8(a, b); }
  static Reg UnpackLo32(Reg a, Reg b) { return _mm_unpacklo_epi32(a, b); }
  static Reg UnpackHi32(Reg a, Reg b) { return _mm_unpackhi_epi32(a, b); }
  static Reg PackUs16(Reg a, Reg b) { return _mm_packus_epi16(a, b); }
  static Reg AddsU8(Reg a, Reg b) { return _mm_adds_epu8(a, b); }
  static Reg SubsU8(Reg a, Reg b) { return _mm_subs_epu8(a, b); }
  static Reg MinU8(Reg a, Reg b) { return _mm_min_epu8(a, b); }
  // trunc(num / den) for whole numbers below 2^24 whose quotient, when not whole, lies clear of
  // the next whole number (see Weights).
  static Reg DivTrunc(Reg num, Reg den) {
    return _mm_cvttps_epi32(_mm_div_ps(_mm_cvtepi32_ps(num), _mm_cvtepi32_ps(den)));
  }
  // Each 32-bit lane's low 16 bits in both of its halves.
  static Reg LowHalfTwice(Reg v) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, _MM_SHUFFLE(2, 2, 0, 0)),
                               _MM_SHUFFLE(2, 2, 0, 0));
  }
  // Bytes 0 and 2 of each pixel change places.
  static Reg SwapRedBlue(Reg p) {
    Reg greenAlpha = Set32(static_cast<int>(0xFF00FF00u));
    Reg redBlue = AndNot(greenAlpha, p);
    return Or(And(p, greenAlpha), Or(_mm_srli_epi32(redBlue, 16), _mm_slli_epi32(redBlue, 16)));
  }
  // The same, the top byte cleared.
  static Reg SwapRedBlueColour(Reg p) { return And(SwapRedBlue(p), Set32(0x00FFFFFF)); }
};

const KernelSet kSse2 = Kernels<Sse2>::Set("sse2");

const KernelSet& Choose() {
  const KernelSet* avx2 = Avx2Kernels();
  return avx2 ? *avx2 : kSse2;
}

}  // namespace

const KernelSet& Active() {
  static const KernelSet& active = Choose();
  return active;
}

std::vector<const KernelSet*> Available() {
  std::vector<const KernelSet*> sets = {&kSse2};
  if (const KernelSet* avx2 = Avx2Kernels()) sets.push_back(avx2);
  return sets;
}

}  // namespace Zestral::PixelRows
